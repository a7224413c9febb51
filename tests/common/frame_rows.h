// The scene frame's facts of one scene class, as a row: its place in the
// chain, when its tools come and how they take taps, what locks after a tap,
// what its back key does, the verdict mark and the HUD panel. The frame suite
// checks every row; other tests read a class's facts from its row.
#pragma once
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace scenetest {

// What locks further choices once a tool is tapped.
// (Whether the scene's own key listener goes off too, or what its back-key
// handler does, shows nowhere: with all input off no key reaches it, and the
// panel leaves the level on the back key either way.)
enum class Lock {
  Input,    // all input off: nothing answers, the back key included
  Buttons,  // every tool disabled; the back key still leaves through the panel
};

// When a tool takes its first tap.
enum class Enable {
  Born,         // made enabled: taps count as soon as it has any size
  AtGrowStart,  // enabled as its growth starts: taps count while it grows
  AfterGrow,    // enabled once grown: taps count 0.2 s after the tools come
};

// A touch on the scenery a scene waits for before its tools can come, at a
// scene time and a design point.
struct SceneryTouch {
  double at;
  float x, y;
};

struct FrameRow {
  const char* cls;
  int level, position, length;  // the chain: level, place k of n
  double buttons;               // scene time the tools start to grow
  std::vector<int> right;       // right tags; every other tag of the tools is wrong
  int tools;
  Lock lock;
  Enable enable;
  bool markAtSetUp;  // one hidden verdict mark made at set-up and moved onto the verdict
  int panelZ;        // the HUD panel's draw order at set-up
  int prince;        // `isWhichPrince`: 1 the princess, any other value the prince
  bool entrySound = true;  // "Button_Scale.mp3" as the tools come
  double entryLead = 0;    // the entry sound this long before the growth
  int panelZAtTools = -1;  // the panel's draw order once the tools come (-1: unchanged)
  bool rightMark = true;   // the right tool's verdict shows in this visit
  std::vector<SceneryTouch> touches = {};

  bool isRight(int tag) const { return std::find(right.begin(), right.end(), tag) != right.end(); }
};

inline void PrintTo(const FrameRow& r, std::ostream* os) { *os << r.cls; }

// Row names are the class, so `ctest -R <Class>` finds them.
inline std::string frameName(const ::testing::TestParamInfo<FrameRow>& i) { return i.param.cls; }

// The row of `cls` among `rows`; a class with no row is a fault of the table.
template <class Rows>
const FrameRow& frameRowOf(const Rows& rows, const std::string& cls) {
  for (const FrameRow& r : rows)
    if (r.cls == cls) return r;
  throw std::out_of_range("no frame row for " + cls);
}

}  // namespace scenetest
