// The fixture of the river's own tests: one scene started as its chain would,
// with lookups by picture. Each test names its scene by a fixture alias of
// the scene's class (`using River_3_1 = RiverSpecial;`).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "tests/common/level_harness.h"
#include "tests/river/river_frame_rows.h"

namespace rivertest {

struct RiverSpecial : scenetest::SceneFixture {
  // The first node showing `p` in the running scene.
  eng::Node* picture(const std::string& p) const { return drv.findByPicture(p); }
  // The nodes of the running scene whose picture begins with `prefix` (a frame loop's node).
  std::vector<eng::Node*> framesOf(const std::string& prefix) const {
    return drv.findAll([&](eng::Node* n) { return n->pictureName().rfind(prefix, 0) == 0; });
  }
  // The HUD bars of the running scene, which must be `cls`.
  std::vector<float> barsOf(const std::string& cls) {
    EXPECT_EQ(eng::Director::get().runningScene()->className(), cls);
    return bars();
  }
};

}  // namespace rivertest
