// Levels 21 to 25: every tool path of their eight scenes (its sounds, its
// verdict, its end), what each scene does of its own (the mirrored heroine on
// the rope, the frame animations that keep their last frame, the cement that
// fills from the bottom, the slots on the heroine, the second skeleton, the
// bubble above the door front). The levels played whole are in tests/levels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/hero_skeletons.h"
#include "tools/drivers/autoplay.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::PathRow;
using scenetest::Sound;

// Compared as a whole with the recorded change of screen, so the view, the kind of transition and
// its length must all match to the last digit.
const char* const kComplete = "Level_Complete_View crossfade 0.500";
const char* const kGameOver = "GameOver crossfade 0.500";

// ---------------------------------------------------------------- paths

// Typed from the scenes' tool timelines; times from the tap.
const PathRow kPaths[] = {
    {"RopeKnife",
     "S1_Palace_1",
     3.5,
     2,
     {{"snd_knife_select.mp3", {0.2, 0.8, 1.4, 2.0, 2.6}}, {"Ch_Yay.mp3", {4.2}}, {"Ch_Walk.mp3", {7.2}}},
     4.2,
     "CM_Right.png",
     11.2,
     kComplete},
    {"RopeLighter",
     "S1_Palace_1",
     3.5,
     1,
     {{"snd_Lighter.mp3", {0}}, {"snd_Fire.mp3", {0}}, {"Ch_Stuck_1.mp3", {0.2}}},
     2.4,
     "CM_Wrong.png",
     3.4,
     kGameOver},
    {"DoorWood",
     "S1_Palace_2",
     9.6,
     1,
     {{"snd_HammerTap.mp3", {0.5, 1.1, 1.7, 2.3, 2.9, 3.5}}, {"Ch_Walk.mp3", {5}}},
     5,
     "CM_Right.png",
     8,
     kComplete},
    {"DoorDynamite", "S1_Palace_2", 9.6, 2, {{"snd_Bomb_Blast.mp3", {0.4}}}, 0.2, "CM_Wrong.png", 1.8, kGameOver},
    {"CorridorFire",
     "S1_Palace_3",
     8.1,
     2,
     {{"Small_Fire.mp3", {0.5}}, {"Ch_Walk.mp3", {3}}},
     3,
     "CM_Right.png",
     9,
     "S1_Palace_3_2 crossfade 0.500"},
    {"CorridorLever",
     "S1_Palace_3",
     8.1,
     1,
     {{"snd_pullHandle.mp3", {0}}, {"Ch_Stuck_1.mp3", {0.5}}},
     1.5,
     "CM_Wrong.png",
     2.7,
     kGameOver},
    {"PlantShower",
     "S1_Palace_3_2",
     5.5,
     1,
     {{"snd_Shower.mp3", {0.2}}, {"Ch_Walk.mp3", {4}}},
     2,
     "CM_Right.png",
     6,
     kComplete},
    {"PlantSpray",
     "S1_Palace_3_2",
     5.5,
     2,
     {{"snd_spray.mp3", {0.2}}, {"Ch_Scare.mp3", {2}}},
     2,
     "CM_Wrong.png",
     3,
     kGameOver},
    {"PitCement",
     "Palace_4_1",
     8.1,
     1,
     {{"snd_oil_idle.mp3", {0.4}}, {"Ch_Walk.mp3", {4}}},
     3,
     "CM_Right.png",
     7,
     "Palace_4_2 crossfade 0.500"},
    {"PitBoard",
     "Palace_4_1",
     8.1,
     2,
     {{"Ch_Walk.mp3", {0.4}},
      {"snd_woodCrack.mp3", {3}},
      {"Ch_Ouch_Boy_Sfx.mp3", {3}},
      {"Ch_Stuck_1.mp3", {4}}},
     3.5,
     "CM_Wrong.png",
     4.5,
     kGameOver},
    {"GuardHelmet", "Palace_4_2", 8.1, 1, {{"Ch_Walk.mp3", {1}}}, 2, "CM_Right.png", 5.5, kComplete},
    {"GuardSword",
     "Palace_4_2",
     8.1,
     2,
     {{"Ch_Walk.mp3", {0}}, {"snd_sward.mp3", {1.7}}, {"Ch_Huh_Sfx.mp3", {2.5}}},
     2,
     "CM_Wrong.png",
     3,
     kGameOver},
    {"HairPin", "Palace_5_1", 8.1, 2, {{"Ch_Walk.mp3", {3}}}, 3, "CM_Right.png", 8, "Palace_5_2 crossfade 0.500"},
    {"Scissors",
     "Palace_5_1",
     8.1,
     1,
     {{"snd_Scissors.mp3", {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1}}},
     3,
     "CM_Wrong.png",
     5,
     kGameOver},
    {"LockedDoorRight",
     "Palace_5_2",
     8.8,
     2,
     {{"snd_doorclose.mp3", {0.4}}, {"Ch_Walk.mp3", {0.5}}},
     0.4,
     "CM_Right.png",
     3.4,
     kComplete},
    {"LockedDoorKey",
     "Palace_5_2",
     8.8,
     1,
     {{"snd_Key.mp3", {0.2}}, {"Ch_sad.mp3", {2}}},
     2,
     "CM_Wrong.png",
     3,
     kGameOver},
};

