// What the scenes of levels 26 to 30 do of their own: the dig under the
// door in its two passes, the darkness that leaves the bubble above it, the
// soldier who takes over the walk sound, the fire that runs with the
// soldier, the cracks timed from the tap, the mice's own paces from the
// shared generator, the sparking cable's input left to the panel, the tenth
// screw turn in the game over's frame, the drink scene's level and the
// trolley that waits for the heroine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/hero_skeletons.h"
#include "app/globals.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "tests/common/level_harness.h"
#include "worlds/palace/Palace_7_1.h"

namespace {

using scenetest::kFrameSlack;

// The later scenes' tests share these helpers, which read the running screen's draw list and the
// recorder's events and can carry the dig into its second pass. The flag isPalace7_CharCome is a
// global that outlives a scene, so SetUp clears it before each test. A fixture that overrides
// SetUp has to call this one, as WithHeroSlots does.
struct LaterPalaceScenes : scenetest::SceneFixture {
  void SetUp() override { vtr::isPalace7_CharCome = false; }
  void skipUnless(const char* cls) {
    if (!vtr::findScene(cls)) GTEST_SKIP() << cls << " is not built";
  }
  // Back-to-front index of `n` in what the running screen draws; -1 when not drawn.
  int drawIndex(const eng::Node* n) const {
    std::vector<eng::Node*> list = eng::Director::get().runningScene()->drawList();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == n) return static_cast<int>(i);
    // An undrawn node ranks below every drawn one, so a check that it lies above a cover fails
    // instead of passing by chance.
    return -1;
  }
  // Record lines of one kind after scene time `from`, in order.
  std::vector<std::string> details(eng::RecKind kind, double from) const {
    std::vector<std::string> out;
    // Recorded times are absolute, so sceneStart is taken off before comparing. The 1e-9 keeps an
    // event that falls exactly on `from` from being lost to rounding.
    for (auto& e : drv.record().events())
      if (e.kind == kind && e.time - sceneStart >= from - 1e-9) out.emplace_back(e.detail);
    return out;
  }
  // Null when the running scene is of another class, so tests assert the result before they use
  // it.
  vtr::Palace_7_1* dig() const { return dynamic_cast<vtr::Palace_7_1*>(scene()); }
  // Plays the dig's right road and moves scene time 0 to the start of the
  // rising pass; returns the dig's scene id.
  uint64_t intoTheRisingPass() {
    start("Palace_7_1");
    const uint64_t first = eng::Director::get().runningScene()->id();
    until(7.9);
    const double tap = tapTool(2);
    // The hand-over is due 8.6 s after the tap. The extra 0.05 s puts the change on record before
    // followTo looks for it.
    until(tap + 8.6 + 0.05);
    followTo("Palace_7_1 crossfade 0.500");
    return first;
  }
};

// ---------------------------------------------------------------- the dig in two passes

