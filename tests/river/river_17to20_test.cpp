// The river scenes of levels 17 to 20 (their rows of the river table are in
// river_frame_test.cpp): every tool path with its sounds, verdict and end,
// and the edge cases these scenes name: the rain of the opening, the rat's
// tumble, buttons born enabled, the bridge run both ways, the saw's sawdust,
// the bee loop, the spider's walk, the verdict that must come before the next
// panel, the two jumps and level 20's end on the level list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/particle.h"
#include "engine/store.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"
#include "tools/drivers/autoplay.h"
#include "worlds/river/RiverScene.h"

namespace {

using scenetest::kFrameSlack;

struct Fixture : scenetest::SceneFixture {
  // The verdict mark, on the running scene or on the one fading out.
  eng::Node* mark(const std::string& picture) const {
    // The running scene is searched first. If the change of screen has already begun, the mark is
    // on the scene fading out, which is searched next; with no fade under way the result is null.
    if (eng::Node* n = drv.findByPicture(picture)) return n;
    eng::Scene* out = eng::Director::get().outgoingScene();
    return out ? drv.findByPicture(picture, out) : nullptr;
  }
  void expectNoLoopLeftBehind() {
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing()) {
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
    }
  }
  std::vector<float> barsOf(const std::string& cls) {
    // EXPECT is used because an ASSERT cannot return from a function that gives back a value. On a
    // wrong scene the failure is noted and the bars of whatever is running are still returned.
    EXPECT_EQ(eng::Director::get().runningScene()->className(), cls);
    return bars();
  }
};

// ---------------------------------------------------------------- edge cases

struct River17to20Edge : Fixture {};

// The opening darkens from about 3 s, but the rain and the scare are heard at 3.5 s, so picture
// and sound are checked apart. Tool 1 is still disabled at the end, which rules out a tap as the
// cause.
TEST_F(River17to20Edge, TheRainOfTheFirstScenesOpeningStartsAtThreeBeforeAnyTool) {
  start("River_6_1");
  eng::Node* dark = drv.findByPicture("River_2_2_RainDark.png");
  ASSERT_NE(dark, nullptr);
  until(2.95);
  EXPECT_EQ(dark->opacity(), 0);
  until(3.25);
  EXPECT_GT(dark->opacity(), 0);
  EXPECT_TRUE(playsOf("snd_rain.mp3").empty());
  until(3.6);
  auto rain = playsOf("snd_rain.mp3");
  ASSERT_EQ(rain.size(), 1u);
  EXPECT_NEAR(rain[0], 3.5, kFrameSlack);
  auto scare = playsOf("Ch_Scare.mp3");
  ASSERT_EQ(scare.size(), 1u);
  EXPECT_NEAR(scare[0], 3.5, kFrameSlack);
  EXPECT_FALSE(tool(1)->isEnabled());
}

TEST_F(River17to20Edge, TheRatFlipsAndTumblesAboutThreeAxes) {
  start("River_6_3");
  until(7.5);
  const double tap = tapTool(1);
  std::vector<eng::SkeletonNode*> rats = skeletons("Rat");
  ASSERT_EQ(rats.size(), 1u);
  eng::SkeletonNode* rat = rats[0];
  EXPECT_TRUE(rat->isVisible());
  until(tap + 1.1);
  // A scale of -1 in x with y left at 1 mirrors the rat without changing its size.
  EXPECT_FLOAT_EQ(rat->scaleX(), -1);
  EXPECT_FLOAT_EQ(rat->scaleY(), 1);
  until(tap + 1.5);
  // The turn about three axes is read through turnOf, as the node's own rotation holds one angle.
  // That angle must agree with the z part, here 130.
  vtr::Turn3D turn = vtr::turnOf(rat);
  EXPECT_FLOAT_EQ(turn.x, -150);
  EXPECT_FLOAT_EQ(turn.y, -150);
  EXPECT_FLOAT_EQ(turn.z, 130);
  EXPECT_FLOAT_EQ(rat->rotation(), 130);
}

TEST_F(River17to20Edge, TheHippoScenesToolsAreEnabledFromSetUpButTakeNoTapBeforeTheyGrow) {
  start("River_8_1");
  for (int tag = 1; tag <= 3; ++tag) EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  until(5);
  // The tap height is 186 drawn in towards 512 by a factor of 0.8: 512 - 326 * 0.8 = 251.2. The x
  // values are used as they are.
  drv.tap(224, 512 + (186 - 512) * 0.8f);
  drv.tap(391, 512 + (186 - 512) * 0.8f);
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  // Input as a whole must still be on, or the missing tap sound would prove nothing about the
  // tools.
  EXPECT_TRUE(eng::Input::get().isEnabled());
}

