// The level-select screen, reached from the title as a player would.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/pageview.h"
#include "engine/particle.h"
#include "engine/store.h"
#include "shell/scene_change.h"
#include "tests/common/node_checks.h"

using namespace eng;
using scenetest::expectAt;

namespace {

// Plays the level-select screen through the driver, with taps, swipes, the back key and steps of
// game time, then checks nodes, globals, volumes and the driver's record of events. Each test
// starts from a fresh boot and goes through openFromTitle, which also sets screenStart, the zero
// point for advanceToScreenTime. Tests that count sounds or scene changes clear the record after
// reaching the screen, so plays() and scenes() hold only what follows. Taps land at screen
// positions, so a level's page must be showing before tapLevel can reach it.
struct LevelSelect : ::testing::Test {
  Driver drv;
  double screenStart = 0;  // when the level select started fading up

  void SetUp() override { vtr::bootGame(drv); }
  void TearDown() override {
    resetLayer();
    Store::get().close();
  }

  // Moves to an absolute director time. A time already past does nothing, so the checks after such
  // a call run at the current, later time.
  void advanceTo(double t) {
    double now = Director::get().time();
    if (t > now) drv.advance(t - now);
  }
  // Seconds since the level select started.
  void advanceToScreenTime(double t) { advanceTo(screenStart + t); }

  // The centre is worked out at the moment of the tap, so a moving node is hit where it stands
  // now. A null node records a failure and returns from this helper only; the calling test runs
  // on.
  void tapNode(Node* n) {
    ASSERT_NE(n, nullptr);
    Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
  }
  void tapPicture(const std::string& file) { tapNode(drv.findByPicture(file)); }

  // Title: wait for the buttons to slide in, tap play, and wait until the
  // level select has faded up (1.0 s from its start).
  void openFromTitle() {
    // The title must be the running scene, so a test that comes back with the back key first lets
    // the 0.5 s crossfade finish.
    ASSERT_EQ(drv.scene()->className(), "VTR_MainScreen");
    drv.advance(1.1);
    // Marks the end of the record before the tap. On a second visit the record may still hold the
    // fade-up of the first one, and scanning from the start would take that old time as
    // screenStart.
    const size_t seen = drv.record().size();
    tapPicture("VTR_MS_Play.png");
    screenStart = 0;
    // Steps one frame at a time until the fade-up is recorded. The limit of 300 frames keeps a
    // scene change that never comes from hanging the run; screenStart then stays 0 and the
    // assertion below fails.
    for (int frame = 0; frame < 300 && screenStart == 0; ++frame) {
      drv.advanceFrames(1);
      const auto& ev = drv.record().events();
      for (size_t i = seen; i < ev.size(); ++i)
        if (ev[i].kind == RecKind::Scene && ev[i].detail == "Level_Screen fadeup 1.000")
          screenStart = ev[i].time;
    }
    ASSERT_GT(screenStart, 0);
    // Just past the 1.0 s fade, yet early enough that the heading is still dropping, which the
    // heading test relies on.
    advanceToScreenTime(1.05);
    ASSERT_EQ(drv.scene()->className(), "Level_Screen");
  }

  // A level button carries its level number as its tag. The search also finds buttons on pages
  // that are not showing, so looks and positions can be checked without swiping. Returns null when
  // no button has the tag, which tapNode reports.
  Button* levelButton(int level) {
    for (Node* n : drv.findAll([](Node* n) { return dynamic_cast<Button*>(n) != nullptr; }))
      if (n->tag() == level) return static_cast<Button*>(n);
    return nullptr;
  }
  PageView* pageView() {
    auto v = drv.findAll([](Node* n) { return dynamic_cast<PageView*>(n) != nullptr; });
    return v.empty() ? nullptr : static_cast<PageView*>(v.front());
  }
  void tapLevel(int level) { tapNode(levelButton(level)); }

