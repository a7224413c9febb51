// The frame in levels 46 to 50, one row per scene: what set-up leaves (chain
// state, hero look, panel, tools and gate), that the tools cannot be hit
// before they grow, that a tap during the grow-in counts, the lock after it,
// a second tap, and the back key while the outcome plays.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/level_table.h"
#include "engine/input.h"
#include "shell/GUI_Panal.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

// What a counted tap shuts off. InputAndKeys expects both the global input and the scene's
// keyboard off, Input checks the global input alone, and Buttons expects input on but each tool
// button disabled. The choice also decides the back key's result: it leads to the level screen
// only under Buttons.
enum class Lock { InputAndKeys, Input, Buttons };

// One scene's expected values. Times are seconds of scene time, first and second are tool tags
// counted from 1, and the length of at is the number of tools expected. The icons text goes to
// snprintf with the tag as its one argument, so it needs exactly one %d and must fit 40 bytes once
// filled in.
struct Row {
  const char* cls;
  Lock lock;
  double grows;  // when the tools start to grow
  int first, second;
  const char* icons;
  std::vector<eng::Vec2> at;
  int prince;
  const char* locked;  // tool 3's picture while it is gated; null: no gate
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the scene instead of
// dumping the row's bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Index i holds the place of tag i + 1. Both lists must stand above kRows: objects in one file are
// initialised from top to bottom, and each row copies one of them.
const std::vector<eng::Vec2> kTwo{{301, 185}, {467, 183}};
const std::vector<eng::Vec2> kThree{{224, 186}, {391, 186}, {553, 186}};

// Typed from the road's members table and the scenes' cards and timelines.
const Row kRows[] = {
    {"Road_6_2", Lock::InputAndKeys, 11.7, 1, 2, "Road_6_2_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_6_3", Lock::InputAndKeys, 15.9, 1, 2, "Road_6_3_Icon_%d.png", kThree, 2, nullptr},
    {"Road_View_7_1", Lock::Buttons, 6.8, 1, 2, "RV_7_1_Icon_%d.png", kTwo, 0, nullptr},
    {"Road_View_7_2", Lock::Buttons, 14.6, 2, 1, "RV_7_2_Icon_%d.png", kTwo, 0, nullptr},
    {"Road_View_7_3", Lock::Buttons, 15.8, 2, 1, "RV_7_3_Icon_%d.png", kThree, 0, "Road_3_3_Icon_3.png"},
    {"Road_View_8_1", Lock::Buttons, 11.1, 2, 1, "RV_8_1_Icon_%d.png", kThree, 0, "Road_3_3_Icon_3.png"},
    {"Road_View_8_2", Lock::Buttons, 14.4, 1, 2, "RV_8_2_Icon_%d.png", kTwo, 0, nullptr},
    {"Road_View_8_3", Lock::Buttons, 14.4, 2, 1, "RV_8_3_Icon_%d.png", kTwo, 0, nullptr},
    {"Road_View_8_4", Lock::Buttons, 10.2, 2, 1, "RV_8_4_Icon_%d.png", kThree, 0, "RV_3_2_Icon_3.png"},
    {"Road_9_1", Lock::Input, 14.8, 1, 2, "Road_9_1_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_9_2", Lock::Input, 9.2, 2, 1, "Road_9_2_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_9_3", Lock::Input, 13.0, 2, 1, "Road_9_3_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_9_4", Lock::Input, 9.2, 1, 2, "Road_9_4_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_10_1", Lock::Input, 6.2, 1, 2, "Road_10_1_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_10_2", Lock::Input, 11.9, 1, 2, "Road_10_2_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_10_3", Lock::Input, 9.1, 2, 1, "Road_10_3_Icon_%d.png", kTwo, 2, nullptr},
    {"Road_10_4", Lock::Buttons, 9.1, 1, 2, "Road_10_4_Icon_%d.png", kTwo, 2, nullptr},
};

struct Road46to50Frame : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(Road46to50Frame, SetUpWritesItsPlaceAndLaysOutItsTools) {
  const Row& r = GetParam();
  start(r.cls);
  // The expected place comes from the level table, so this checks that set-up and table agree, not
  // that the table is right.
  const vtr::ScenePlace place = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(place.level));
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  int panels = 0;
  // Counts direct children only; exactly one panel may hang on the scene, at order 100.
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), 100);
    }
  EXPECT_EQ(panels, 1);
  // Fatal on purpose, since the loop below asks for a tool by tag for each expected place.
  ASSERT_EQ(scene()->toolButtons().size(), r.at.size());
  for (size_t i = 0; i < r.at.size(); ++i) {
    const int tag = static_cast<int>(i + 1);
    char picture[40];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    // In Road_View_7_3, tags 1 and 2 follow the pattern, as in RV_7_3_Icon_1.png, while tag 3 must
    // show Road_3_3_Icon_3.png because its gate is still shut.
    EXPECT_EQ(tool(tag)->pictureName(), tag == 3 && r.locked ? r.locked : picture) << tag;
    EXPECT_EQ(tool(tag)->tag(), tag);
    EXPECT_EQ(tool(tag)->position(), r.at[i]) << tag;
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0) << tag;
  }
  // A gated tool needs one tap to unlock and one to use. Scenes with only two tools are asked as
  // well and must answer 1.
  EXPECT_EQ(scene()->tapsFor(3), r.locked ? 2 : 1);
  until(r.grows + 0.3);
  ASSERT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
  // The ant scene's buttons wait a second after their sound.
  const double sound = std::string(r.cls) == "Road_6_3" ? r.grows - 1.0 : r.grows;
  EXPECT_NEAR(playsOf("Button_Scale.mp3")[0], sound, scenetest::kFrameSlack);
  EXPECT_TRUE(scene()->toolsReady());
}