TEST_F(River17to20Edge, TheBridgeRunsBackWholeOnTheClockAndSnapsAgainOtherwise) {
  start("River_8_2");
  // The sprite is found by its first picture and then held by pointer, because its picture name
  // changes as the animation runs and a later search for this name would miss it.
  eng::Node* bridge = drv.findByPicture("River_82_Bridge_1.png");
  ASSERT_NE(bridge, nullptr);
  until(3.6);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_7.png");
  until(12);
  double tap = tapTool(1);
  // The sum is 1.15 s: a wait of 0.5 s, four steps of 0.15 s, and 0.05 s more so that the check
  // does not fall on the edge of a step.
  until(tap + 0.5 + 0.15 * 4 + 0.05);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_5.png");
  until(tap + 2.5);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_2.png");

  // The second tool needs a fresh scene, and with it a fresh search: the old bridge pointer
  // belongs to the scene just replaced. This time the single rope pictures run from 1 to 7 again,
  // where tool 1 led back to the whole bridge.
  start("River_8_2");
  bridge = drv.findByPicture("River_82_Bridge_1.png");
  ASSERT_NE(bridge, nullptr);
  until(12);
  tap = tapTool(2);
  until(tap + 1.1);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_1.png");
  until(tap + 5);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_7.png");
}

TEST_F(River17to20Edge, TheSawdustEmitsForSixAndAHalfSecondsFromTheSawsFirstCut) {
  start("River_8_3");
  auto dust = drv.findAll([](eng::Node* n) {
    auto* p = dynamic_cast<eng::ParticleSystem*>(n);
    return p && p->file() == "River_83_Cut_Wood_Particle.plist";
  });
  ASSERT_EQ(dust.size(), 1u);
  auto* sawdust = static_cast<eng::ParticleSystem*>(dust[0]);
  EXPECT_FALSE(sawdust->isActive());
  until(11.5);
  const double tap = tapTool(2);
  // The dust must start between 1.2 and 1.4 s after the tap. Starting at about 1.3 s and lasting
  // 6.5 s, it ends near 7.8 s, which the checks at 7.7 and 7.9 s box in.
  until(tap + 1.2);
  EXPECT_FALSE(sawdust->isActive());
  until(tap + 1.4);
  EXPECT_TRUE(sawdust->isActive());
  EXPECT_DOUBLE_EQ(sawdust->duration(), 6.5);
  until(tap + 7.7);
  EXPECT_TRUE(sawdust->isActive());
  until(tap + 7.9);
  EXPECT_FALSE(sawdust->isActive());
}

// The two halves differ in the tool. With tool 2 the loop is playing at 6.9 s and silent at 7.1 s;
// with tool 1 the wrong mark is already up at 6.2 s and the loop must still be heard.
TEST_F(River17to20Edge, TheBeeLoopStopsAtTheRightVerdictOnly) {
  start("River_8_4");
  until(8);
  double tap = tapTool(2);
  until(tap + 6.9);
  EXPECT_TRUE(playingFile("Fly_Bee.mp3"));
  until(tap + 7.1);
  EXPECT_FALSE(playingFile("Fly_Bee.mp3"));

  start("River_8_4");
  until(8);
  tap = tapTool(1);
  until(tap + 6.2);
  EXPECT_NE(mark("CM_Wrong.png"), nullptr);
  EXPECT_TRUE(playingFile("Fly_Bee.mp3"));
}

TEST_F(River17to20Edge, TheSpidersWalkStopsOnTheToolsReleaseBeforeTheTapSound) {
  start("River_9_1");
  until(9.5);
  EXPECT_TRUE(playingFile("Spider_Walk.mp3"));
  const eng::Vec2 p = drv.screenCentre(tool(2));
  drv.touchBegan(p.x, p.y);
  drv.advance(0.2);
  EXPECT_TRUE(playingFile("Spider_Walk.mp3"));
  // The press alone must not stop the walk. The record is emptied between press and release, so
  // the first stop and the first tap sound found below both come from the release.
  drv.record().clear();
  drv.touchEnded(p.x, p.y);
  drv.advanceFrames(1);
  EXPECT_FALSE(playingFile("Spider_Walk.mp3"));
  const auto& events = drv.record().events();
  auto stop = std::find_if(events.begin(), events.end(),
                           [](const eng::RecEvent& e) { return e.kind == eng::RecKind::Stop; });
  auto tapSound = std::find_if(events.begin(), events.end(), [](const eng::RecEvent& e) {
    return e.kind == eng::RecKind::Play && e.detail.rfind("button_press.mp3", 0) == 0;
  });
  ASSERT_NE(stop, events.end());
  ASSERT_NE(tapSound, events.end());
  // The two events can carry the same time, so their places in the record decide which came first.
  EXPECT_LT(stop - events.begin(), tapSound - events.begin());
}

TEST_F(River17to20Edge, TheTrashScenesVerdictComesBeforeTheNextPanelIsBuilt) {
  start("River_9_2");
  until(10);
  const double tap = tapTool(2);
  until(tap + 10.1);
  ASSERT_EQ(nextScreen().first, "River_9_3 crossfade 0.500");
  // The counter must already be 4 when River_9_3 is built, because its panel shows one full bar
  // fewer than the counter: three full and its own empty. Raising it after the change of screen
  // would leave the third bar wrong.
  EXPECT_EQ(vtr::_whichSubPalace, 4);
  until(tap + 11);
  EXPECT_EQ(barsOf("River_9_3"), (std::vector<float>{100, 100, 100, 0}));
}