  // One swipe across the pages: left turns to the next page.
  void swipe(bool toNext) {
    // The finger moves 450 units through the midpoint 375, one frame per step, so the view sees a
    // drag and not a jump. The half second after the release lets the page settle.
    const float from = toNext ? 600 : 150, to = toNext ? 150 : 600;
    drv.touchBegan(from, 300);
    drv.advanceFrames(1);
    drv.touchMoved((from + to) / 2, 300);
    drv.advanceFrames(1);
    drv.touchMoved(to, 300);
    drv.advanceFrames(1);
    drv.touchEnded(to, 300);
    drv.advance(0.5);
  }
  // Counts swipes from page 0, so call it only while page 0 is showing: from page 1, showPage(1)
  // would turn to page 2 and fail the check.
  void showPage(int page) {
    for (int i = 0; i < page; ++i) swipe(true);
    ASSERT_EQ(pageView()->currentPageIndex(), page);
  }

  // Sound files played, oldest first, without their ids.
  std::vector<std::string> plays() {
    std::vector<std::string> out;
    // Keeps the text before the first space. Without a space, find gives npos and substr keeps the
    // whole string.
    for (const std::string& d : drv.record().details(RecKind::Play)) out.push_back(d.substr(0, d.find(' ')));
    return out;
  }
  int count(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (auto& x : v) n += x == s;
    return n;
  }
  // A larger index is drawn later and so lies on top.
  int drawIndex(Node* n) const { return scenetest::drawIndex(drv.scene(), n); }
  std::vector<std::string> scenes() { return drv.record().details(RecKind::Scene); }
};

struct OpenLevel {
  const char* name;
  int openLevel;  // 0: as the fresh install leaves it
  // Last level shown as done; 0 means none is.
  int lastDone;
  int current;
};
// GoogleTest picks this up by overload and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const OpenLevel& c, std::ostream* os) { *os << c.name; }

struct LevelSelectLooks : LevelSelect, ::testing::WithParamInterface<OpenLevel> {};

TEST_P(LevelSelectLooks, ButtonsShowDoneCurrentAndLockedFromTheOpenLevel) {
  const OpenLevel& c = GetParam();
  // Set before the screen opens, so that its buttons are built from this value. A 0 keeps what
  // bootGame left.
  if (c.openLevel) vtr::current_level = c.openLevel;
  openFromTitle();
  for (int level = 1; level <= 60; ++level) {
    SCOPED_TRACE(level);
    Button* b = levelButton(level);
    ASSERT_NE(b, nullptr);
    Node* green = b->getChildByName("Green_Font");
    Node* red = b->getChildByName("Red_Font");
    ASSERT_NE(green, nullptr);
    ASSERT_NE(red, nullptr);
    // Both labels carry the number in every state; only their visibility tells the states apart,
    // and a locked level shows neither.
    EXPECT_EQ(green->displayText(), std::to_string(level));
    EXPECT_EQ(red->displayText(), std::to_string(level));
    // With Open7, levels 1 to 6 are done, 7 is current and 8 to 60 are locked.
    if (level <= c.lastDone) {
      EXPECT_EQ(b->pictureName(), "LS_Complete_Level.png");
      EXPECT_TRUE(green->isVisible());
      EXPECT_FALSE(red->isVisible());
    } else if (level == c.current) {
      EXPECT_EQ(b->pictureName(), "LS_Current_Level.png");
      EXPECT_FALSE(green->isVisible());
      EXPECT_TRUE(red->isVisible());
    } else {
      EXPECT_EQ(b->pictureName(), "LS_Lock_Level.png");
      EXPECT_FALSE(green->isVisible());
      EXPECT_FALSE(red->isVisible());
    }
  }
}

// Open7 reaches all three states. FreshInstall has 59 done and 60 current, so nothing is locked,
// and Open1 has nothing done.
INSTANTIATE_TEST_SUITE_P(LevelSelect, LevelSelectLooks,
                         ::testing::Values(OpenLevel{"FreshInstall", 0, 59, 60}, OpenLevel{"Open7", 7, 6, 7},
                                           OpenLevel{"Open1", 1, 0, 1}),
                         [](const ::testing::TestParamInfo<OpenLevel>& i) { return std::string(i.param.name); });

TEST_F(LevelSelect, LevelsSitOnThreePagesOfTwenty) {
  openFromTitle();
  PageView* pv = pageView();
  ASSERT_NE(pv, nullptr);
  ASSERT_EQ(pv->pageCount(), 3);
  struct Case {
    int level, page;
    float x, y;
  };
  // Levels fill each page in rows of five from the top left, with rows 170 apart. Level 38 is on
  // page (38 - 1) / 20 = 1 at index 17 there: row 17 / 5 = 3 gives y 720 - 3 * 170 = 210, and
  // column 17 % 5 = 2 gives x 385.
  const Case cases[] = {{1, 0, 97, 720},  {5, 0, 664, 720},  {7, 0, 238, 550},  {20, 0, 664, 210},
                        {21, 1, 97, 720}, {25, 1, 664, 720}, {38, 1, 385, 210}, {48, 2, 385, 550},
                        {56, 2, 97, 210}, {60, 2, 664, 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Button* b = levelButton(c.level);
    ASSERT_NE(b, nullptr);
    // Positions are relative to the page, which is why levels 1 and 21 share 97, 720; the parent
    // check tells them apart.
    EXPECT_EQ(b->parent(), pv->page(c.page));
    EXPECT_FLOAT_EQ(b->position().x, c.x);
    EXPECT_FLOAT_EQ(b->position().y, c.y);
  }
}

TEST_F(LevelSelect, ALockedLevelShowsTheMessageBoxAndKeepsInputOn) {
  vtr::current_level = 7;
  openFromTitle();
  drv.record().clear();
  tapLevel(8);
  // Longer than the one second an open level takes to start, so a locked level that wrongly
  // started would show up in scenes().
  drv.advance(1.5);
  EXPECT_EQ(drv.record().details(RecKind::Message), std::vector<std::string>{"Level is lock Lock"});
  EXPECT_EQ(plays(), std::vector<std::string>{"button_press.mp3"});
  EXPECT_TRUE(Input::get().isEnabled());
  EXPECT_TRUE(scenes().empty());

  // The screen still answers.
  tapLevel(9);
  drv.advance(0.1);
  // The record was not cleared after the first message, so two entries mean that the second tap
  // was answered too.
  EXPECT_EQ(drv.record().details(RecKind::Message).size(), 2u);
  EXPECT_EQ(drv.scene()->className(), "Level_Screen");
}

TEST_F(LevelSelect, AnOpenLevelSparklesThenStartsItsFirstSceneOneSecondLater) {
  openFromTitle();
  drv.record().clear();
  tapLevel(11);
  drv.advance(0.1);
  EXPECT_EQ(plays(), (std::vector<std::string>{"button_press.mp3", "selection_sparkle.mp3"}));
  auto* sparkle = dynamic_cast<ParticleSystem*>(drv.findByPicture("Tool_Complete.plist"));
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->isActive());
  // The sparkle appears at the tapped button: level 11 is first in the third row, so x is 97 and y
  // is 720 - 2 * 170 = 380.
  EXPECT_FLOAT_EQ(sparkle->position().x, 97);
  EXPECT_FLOAT_EQ(sparkle->position().y, 380);
  // Input goes off with the tap, which is what keeps the second tap below from being answered.
  EXPECT_FALSE(Input::get().isEnabled());

  // A second tap within the second is not answered.
  drv.advance(0.4);
  tapLevel(12);
  drv.advance(0.3);
  EXPECT_EQ(count(plays(), "button_press.mp3"), 1);
  EXPECT_TRUE(scenes().empty());

  drv.advance(0.3);  // 1.1 s after the tap
  EXPECT_EQ(scenes(), std::vector<std::string>{"River_1_1 crossfade 0.500"});
  // Outlasts the 0.5 s crossfade, after which the new scene is the running one.
  drv.advance(0.6);
  EXPECT_EQ(drv.scene()->className(), "River_1_1");
  for (const std::string& line : drv.record().details(RecKind::Log))
    EXPECT_EQ(line.find("scene not built"), std::string::npos) << line;
}

struct FirstScene {
  int level;
  const char* cls;
};
void PrintTo(const FirstScene& f, std::ostream* os) { *os << f.level; }

// Every level with a world and the first scene of its chain.
const FirstScene kFirstScenes[] = {
    {1, "MarketView_1_Bull"},
    {2, "MarketView_2_Han"},
    {3, "MarketView_3_Pig"},
    {4, "MarketView_5_castle_window"},
    {5, "MarketView_7_theif"},
    {6, "MarketView_9_GrandMother"},
    {7, "MarketView_11_Rain"},
    {8, "MarketView_14_Donkey"},
    {9, "MarketView_17_Rabbit"},
    {10, "MarketView_21_Cat"},
    {11, "River_1_1"},
    {12, "River_1_2"},
    {13, "River_2_1"},
    {14, "River_3_1"},
    {15, "River_4_1"},
    {16, "River_5_1"},
    {17, "River_6_1"},
    {18, "River_7_3"},
    {19, "River_8_4"},
    {20, "River_10_1"},
    {21, "S1_Palace_1"},
    {22, "S1_Palace_2"},
    {23, "S1_Palace_3"},
    {24, "Palace_4_1"},
    {25, "Palace_5_1"},
    {26, "Palace_6_1"},
    {27, "Palace_7_1"},
    {28, "Palace_8_1"},
    {29, "Palace_9_1"},
    {30, "Palace_10_1"},
    {31, "Snake_1_View"},
    {32, "Kichad_2_View"},
    {33, "PuzzleDoor_3_View"},
    {34, "Bat_5_View"},
    {35, "Drop_oil_7_View"},
    {36, "WaterDrop_9_View"},
    {37, "WoodDoor_11_View"},
    {38, "Spider_14_View"},
    {39, "TreeCut_17_View"},
    {40, "Fire_21_View"},
    {41, "Road_View_1"},
    {42, "Road_View_2_1"},
    {43, "Road_View_3_1"},
    {44, "Road_View_4_1"},
    {45, "Road_5_2"},
    {46, "Road_6_2"},
    {47, "Road_View_7_2"},
    {48, "Road_View_8_2"},
    {49, "Road_9_1"},
    {50, "Road_10_1"}};

struct LevelSelectOpens : LevelSelect, ::testing::WithParamInterface<FirstScene> {};

TEST_P(LevelSelectOpens, TheLevelsFirstSceneOneSecondAfterTheTap) {
  const FirstScene& f = GetParam();
  openFromTitle();
  // The tap needs the button on the showing page: level 20 gives 19 / 20 = 0, level 21 gives 1 and
  // level 50 gives 2.
  showPage((f.level - 1) / 20);
  drv.record().clear();
  tapLevel(f.level);
  // The two steps bracket the delay: nothing at 0.95 s, the scene change by 1.10 s.
  drv.advance(0.95);
  EXPECT_TRUE(scenes().empty());
  drv.advance(0.15);
  EXPECT_EQ(scenes(), std::vector<std::string>{std::string(f.cls) + " crossfade 0.500"});
  drv.advance(0.6);
  EXPECT_EQ(drv.scene()->className(), f.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, f.level);
  EXPECT_EQ(vtr::_whichStoryPart, 1);
}

// Levels 51 to 60 have no row in the table; ALevelWithoutAWorldSparklesAndLeavesTheScreenUsable
// taps two of them. The class name becomes part of the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelSelect, LevelSelectOpens, ::testing::ValuesIn(kFirstScenes),
                         [](const ::testing::TestParamInfo<FirstScene>& i) {
                           return "Level" + std::to_string(i.param.level) + "_" + i.param.cls;
                         });

