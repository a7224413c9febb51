// The river's frame facts, one row per class, typed from the river table.
// An input-lock scene locks all input at the tap, enables its tools as they start to grow
// with the entry sound and makes a verdict mark per verdict; a button-lock
// scene disables its tools after the tap, enables them once grown without
// the entry sound and moves one mark made at set-up onto the verdict.
#pragma once
#include <string>
#include <vector>

#include "tests/common/frame_rows.h"

namespace rivertest {

using scenetest::FrameRow;
using scenetest::Lock;

enum Build { kInput, kButton };

inline FrameRow river(const char* cls, int level, int k, int n, Build b, int tools, std::vector<int> right,
                      int prince, double buttons) {
  using scenetest::Enable;
  FrameRow r{cls, level, k, n, buttons, right, tools, b == kInput ? Lock::Input : Lock::Buttons,
             b == kInput ? Enable::AtGrowStart : Enable::AfterGrow, b == kButton, 100, prince};
  r.entrySound = b == kInput;
  return r;
}

inline std::vector<FrameRow> riverRows() {
  std::vector<FrameRow> v = {
      river("River_1_1", 11, 1, 1, kInput, 2, {2}, 1, 7.6),
      river("River_1_2", 12, 1, 1, kInput, 2, {1}, 1, 9.6),
      river("River_2_1", 13, 1, 2, kInput, 2, {2}, 0, 7.0),
      river("River_2_2", 13, 2, 2, kInput, 3, {2}, 1, 10.6),
      river("River_3_1", 14, 1, 2, kButton, 3, {3}, 1, 11.6),
      river("River_3_2", 14, 2, 2, kButton, 3, {3}, 1, 14.0),
      river("River_4_1", 15, 1, 3, kButton, 3, {2, 3}, 1, 9.0),
      river("River_4_2", 15, 2, 3, kInput, 2, {2}, 0, 12.6),
      river("River_4_3", 15, 3, 3, kButton, 2, {2}, 1, 11.6),
      river("River_5_1", 16, 1, 3, kButton, 2, {2}, 1, 12.6),
      river("River_5_2", 16, 2, 3, kInput, 2, {2}, 0, 6.3),
      river("River_5_3", 16, 3, 3, kInput, 2, {2}, 1, 11.6),
      river("River_6_1", 17, 1, 3, kInput, 2, {1}, 0, 7.0),
      river("River_6_3", 17, 2, 3, kButton, 3, {2}, 0, 7.0),
      river("River_6_4", 17, 3, 3, kInput, 3, {2}, 1, 11.6),
      river("River_7_3", 18, 1, 4, kInput, 3, {2}, 0, 9.6),
      river("River_8_1", 18, 2, 4, kInput, 3, {1}, 1, 8.3),
      river("River_8_2", 18, 3, 4, kButton, 2, {1}, 1, 11.6),
      river("River_8_3", 18, 4, 4, kButton, 2, {1}, 0, 10.9),
      river("River_8_4", 19, 1, 4, kButton, 2, {2}, 0, 7.5),
      river("River_9_1", 19, 2, 4, kButton, 2, {1}, 0, 8.9),
      river("River_9_2", 19, 3, 4, kButton, 2, {2}, 0, 9.6),
      river("River_9_3", 19, 4, 4, kInput, 2, {1}, 0, 10.6),
      river("River_10_1", 20, 1, 4, kButton, 2, {1}, 1, 12.2),
      river("River_10_2", 20, 2, 4, kButton, 2, {1}, 0, 11.1),
      river("River_10_3", 20, 3, 4, kInput, 2, {2}, 0, 11.6),
      river("River_10_4", 20, 4, 4, kInput, 2, {2}, 0, 6.5),
  };
  for (FrameRow& r : v) {
    const std::string cls = r.cls;
    // Its tools 1 and 2 are enabled as they start to grow (tool 3 on the first frame).
    if (cls == "River_4_1") r.enable = scenetest::Enable::AtGrowStart;
    // Made enabled; the tools come without enabling again.
    if (cls == "River_8_1") r.enable = scenetest::Enable::Born;
    // The panel waits at draw order 0 and rises to 2 as the tools come.
    if (cls == "River_4_2") r.panelZ = 0, r.panelZAtTools = 2;
  }
  return v;
}

const std::vector<FrameRow> kFrameRows = riverRows();

}  // namespace rivertest
