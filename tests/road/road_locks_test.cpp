// The locks of the road scenes: for the twelve scenes of levels 41 to 45,
// what set-up leaves (chain state, hero look, panel, tools, gate) and when a
// tap first counts; for every tool path of the road, that nothing answers
// once the tool is used.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_tables.h"
#include "worlds/road/Road_5_3.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::Sound;

// ---------------------------------------------------------------- the scenes

struct SceneRow {
  const char* cls;
  char family;
  std::vector<int> right;
  int gated;  // 0: none
  const char* icons;
  std::vector<eng::Vec2> at;
  double buttons;     // Button_Come (Road_5_3: after the fire-wood touch)
  double countsFrom;  // when a tap on a tool first counts, same clock
  int prince;
  int panelZ;
  const char* lockedPicture;  // of the gated tool
};

void PrintTo(const SceneRow& r, std::ostream* os) { *os << r.cls; }

const std::vector<eng::Vec2> kTwo{{264, 183}, {504, 183}};
const std::vector<eng::Vec2> kTwoHigh{{301, 185}, {467, 183}};
const std::vector<eng::Vec2> kThree{{224, 186}, {391, 186}, {553, 186}};

// Typed from the scenes' cards and timelines.
const SceneRow kScenes[] = {
    {"Road_View_1", 'A', {1}, 0, "RV_1_Icon_%d.png", kTwo, 9.1, 9.3, 0, 100, nullptr},
    {"Road_View_2_1", 'A', {2}, 0, "RV_2_1_Icon_%d.png", kTwo, 6.5, 6.7, 0, 100, nullptr},
    {"Road_View_2_2", 'A', {2}, 0, "RV_2_2_Icon_%d.png", kTwo, 11.7, 11.9, 0, 1000, nullptr},
    {"Road_View_3_1", 'A', {2}, 0, "RV_3_1_Icon_%d.png", kTwo, 7.7, 7.9, 0, 100, nullptr},
    {"Road_View_3_2",
     'A',
     {1, 3},
     3,
     "RV_3_2_Icon_%d.png",
     {{189, 183}, {378, 183}, {567, 183}},
     12.8,
     13.0,
     0,
     100,
     "Road_6_3_Icon_3.png"},
    {"Road_View_3_3",
     'B',
     {2, 3},
     3,
     "Road_3_3_Icon_%d.png",
     kThree,
     10.3,
     10.4,
     0,
     100,
     "Road_3_3_Icon_3.png"},
    {"Road_View_4_1", 'B', {1}, 0, "Road_4_1_Icon_%d.png", kTwoHigh, 6.9, 7.0, 0, 100, nullptr},
    {"Road_4_3", 'C', {2, 3}, 0, "Road_4_3_Icon_%d.png", kThree, 11.9, 12.0, 2, 100, nullptr},
    {"Road_5_1", 'C', {2}, 0, "Road_5_1_Icon_%d.png", kTwoHigh, 7.2, 7.3, 2, 100, nullptr},
    {"Road_5_2", 'C', {2}, 0, "Road_5_2_Icon_%d.png", kTwoHigh, 9.3, 9.4, 2, 100, nullptr},
    {"Road_5_3", 'C', {2, 3}, 0, "Road_5_3_Icon_%d.png", kThree, 3.3, 3.4, 2, 100, nullptr},
    {"Road_6_1", 'C', {1}, 0, "Road_6_1_Icon_%d.png", kTwoHigh, 6.3, 6.4, 2, 100, nullptr},
};

struct RoadFixture : scenetest::SceneFixture {
  // Scene time of the fire-wood touch in `Road_5_3` (0 elsewhere): its tools
  // are timed from there.
  double touchedAt = 0;

  void touchAt(eng::Node* n) {
    eng::Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
    drv.advanceFrames(1);
  }
  vtr::Road_5_3* camp() const { return dynamic_cast<vtr::Road_5_3*>(scene()); }
  // `Road_5_3` builds its campfire from touches: the stick once the view
  // has scrolled, the fire wood once the stick has turned into the spit.
  void buildCamp(double stickAt = 6.2, double woodAt = 7.8) {
    until(stickAt);
    touchAt(camp()->stick());
    until(woodAt);
    touchAt(camp()->fireWood());
    touchedAt = now();
  }
  // Starts the row's scene and plays its opening; then its own clock.
  void open(const SceneRow& r) {
    start(r.cls);
    touchedAt = 0;
    if (std::string(r.cls) == "Road_5_3") buildCamp();
  }
  double at(double t) const { return touchedAt + t; }
};

struct RoadScenes : RoadFixture, ::testing::WithParamInterface<SceneRow> {};

TEST_P(RoadScenes, SetUpWritesItsPlaceAndHidesItsTools) {
  const SceneRow& r = GetParam();
  open(r);
  vtr::ScenePlace place = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(place.level));
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), r.panelZ);
    }
  EXPECT_EQ(panels, 1);
  ASSERT_EQ(scene()->toolButtons().size(), r.at.size());
  for (int tag = 1; tag <= static_cast<int>(r.at.size()); ++tag) {
    eng::Button* b = tool(tag);
    char picture[40];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(b->pictureName(), tag == r.gated ? std::string(r.lockedPicture) : std::string(picture));
    EXPECT_EQ(b->tag(), tag);
    EXPECT_EQ(b->position(), r.at[tag - 1]);
    EXPECT_FLOAT_EQ(b->scaleX(), 0);
    EXPECT_EQ(b->isEnabled(), r.family != 'A') << "tool " << tag;
    EXPECT_EQ(scene()->isRightTag(tag), std::find(r.right.begin(), r.right.end(), tag) != r.right.end());
    EXPECT_EQ(scene()->tapsFor(tag), tag == r.gated ? 2 : 1);
  }
  if (r.gated) {
    EXPECT_EQ(tool(r.gated)->name(), "VIDEOADSHOW");
  }
}

TEST_P(RoadScenes, ATapBeforeTheToolsCountsForNothing) {
  const SceneRow& r = GetParam();
  open(r);
  until(at(r.buttons) - 0.1);
  for (const eng::Vec2& p : r.at) drv.tap(p.x, 512 + (p.y - 512) * 0.8f);
  drv.advance(0.05);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  // The tools come at their time, with the entry sound, and a tap counts from then.
  until(at(r.buttons) + 0.05);
  std::vector<double> entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], at(r.buttons), kFrameSlack);
  until(at(r.countsFrom) + 1.0 / 60);
  int wrong = 0;
  for (int tag = 1; tag <= static_cast<int>(r.at.size()) && !wrong; ++tag)
    if (!scene()->isRightTag(tag)) wrong = tag;
  tapTool(wrong);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneRow>& i) {
                           return std::string(i.param.cls);
                         });

// ---------------------------------------------------------------- after a tool

struct RoadAfterATool : scenetest::SceneFixture, ::testing::WithParamInterface<scenetest::PathRow> {};

// Every path but those that leave on their tap (`Road_10_2`'s).
std::vector<scenetest::PathRow> pathsThatStay() {
  std::vector<scenetest::PathRow> out;
  for (const scenetest::PathRow& r : roadtest::kPaths)
    if (r.end > 0.1) out.push_back(r);
  return out;
}

// Once a tool is used nothing answers: another tool, or the same again.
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

INSTANTIATE_TEST_SUITE_P(Road, RoadAfterATool, ::testing::ValuesIn(pathsThatStay()),
                         [](const ::testing::TestParamInfo<scenetest::PathRow>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