TEST_F(LevelSelect, TheBackKeyWaitsWhileAnOpenLevelStarts) {
  openFromTitle();
  // Before 1.5 s the key is ignored in any case, so an earlier press would pass without showing
  // that the starting level holds it back.
  advanceToScreenTime(1.6);  // the key answers by now
  drv.record().clear();
  tapLevel(1);
  drv.advance(0.5);
  drv.backKey();
  drv.advance(1.2);
  EXPECT_EQ(scenes(), std::vector<std::string>{"MarketView_1_Bull crossfade 0.500"});
}

TEST_F(LevelSelect, TheHeadingDropsInAndPulses) {
  openFromTitle();
  Node* heading = drv.findByPicture("LS_level_title.png");
  ASSERT_NE(heading, nullptr);
  EXPECT_GT(heading->position().y, 956) << "still dropping";
  advanceToScreenTime(2.02);
  expectAt(heading, 384, 956, "heading");
  // The layer stands 0.8 high about the middle of the screen.
  EXPECT_NEAR(drv.screenCentre(heading).y, 512 + (956 - 512) * 0.8, 0.01);
  advanceToScreenTime(2.2);
  EXPECT_NEAR(heading->scaleX(), 1.1f, 0.01);
  advanceToScreenTime(2.45);
  EXPECT_FLOAT_EQ(heading->scaleX(), 1.0f);
  // No action is left running, so the heading pulses once and does not loop.
  EXPECT_FALSE(heading->isRunningActions());
}

