// The fixture of the palace scenes' own tests: a scene started as its chain
// would, with the dig's pass flag cleared, and what the screen draws.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/hero_skeletons.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/record.h"
#include "tests/common/level_harness.h"
#include "tests/palace/palace_frame_rows.h"
#include "worlds/palace/Palace_7_1.h"

namespace palacetest {

struct PalaceSpecial : scenetest::SceneFixture {
  void SetUp() override { vtr::isPalace7_CharCome = false; }
  // A node with this picture is on screen.
  bool shows(const std::string& picture) const {
    for (eng::Node* n : drv.findAll([&](eng::Node* n) { return n->pictureName() == picture; }, scene()))
      if (n->isVisibleInTree() && n->scaleX() != 0 && n->scaleY() != 0) return true;
    return false;
  }
  // Record lines of one kind after scene time `from`, in order.
  std::vector<std::string> details(eng::RecKind kind, double from) const {
    std::vector<std::string> out;
    for (auto& e : drv.record().events())
      if (e.kind == kind && e.time - sceneStart >= from - 1e-9) out.emplace_back(e.detail);
    return out;
  }
};

// The heroine's own skeleton file, so that her item slots exist.
struct PalaceHeroSlots : PalaceSpecial {
  void SetUp() override {
    PalaceSpecial::SetUp();
    vtr::Charactr1.clear();
    eng::setAssetRoot(VTR_FIXTURES "/hero");
  }
  void TearDown() override {
    eng::setAssetRoot("");
    vtr::Charactr1.clear();
    PalaceSpecial::TearDown();
  }
  float alpha(const char* slot) const { return heroSkeleton()->slotColor(slot).a; }
};

}  // namespace palacetest
