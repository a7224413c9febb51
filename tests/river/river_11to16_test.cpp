// Levels 11 to 16: every tool path of their twelve scenes (its sounds, its
// verdict and its one change of screen, each at its time), what each scene
// names as its own (the hero riding a boat, a raft or a scrolling backdrop,
// the rain, the rope's length, the sky of 25 clouds, the badge, the panel
// under the pictures, the drags that move a hidden sprite). The levels
// played whole are in tests/levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "tools/drivers/autoplay.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/platform.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;

const char* const kDone = "Level_Complete_View crossfade 0.500";
const char* const kOver = "GameOver crossfade 0.500";

// ---------------------------------------------------------------- specials

struct RiverScenes : scenetest::SceneFixture {
  // The first node showing `picture` in the running scene.
  eng::Node* picture(const std::string& p) const { return drv.findByPicture(p); }
  eng::Vec2 world(eng::Node* n) const { return n->convertToWorldSpace(eng::Vec2()); }
};

TEST_F(RiverScenes, TheHeroRidesTheFanBoatInLevel12) {
  if (!vtr::findScene("River_1_2")) GTEST_SKIP();
  start("River_1_2");
  ASSERT_NE(hero(), nullptr);
  ASSERT_NE(hero()->parent(), nullptr);
  EXPECT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  EXPECT_EQ(hero()->position(), eng::Vec2(213, 68));
  until(2.1);
  EXPECT_NEAR(hero()->parent()->position().x, 316, 0.05);
  // The fan stops at 3.6 s and its air drops to scale 0.
  until(3.7);
  eng::Node* air = picture("River_1_1_FanAnimation_8.png");
  if (!air)
    air = drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_1_1_FanAnimation_", 0) == 0; })
              .front();
  EXPECT_FLOAT_EQ(air->scaleX(), 0);
}

TEST_F(RiverScenes, TheRainStartsOnItsOwnAndTheRaftRidesOff) {
  if (!vtr::findScene("River_2_2")) GTEST_SKIP();
  start("River_2_2");
  ASSERT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  until(10.9);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_NE(picture("River_2_2_BG_4_1.png"), nullptr);
  EXPECT_NE(picture("River_2_2_BG_3_1.png"), nullptr);
  eng::Node* dark = picture("River_2_2_RainDark.png");
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(dark->opacity(), 255);
  until(tap + 5.1);
  EXPECT_LT(dark->opacity(), 10);
  // Every effect stopped at 4.5 s; the ride off plays nothing.
  bool stoppedAll = false;
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::StopAll && std::fabs(e.time - sceneStart - tap - 4.5) < kFrameSlack)
      stoppedAll = true;
  EXPECT_TRUE(stoppedAll);
  until(tap + 9.1);
  EXPECT_NEAR(hero()->parent()->position().x, 1500, 0.05);
}

TEST_F(RiverScenes, TheHeroRidesInsideTheScrollingBackdropInLevel16) {
  if (!vtr::findScene("River_5_1")) GTEST_SKIP();
  start("River_5_1");
  eng::Node* backdrop = hero()->parent();
  ASSERT_NE(backdrop, scene());
  EXPECT_EQ(backdrop->parent(), scene());
  EXPECT_EQ(backdrop->position(), eng::Vec2(0, 60));
  EXPECT_EQ(tool(1)->parent(), scene());
  until(13.0);
  const eng::Vec2 button = tool(2)->position();
  const double tap = tapTool(2);
  EXPECT_EQ(hero()->localZOrder(), 1);
  until(tap + 10.1);
  EXPECT_NEAR(backdrop->position().x, -768, 0.05);
  EXPECT_NEAR(backdrop->position().y, 0, 0.05);
  EXPECT_EQ(tool(2)->position(), button);
}

// Writes a hero skeleton whose rope animation lasts `rope` seconds.
eng::SkeletonDataPtr heroWithRope(double rope) {
  const std::string dir = ::testing::TempDir();
  const std::string json = dir + "/rope_hero.json", atlas = dir + "/rope_hero.atlas";
  std::ofstream(json) << "{\"slots\":[{\"name\":\"body\"}],\"animations\":{\"Idle_EB\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":1}]}}},\"River_View_3_1 _Rope\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":"
                      << rope << "}]}}}}}";
  std::ofstream(atlas) << "rope_hero.png\n";
  return eng::SkeletonData::loadFiles("Princess", json, atlas, 1.0f);
}