TEST_F(LevelSelect, TheSettingsStripOpensFromItsLeftEdgeAndClosesAgain) {
  openFromTitle();
  Node* slider = drv.findByPicture("LS_Setting_Button_slider.png");
  Node* settings = drv.findByPicture("LS_Setting_Button.png");
  Node* home = drv.findByPicture("LS_Home_Button.png");
  Node* sound = drv.findByPicture("LS_Sound_On_Button.png");
  ASSERT_TRUE(slider && settings && home && sound);
  expectAt(settings, 73.2f, 848.23f, "settings");
  expectAt(slider, 42, 851, "slider");
  // While closed, the strip is in the scene at zero width, so it can be found by picture before it
  // is opened.
  EXPECT_FLOAT_EQ(slider->scaleX(), 0);
  tapNode(settings);
  drv.advance(0.5);
  EXPECT_FLOAT_EQ(slider->scaleX(), 1);
  EXPECT_FLOAT_EQ(slider->scaleY(), 1);
  // It grows to the right of where it stands.
  EXPECT_NEAR(slider->boundingBox().origin.x, 42, 0.01);
  expectAt(home, 170.4f, 851.83f, "home");
  expectAt(sound, 259, 851.83f, "sound");
  EXPECT_FLOAT_EQ(home->scaleX(), 1);
  EXPECT_FLOAT_EQ(sound->scaleX(), 1);
  // The half second before this tap outlasts the button's pulse; a tap during the pulse would be
  // ignored and the strip would stay open.
  tapNode(settings);
  drv.advance(0.5);
  EXPECT_FLOAT_EQ(slider->scaleX(), 0);
  EXPECT_FLOAT_EQ(home->scaleX(), 0);
  EXPECT_FLOAT_EQ(sound->scaleX(), 0);
  EXPECT_EQ(settings->tag(), -1);
}