TEST_F(LaterPalaceScenes, TheDigHandsOverToANewInstanceInWhichSheRisesAndIsJudged) {
  skipUnless("Palace_7_1");
  start("Palace_7_1");
  const uint64_t first = eng::Director::get().runningScene()->id();
  until(7.9);
  const double tap = tapTool(2);
  until(tap + 5.05);
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  until(tap + 5.2);
  // The flag goes up between 5.05 and 5.2 s after the tap, while the digging instance still runs.
  // It is therefore already set when the next instance is made at 8.6 s.
  EXPECT_TRUE(vtr::isPalace7_CharCome);
  EXPECT_EQ(eng::Audio::get().playing().back().file, "Ch_Walk.mp3");
  EXPECT_FALSE(eng::Audio::get().playing().back().loop);
  until(tap + 8.6 + 0.05);
  // No mark and no bar in the digging pass.
  EXPECT_EQ(drv.findByPicture("CM_Right.png", eng::Director::get().outgoingScene()), nullptr);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_1 crossfade 0.500");
  EXPECT_NEAR(changes[0].second - tap, 8.6, kFrameSlack);
  followTo("Palace_7_1 crossfade 0.500");

  // The rising pass: a new scene of the same class.
  EXPECT_NE(eng::Director::get().runningScene()->id(), first);
  ASSERT_NE(dig(), nullptr);
  EXPECT_TRUE(dig()->isRisingPass());
  EXPECT_EQ(vtr::_whichSubPalace, 1);
  // The rising pass has no introduction: the tools are at full size from the start and there is no
  // bubble. The sound checks at 6.3 s confirm it, finding neither Button_Scale nor Ch_hmm.
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  EXPECT_FLOAT_EQ(tool(2)->scaleX(), 1);
  EXPECT_EQ(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
  eng::Node* hole = drv.findByPicture("Palace_7_1_Hole_6.png");
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->opacity(), 255);
  EXPECT_TRUE(drv.findByPicture("Palace_7_1_BG_2.png") != nullptr);
  until(1.95);
  // The mark is due at 2 s, so it must be absent at 1.95 and present at 2.05. It lies on tool 2,
  // the tool that was tapped in the digging pass.
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  until(2.05);
  eng::Node* mark = drv.findByPicture("CM_Right.png");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->position(), tool(2)->position());
  until(2.6);
  EXPECT_FLOAT_EQ(bars().at(0), 100);
  until(6.3);
  EXPECT_TRUE(playsBetween("Button_Scale.mp3", 0).empty());
  EXPECT_TRUE(playsBetween("Ch_hmm.mp3", 0).empty());
  // The walk's window closes at 6.0 s, when Palace_7_2 takes over, so a walk sound of that scene
  // stays out of the count.
  std::vector<double> yay = playsBetween("Ch_Yay.mp3", 0), walk = playsBetween("Ch_Walk.mp3", 0, 6.0);
  ASSERT_EQ(yay.size(), 1u);
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(yay[0], 3.0, kFrameSlack);
  EXPECT_NEAR(walk[0], 3.0, kFrameSlack);
  // followTo moved the origin of scene time, so the hand-over is no longer in this list. The one
  // entry left is the step to Palace_7_2, 6.0 s into the rising pass.
  changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_2 crossfade 0.500");
  EXPECT_NEAR(changes[0].second, 6.0, kFrameSlack);
  EXPECT_FALSE(vtr::isPalace7_CharCome);
}

TEST_F(LaterPalaceScenes, ATapInTheRisingPassLocksAndStartsNothing) {
  skipUnless("Palace_7_1");
  intoTheRisingPass();
  until(1.2);
  // Input has to be on before the tap, or finding it off afterwards would prove nothing.
  ASSERT_TRUE(eng::Input::get().isEnabled());
  tapTool(1);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  // The click reaches the log and input goes off, yet there is no press sound: the tap enters the
  // handler but starts no tool.
  EXPECT_TRUE(playsBetween("button_press.mp3", 0).empty());
  int clicks = 0;
  for (const std::string& d : details(eng::RecKind::Log, 0))
    if (d.find("Button clicked ENDED") != std::string::npos) ++clicks;
  EXPECT_EQ(clicks, 1);
  // The tap switched the keyboard off, so the back key must not add a change of screen. The single
  // change found below is the pass's own.
  drv.backKey();
  until(6.3);
  // At 6.3 s the crossfade that began at 6.0 is still running, so a mark of this pass would belong
  // to the outgoing scene.
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png", eng::Director::get().outgoingScene()), nullptr);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_2 crossfade 0.500");
}

