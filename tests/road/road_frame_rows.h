// The road's frame facts, one row per class, typed from the road's members
// table and its families: A, tools born disabled and enabled once grown, the
// tools disabled after the tap, one mark made at set-up; B and E, tools born
// enabled, the tools disabled after the tap; C, D and F, tools born enabled,
// all input locked at the tap (Road_10_4 disables its tools instead). B to F
// make a mark per verdict. The prince and the
// panel at draw order 100 everywhere.
#pragma once
#include <string>
#include <vector>

#include "tests/common/frame_rows.h"

namespace roadtest {

using scenetest::FrameRow;

enum Family { A, B, C, D, E, F };

inline FrameRow road(const char* cls, Family f, int level, int k, int n, int tools, std::vector<int> right,
                     double buttons) {
  using namespace scenetest;
  const Lock lock = f == C || f == D || f == F ? Lock::Input : Lock::Buttons;
  const int prince = f == A || f == B || f == E ? 0 : 2;
  return {cls, level, k, n, buttons, right, tools, lock,
          f == A ? Enable::AfterGrow : Enable::Born, f == A, 100, prince};
}

inline std::vector<FrameRow> roadRows() {
  std::vector<FrameRow> v = {
      road("Road_View_1", A, 41, 1, 1, 2, {1}, 9.1),
      road("Road_View_2_1", A, 42, 1, 2, 2, {2}, 6.5),
      road("Road_View_2_2", A, 42, 2, 2, 2, {2}, 11.7),
      road("Road_View_3_1", A, 43, 1, 3, 2, {2}, 7.7),
      road("Road_View_3_2", A, 43, 2, 3, 3, {1, 3}, 12.8),
      road("Road_View_3_3", B, 43, 3, 3, 3, {2, 3}, 10.3),
      road("Road_View_4_1", B, 44, 1, 3, 2, {1}, 6.9),
      road("Road_4_3", C, 44, 2, 3, 3, {2, 3}, 11.9),
      road("Road_5_1", C, 44, 3, 3, 2, {2}, 7.2),
      road("Road_5_2", C, 45, 1, 3, 2, {2}, 9.3),
      road("Road_5_3", C, 45, 2, 3, 3, {2, 3}, 8.0 + 3.3),
      road("Road_6_1", C, 45, 3, 3, 2, {1}, 6.3),
      road("Road_6_2", D, 46, 1, 3, 2, {2}, 11.7),
      road("Road_6_3", D, 46, 2, 3, 3, {2, 3}, 15.9),
      road("Road_View_7_1", E, 46, 3, 3, 2, {2}, 6.8),
      road("Road_View_7_2", E, 47, 1, 3, 2, {1}, 14.6),
      road("Road_View_7_3", E, 47, 2, 3, 3, {1, 3}, 15.8),
      road("Road_View_8_1", E, 47, 3, 3, 3, {1}, 11.1),
      road("Road_View_8_2", E, 48, 1, 3, 2, {2}, 14.4),
      road("Road_View_8_3", E, 48, 2, 3, 2, {1}, 14.4),
      road("Road_View_8_4", E, 48, 3, 3, 3, {1, 3}, 10.2),
      road("Road_9_1", F, 49, 1, 4, 2, {2}, 14.8),
      road("Road_9_2", F, 49, 2, 4, 2, {1}, 9.2),
      road("Road_9_3", F, 49, 3, 4, 2, {1}, 13.0),
      road("Road_9_4", F, 49, 4, 4, 2, {2}, 9.2),
      road("Road_10_1", F, 50, 1, 4, 2, {2}, 6.2),
      road("Road_10_2", F, 50, 2, 4, 2, {1, 2}, 11.9),
      road("Road_10_3", F, 50, 3, 4, 2, {1}, 9.1),
      road("Road_10_4", F, 50, 4, 4, 2, {2}, 9.1),
  };
  for (FrameRow& r : v) {
    const std::string cls = r.cls;
    // Its panel is added at draw order 1000.
    if (cls == "Road_View_2_2") r.panelZ = 1000;
    if (cls == "Road_10_4") r.lock = scenetest::Lock::Buttons;
    // The fire waits for the stick, then the fire wood; the tools come 3.3 s after it.
    if (cls == "Road_5_3") r.touches = {{6.2, 313, 442}, {8.0, 517, 478}};
    // Its entry sound comes a second before the tools grow.
    if (cls == "Road_6_3") r.entryLead = 1.0;
  }
  return v;
}

const std::vector<FrameRow> kFrameRows = roadRows();

}  // namespace roadtest