TEST_F(LevelSelect, TheSoundButtonPulsesAndTakesNoTapUntilItEnds) {
  openFromTitle();
  tapPicture("LS_Setting_Button.png");
  drv.advance(0.5);
  // Keep this pointer: the tap changes the picture to the Off file, so a later search for the On
  // file would not find the button.
  Node* sound = drv.findByPicture("LS_Sound_On_Button.png");
  ASSERT_NE(sound, nullptr);
  drv.record().clear();
  tapNode(sound);
  drv.advance(0.2);
  EXPECT_NEAR(sound->scaleX(), 1.1f, 0.02);
  tapNode(sound);  // still pulsing
  drv.advance(0.25);
  EXPECT_FLOAT_EQ(sound->scaleX(), 1.0f);
  EXPECT_EQ(count(plays(), "button_press.mp3"), 1);
  // The flag is 1 while the sound is muted and 0 while it is on. A second answered tap would have
  // switched it back to 0 and the volume to 1.
  EXPECT_EQ(vtr::isMusic, 1);
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 0.0f);
}

TEST_F(LevelSelect, TheSparkleAndThePagesDrawOverTheRest) {
  openFromTitle();
  PageView* pv = pageView();
  ASSERT_NE(pv, nullptr);
  Node* sparkle = drv.findByPicture("Tool_Complete.plist");
  ASSERT_NE(sparkle, nullptr);
  tapLevel(3);  // the sparkle shows where it is drawn
  drv.advance(0.1);
  // The index of one button speaks for the pages: the sparkle must come after it and the four
  // pictures below before it.
  const int pages = drawIndex(levelButton(3));
  ASSERT_GE(pages, 0);
  EXPECT_GT(drawIndex(sparkle), pages);
  for (const char* under : {"LS_bg.png", "LS_level_title.png", "LS_Setting_Button_slider.png",
                            "LS_Setting_Button.png"}) {
    Node* n = drv.findByPicture(under);
    ASSERT_NE(n, nullptr) << under;
    EXPECT_LT(drawIndex(n), pages) << under << " over the pages";
  }
}

