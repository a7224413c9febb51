// The frame row of each scene of levels 26 to 30 (place in the chain, panel,
// heroine, walk sound, tools), the two locks side by side, the sparking
// cable that leaves input to the panel, and the drink scene's level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/input.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"
#include "tests/palace/palace_special.h"
#include "tools/drivers/autoplay.h"
#include "worlds/palace/Palace_7_1.h"

namespace {

using scenetest::kFrameSlack;

// Adds to the shared palace fixture a wait for a scene change whose moment the test doesn't fix.
struct Fixture : palacetest::PalaceSpecial {
  // Steps one frame at a time until a next screen is recorded or `limit` seconds of frames have
  // passed. On a timeout the returned name is empty, so a caller comparing it with a screen name
  // fails instead of hanging.
  std::pair<std::string, double> awaitNextScreen(double limit = 20) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += eng::kFrame) drv.advanceFrames(1);
    return nextScreen();
  }
};

// ---------------------------------------------------------------- the frame, row by row

struct Row {
  // `position` is checked against both _whichStoryPart and _whichSubPalace, `length` against
  // isTotalSubLevel. `right` is the tag, 1 or 2, of the tool on the right road. Times are scene
  // times in seconds; `buttons` is when the tools start to grow. Only tool 2 has a y of its own,
  // since tool 1 is expected at 185 in each row.
  const char* cls;
  int level, position, length;
  int panelZ;
  int right;
  double buttons;
  const char* icon1;
  float tool1x, tool2x, tool2y;
  float walkTo[2];
  double walkEnds;
  double hmmAt;  // the walk sound stops, "Ch_hmm.mp3" plays
};

// Lets gtest name the scene in a failure message instead of dumping the row's bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the palace tables and the scenes' set-ups.
const Row kRows[] = {
    {"Palace_6_1", 26, 1, 2, 100, 2, 9.1, "Palace_6_1_Icon_1.png", 301, 467, 183, {110, 285}, 3, 3.5},
    {"Palace_6_2", 26, 2, 2, 100, 2, 8.1, "Palace_6_2_Icon_1.png", 301, 467, 183, {110, 285}, 2, 2.5},
    {"Palace_7_1", 27, 1, 3, 20, 2, 7.6, "Palace_7_1_Icon_1.png", 301, 467, 183, {62, 287}, 1.5, 2},
    {"Palace_7_2", 27, 2, 3, 20, 2, 7.6, "Palace_7_2_Icon_1.png", 301, 467, 185, {38, 282}, 1.5, 2},
    {"Palace_7_3", 27, 3, 3, 20, 1, 7.6, "Palace_7_3_Icon_1.png", 301, 467, 185, {16, 306}, 1.5, 2},
    {"Palace_8_1", 28, 1, 3, 20, 1, 7.6, "Palace_8_1_Icon_1.png", 301, 467, 185, {16, 316}, 1.5, 2},
    {"Palace_8_2", 28, 2, 3, 20, 1, 7.6, "Palace_8_2_Icon_1.png", 301, 467, 185, {44, 287}, 1.5, 2},
    {"Palace_8_3", 28, 3, 3, 20, 1, 7.6, "Palace_8_3_Icon_1.png", 301, 467, 185, {0, 315}, 1.5, 2},
    {"Palace_9_1", 29, 1, 3, 20, 2, 7.6, "Palace_9_1_Icon_1.png", 301, 467, 185, {12, 330}, 1.5, 2},
    {"Palace_9_2", 29, 2, 3, 20, 2, 7.6, "Palace_9_2_Icon_1.png", 301, 467, 185, {0, 310}, 1.5, 2},
    {"Palace_9_3", 29, 3, 3, 20, 1, 7.6, "Palace_9_3_Icon_1.png", 301, 467, 185, {16, 306}, 1.5, 2},
    {"Palace_10_1", 30, 1, 4, 20, 1, 7.6, "Palace_10_1_Icon_1.png", 301, 467, 185, {17, 291}, 1.5, 2},
    {"Palace_10_2", 30, 2, 4, 20, 2, 7.6, "Palace_10_2_Icon_1.png", 301, 467, 185, {17, 291}, 1.5, 2},
    {"Palace_10_3", 30, 3, 4, 20, 1, 7.6, "Palace_10_3_Icon_1.png", 301, 467, 185, {17, 291}, 1.5, 2},
    {"Palace_10_4", 30, 4, 4, 20, 2, 7.6, "Palace_10_4_Icon_1.png", 139, 634, 185, {17, 291}, 1.5, 2},
};