TEST_F(RiverScenes, TheRopeWaitsForItsAnimationBeforeTheTipOver) {
  if (!vtr::findScene("River_3_1")) GTEST_SKIP();
  vtr::bootGame(drv);
  drv.advance(1.5);
  auto kept = vtr::Charactr1["Princess"];
  vtr::Charactr1["Princess"] = heroWithRope(4.0);
  ASSERT_TRUE(vtr::Charactr1["Princess"]->hasAnimation("River_View_3_1 _Rope"));
  drv.record().clear();
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_1")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  sceneStart = eng::Director::get().time();
  vtr::Charactr1["Princess"] = kept;
  until(12.1);
  const double tap = tapTool(1);
  until(tap + 9.0);
  auto splash = playsSince("Ch_Jump_In_Water_Sfx.mp3", tap);
  ASSERT_EQ(splash.size(), 1u);
  EXPECT_NEAR(splash[0], 4.0 + 2.15, kFrameSlack);
  auto change = nextScreen();
  EXPECT_EQ(change.first, kOver);
  EXPECT_NEAR(change.second - tap, 4.0 + 4.15, kFrameSlack);
}

TEST_F(RiverScenes, AMissingRopeAnimationLogsOnceAndThePathStillEnds) {
  if (!vtr::findScene("River_3_1")) GTEST_SKIP();
  start("River_3_1");
  until(12.1);
  tapTool(1);
  drv.advance(6.0);
  int lines = 0;
  for (auto& d : drv.record().details(eng::RecKind::Log))
    if (d.find("River_View_3_1 _Rope") != std::string::npos && d.find("vantrelle") == 0) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(nextScreen().first, kOver);
}

TEST_F(RiverScenes, TheSkyDrawsItsCloudsFromBothSourcesInItsOrder) {
  if (!vtr::findScene("River_3_2")) GTEST_SKIP();
  vtr::bootGame(drv);
  drv.advance(1.5);
  const uint32_t seed = 4242;
  struct Cloud {
    int opacity;
    double scale, x;
    int y;
  } want[25];
  eng::seedRandom(seed);
  for (Cloud& c : want) {
    c.opacity = eng::randomInt(200, 255);
    c.scale = 1 + 2 * (eng::arc4random() / 4294967296.0);
    c.x = -500 + 884 * (eng::arc4random() / 4294967296.0);
    c.y = eng::randomInt(100, 1000);
    eng::randomInt(10, 30);
    eng::randomInt(-700, 700);
    eng::arc4random();
    eng::randomInt(100, 1000);
  }
  eng::seedRandom(seed);
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_2")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  auto clouds = drv.findAll([](eng::Node* n) { return n->pictureName() == "River_31_Cloud.png"; });
  ASSERT_EQ(clouds.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(clouds[i]->opacity(), want[i].opacity) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->scaleX(), want[i].scale, 1e-5) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->position().y, want[i].y, 1.0) << "cloud " << i + 1;
  }
}

TEST_F(RiverScenes, TheBadgeIsNeverSeenAndLocksNothing) {
  if (!vtr::findScene("River_4_1")) GTEST_SKIP();
  start("River_4_1");
  // The scene's first frame takes the badge away and frees tool 3.
  drv.advanceFrames(1);
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_TRUE(tool(3)->isEnabled());
  EXPECT_FALSE(tool(1)->isEnabled());
  eng::Node* badge = drv.findByPicture("RV_3_2_Icon_3.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->tag(), 4);
  EXPECT_GT(badge->position().x, 100000);
  until(9.3);
  EXPECT_FLOAT_EQ(badge->scaleX(), 1);
  // Its tap only plays the tap sound.
  scene()->MainButtonClick(badge, eng::TouchType::Ended);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  drv.advance(10);
  EXPECT_TRUE(screens().empty());
  // A tool disables the badge with the tools.
  tapTool(3);
  EXPECT_FALSE(static_cast<eng::Button*>(badge)->isEnabled());
}

TEST_F(RiverScenes, ThePanelDrawsUnderThePicturesUntilTheToolsCome) {
  if (!vtr::findScene("River_4_2")) GTEST_SKIP();
  start("River_4_2");
  // The first child at z-order 0, so every picture draws over it.
  vtr::GUI_Panal* panel = nullptr;
  for (eng::Node* c : scene()->children())
    if (c->localZOrder() == 0) {
      panel = dynamic_cast<vtr::GUI_Panal*>(c);
      break;
    }
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localZOrder(), 0);
  until(12.55);
  EXPECT_EQ(panel->localZOrder(), 0);
  until(12.65);
  EXPECT_EQ(panel->localZOrder(), 2);
}