TEST_F(LaterPalaceScenes, LeavingTheRisingPassByTheBackKeyClearsTheFlagAndTheLevelStartsWithTheDig) {
  skipUnless("Palace_7_1");
  intoTheRisingPass();
  until(1.5);
  ASSERT_TRUE(vtr::isPalace7_CharCome);
  // The flag is still set at this moment. If leaving did not clear it, it would still be up when
  // the level is next started.
  drv.backKey();
  drv.advance(1.2);
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  start("Palace_7_1");
  ASSERT_NE(dig(), nullptr);
  EXPECT_FALSE(dig()->isRisingPass());
  EXPECT_NE(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
  EXPECT_NE(drv.findByPicture("Palace_7_1_BG_1.png"), nullptr);
  until(7.7);
  EXPECT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
}

// A resume builds Palace_7_1 anew, just as the hand-over does. Being a second instance must
// therefore not be enough to make a rising pass.
TEST_F(LaterPalaceScenes, AResumeAfterTheDoorToolStartsWithTheDigAgain) {
  skipUnless("Palace_7_1");
  failAndResumeForCoins("Palace_7_1", 7.6, 1, 3.0);
  ASSERT_NE(dig(), nullptr);
  EXPECT_FALSE(dig()->isRisingPass());
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  EXPECT_NE(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
}

// ---------------------------------------------------------------- darkness and the bubble above it

struct Dark {
  const char* cls;
  const char* cover;  // drawn over the heroine
  // Scene time in seconds around which the test takes its two looks: the bubble 1 s earlier, the
  // tools 0.3 s later. For Palace_9_1 that is 6.6 and 7.9.
  double buttons;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Dark. It
// makes a failure name the scene instead of dumping the struct's bytes.
void PrintTo(const Dark& d, std::ostream* os) { *os << d.cls; }

const Dark kDark[] = {
    {"Palace_6_2", "CM_Black_Screen.png", 8.1},
    {"Palace_9_1", "Palace_9_1_Black.png", 7.6},
    {"Palace_9_2", "Palace_9_2_Sparck_Up.png", 7.6},
};

struct Darkness : LaterPalaceScenes, ::testing::WithParamInterface<Dark> {};

TEST_P(Darkness, CoversTheHeroineButNotHerBubbleTheToolsOrThePanel) {
  const Dark& d = GetParam();
  skipUnless(d.cls);
  start(d.cls);
  until(d.buttons - 1.0);
  eng::Node* cover = drv.findByPicture(d.cover);
  eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(bubble, nullptr);
  // The bubble must have opened by now, since the draw order of a bubble scaled to nothing would
  // say little.
  ASSERT_GT(bubble->scaleX(), 0);
  eng::Node* text = bubble->getChildByTag(100);
  ASSERT_NE(text, nullptr);
  EXPECT_LT(drawIndex(heroSkeleton()), drawIndex(cover));
  EXPECT_GT(drawIndex(bubble), drawIndex(cover));
  EXPECT_GT(drawIndex(text), drawIndex(cover));
  until(d.buttons + 0.3);
  EXPECT_GT(drawIndex(tool(1)), drawIndex(cover));
  EXPECT_GT(drawIndex(tool(2)), drawIndex(cover));
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      EXPECT_GT(drawIndex(c->children().empty() ? c : c->children().back()), drawIndex(cover));
    }
}

INSTANTIATE_TEST_SUITE_P(Palace, Darkness, ::testing::ValuesIn(kDark),
                         [](const ::testing::TestParamInfo<Dark>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- the guard and the soldier on fire

TEST_F(LaterPalaceScenes, TheGuardTakesTheWalkSoundsIdAndHandsItOnToHerSteps) {
  skipUnless("Palace_6_1");
  start("Palace_6_1");
  until(9.4);
  const double tap = tapTool(2);
  eng::SkeletonNode* soldier = skeletons("json_Shipai").at(0);
  until(tap + 1.6);
  EXPECT_FLOAT_EQ(soldier->scaleX(), -1);
  ASSERT_EQ(eng::Audio::get().playing().size(), 1u);
  // A copy, because his sound has left the playing list by the time its id is compared with hers
  // and with the recorded stop.
  const eng::Audio::Effect his = eng::Audio::get().playing()[0];
  EXPECT_EQ(his.file, "Ch_Walk.mp3");
  EXPECT_TRUE(his.loop);
  until(tap + 4.1);
  // His steps stopped by their id as hers start: one walk loop at a time.
  ASSERT_EQ(eng::Audio::get().playing().size(), 1u);
  const eng::Audio::Effect hers = eng::Audio::get().playing()[0];
  EXPECT_EQ(hers.file, "Ch_Walk.mp3");
  EXPECT_NE(hers.id, his.id);
  // Comparing the whole list also proves that nothing else was stopped since the tap.
  EXPECT_EQ(details(eng::RecKind::Stop, tap), std::vector<std::string>{"#" + std::to_string(his.id)});
  until(tap + 4.55);
  EXPECT_NEAR(soldier->position().x, 1000, 0.01);
  EXPECT_NEAR(soldier->position().y, 293, 0.01);
}

// The heroine's own skeleton file, so that her slots exist.
struct WithHeroSlots : LaterPalaceScenes {
  // Charactr1 is global and is emptied on both sides of the change of asset root, so that what was
  // loaded under one root is not met under the other.
  void SetUp() override {
    LaterPalaceScenes::SetUp();
    vtr::Charactr1.clear();
    eng::setAssetRoot(VTR_FIXTURES "/hero");
  }
  void TearDown() override {
    eng::setAssetRoot("");
    vtr::Charactr1.clear();
    LaterPalaceScenes::TearDown();
  }
};

TEST_F(WithHeroSlots, TheGuardsMarchOnTheWrongRoadSoundsOnceAndTheSwordShowsAtTheTap) {
  skipUnless("Palace_6_1");
  start("Palace_6_1");
  // The alpha checks mean something only if the slot exists, hence the assertion first. Alpha is 0
  // before the tap and 1 right after it, with no frame advanced by the test in between.
  ASSERT_TRUE(heroSkeleton()->data().hasSlot("Sword_2"));
  EXPECT_FLOAT_EQ(heroSkeleton()->slotColor("Sword_2").a, 0);
  until(9.4);
  const double tap = tapTool(1);
  EXPECT_FLOAT_EQ(heroSkeleton()->slotColor("Sword_2").a, 1);
  ASSERT_FALSE(eng::Audio::get().playing().empty());
  EXPECT_EQ(eng::Audio::get().playing().back().file, "Ch_Walk.mp3");
  // On this road the march is a single play, whereas on the right road his walk sound loops and
  // has to be stopped by its id.
  EXPECT_FALSE(eng::Audio::get().playing().back().loop);
  until(tap + 2.05);
  EXPECT_NEAR(skeletons("json_Shipai").at(0)->position().x, 330, 0.01);
  EXPECT_NEAR(skeletons("json_Shipai").at(0)->position().y, 294, 0.01);
}

TEST_F(LaterPalaceScenes, TheSoldiersFireIsPartOfHimAndRunsOffWithHim) {
  skipUnless("Palace_7_2");
  start("Palace_7_2");
  until(7.9);
  eng::SkeletonNode* soldier = skeletons("json_Shipai").at(0);
  eng::Node* fire = nullptr;
  // Searching his children, not the whole screen, is what proves the fire is part of him. The
  // rfind call with position 0 is a starts-with test, so whichever numbered frame is showing will
  // match.
  for (eng::Node* c : soldier->children())
    if (c->pictureName().rfind("Palace_7_2_Shipai_Fire_", 0) == 0) fire = c;
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->position(), eng::Vec2(6, 194));
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  const double tap = tapTool(2);
  until(tap + 1.35);
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  until(tap + 1.65);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  // The fire's offset from him passes through his scale, so turning him flips its sign: an offset
  // of d here must read -d at the far right. The last check rules out d = 0, which would pass
  // without any turn.
  const float before = fire->convertToWorldSpace(eng::Vec2()).x - soldier->position().x;
  until(tap + 7.05);
  // At the far right with him, and turned with him.
  EXPECT_NEAR(soldier->position().x, 1000, 0.01);
  EXPECT_NEAR(fire->convertToWorldSpace(eng::Vec2()).x - soldier->position().x, -before, 0.01);
  EXPECT_NE(before, 0);
}

// ---------------------------------------------------------------- the wall

TEST_F(LaterPalaceScenes, TheCracksKeepTheirBeatFromTheTapHoweverLateItComes) {
  skipUnless("Palace_8_1");
  start("Palace_8_1");
  // The tap comes at 12 s, not at the 7.9 s used elsewhere, so cracks timed from the scene's start
  // would miss the windows below.
  until(12.0);
  const double tap = tapTool(1);
  std::vector<eng::Node*> cracks;
  for (int k = 1; k <= 4; ++k) {
    // The cracks can be found while still hidden, so the pointers are collected before the first
    // one shows.
    cracks.push_back(drv.findByPicture("Palace_8_1_Crack_" + std::to_string(k) + ".png"));
    ASSERT_NE(cracks.back(), nullptr);
  }
  for (int k = 0; k < 4; ++k) {
    // The beats are 6.8, 7.4, 8.0 and 8.6 s after the tap, and each crack is checked 0.05 s to
    // either side of its own.
    const double at = 6.8 + 0.6 * k;
    until(tap + at - 0.05);
    EXPECT_FALSE(cracks[k]->isVisible()) << "crack " << k + 1;
    until(tap + at + 0.05);
    EXPECT_TRUE(cracks[k]->isVisible()) << "crack " << k + 1;
  }
  eng::Node* wall = drv.findByPicture("Palace_8_1_Wall.png");
  ASSERT_NE(wall, nullptr);
  until(tap + 9.15);
  EXPECT_EQ(wall->opacity(), 255);
  until(tap + 9.45);
  EXPECT_EQ(wall->opacity(), 0);
}

// ---------------------------------------------------------------- the mice

struct Mice : LaterPalaceScenes {
  std::vector<float> pacesFromSeed(uint32_t seed) {
    // Seeding has to come before start, because the paces are drawn while the scene is set up.
    // Otherwise the two runs with seed 7 would have no reason to agree.
    eng::seedRandom(seed);
    start("Palace_8_3");
    std::vector<float> out;
    for (eng::SkeletonNode* m : skeletons("json_Mouse")) out.push_back(m->timeScale());
    eng::resetLayer();
    return out;
  }
};

TEST_F(Mice, EachMouseKeepsAPaceOfItsOwnFromTheSharedGenerator) {
  skipUnless("Palace_8_3");
  const std::vector<float> a = pacesFromSeed(7), b = pacesFromSeed(7), c = pacesFromSeed(8);
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (float p : a) {
    EXPECT_GE(p, 0.8f);
    EXPECT_LT(p, 1.3f);
  }
  // Two mice of one run differ too, so the paces are not one draw shared by all.
  EXPECT_NE(a[0], a[1]);
}

TEST_F(Mice, TheMirroredMiceStayMirroredAroundTheCheese) {
  skipUnless("Palace_8_3");
  start("Palace_8_3");
  until(7.9);
  const double tap = tapTool(1);
  std::vector<eng::SkeletonNode*> mice = skeletons("json_Mouse");
  ASSERT_EQ(mice.size(), 8u);
  until(tap + 1.05);
  for (eng::SkeletonNode* m : mice) EXPECT_EQ(m->opacity(), 0);
  until(tap + 1.35);
  const bool mirrored[8] = {true, false, true, true, true, false, false, true};
  for (int k = 0; k < 8; ++k) {
    // Only the sign of the scale matters here: it must still be right once the mice have faded in,
    // between 1.05 and 1.35 s after the tap.
    EXPECT_EQ(mice[k]->scaleX() < 0, mirrored[k]) << "mouse " << k + 1;
    EXPECT_EQ(mice[k]->opacity(), 255) << "mouse " << k + 1;
  }
  EXPECT_EQ(mice[1]->position(), eng::Vec2(211, 343));
}

// ---------------------------------------------------------------- the sparking cable

TEST_F(LaterPalaceScenes, TheSparkingCableLeavesInputToThePanel) {
  skipUnless("Palace_9_2");
  start("Palace_9_2");
  // Nothing of the scene is due to switch input on.
  EXPECT_FALSE(scene()->isScheduled("Touch_Enable"));
  until(0.6);
  // The fade is over and nothing of the scene switched input off again.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  // The keyboard keeps a later time than touch: input is already on at 0.6 s, but the keyboard
  // comes on only between 1.5 and 2.1 s.
  until(1.5);
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  until(2.1);
  EXPECT_TRUE(scene()->isKeyboardEnabled());
}

TEST_F(LaterPalaceScenes, TheSparkingCablesLastStepComesDuringTheFadeAndFindsNothingToStop) {
  skipUnless("Palace_9_2");
  start("Palace_9_2");
  until(7.9);
  const double tap = tapTool(2);
  until(tap + 11.25);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  const size_t stops = details(eng::RecKind::Stop, 0).size();
  // A 0.5 s fade that runs at both 11.25 and 11.6 s began between about 11.1 and 11.25. The
  // outgoing scene's last step falls inside it, and the unchanged count of stops shows that it
  // stopped no sound.
  until(tap + 11.6);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_EQ(details(eng::RecKind::Stop, 0).size(), stops);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  EXPECT_EQ(screens().size(), 1u);
}

// ---------------------------------------------------------------- the fountain

TEST_F(LaterPalaceScenes, TheTenthScrewTurnSoundsInTheGameOversFrameAndIsSilencedByIt) {
  skipUnless("Palace_9_3");
  start("Palace_9_3");
  until(7.9);
  const double tap = tapTool(2);
  until(tap + 4.2);
  std::vector<double> screws = playsSince("snd_Screw.mp3", tap);
  ASSERT_EQ(screws.size(), 10u);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "GameOver crossfade 0.500");
  // Half a frame is about 8.3 ms, less than the 16.7 ms between two frames, so both events must
  // carry the same frame's time.
  EXPECT_NEAR(screws[9], changes[0].second - tap, 0.5 / 60);
  // The screw steps before the background in that frame.
  int lastScrew = -1, over = -1, i = 0;
  // Times cannot order two events of one frame, so their places in the record are compared
  // instead. If the game over were missing, `over` would stay -1 and the check would fail.
  for (auto& e : drv.record().events()) {
    if (e.kind == eng::RecKind::Play && e.detail.rfind("snd_Screw.mp3", 0) == 0) lastScrew = i;
    if (e.kind == eng::RecKind::Scene && e.detail == "GameOver crossfade 0.500") over = i;
    ++i;
  }
  EXPECT_LT(lastScrew, over);
  EXPECT_FALSE(playingFile("snd_Screw.mp3"));
  EXPECT_FALSE(playingFile("snd_Shower.mp3"));
}

// ---------------------------------------------------------------- the drink

TEST_F(LaterPalaceScenes, TheDrinkSceneWritesItsLevelBeforeThePanelReadsIt) {
  skipUnless("Palace_10_3");
  // The scene is made by hand instead of through start, so that the globals can be set to chosen
  // values first.
  vtr::bootGame(drv);
  drv.advance(1.5);
  vtr::isTotalSubLevel = 4;
  vtr::_whichSubPalace = 3;
  vtr::_CurrentStoryLevel = 29;  // stale
  vtr::SceneFactory f = vtr::findScene("Palace_10_3");
  ASSERT_TRUE(eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5));
  // No frame is advanced after the change, so the level must already be written while the scene is
  // being made and put in place. The sub-level values set above have to come through unchanged.
  EXPECT_EQ(vtr::_CurrentStoryLevel, 30);
  EXPECT_EQ(vtr::_whichStoryPart, 3);
  EXPECT_EQ(vtr::isTotalSubLevel, 4);
  EXPECT_EQ(vtr::_whichSubPalace, 3);
}

// ---------------------------------------------------------------- the trolley

TEST_F(LaterPalaceScenes, TheTrolleyWaitsForTheHeroineAndTakesHerDownWithTheRope) {
  skipUnless("Palace_10_4");
  start("Palace_10_4");
  // The percentage belongs to ProgressTimer, so the cast gives null for a missing picture and for
  // an ordinary sprite alike.
  auto* rope = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_10_4_Rope_Front.png"));
  eng::Node* back = drv.findByPicture("Palace_10_4_Trollly_Back.png");
  eng::Node* front = drv.findByPicture("Palace_10_4_Trollly_Front.png");
  ASSERT_NE(rope, nullptr);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_FALSE(rope->isVisible());
  EXPECT_FLOAT_EQ(rope->percentage(), 5);
  until(7.9);
  const double tap = tapTool(2);
  eng::SkeletonNode* heroine = heroSkeleton();
  until(tap + 2.15);
  EXPECT_TRUE(rope->isVisible());
  EXPECT_NEAR(front->position().y, 406, 0.5);
  EXPECT_NEAR(back->position().y, 406, 0.5);
  EXPECT_NEAR(rope->percentage(), 71.5, 0.2);
  // The same three values as at 2.15 s show that trolley and rope stood still while the heroine
  // took her place.
  until(tap + 4.05);
  // Paused where they were.
  EXPECT_NEAR(front->position().y, 406, 0.5);
  EXPECT_NEAR(back->position().y, 406, 0.5);
  EXPECT_NEAR(rope->percentage(), 71.5, 0.2);
  EXPECT_EQ(heroine->position(), eng::Vec2(512, 162));
  EXPECT_FLOAT_EQ(heroine->scaleX(), -0.45f);
  until(tap + 4.55);
  EXPECT_LT(front->position().y, 406);
  // Front and back are separate nodes, so they are compared in mid-move, where a difference in
  // pace would show.
  EXPECT_FLOAT_EQ(front->position().y, back->position().y);
  // One frame past 5.0 s lets the last step of the moves land. From the pause on, the trolley has
  // gone from 406 to 280 and the heroine from 162 to 34.
  until(tap + 5.0 + 1.0 / 60);
  EXPECT_NEAR(front->position().y, 280, 0.01);
  EXPECT_NEAR(back->position().y, 280, 0.01);
  EXPECT_NEAR(rope->position().y, 586, 0.01);
  EXPECT_NEAR(rope->percentage(), 100, 0.01);
  EXPECT_NEAR(heroine->position().y, 34, 0.01);
  std::vector<double> reel = playsSince("Fishing_Reel.mp3", tap);
  // The reel sounds once for each stretch of movement, the second time at 4.1 s, when the pause
  // ends.
  ASSERT_EQ(reel.size(), 2u);
  EXPECT_NEAR(reel[1], 4.1, kFrameSlack);
}

}  // namespace
