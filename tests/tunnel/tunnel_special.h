// What the tunnel's scenes do of their own: one fixture, named after each
// class, so that a class's tests are found by its name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "tests/common/level_harness.h"
#include "tests/tunnel/tunnel_frame_rows.h"

namespace tunneltest {

struct TunnelSpecial : scenetest::SceneFixture {
  std::vector<eng::Node*> pictures(const std::string& file) const {
    return drv.findAll([&](eng::Node* n) { return n->pictureName() == file; });
  }
  // As `start`, with both random sources seeded just before the scene is built.
  void startSeeded(const std::string& cls, uint32_t seed) {
    vtr::bootGame(drv);
    drv.advance(1.5);
    vtr::ScenePlace at = vtr::scenePlace(cls);
    if (at.position > 1) {
      vtr::isTotalSubLevel = vtr::chainLength(at.level);
      vtr::_CurrentStoryLevel = at.level;
      vtr::_whichSubPalace = at.position;
    }
    drv.record().clear();
    eng::seedRandom(seed);
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::findScene(cls)(), eng::Transition::CrossFade, 0.5));
    drv.advanceFrames(1);
    sceneStart = eng::Director::get().time();
  }
};

using scenetest::expectAt;


// One name per class, so that `ctest -R <Class>` finds its specials.
using Snake_1_View = TunnelSpecial;
using Kichad_2_View = TunnelSpecial;
using PuzzleDoor_3_View = TunnelSpecial;
using GasSmoke_4_View = TunnelSpecial;
using Bat_5_View = TunnelSpecial;
using TNTDynamic_6_View = TunnelSpecial;
using Drop_oil_7_View = TunnelSpecial;
using Gost_8_View = TunnelSpecial;
using WaterDrop_9_View = TunnelSpecial;
using UpLight_Lamp_10_View = TunnelSpecial;
using WoodDoor_11_View = TunnelSpecial;
using Lawa_12_View = TunnelSpecial;
using Bigstone_13_View = TunnelSpecial;
using Spider_14_View = TunnelSpecial;
using Jungle_Animals_15_View = TunnelSpecial;
using Key_Door_16_View = TunnelSpecial;
using Mouse_18_View = TunnelSpecial;
using TreeCut_17_View = TunnelSpecial;
using TreeSand_19_View = TunnelSpecial;
using MagicDoor_20_View = TunnelSpecial;
using Fire_21_View = TunnelSpecial;
using Earthquake_22_View = TunnelSpecial;
using Worm_Monster_23_View = TunnelSpecial;
using TreeRoot_24_View = TunnelSpecial;

}  // namespace tunneltest