TEST_F(LevelSelect, ALevelWithoutAWorldSparklesAndLeavesTheScreenUsable) {
  openFromTitle();
  showPage(2);
  drv.record().clear();
  tapLevel(55);
  drv.advance(1.5);
  EXPECT_EQ(plays(), (std::vector<std::string>{"button_press.mp3", "selection_sparkle.mp3"}));
  // The page is remembered even though no scene starts: (55 - 1) / 20 = 2.
  EXPECT_EQ(vtr::store_level_page, 2);
  EXPECT_TRUE(vtr::is_from_main);
  EXPECT_TRUE(Input::get().isEnabled());
  EXPECT_TRUE(scenes().empty());
  for (const std::string& line : drv.record().details(RecKind::Log))
    EXPECT_EQ(line.find("scene not built"), std::string::npos) << line;

  // Shows that the screen takes taps again; the press count of 2 includes the one for level 55.
  tapLevel(56);
  drv.advance(0.1);
  EXPECT_EQ(count(plays(), "button_press.mp3"), 2);
}

struct PageMemory {
  int openLevel, level, page;
  // Expected is_from_main after the tap: true for pages 1 and 2, false for page 0.
  bool fromMain;
};
void PrintTo(const PageMemory& c, std::ostream* os) { *os << "open " << c.openLevel << " level " << c.level; }

struct LevelSelectPages : LevelSelect, ::testing::WithParamInterface<PageMemory> {};

TEST_P(LevelSelectPages, ALevelTapRemembersItsPage) {
  const PageMemory& c = GetParam();
  vtr::current_level = c.openLevel;
  openFromTitle();
  showPage(c.page);
  tapLevel(c.level);
  // Well short of the one second start delay, so page and flag must be set by the tap itself and
  // not by the scene change.
  drv.advance(0.1);
  EXPECT_EQ(vtr::store_level_page, c.page);
  EXPECT_EQ(vtr::is_from_main, c.fromMain);
}

// Levels 20 and 21 sit on either side of a page boundary. The rows with level 3 open tap locked
// levels, which must be remembered just like open ones.
INSTANTIATE_TEST_SUITE_P(LevelSelect, LevelSelectPages,
                         ::testing::Values(PageMemory{60, 25, 1, true}, PageMemory{3, 25, 1, true},
                                           PageMemory{60, 45, 2, true}, PageMemory{60, 20, 0, false},
                                           PageMemory{3, 5, 0, false}, PageMemory{3, 21, 1, true}),
                         [](const ::testing::TestParamInfo<PageMemory>& i) {
                           return "Open" + std::to_string(i.param.openLevel) + "Level" + std::to_string(i.param.level);
                         });