// Runs each test below once per row of kRows, so a new row needs all its times and positions
// filled in.
struct LaterPalaceRow : Fixture, ::testing::WithParamInterface<Row> {};

// Checks the state right after start, before the test lets any time pass, then runs on to the end
// of the walk for the heroine's final place.
TEST_P(LaterPalaceRow, SetUpWritesItsPlaceAndBuildsThePanelTheHeroineAndTheTools) {
  const Row& r = GetParam();
  start(r.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::_whichStoryPart, r.position);
  EXPECT_EQ(vtr::isTotalSubLevel, r.length);
  EXPECT_EQ(vtr::_whichSubPalace, r.position);
  EXPECT_EQ(vtr::isWhichPrince, 1);
  // The panel is found by its type among the scene's direct children. The count catches a scene
  // that builds none, which the z check inside the loop would pass over, or one that builds two.
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), r.panelZ);
    }
  EXPECT_EQ(panels, 1);
  EXPECT_FLOAT_EQ(scene()->scaleY(), 0.8f);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->pictureName(), r.icon1);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(r.tool1x, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(r.tool2x, r.tool2y));
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_EQ(tool(tag)->tag(), tag);
    // The tools are enabled from the start but have no size yet. It is the zero scale, not a
    // disabled state, that goes with the ignored early taps tested below.
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
    EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  }
  EXPECT_TRUE(scene()->isRightTag(r.right));
  // 3 - right is the other tag: 1 gives 2 and 2 gives 1. Exactly one of the two tools may count as
  // right.
  EXPECT_FALSE(scene()->isRightTag(3 - r.right));
  // The small margin lets the last frame of the walk land before her position is read.
  until(r.walkEnds + 0.05);
  EXPECT_NEAR(heroSkeleton()->position().x, r.walkTo[0], 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, r.walkTo[1], 0.01);
}

// Looks at the whole stretch up to just before the tools come, so a second walk sound or a late
// stop would be counted too. In Palace_7_1 that means one play at 0.5, one stop and the hmm at 2,
// read at 7.5.
TEST_P(LaterPalaceRow, TheWalkSoundRunsFromHalfASecondToTheHmm) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons - 0.1);
  auto walk = playsOf("Ch_Walk.mp3");
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(walk[0], 0.5, kFrameSlack);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  auto hmm = playsOf("Ch_hmm.mp3");
  ASSERT_EQ(hmm.size(), 1u);
  EXPECT_NEAR(hmm[0], r.hmmAt, kFrameSlack);
  // Every stop in the record counts, whatever sound it was for, and each has to fall at the hmm. A
  // stray stop elsewhere fails both the time check and the total.
  int stops = 0;
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::Stop) {
      ++stops;
      EXPECT_NEAR(e.time - sceneStart, r.hmmAt, kFrameSlack);
    }
  EXPECT_EQ(stops, 1);
}

// For a row with buttons at 7.6 the taps fall at 7.2, the scale is still 0 at 7.55 and full at
// 7.85, so the growth has to fit in that quarter second.
TEST_P(LaterPalaceRow, TheToolsComeAtTheirTimeAndATapBeforeCountsForNothing) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons - 0.4);
  drv.tap(drv.screenCentre(tool(1)));
  drv.tap(drv.screenCentre(tool(2)));
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  // A tap that counts switches input off, as the lock tests show, so input still being on proves
  // that neither tap was taken.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(r.buttons - 0.05);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  until(r.buttons + 0.25);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  EXPECT_FLOAT_EQ(tool(2)->scaleX(), 1);
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], r.buttons, kFrameSlack);
}

// The press at 0.8 must leave no trace, or the second check could pass on a change it had already
// caused. Only the press at 1.1 may lead to the level screen.
TEST_P(LaterPalaceRow, TheBackKeyLeavesFromOneSecondOn) {
  start(GetParam().cls);
  until(0.8);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_TRUE(nextScreen().first.empty());
  until(1.1);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
}