TEST_F(RiverScenes, ADragMovesTheHiddenFireThatTheRightToolShowsThere) {
  if (!vtr::findScene("River_5_3")) GTEST_SKIP();
  start("River_5_3");
  until(5.0);
  drv.touchBegan(100, 700);
  drv.touchMoved(150, 650);
  drv.touchEnded(150, 650);
  drv.advanceFrames(1);
  eng::Node* fire =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_5_3_Fire_", 0) == 0; }).front();
  const eng::Vec2 dragged = fire->position();
  EXPECT_EQ(dragged, scene()->convertToNodeSpace(eng::Vec2(150, 650)));
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  until(11.9);
  const double tap = tapTool(2);
  until(tap + 1.1);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  EXPECT_EQ(fire->position(), dragged);
  until(tap + 7.05);
  EXPECT_NEAR(fire->position().y, dragged.y - 200, 0.01);
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
}

TEST_F(RiverScenes, ADragInLevel13MovesTheWireSpark) {
  if (!vtr::findScene("River_2_1")) GTEST_SKIP();
  start("River_2_1");
  until(3.0);
  drv.touchBegan(200, 600);
  drv.touchMoved(260, 640);
  drv.advanceFrames(1);
  eng::Node* spark =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_2_1_WireSaprk_", 0) == 0; })
          .front();
  EXPECT_EQ(spark->position(), scene()->convertToNodeSpace(eng::Vec2(260, 640)));
  EXPECT_FLOAT_EQ(spark->scaleX(), 0);
}

TEST_F(RiverScenes, AResumeIntoALaterSceneKeepsTheEarlierBarsAndFillsItsOwn) {
  if (!vtr::findScene("River_4_3")) GTEST_SKIP();
  failAndResumeForCoins("River_4_3", 11.6, 1, 8.0);
  until(0.5);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100, 0}));
  until(12.1);
  const double tap = tapTool(2);
  until(tap + 8.6);
  auto changes = screens();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().first, kDone);
  EXPECT_EQ(vtr::_whichSubPalace, 4);
}

TEST_F(RiverScenes, TheFirstFiveStoryButtonsStartTheirRiverScenes) {
  const char* const first[5] = {"River_1_1", "River_2_1", "River_3_1", "River_4_1", "River_5_1"};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(first[k - 1]);
    if (!vtr::findScene(first[k - 1])) continue;
    eng::resetLayer();
    vtr::bootGame(drv);
    drv.advance(1.5);
    eng::Store::get().setInt("StoryModeLevelDone", 14);
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::StoryLevelScreen::createScene(),
                                                  eng::Transition::CrossFade, 0.5));
    drv.advance(2.0);
    auto buttons = drv.findAll([k](eng::Node* n) {
      return dynamic_cast<eng::Button*>(n) && n->tag() == k && n->pictureName() == "StoryLevelBtn_Back.png";
    });
    ASSERT_EQ(buttons.size(), 1u);
    drv.tap(drv.screenCentre(buttons.front()));
    drv.advance(2.0);
    EXPECT_EQ(eng::Director::get().runningScene()->className(), first[k - 1]);
    EXPECT_EQ(vtr::_whichStoryPart, 1);
  }
}

TEST_F(RiverScenes, TheDecorationScreensStartLabelStartsTheStorysRiverScene) {
  const struct {
    int story;
    const char* cls;
  } cases[] = {{1, "River_1_1"}, {4, "River_4_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    if (!vtr::findScene(c.cls)) continue;
    eng::resetLayer();
    vtr::bootGame(drv);
    drv.advance(1.5);
    eng::Store::get().setInt("StoryModeLevelDone", c.story);
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::DecorationScreen::createScene(),
                                                  eng::Transition::CrossFade, 0.5));
    drv.advance(1.2);
    auto labels = drv.findAll(
        [](eng::Node* n) { return dynamic_cast<eng::Label*>(n) && n->displayText() == "TAP TO START"; });
    ASSERT_EQ(labels.size(), 1u);
    drv.tap(drv.screenCentre(labels.front()));
    drv.advance(2.0);
    EXPECT_EQ(eng::Director::get().runningScene()->className(), c.cls);
  }
}

}  // namespace
