// The frame every market scene shares, row by row of its table: when the
// tools come and where, how they and the verdict mark grow in, where the right tool leads and how fast, that
// the wrong one ends on the game-over screen, the lock after a tap, and the back key's timing.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

struct Row {
  const char* cls;
  const char* next;
  double fade;
  int right;
  double buttons;
  float y2;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the market table.
const Row kRows[] = {
    {"MarketView_1_Bull", "Level_Complete_View", 0.5, 2, 7.7, 185},
    {"MarketView_2_Han", "Level_Complete_View", 0.5, 1, 10.3, 183},
    {"MarketView_3_Pig", "MarketView_4_drunkman", 1.0, 1, 7.7, 183},
    {"MarketView_4_drunkman", "Level_Complete_View", 0.5, 2, 6.8, 183},
    {"MarketView_5_castle_window", "MarketView_6_soldier_security", 0.5, 1, 7.7, 183},
    {"MarketView_6_soldier_security", "Level_Complete_View", 0.5, 2, 5.8, 183},
    {"MarketView_7_theif", "MarketView_8_Goat", 0.5, 1, 7.5, 185},
    {"MarketView_8_Goat", "Level_Complete_View", 0.5, 2, 10.3, 183},
    {"MarketView_9_GrandMother", "MarketView_10_Fruit_Shop", 0.5, 2, 16.1, 185},
    {"MarketView_10_Fruit_Shop", "Level_Complete_View", 0.5, 2, 10.6, 183},
    {"MarketView_11_Rain", "MarketView_12_Homeless", 0.5, 2, 5.0, 183},
    {"MarketView_12_Homeless", "MarketView_13_Tornedo", 0.5, 1, 10.3, 183},
    {"MarketView_13_Tornedo", "Level_Complete_View", 0.5, 2, 12.6, 183},
    {"MarketView_14_Donkey", "MarketView_15_Chirag", 0.5, 1, 6.0, 183},
    {"MarketView_15_Chirag", "MarketView_16_Food_Shop", 0.5, 2, 10.6, 183},
    {"MarketView_16_Food_Shop", "Level_Complete_View", 0.5, 1, 8.0, 183},
    {"MarketView_17_Rabbit", "MarketView_18_Sculptor", 0.5, 1, 6.3, 183},
    {"MarketView_18_Sculptor", "MarketView_19_Garbage", 1.0, 1, 10.6, 183},
    {"MarketView_19_Garbage", "MarketView_20_Fire", 0.5, 2, 10.1, 183},
    {"MarketView_20_Fire", "Level_Complete_View", 0.5, 2, 7.7, 183},
    {"MarketView_21_Cat", "MarketView_22_Sleeping_Dog", 0.5, 2, 11.6, 183},
    {"MarketView_22_Sleeping_Dog", "MarketView_23_FireCraker", 0.5, 2, 11.6, 185},
    {"MarketView_23_FireCraker", "MarketView_24_Witch", 0.5, 2, 7.7, 183},
    {"MarketView_24_Witch", "Level_Complete_View", 0.5, 2, 10.3, 183},
};

struct MarketTable : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
  void startRow() { start(GetParam().cls); }
  // Waits for the first change of screen after the tap, at most `limit` s;
  // the scene that leaves is still on the way out then.
  std::pair<std::string, double> awaitNextScreen(double limit = 40) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += eng::kFrame) drv.advanceFrames(1);
    return nextScreen();
  }
  // Once the fade is over, every looped sound playing belongs to the screen
  // that is showing.
  void expectNoLoopLeftBehind() {
    drv.advance(1.2);
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing()) {
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
    }
  }
  eng::Node* leaving(const std::string& picture) const {
    return drv.findByPicture(picture, eng::Director::get().outgoingScene());
  }
};

TEST_P(MarketTable, ToolsComeAtTheirTimeInTheirPlaces) {
  startRow();
  const Row& r = GetParam();
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  until(r.buttons - 0.05);
  EXPECT_FALSE(tool(1)->isEnabled());
  EXPECT_FALSE(tool(2)->isEnabled());
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  until(r.buttons + 0.3);
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 1) << "tool " << tag;
    EXPECT_EQ(tool(tag)->tag(), tag);
  }
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, r.y2));
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_FALSE(entry.empty());
  EXPECT_NEAR(entry.back(), r.buttons, 1.5 / 60);
  EXPECT_NE(std::string(tool(1)->pictureName()).find("MV_Thumb_"), std::string::npos);
}