// The class name becomes the test's suffix. gtest needs these to be unique, so a scene can have
// only one row here.
INSTANTIATE_TEST_SUITE_P(Palace, LaterPalaceRow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- the two locks

struct Variant {
  // The three rows differ in what a tap or the back key locks: all input together with the scene's
  // own keys, or, for Palace_9_2, input alone after a tap and nothing after the back key. `next`
  // is the screen the right tool leads to.
  const char* name;
  const char* cls;
  double buttons;
  int right;
  bool keysAfterTap;  // the scene's own key input after the first tap
  bool backLocks;     // the back key, reaching the scene's handler, switches all input off
  const char* next;
};

// Prints the variant's name, which tells the kind of lock as well as the scene.
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// High and Low in the names match the panel's z in kRows: 100 for Palace_6_1, 20 for Palace_7_2.
const Variant kVariants[] = {
    {"Palace_6_1_KeysAndInputPanelHigh", "Palace_6_1", 9.1, 2, false, true, "Palace_6_2 crossfade 0.500"},
    {"Palace_7_2_KeysAndInputPanelLow", "Palace_7_2", 7.6, 2, false, true, "Palace_7_3 crossfade 0.500"},
    {"Palace_9_2_InputOnly", "Palace_9_2", 7.6, 2, true, false, "Palace_9_3 crossfade 0.500"},
};

// Shares awaitNextScreen with the rows above; the lock tests need it because the length of each
// path isn't in the table.
struct LaterPalaceLock : Fixture, ::testing::WithParamInterface<Variant> {};

// One accepted tap has to shut out the other tool, the same tool and the back key until the scene
// changes by itself.
TEST_P(LaterPalaceLock, ATapDuringTheGrowthUsesTheToolAndNothingAnswersAfterIt) {
  const Variant& v = GetParam();
  start(v.cls);
  until(v.buttons + 0.1);
  // Makes sure the tap really falls within the growth. With a full-size tool the test would no
  // longer cover the early tap.
  ASSERT_LT(tool(v.right)->scaleX(), 1);
  const double tap = tapTool(v.right);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_EQ(scene()->isKeyboardEnabled(), v.keysAfterTap);
  until(tap + 0.5);
  tapTool(3 - v.right);
  tapTool(v.right);
  drv.backKey();
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, v.next);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  // A back key that got through would add a change to Level_Screen, so a single recorded change
  // shows that the path alone moved on.
  EXPECT_EQ(screens().size(), 1u);
}

// Two handlers can answer the back key, the scene's and the panel's. The test calls the first
// directly to see what it locks, then sends a real key press for the second.
TEST_P(LaterPalaceLock, TheBackKeyBeforeATapLeavesThroughThePanel) {
  const Variant& v = GetParam();
  start(v.cls);
  // Late enough for every variant: Palace_9_2 has its own keys off at 1.5 and on again only by
  // 2.1.
  until(2.5);
  EXPECT_TRUE(scene()->isKeyboardEnabled());
  // The scene's own handler, as the key reaches it.
  scene()->onKeyReleased(eng::KeyCode::Back);
  EXPECT_EQ(eng::Input::get().isEnabled(), !v.backLocks);
  EXPECT_EQ(scene()->isKeyboardEnabled(), !v.backLocks);
  // In the rows with backLocks the handler has just switched input off, so it is switched on again
  // before the driver's key press.
  vtr::setAllInput(true);
  // The panel's, which leaves the level.
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
}

INSTANTIATE_TEST_SUITE_P(Palace, LaterPalaceLock, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& i) {
                           // Uses the variant's name, not its class, so the lock kind shows in the
                           // test list.
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- input and chain state of two scenes

using Palace_9_2 = palacetest::PalaceSpecial;
using Palace_10_3 = palacetest::PalaceSpecial;

// Follows two switches that move apart in this scene: general input, on by 0.6, and the scene's
// own keys, which are still off at 1.5 and on by 2.1.
TEST_F(Palace_9_2, TheSparkingCableLeavesInputToThePanel) {
  start("Palace_9_2");
  // Nothing of the scene is due to switch input on.
  EXPECT_FALSE(scene()->isScheduled("Touch_Enable"));
  until(0.6);
  // The fade is over and nothing of the scene switched input off again.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(1.5);
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  until(2.1);
  EXPECT_TRUE(scene()->isKeyboardEnabled());
}

// Sets the chain's globals by hand before the scene is made, then reads them straight after
// replaceScene without advancing a frame. The level therefore has to be written while the scene is
// created or put in place, not in a later update.
TEST_F(Palace_10_3, TheDrinkSceneWritesItsLevelBeforeThePanelReadsIt) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  vtr::isTotalSubLevel = 4;
  vtr::_whichSubPalace = 3;
  vtr::_CurrentStoryLevel = 29;  // stale
  vtr::SceneFactory f = vtr::findScene("Palace_10_3");
  ASSERT_TRUE(eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5));
  EXPECT_EQ(vtr::_CurrentStoryLevel, 30);
  // The test never sets this one itself; it has to agree with place 3 in the chain.
  EXPECT_EQ(vtr::_whichStoryPart, 3);
  EXPECT_EQ(vtr::isTotalSubLevel, 4);
  EXPECT_EQ(vtr::_whichSubPalace, 3);
}

}  // namespace
