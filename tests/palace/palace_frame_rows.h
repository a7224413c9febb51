// The palace's frame facts, one row per class, typed from the palace's two
// tables: the princess everywhere; the lock of all input at the tap; the
// tools born enabled, or enabled as they start to grow in the two scenes
// born disabled; a verdict mark per verdict; the panel at draw order 100 up
// to level 26 and 20 from level 27.
#pragma once
#include <string>
#include <vector>

#include "tests/common/frame_rows.h"

namespace palacetest {

using scenetest::Enable;
using scenetest::FrameRow;

inline FrameRow palace(const char* cls, int level, int k, int n, int right, bool born, double buttons) {
  using namespace scenetest;
  return {cls, level, k, n, buttons, {right}, 2, Lock::Input,
          born ? Enable::Born : Enable::AtGrowStart, false, level >= 27 ? 20 : 100, 1};
}

constexpr bool kBorn = true, kDisabled = false;

inline std::vector<FrameRow> palaceRows() {
  std::vector<FrameRow> v = {
      palace("S1_Palace_1", 21, 1, 1, 2, kBorn, 3.5),
      palace("S1_Palace_2", 22, 1, 1, 1, kDisabled, 9.6),
      palace("S1_Palace_3", 23, 1, 2, 2, kBorn, 8.1),
      palace("S1_Palace_3_2", 23, 2, 2, 1, kDisabled, 5.5),
      palace("Palace_4_1", 24, 1, 2, 1, kBorn, 8.1),
      palace("Palace_4_2", 24, 2, 2, 1, kBorn, 8.1),
      palace("Palace_5_1", 25, 1, 2, 2, kBorn, 8.1),
      palace("Palace_5_2", 25, 2, 2, 2, kBorn, 8.8),
      palace("Palace_6_1", 26, 1, 2, 2, kBorn, 9.1),
      palace("Palace_6_2", 26, 2, 2, 2, kBorn, 8.1),
      palace("Palace_7_1", 27, 1, 3, 2, kBorn, 7.6),
      palace("Palace_7_2", 27, 2, 3, 2, kBorn, 7.6),
      palace("Palace_7_3", 27, 3, 3, 1, kBorn, 7.6),
      palace("Palace_8_1", 28, 1, 3, 1, kBorn, 7.6),
      palace("Palace_8_2", 28, 2, 3, 1, kBorn, 7.6),
      palace("Palace_8_3", 28, 3, 3, 1, kBorn, 7.6),
      palace("Palace_9_1", 29, 1, 3, 2, kBorn, 7.6),
      palace("Palace_9_2", 29, 2, 3, 2, kBorn, 7.6),
      palace("Palace_9_3", 29, 3, 3, 1, kBorn, 7.6),
      palace("Palace_10_1", 30, 1, 4, 1, kBorn, 7.6),
      palace("Palace_10_2", 30, 2, 4, 2, kBorn, 7.6),
      palace("Palace_10_3", 30, 3, 4, 1, kBorn, 7.6),
      palace("Palace_10_4", 30, 4, 4, 2, kBorn, 7.6),
  };
  for (FrameRow& r : v) {
    const std::string cls = r.cls;
    // Its first pass reloads it; the right verdict shows in the second.
    if (cls == "Palace_7_1") r.rightMark = false;
  }
  return v;
}

const std::vector<FrameRow> kFrameRows = palaceRows();

}  // namespace palacetest