TEST_F(River17to20Edge, TheStoneJumpRunsTwiceAndAgainFromOneOnAResume) {
  // Fails the scene with tool 1 and resumes, so the jumps counted below are those of the rebuilt
  // scene. It must make both jumps again, at 1.5 and 3.5 s; a jump count left over from the failed
  // run would show up as a wrong number of plays.
  failAndResumeForCoins("River_10_3", 11.6, 1, 4.5);
  // Scene time 0 is now the start of the rebuilt scene.
  until(10);
  auto jumps = playsBetween("Ch_Jump.mp3", 0);
  ASSERT_EQ(jumps.size(), 2u);
  EXPECT_NEAR(jumps[0], 1.5, kFrameSlack);
  EXPECT_NEAR(jumps[1], 3.5, kFrameSlack);
  eng::Node* backdrop = drv.findByPicture("River_10_3_BG_1.png");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->tag(), 3);
  EXPECT_NEAR(heroSkeleton()->position().x, 253, 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, 443, 0.01);
}

// Stories 8 and 9 start their chain's second scene on that level's chain
// state: the first bar shows full, this scene's bar fills and the chain goes on.
TEST_F(River17to20Edge, AStoryEntryIntoTheChainsSecondSceneRunsOnItsLevelsChainState) {
  const struct {
    int story;
    const char* cls;
    int level;
    double buttons;
    int right;
    const char* next;
  } cases[] = {{8, "River_8_1", 18, 8.3, 1, "River_8_2"}, {9, "River_9_1", 19, 8.9, 1, "River_9_2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    vtr::bootGame(drv);
    eng::Store::get().setInt("StoryModeLevelDone", 14);
    drv.advance(0.1);
    eng::Director::get().replaceScene(vtr::findScreen("StoryLevelScreen")(), eng::Transition::CrossFade, 0.5);
    drv.advance(1.2);
    // What an earlier level left behind.
    vtr::_CurrentStoryLevel = 3;
    // These leftovers are chosen to clash with what the entry must set. With 2 scenes in the chain
    // there would not be four bars, and a counter still at 3 would show two bars full where one is
    // expected.
    vtr::isTotalSubLevel = 2;
    vtr::_whichSubPalace = 3;
    auto buttons = drv.findAll([&](eng::Node* n) {
      return dynamic_cast<eng::Button*>(n) && n->tag() == c.story &&
             n->pictureName() == "StoryLevelBtn_Back.png";
    });
    ASSERT_EQ(buttons.size(), 1u);
    drv.record().clear();
    drv.tap(drv.screenCentre(buttons[0]));
    drv.advanceFrames(1);
    // The frame after the tap is taken as the zero of the scene clock, since here the scene is
    // started by the button and not by the fixture.
    sceneStart = eng::Director::get().time();
    until(1);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->className(), c.cls);
    EXPECT_EQ(vtr::_CurrentStoryLevel, c.level);
    EXPECT_EQ(bars(), (std::vector<float>{100, 0, 0, 0}));
    until(c.buttons + 0.5);
    const double tap = tapTool(c.right);
    until(tap + 16.5);
    auto changes = screens();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().first, std::string(c.next) + " crossfade 0.500");
    // The entry puts the counter at 2, for the chain's second scene, and the right verdict raises
    // it to 3.
    EXPECT_EQ(vtr::_whichSubPalace, 3);
    eng::resetLayer();
  }
}

// Plays level 20 through the autoplay driver without the fixture, so it owns its driver and has to
// reset the layer itself at the end. Open_Level and StoryModeLevelDone must keep the values stored
// before the level, 20 and 5.
TEST(River17to20Level20, EndsOnTheLevelListWithNoCoinsAndNothingUnlocked) {
  eng::Driver drv;
  vtr::bootGame(drv);
  eng::Store::get().setInt("Open_Level", 20);
  eng::Store::get().setInt("StoryModeLevelDone", 5);
  vtr::current_level = 20;
  vtr::Autoplay play(drv);
  vtr::LevelOutcome out = play.playLevel(20);
  EXPECT_TRUE(out.asked) << out.line;
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
  EXPECT_EQ(eng::Store::get().getInt("Coin"), 500);
  EXPECT_EQ(eng::Store::get().getInt("Open_Level"), 20);
  EXPECT_EQ(eng::Store::get().getInt("StoryModeLevelDone"), 5);
  // The whole record is searched, not just the last screen, so even a passing visit to the
  // completion view would fail.
  for (auto& d : drv.record().details(eng::RecKind::Scene))
    EXPECT_EQ(d.find("Level_Complete_View"), std::string::npos) << d;
  eng::resetLayer();
}

}  // namespace