// (frames after the grow starts, scale), typed from the two grows: the tools
// ease out at rate 0.15 (t to the power 1 / 0.15) over 0.2 s, the verdict
// mark backs out (overshoot 1.70158) over 0.2 s.
const std::pair<int, float> kToolGrow[] = {{6, 0.00984f}, {9, 0.14692f}, {11, 0.55986f}, {12, 1}, {20, 1}};
const std::pair<int, float> kMarkGrow[] = {{3, 0.81741f}, {6, 1.08770f}, {9, 1.06414f}, {12, 1}, {20, 1}};

TEST_P(MarketTable, ToolsAndVerdictGrowInAtTheirEase) {
  startRow();
  const Row& r = GetParam();
  until(r.buttons - 0.05);
  for (int i = 0; i < 30 && playsOf("Button_Scale.mp3").empty(); ++i) drv.advanceFrames(1);
  ASSERT_FALSE(playsOf("Button_Scale.mp3").empty());
  int done = 0;
  for (auto [frames, scale] : kToolGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    EXPECT_NEAR(tool(1)->scaleX(), scale, 1e-3) << frames;
    EXPECT_NEAR(tool(2)->scaleY(), scale, 1e-3) << frames;
  }
  tapTool(r.right);
  eng::Node* mark = nullptr;
  for (int i = 0; i < 1500 && !(mark = drv.findByPicture("CM_Right.png")); ++i) drv.advanceFrames(1);
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->scaleX(), 0);
  done = 0;
  for (auto [frames, scale] : kMarkGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    EXPECT_NEAR(mark->scaleX(), scale, 1e-3) << frames;
    EXPECT_NEAR(mark->scaleY(), scale, 1e-3) << frames;
  }
}

TEST_P(MarketTable, SetUpWritesItsPlaceBuildsTheHudAndHidesTheTools) {
  startRow();
  const Row& r = GetParam();
  vtr::ScenePlace at = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_whichStoryPart, at.position);
  EXPECT_EQ(vtr::_CurrentStoryLevel, at.level);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(at.level));
  EXPECT_EQ(vtr::isWhichPrince, 2);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), 100);
    }
  EXPECT_EQ(panels, 1);
  int n = 0;
  std::sscanf(r.cls, "MarketView_%d", &n);
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "MV_Thumb_%d_%d.png", n, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture);
    EXPECT_FALSE(tool(tag)->isEnabled());
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
  }
  // A tap where the tools will be, before they come, does nothing.
  until(r.buttons - 0.4);
  drv.tap(301, 512 + (185 - 512) * 0.8f);
  drv.tap(467, 512 + (r.y2 - 512) * 0.8f);
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("tap_button.mp3").empty());
  EXPECT_TRUE(eng::Input::get().isEnabled());
}

TEST_P(MarketTable, TheLockComesBeforeTheDispatchOnTheTag) {
  startRow();
  until(GetParam().buttons + 0.3);
  // Only the two tool buttons reach the handler; any other tag locks and runs nothing.
  eng::Node* stranger = eng::Node::create();
  stranger->setTag(3);
  scene()->MainButtonClick(stranger, eng::TouchType::Ended);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  drv.advance(20);
  EXPECT_TRUE(nextScreen().first.empty());
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png"), nullptr);
}

TEST_P(MarketTable, TheRightToolLeadsOnAndLocksEverythingElse) {
  startRow();
  const Row& r = GetParam();
  until(r.buttons + 0.3);
  tapTool(r.right);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_EQ(playsOf("tap_button.mp3").size(), 1u);
  // Neither the other tool nor the back key answers any more.
  tapTool(3 - r.right);
  drv.backKey();
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, std::string(r.next) + " crossfade " + (r.fade == 1.0 ? "1.000" : "0.500"));
  EXPECT_EQ(playsOf("tap_button.mp3").size(), 1u);
  EXPECT_NE(leaving("CM_Right.png"), nullptr);
  EXPECT_EQ(vtr::_whichSubPalace, vtr::scenePlace(r.cls).position + 1);
  expectNoLoopLeftBehind();
}

TEST_P(MarketTable, TheWrongToolEndsOnTheGameOverScreen) {
  startRow();
  const Row& r = GetParam();
  until(r.buttons + 0.3);
  tapTool(3 - r.right);
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, "GameOver crossfade 0.500");
  EXPECT_NE(leaving("CM_Wrong.png"), nullptr);
  expectNoLoopLeftBehind();
}

TEST_P(MarketTable, TheBackKeyLeavesOnlyFromOneSecond) {
  startRow();
  until(0.8);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_TRUE(nextScreen().first.empty());
  until(1.1);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
}

INSTANTIATE_TEST_SUITE_P(Market, MarketTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