struct PalacePath : scenetest::SceneFixture, ::testing::WithParamInterface<PathRow> {
  // A row whose scene class is not registered is reported as skipped, not failed, so the table can
  // name scenes that a build does not have.
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
};

// Every time in a row counts from the tap, so each one is added to the tap time before it is
// compared with the clock. RopeKnife, for example, has its verdict at tap + 4.2 and its change of
// screen at tap + 11.2.
TEST_P(PalacePath, PlaysItsSoundsShowsItsVerdictAndLeavesOnTime) {
  const PathRow& r = GetParam();
  const double tap = tapAndAwaitVerdict(r);
  // A fatal assertion inside the helper ends only the helper. Without this check the test would go
  // on with a tap time that means nothing.
  if (HasFailure()) return;
  // A right verdict fills this scene's bar.
  if (std::string(r.mark) == "CM_Right.png") {
    // The bar is read 0.55 s after the verdict. In the right rows the end comes at least 3 s after
    // the verdict, so the scene has not been left yet.
    until(tap + r.verdict + 0.55);
    // Positions count from 1 and the bars from 0, hence the minus one. The at() call throws if a
    // scene's place lies outside its level's bars.
    const int position = vtr::scenePlace(r.cls).position;
    EXPECT_FLOAT_EQ(bars().at(position - 1), 100);
  }
  // Every sound of the path at its time, before the scene is left; one
  // change of screen, at its time.
  until(tap + r.end + 1.2);
  // Only the files named in the row are checked; another sound played on the same path does not
  // fail the test.
  for (const Sound& snd : r.sounds) {
    // The window closes 0.02 s after the end, so a later play of the same file, on the screen that
    // follows, is not counted. For LockedDoorRight it runs from the tap to tap + 3.42.
    std::vector<double> got = playsBetween(snd.file, tap, tap + r.end + 0.02);
    // An exact count catches a repeat too many as well as one too few: Scissors must play seven
    // times. It also keeps the index into snd.at in range in the loop below.
    ASSERT_EQ(got.size(), snd.at.size()) << snd.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], snd.at[i], kFrameSlack) << snd.file << " #" << i;
  }
  auto changes = screens();
  // The wait above runs 1.2 s past the end, so a second, unwanted change would have time to show
  // up here. The assertion also guards changes[0].
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, r.screen);
  // The recorded time is on the scene clock, not counted from the tap, so the tap is taken off
  // before it is compared with the row.
  EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
  // No looped sound of the scene plays on past it.
  const uint64_t showing = eng::Director::get().runningScene()->id();
  // The 0.5 s crossfade has had time to finish by now, so the running scene is the new one. A loop
  // with any other owner was left behind by the scene just played.
  for (auto& e : eng::Audio::get().playing())
    if (e.loop) {
      EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
    }
}