TEST_F(LevelSelect, TheNextVisitOpensOnTheRememberedPage) {
  // Open level 3: 25 and 5 are locked, so their taps leave input on.
  vtr::current_level = 3;
  openFromTitle();
  showPage(1);
  tapLevel(25);
  advanceToScreenTime(1.6);
  drv.backKey();
  drv.advance(0.6);
  openFromTitle();

  PageView* pv = pageView();
  // The tap on level 25 set the flag; opening the screen again has used it up.
  EXPECT_FALSE(vtr::is_from_main);
  EXPECT_EQ(pv->currentPageIndex(), 1);
  // The scroll takes 3 s from the screen's start.
  advanceToScreenTime(2.5);
  // A page is 768 wide, so the container rests at -768 for page 1. The page index is already 1
  // while the container is still on its way there.
  EXPECT_GT(pv->innerContainerPosition().x, -768);
  advanceToScreenTime(3.1);
  EXPECT_FLOAT_EQ(pv->innerContainerPosition().x, -768);

  // Level 5 clears the flag: the visit after shows page 0.
  swipe(false);
  tapLevel(5);
  drv.advance(0.1);
  EXPECT_FALSE(vtr::is_from_main);
  drv.backKey();
  drv.advance(0.6);
  openFromTitle();
  EXPECT_EQ(pageView()->currentPageIndex(), 0);
  // Waits past the 3 s a scroll would take, so a late move to another page would be caught.
  advanceToScreenTime(3.1);
  EXPECT_FLOAT_EQ(pageView()->innerContainerPosition().x, 0);
}

TEST_F(LevelSelect, TheSoundSwitchMutesEveryLaterScreenUntilSwitchedOn) {
  openFromTitle();
  tapPicture("LS_Setting_Button.png");
  drv.advance(0.5);
  tapPicture("LS_Sound_On_Button.png");
  drv.advance(0.1);
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.0f);
  EXPECT_EQ(vtr::isMusic, 1);
  EXPECT_NE(drv.findByPicture("LS_Sound_Off_Button.png"), nullptr);

  // Still silent on the title and on the next level select.
  advanceToScreenTime(1.6);
  drv.backKey();
  drv.advance(0.6);
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 0.0f);
  openFromTitle();
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 0.0f);
  EXPECT_NE(drv.findByPicture("LS_Sound_Off_Button.png"), nullptr);
  EXPECT_EQ(drv.findByPicture("LS_Sound_On_Button.png"), nullptr);

  tapPicture("LS_Setting_Button.png");
  drv.advance(0.5);
  tapPicture("LS_Sound_Off_Button.png");
  drv.advance(0.1);
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 1.0f);
  // Switching on brings the music back to 0.2, not to full volume like the effects.
  EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.2f);
  EXPECT_EQ(vtr::isMusic, 0);
  EXPECT_NE(drv.findByPicture("LS_Sound_On_Button.png"), nullptr);
}

TEST_F(LevelSelect, ANewLaunchStartsWithSoundOn) {
  openFromTitle();
  tapPicture("LS_Setting_Button.png");
  drv.advance(0.5);
  tapPicture("LS_Sound_On_Button.png");
  drv.advance(0.1);
  // Makes sure the game really is muted, or the checks after the second boot would prove nothing.
  ASSERT_FLOAT_EQ(Audio::get().effectsVolume(), 0.0f);

  vtr::bootGame(drv);
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.2f);
  openFromTitle();
  EXPECT_NE(drv.findByPicture("LS_Sound_On_Button.png"), nullptr);
}

TEST_F(LevelSelect, HomeAndSoundTakeNoTapWhileTheSliderIsClosed) {
  openFromTitle();
  // Where home and sound stand once the slider is open (layer y 851.83).
  const float y = 512 + (851.83f - 512) * 0.8f;
  drv.record().clear();
  // Only the height of the layer is scaled, so x is used as it stands while y is converted: 512 +
  // 339.83 * 0.8 is about 783.9.
  drv.tap(170.4f, y);
  drv.tap(259, y);
  drv.advance(1.5);
  EXPECT_TRUE(plays().empty());
  EXPECT_TRUE(scenes().empty());
  EXPECT_FLOAT_EQ(Audio::get().effectsVolume(), 1.0f);
}