TEST_P(Road46to50Frame, ToolsGrowTakeOneTapAndLockAsTheFamilySays) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.grows - 0.1);
  // Enabled from birth, but at scale 0 nothing reaches them.
  EXPECT_TRUE(tool(r.first)->isEnabled());
  tapTool(r.first);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());

  // For Road_6_2 this is 11.85, early enough that the scale is below 1 but late enough for the
  // tool to be hit.
  until(r.grows + 0.15);
  EXPECT_LT(tool(r.first)->scaleX(), 1.0f) << "still growing";
  tapTool(r.first);
  ASSERT_EQ(playsOf("button_press.mp3").size(), 1u) << "a tap during the grow-in counts";
  switch (r.lock) {
    case Lock::InputAndKeys:
      EXPECT_FALSE(eng::Input::get().isEnabled());
      EXPECT_FALSE(scene()->isKeyboardEnabled());
      break;
    case Lock::Input:
      EXPECT_FALSE(eng::Input::get().isEnabled());
      break;
    case Lock::Buttons:
      EXPECT_TRUE(eng::Input::get().isEnabled());
      for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
      break;
  }

  drv.advance(0.3);
  // Road_10_2 changes screen on the tap itself, so the second tool is tried only while no change
  // has been recorded.
  if (nextScreen().first.empty()) {
    tapTool(r.second);
    EXPECT_EQ(playsOf("button_press.mp3").size(), 1u) << "a second tap ran";
  }
  drv.backKey();
  drv.advance(0.2);
  // The other locks compare with the level screen rather than with an empty name, because
  // Road_10_2 has already recorded its own change by now.
  if (r.lock == Lock::Buttons)
    EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000") << "the panel's back key stays live";
  else
    EXPECT_NE(nextScreen().first, "Level_Screen crossfade 1.000") << "nothing answers after the lock";
}

// The class name becomes the test's suffix, so a scene can have only one row here.
INSTANTIATE_TEST_SUITE_P(Road, Road46to50Frame, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