INSTANTIATE_TEST_SUITE_P(Palace, PalacePath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- each scene's own

struct Scenes : scenetest::SceneFixture {
  // A node with this picture is on screen.
  bool shows(const std::string& picture) const {
    // Several nodes may carry the same picture, and one that shows is enough. A node scaled to
    // zero on either axis counts as hidden, since it draws nothing even while its visible flag is
    // set.
    for (eng::Node* n : drv.findAll([&](eng::Node* n) { return n->pictureName() == picture; }, scene()))
      if (n->isVisibleInTree() && n->scaleX() != 0 && n->scaleY() != 0) return true;
    return false;
  }
  // Drawn back to front: the index of the first node showing `picture`.
  int drawIndex(const std::vector<eng::Node*>& list, const std::string& picture) const {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->pictureName() == picture) return static_cast<int>(i);
    // Callers must rule out -1 before they compare two indices; otherwise a picture that is absent
    // would pass as one drawn behind everything.
    return -1;
  }
};

TEST_F(Scenes, TheHangingHeroineIsMirroredUntilTheRopeIsCutAndHerBubbleReadsTheRightWay) {
  start("S1_Palace_1");
  until(1.0);
  eng::SkeletonNode* s = heroSkeleton();
  ASSERT_NE(s, nullptr);
  // The minus sign is the mirror: the size is 0.55 both before and after the cut, and only the
  // sign changes.
  EXPECT_FLOAT_EQ(s->scaleX(), -0.55f);
  EXPECT_FALSE(skeletonLines("set 0 Rope loop").empty());
  // The bubble is the skeleton's child with tag 100, and the text is in turn the bubble's child
  // with tag 100. The cast gives null both for a missing child and for one that is not a sprite.
  auto* bubble = dynamic_cast<eng::Sprite*>(s->getChildByTag(100));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->position(), eng::Vec2(-280, 600));
  // Mirrored twice, the picture shows as drawn; the text reads left to right on screen.
  EXPECT_TRUE(bubble->isFlippedX());
  eng::Node* text = bubble->getChildByTag(100);
  ASSERT_NE(text, nullptr);
  // The a term is the x scale of the whole chain of parents, the skeleton's -0.55 included. It
  // comes out positive only if a node below the skeleton turns the mirror back.
  EXPECT_GT(text->nodeToWorldTransform().a, 0);
  // The tools come while the bubble is still open.
  until(3.6);
  EXPECT_NE(s->getChildByTag(100), nullptr);
  EXPECT_TRUE(tool(2)->isEnabled());
  const double tap = tapTool(2);
  // The two waits bracket the cut: at 3.1 s she still hangs mirrored, and by 3.25 s the scale has
  // changed sign, the hanging picture is gone and Rope_Cut has been set.
  until(tap + 3.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->scaleX(), -0.55f);
  EXPECT_TRUE(shows("S1_P1_Rope_Prince_Hanging.png"));
  until(tap + 3.25);
  EXPECT_FLOAT_EQ(heroSkeleton()->scaleX(), 0.55f);
  EXPECT_FALSE(shows("S1_P1_Rope_Prince_Hanging.png"));
  EXPECT_FALSE(skeletonLines("set 0 Rope_Cut once").empty());
  // She is still walking off when the scene changes.
  until(tap + 11.15);
  // The RopeKnife row leaves at 11.2 s, so this is 0.05 s before the change. Strict bounds mean
  // that she is between the two points, not resting on either.
  const float x = heroSkeleton()->position().x;
  EXPECT_GT(x, 436);
  EXPECT_LT(x, 1436);
}

