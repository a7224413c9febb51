// The tunnel's frame facts, one row per class, typed from the tunnel's
// tables. Form A (levels 31 to 37 and level 38's first scene): tools born
// enabled, all input locked at the tap, a verdict mark per
// verdict (Snake_1_View's made at set-up). Form B: tools born disabled and
// enabled once grown, the tools disabled after the tap, one mark made at
// set-up. The princess and the panel at draw order 100 everywhere.
#pragma once
#include <string>
#include <vector>

#include "tests/common/frame_rows.h"

namespace tunneltest {

using scenetest::FrameRow;

enum Form { kA, kB };

inline FrameRow tunnel(const char* cls, Form f, int level, int k, int n, int right, double buttons) {
  using namespace scenetest;
  return {cls, level, k, n, buttons, {right}, 2, f == kA ? Lock::Input : Lock::Buttons,
          f == kA ? Enable::Born : Enable::AfterGrow, f == kB, 100, 1};
}

inline std::vector<FrameRow> tunnelRows() {
  std::vector<FrameRow> v = {
      tunnel("Snake_1_View", kA, 31, 1, 1, 1, 5.3),
      tunnel("Kichad_2_View", kA, 32, 1, 1, 2, 8.1),
      tunnel("PuzzleDoor_3_View", kA, 33, 1, 2, 1, 7.9),
      tunnel("GasSmoke_4_View", kA, 33, 2, 2, 2, 7.9),
      tunnel("Bat_5_View", kA, 34, 1, 2, 1, 7.9),
      tunnel("TNTDynamic_6_View", kA, 34, 2, 2, 1, 7.9),
      tunnel("Drop_oil_7_View", kA, 35, 1, 2, 2, 7.9),
      tunnel("Gost_8_View", kA, 35, 2, 2, 1, 8.1),
      tunnel("WaterDrop_9_View", kA, 36, 1, 2, 1, 8.1),
      tunnel("UpLight_Lamp_10_View", kA, 36, 2, 2, 1, 9.1),
      tunnel("WoodDoor_11_View", kA, 37, 1, 3, 1, 9.3),
      tunnel("Lawa_12_View", kA, 37, 2, 3, 2, 8.9),
      tunnel("Bigstone_13_View", kA, 37, 3, 3, 2, 7.9),
      tunnel("Spider_14_View", kA, 38, 1, 3, 1, 8.9),
      tunnel("Jungle_Animals_15_View", kB, 38, 2, 3, 1, 8.2),
      tunnel("Key_Door_16_View", kB, 38, 3, 3, 2, 8.6),
      tunnel("TreeCut_17_View", kB, 39, 1, 4, 1, 10.1),
      tunnel("Mouse_18_View", kB, 39, 2, 4, 1, 9.9),
      tunnel("TreeSand_19_View", kB, 39, 3, 4, 1, 10.1),
      tunnel("MagicDoor_20_View", kB, 39, 4, 4, 1, 8.1),
      tunnel("Fire_21_View", kB, 40, 1, 4, 1, 5.5),
      tunnel("Earthquake_22_View", kB, 40, 2, 4, 2, 8.1),
      tunnel("Worm_Monster_23_View", kB, 40, 3, 4, 1, 7.6),
      tunnel("TreeRoot_24_View", kB, 40, 4, 4, 1, 9.1),
  };
  for (FrameRow& r : v) {
    const std::string cls = r.cls;
    if (cls == "Snake_1_View") r.markAtSetUp = true;
    // Their tools come without the entry sound.
    if (cls == "Jungle_Animals_15_View" || cls == "Key_Door_16_View") r.entrySound = false;
  }
  return v;
}

const std::vector<FrameRow> kFrameRows = tunnelRows();

}  // namespace tunneltest
