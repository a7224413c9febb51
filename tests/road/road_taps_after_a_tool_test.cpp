// Once any tool of a road scene is used, nothing answers: another tool, or
// the same again. The frame rows check this for each scene's first right
// tool; here every other path, the wrong tools and the gated ones among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/common/level_harness.h"
#include "tests/road/road_tables.h"

namespace {

struct RoadAfterATool : scenetest::SceneFixture, ::testing::WithParamInterface<scenetest::PathRow> {};

// Every path but the frame rows' own (each scene's first right tool, the
// lowest right tag of its paths) and those that leave on their tap
// (`Road_10_2`'s).
std::vector<scenetest::PathRow> otherPaths() {
  auto right = [](const scenetest::PathRow& r) { return std::string(r.mark) == "CM_Right.png"; };
  std::vector<scenetest::PathRow> out;
  for (const scenetest::PathRow& r : roadtest::kPaths) {
    if (r.end <= 0.1) continue;
    int first = 0;
    for (const scenetest::PathRow& p : roadtest::kPaths)
      if (std::string(p.cls) == r.cls && right(p) && (!first || p.tag < first)) first = p.tag;
    if (right(r) && r.tag == first) continue;
    out.push_back(r);
  }
  return out;
}

TEST_P(RoadAfterATool, TakesNoTapOnceItsToolIsUsed) {
  const scenetest::PathRow& r = GetParam();
  start(r.cls);
  playUntil(r.buttons + 0.5);
  const int taps = scene()->tapsFor(r.tag);
  const double tap = useTool(r.tag);
  ASSERT_EQ(playsOf("button_press.mp3").size(), static_cast<size_t>(taps));
  for (int tag = 1; tag <= static_cast<int>(scene()->toolButtons().size()); ++tag) tapTool(tag);
  drv.advanceFrames(2);
  EXPECT_EQ(playsOf("button_press.mp3").size(), static_cast<size_t>(taps));
  const std::string other = std::string(r.mark) == "CM_Right.png" ? "CM_Wrong.png" : "CM_Right.png";
  until(tap + r.verdict + 0.1);
  EXPECT_EQ(drv.findByPicture(other, watched()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadAfterATool, ::testing::ValuesIn(otherPaths()),
                         [](const ::testing::TestParamInfo<scenetest::PathRow>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