TEST_F(Scenes, TheDoorAndTheBlastKeepTheirLastFrames) {
  start("S1_Palace_2");
  until(9.9);
  const double tap = tapTool(1);
  until(tap + 2.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_3.png"));
  until(tap + 4.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_4.png"));
  // Half a second before the DoorWood row's end at 8 s. An animation that put its first frame back
  // when done would show DoorAni_1 here.
  until(tap + 7.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_4.png"));
  EXPECT_FALSE(shows("S1_P2_DoorAni_1.png"));
}

TEST_F(Scenes, TheLeverPlaysOnceAndTheHeroineDropsOutOfView) {
  start("S1_Palace_3");
  until(8.4);
  const double tap = tapTool(1);
  until(tap + 0.45);
  EXPECT_TRUE(shows("S1_P3_Puling_Use_4.png"));
  EXPECT_FALSE(shows("S1_P3_Puling_Use_Effect_On_Floor.png"));
  until(tap + 0.55);
  EXPECT_TRUE(shows("S1_P3_Puling_Use_Effect_On_Floor.png"));
  // Just before the CorridorLever row's end at 2.7 s. The lever must still be on its fourth frame,
  // which a looping or restored animation would not hold.
  until(tap + 2.6);
  EXPECT_NEAR(heroSkeleton()->position().x, 83, 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, -500, 0.01);
  EXPECT_TRUE(shows("S1_P3_Puling_Use_4.png"));
}

TEST_F(Scenes, FireLightsTheTorchAtOneSecondAndTheUpperPictureGoesWithTheStick) {
  start("S1_Palace_3");
  until(8.4);
  const double tap = tapTool(2);
  // Each change is caught between two looks 0.05 s either side of it: the torch at 1 s, the upper
  // picture at 3 s, which is also the CorridorFire row's verdict time.
  until(tap + 0.95);
  EXPECT_FALSE(shows("S1_P3_Wall_Mashal_Fire_1.png"));
  until(tap + 1.05);
  EXPECT_TRUE(shows("S1_P3_Wall_Mashal_Fire_1.png"));
  until(tap + 2.95);
  EXPECT_TRUE(shows("S1_P3_UpBG.png"));
  until(tap + 3.05);
  EXPECT_FALSE(shows("S1_P3_UpBG.png"));
}

TEST_F(Scenes, TheEvilPlantSwaysAndAResumeShowsItWholeWithTheFirstBarFull) {
  start("S1_Palace_3_2");
  until(0.5);
  eng::Node* plant = drv.findByPicture("S1_Palace_3_2_Plant_1.png");
  ASSERT_NE(plant, nullptr);
  // With the anchor at the middle of the bottom edge, a change of scaleY moves the plant's top and
  // leaves its foot where it stands.
  EXPECT_EQ(plant->anchorPoint(), eng::Vec2(0.5f, 0));
  EXPECT_NEAR(plant->scaleY(), 0.9f, 0.01);
  EXPECT_FALSE(shows("S1_Palace_3_2_Plant_2.png"));
  until(2.55);
  EXPECT_FALSE(skeletonLines("set 0 scared once").empty());
  EXPECT_FALSE(skeletonLines("add 0 Sad_EB loop").empty());

  // The numbers are those of the PlantSpray row: tools at 5.5 s, the wrong tool 2, the end at 3 s.
  // The helper can fail fatally, so HasFailure is asked right after it.
  failAndResumeForCoins("S1_Palace_3_2", 5.5, 2, 3);
  if (HasFailure()) return;
  until(0.6);
  EXPECT_TRUE(shows("S1_Palace_3_2_Plant_1.png"));
  EXPECT_FALSE(shows("S1_Palace_3_2_Plant_3.png"));
  // This scene is the second of its level. The bar of the scene before it stays full after the
  // resume, and its own is empty because the wrong tool was used.
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
}

TEST_F(Scenes, TheSprayStopsEverySoundAtTwoPointTwoTheScaredCryIncluded) {
  start("S1_Palace_3_2");
  until(5.8);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_TRUE(playingFile("snd_spray.mp3"));
  EXPECT_TRUE(shows("S1_Palace_3_2_Plant_3.png"));
  // Ch_Scare starts at 2 s in the PlantSpray row, so it is cut about 0.2 s in. The path table
  // checks only when sounds start; this checks that they stop.
  until(tap + 2.25);
  EXPECT_FALSE(playingFile("snd_spray.mp3"));
  EXPECT_FALSE(playingFile("Ch_Scare.mp3"));
}

TEST_F(Scenes, TheCementFillsThePitFromItsBottomEdge) {
  start("Palace_4_1");
  // Looked up once, before any time passes, and the same node is then watched through the whole
  // fill. The cast is null if the picture belongs to a plain sprite.
  auto* fill = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_4_1_Pit_Cement.png"));
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->type(), eng::ProgressTimer::Type::Bar);
  EXPECT_FLOAT_EQ(fill->percentage(), 0);
  until(8.4);
  const double tap = tapTool(1);
  until(tap + 0.55);
  EXPECT_FLOAT_EQ(fill->percentage(), 0);
  until(tap + 1.35);
  // 1.35 s lies midway between 0.55 s, where the fill is still 0, and 2.15 s, where it is 100, so
  // an even fill stands near 50. The margin of 1.5 allows for the frame step.
  EXPECT_NEAR(fill->percentage(), 50, 1.5);
  const eng::Rect half = fill->shownRect();
  const eng::Size box = fill->contentSize();
  // Half full, the shown part must start at 0 and span the full width. A bar growing from its
  // middle would also be half as high, but in a box 100 high it would start at 25.
  EXPECT_FLOAT_EQ(half.minY(), 0);
  EXPECT_NEAR(half.size.height, box.height / 2, box.height * 0.02);
  EXPECT_FLOAT_EQ(half.size.width, box.width);
  until(tap + 2.15);
  EXPECT_FLOAT_EQ(fill->percentage(), 100);
  // The container pours at 0.4 s and is gone by 2.6 s.
  until(tap + 0.5);
  until(tap + 2.65);
  EXPECT_FALSE(shows("Palace_4_1_UseTool_1.png"));
  until(tap + 6.9);
  EXPECT_FLOAT_EQ(fill->percentage(), 100);
}

TEST_F(Scenes, TheBoardCracksAndSheFallsAfterTheMark) {
  start("Palace_4_1");
  until(8.4);
  const double tap = tapTool(2);
  until(tap + 3.25);
  EXPECT_TRUE(shows("Palace_4_1_UseTool_2_3.png"));
  // The mark comes at 3.5 s and the change of screen at 4.5 s in the PitBoard row, so at 4.45 s
  // she must be on her way down: below 310 but not yet at -500.
  until(tap + 4.45);
  EXPECT_LT(heroSkeleton()->position().y, 310);
  EXPECT_GT(heroSkeleton()->position().y, -500);
}

TEST_F(Scenes, TheGuardSwingsTwiceAndKeepsHisSecondFrame) {
  start("Palace_4_2");
  until(8.4);
  const double tap = tapTool(2);
  until(tap + 1.45);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_1.png"));
  until(tap + 2.35);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_2.png"));
  // Taken 0.05 s before the GuardSword row's end. The second frame must still be there, and the
  // walking sound that began with the tap must have stopped.
  until(tap + 2.95);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_2.png"));
  EXPECT_FALSE(shows("Palace_4_2_Sepoy_1.png"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
}

TEST_F(Scenes, TheSecondSkeletonIdlesThenTakesTheHairPinAndRestsInItsPose) {
  start("Palace_5_1");
  auto figures = skeletons("prince_Phase_5");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0]->position(), eng::Vec2(173, 235));
  EXPECT_FALSE(skeletonLines("set 0 Idle loop").empty());
  until(8.4);
  // No wait follows the tap, so the locked input and the new animations must be in place as soon
  // as tapTool returns. The tap time is dropped because nothing here is timed from it.
  tapTool(2);
  // All input and the scene's keys are off before the tool runs.
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  // The pair of lines is the rule for coming to rest: the action is set to play once, and the
  // looping idle is queued behind it on the same track.
  EXPECT_FALSE(skeletonLines("set 0 Hair_pin once").empty());
  EXPECT_FALSE(skeletonLines("add 0 Hair_pin_Idle loop").empty());
  EXPECT_TRUE(skeletonLines("Kecchi").empty());
}

TEST_F(Scenes, TheLockedDoorsBubbleAndItsTextAreDrawnOverTheDoorFront) {
  start("Palace_5_2");
  until(3.5);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  EXPECT_FLOAT_EQ(bubble->globalZOrder(), 1);
  ASSERT_NE(bubble->getChildByTag(100), nullptr);
  // The text is a node of its own, so its order is checked apart from the bubble's.
  EXPECT_FLOAT_EQ(bubble->getChildByTag(100)->globalZOrder(), 1);
  auto list = scene()->drawList();
  const int front = drawIndex(list, "Palace_5_2_DoorFront.png");
  const int bubbleAt = drawIndex(list, "Common_Thinking_Popup.png");
  ASSERT_GE(front, 0);
  ASSERT_GE(bubbleAt, 0);
  EXPECT_GT(bubbleAt, front);
  // The door front still covers the heroine.
  int heroAt = -1;
  // The skeleton is found by its pointer, not by a picture name. The order wanted is heroine, door
  // front, bubble, although the bubble is the heroine's own child.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == heroSkeleton()) heroAt = static_cast<int>(i);
  ASSERT_GE(heroAt, 0);
  EXPECT_LT(heroAt, front);
  // The bubble has closed when the tools come.
  until(8.85);
  EXPECT_EQ(heroSkeleton()->getChildByTag(100), nullptr);
}

TEST_F(Scenes, TheRightToolOpensTheDoorTheKeyLeavesItShut) {
  start("Palace_5_2");
  until(9.1);
  double tap = tapTool(2);
  until(tap + 0.45);
  EXPECT_TRUE(shows("Palace_5_2_Door_2.png"));
  EXPECT_TRUE(shows("Palace_5_2_UseTool_2_1.png"));
  EXPECT_FALSE(shows("Palace_5_2_UseTool_2.png"));

  // A second start gives the other tool an untouched scene, and tap is overwritten because the
  // times below count from the new tap.
  start("Palace_5_2");
  until(9.1);
  tap = tapTool(1);
  until(tap + 2.9);
  EXPECT_TRUE(shows("Palace_5_2_Door_1.png"));
  eng::Node* key = drv.findByPicture("Palace_5_2_UseTool_1.png");
  ASSERT_NE(key, nullptr);
  EXPECT_NEAR(key->position().x, 528, 0.01);
}

// ---------------------------------------------------------------- slots on the heroine

// The heroine's own skeleton file, so that her slots exist.
struct HeroSlots : scenetest::SceneFixture {
  // Both settings live outside the fixture and must be in place before start() loads the heroine.
  // TearDown sets them again, so that a later test does not work with what was loaded from the
  // hero folder.
  void SetUp() override {
    vtr::Charactr1.clear();
    eng::setAssetRoot(VTR_FIXTURES "/hero");
  }
  void TearDown() override {
    eng::setAssetRoot("");
    vtr::Charactr1.clear();
    scenetest::SceneFixture::TearDown();
  }
  // Reads the slot's colour as it is at that moment: 0 means the item is hidden, 1 that it is
  // fully shown. A scene must have been started first, since the skeleton is used without a null
  // check.
  float alpha(const char* slot) const { return heroSkeleton()->slotColor(slot).a; }
};

TEST_F(HeroSlots, TheHelmetShowsOnTheRightRoadAndTheSwordOnTheWrong) {
  start("Palace_4_2");
  // Checked first because an alpha read for a slot the skeleton does not have would say nothing
  // about the helmet.
  ASSERT_TRUE(heroSkeleton()->data().hasSlot("Helmet"));
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
  EXPECT_FLOAT_EQ(alpha("Sword"), 0);
  until(8.4);
  tapTool(1);
  EXPECT_FLOAT_EQ(alpha("Helmet"), 1);
  EXPECT_FLOAT_EQ(alpha("Sword"), 0);

  start("Palace_4_2");
  // The first run left the helmet at 1, so reading 0 here shows that a new start hides it again
  // and carries nothing over.
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
  until(8.4);
  tapTool(2);
  EXPECT_FLOAT_EQ(alpha("Sword"), 1);
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
}

}  // namespace