struct SecondTap {
  const char* name;
  // Seconds between the two taps.
  double gap;
  int presses;
  int tag;  // 10 open, -1 closed
  float homeScale;
};
void PrintTo(const SecondTap& c, std::ostream* os) { *os << c.name; }

struct LevelSelectSettings : LevelSelect, ::testing::WithParamInterface<SecondTap> {};

// With a gap of 0.1 s the second tap is dropped, so there is one press and the strip stays open
// with home at full scale. With 0.35 s the pulse is over and the second tap closes the strip
// again.
TEST_P(LevelSelectSettings, ASecondSettingsTapIsIgnoredWhileItsPulseRuns) {
  const SecondTap& c = GetParam();
  openFromTitle();
  Node* settings = drv.findByPicture("LS_Setting_Button.png");
  Node* home = drv.findByPicture("LS_Home_Button.png");
  ASSERT_NE(home, nullptr);
  drv.record().clear();
  tapNode(settings);
  drv.advance(c.gap);
  tapNode(settings);
  drv.advance(1.0);
  EXPECT_EQ(count(plays(), "button_press.mp3"), c.presses);
  EXPECT_EQ(settings->tag(), c.tag);
  EXPECT_FLOAT_EQ(home->scaleX(), c.homeScale);
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, LevelSelectSettings,
                         ::testing::Values(SecondTap{"WhilePulsing", 0.1, 1, 10, 1.0f},
                                           SecondTap{"AfterThePulse", 0.35, 2, -1, 0.0f}),
                         [](const ::testing::TestParamInfo<SecondTap>& i) { return std::string(i.param.name); });

TEST_F(LevelSelect, TheBackKeyAnswersFromOneAndAHalfSeconds) {
  openFromTitle();
  drv.record().clear();
  for (double t : {1.2, 1.45}) {
    advanceToScreenTime(t);
    drv.backKey();
    // Lets the key press be handled while staying under the limit: 1.45 + 0.02 is 1.47 s.
    drv.advance(0.02);
  }
  EXPECT_TRUE(scenes().empty());
  advanceToScreenTime(1.6);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(scenes(), std::vector<std::string>{"VTR_MainScreen crossfade 0.500"});
  drv.advance(0.5);
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
}

TEST_F(LevelSelect, HomeTurnsThePageBackToTheTitle) {
  openFromTitle();
  tapPicture("LS_Setting_Button.png");
  drv.advance(0.5);
  drv.record().clear();
  tapPicture("LS_Home_Button.png");
  drv.advance(0.1);
  EXPECT_EQ(plays(), std::vector<std::string>{"button_press.mp3"});
  EXPECT_TRUE(scenes().empty());  // the pulse runs first
  drv.advance(0.2);
  EXPECT_EQ(scenes(), std::vector<std::string>{"VTR_MainScreen pageturn 1.000"});
  // Covers the rest of the page turn, which began within 0.3 s of the tap and lasts 1.0 s.
  drv.advance(1.0);
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
}

TEST_F(LevelSelect, HomeAndTheBackKeyTogetherChangeTheScreenOnce) {
  openFromTitle();
  tapPicture("LS_Setting_Button.png");
  // Late enough for both: the strip has had 0.65 s to open, and the back key answers from 1.5 s.
  advanceToScreenTime(1.7);
  drv.record().clear();
  tapPicture("LS_Home_Button.png");
  // Home is still pulsing here and has not yet asked for its page turn, so the back key gets in
  // first.
  drv.advance(0.05);
  drv.backKey();
  // Long enough for home's pulse and page turn to have run as well; the single crossfade entry
  // shows that home's own change was dropped.
  drv.advance(2.0);
  EXPECT_EQ(scenes(), std::vector<std::string>{"VTR_MainScreen crossfade 0.500"});
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
}

}  // namespace
