// The story screens start ten river scenes by story number: the story
// list's buttons, the decoration screen's start label, and an entry into a
// chain's second scene, which plays on that level's chain state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "tests/river/river_special.h"

namespace {

// One row of the story tests: the story number, and the class name of the scene that must be
// running once it has started.
struct StoryEntry {
  int story;
  const char* cls;
};

// GoogleTest finds this by the argument's type and prints the class name when a case fails, in
// place of the struct's raw bytes.
void PrintTo(const StoryEntry& e, std::ostream* os) { *os << e.cls; }

// Names each case after its scene. GoogleTest needs these names to be unique within a suite and
// free of spaces and punctuation, so a table can't list the same class twice.
std::string entryName(const ::testing::TestParamInfo<StoryEntry>& i) { return i.param.cls; }

// Shared by the story list's tests and the decoration screen's, which differ in how they reach the
// scene. The aliases below give each its own suite name and so its own table.
struct RiverStory : rivertest::RiverSpecial, ::testing::WithParamInterface<StoryEntry> {
  // The story list, with `done` stories behind the player.
  void openStoryList(int done) {
    // The order matters: the game is booted and given 1.5 s, then the progress is stored, and the
    // list is created after that, so the number is already in place when the screen is built.
    vtr::bootGame(drv);
    drv.advance(1.5);
    eng::Store::get().setInt("StoryModeLevelDone", done);
    // A failed ASSERT here leaves only this helper, not the test that called it. The caller
    // carries on, so it has to check what it finds on the screen.
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::StoryLevelScreen::createScene(),
                                                  eng::Transition::CrossFade, 0.5));
    // Well past the 0.5 s crossfade, so the taps that follow come after the change of screen.
    drv.advance(2.0);
  }
  // Picks the button by type, tag and picture together, since a tag alone could belong to another
  // node. Returns null when there is no match.
  eng::Node* storyButton(int story) const {
    auto buttons = drv.findAll([story](eng::Node* n) {
      return dynamic_cast<eng::Button*>(n) && n->tag() == story &&
             n->pictureName() == "StoryLevelBtn_Back.png";
    });
    // Not fatal, so the function can still return a value: null for no match, or the first of
    // several. Callers must test for null before they tap.
    EXPECT_EQ(buttons.size(), 1u);
    return buttons.empty() ? nullptr : buttons.front();
  }
};

// Typed from the river's list of scenes the story screens start.
const StoryEntry kFirstFive[] = {
    {1, "River_1_1"}, {2, "River_2_1"}, {3, "River_3_1"}, {4, "River_4_1"}, {5, "River_5_1"}};

using RiverStoryList = RiverStory;
// Goes the player's way: opens the list, taps the centre of the story's button, waits 2 s and then
// looks at the scene that is running.
TEST_P(RiverStoryList, StartsFromItsStoryButtonAsTheChainsFirstScene) {
  // 14 is beyond each story number in the table, so the stories under test all lie within the
  // player's progress.
  openStoryList(14);
  eng::Node* button = storyButton(GetParam().story);
  ASSERT_NE(button, nullptr);
  drv.tap(drv.screenCentre(button));
  drv.advance(2.0);
  EXPECT_EQ(eng::Director::get().runningScene()->className(), GetParam().cls);
  // The story must begin at part 1, as each scene in this table is the first of its chain.
  EXPECT_EQ(vtr::_whichStoryPart, 1);
}
INSTANTIATE_TEST_SUITE_P(River, RiverStoryList, ::testing::ValuesIn(kFirstFive), entryName);

// Here the story number is also the progress put in the store: the test stores 4 and expects
// River_4_1.
const StoryEntry kDecorated[] = {{1, "River_1_1"}, {4, "River_4_1"}};

using RiverDecoration = RiverStory;
// No story is picked by hand on this way in. The stored progress is the only thing that differs
// between the cases, so it is what must lead to the right scene.
TEST_P(RiverDecoration, StartsFromTheDecorationScreensStartLabel) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  eng::Store::get().setInt("StoryModeLevelDone", GetParam().story);
  ASSERT_TRUE(eng::Director::get().replaceScene(vtr::DecorationScreen::createScene(),
                                                eng::Transition::CrossFade, 0.5));
  // Leaves 0.7 s after the 0.5 s crossfade before the label is looked up.
  drv.advance(1.2);
  // Found by its text, so a change to the wording on the screen has to be made here too.
  auto labels = drv.findAll(
      [](eng::Node* n) { return dynamic_cast<eng::Label*>(n) && n->displayText() == "TAP TO START"; });
  // Exactly one match is needed: none would make front() invalid, and two would leave it open
  // which one gets tapped.
  ASSERT_EQ(labels.size(), 1u);
  drv.tap(drv.screenCentre(labels.front()));
  drv.advance(2.0);
  EXPECT_EQ(eng::Director::get().runningScene()->className(), GetParam().cls);
}
INSTANTIATE_TEST_SUITE_P(River, RiverDecoration, ::testing::ValuesIn(kDecorated), entryName);

// Stories 8 and 9 start their chain's second scene on that level's chain
// state: the first bar shows full, this scene's bar fills and the chain goes on.
struct SecondScene {
  // The story number, which is matched against the button's tag.
  int story;
  const char* cls;
  // What _CurrentStoryLevel must hold once the scene runs; in both rows it is the story number
  // plus 10.
  int level;
  // The tool to tap, which must be the right one for the chain to go on. It is 1 in both rows, as
  // in the tool paths of River_8_1 and River_9_1.
  int right;
  // The class of the scene that must follow, without the transition that the test adds to it.
  const char* next;
};
// The same help for failure messages as for StoryEntry; the overload is needed because this is a
// separate type.
void PrintTo(const SecondScene& e, std::ostream* os) { *os << e.cls; }

const SecondScene kSecond[] = {{8, "River_8_1", 18, 1, "River_8_2"},
                               {9, "River_9_1", 19, 1, "River_9_2"}};

// Has its own fixture because a test's parameter type is fixed by its base, and these rows carry
// more than a StoryEntry.
struct RiverStorySecond : rivertest::RiverSpecial, ::testing::WithParamInterface<SecondScene> {};
// Plays one scene through: fills the chain state with leftovers, starts the story from its button,
// checks the state and the bars, then taps the right tool and waits for the next scene.
TEST_P(RiverStorySecond, RunsOnItsLevelsChainStateFromTheStoryList) {
  const SecondScene& c = GetParam();
  vtr::bootGame(drv);
  eng::Store::get().setInt("StoryModeLevelDone", 14);
  drv.advance(0.1);
  eng::Director::get().replaceScene(vtr::findScreen("StoryLevelScreen")(), eng::Transition::CrossFade, 0.5);
  drv.advance(1.2);
  // What an earlier level left behind.
  vtr::_CurrentStoryLevel = 3;
  // These leftovers are set after the list is up and before the tap, so the start of the story has
  // to cope with them. The level is left at 3, for example, and must read 18 for story 8.
  vtr::isTotalSubLevel = 2;
  vtr::_whichSubPalace = 3;
  auto buttons = drv.findAll([&](eng::Node* n) {
    return dynamic_cast<eng::Button*>(n) && n->tag() == c.story &&
           n->pictureName() == "StoryLevelBtn_Back.png";
  });
  // Fatal, because buttons[0] is used just below.
  ASSERT_EQ(buttons.size(), 1u);
  // Emptied just before the tap, so that the boot and the story list's own entry are no longer in
  // the record.
  drv.record().clear();
  drv.tap(drv.screenCentre(buttons[0]));
  // The tap needs a frame to take effect. The director's time after that frame becomes the scene's
  // zero, from which the scene times below are counted; without it they would run from an older
  // start.
  drv.advanceFrames(1);
  sceneStart = eng::Director::get().time();
  until(1);
  // Fatal, as the next line reads the class name through this pointer.
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->className(), c.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, c.level);
  // Read at 1 s, before a tool is tapped, so this scene's own bar, the second, is still at 0.
  EXPECT_EQ(bars(), (std::vector<float>{100, 0, 0, 0}));
  // Half a second after the tools come, so that they are there to be tapped.
  until(scenetest::toolTimeOf(c.cls) + 0.5);
  const double tap = tapTool(c.right);
  // Long enough for both rows: after the tap the right path of River_8_1 ends at 15.4 s and that
  // of River_9_1 at 10 s, and the crossfade takes another 0.5 s.
  until(tap + 16.5);
  auto changes = screens();
  // Guards back(), which must not be called on an empty list.
  ASSERT_FALSE(changes.empty());
  // A change is written as the class, the transition and its length to three decimals, so story 8
  // must end on "River_8_2 crossfade 0.500". Only the latest change is compared.
  EXPECT_EQ(changes.back().first, std::string(c.next) + " crossfade 0.500");
  EXPECT_EQ(vtr::_whichSubPalace, 3);
}
// Needs a naming function of its own, since entryName takes the info of a StoryEntry.
INSTANTIATE_TEST_SUITE_P(River, RiverStorySecond, ::testing::ValuesIn(kSecond),
                         [](const ::testing::TestParamInfo<SecondScene>& i) {
                           // Built into a string because cls is a plain character pointer, while
                           // GoogleTest wants a std::string for the name.
                           return std::string(i.param.cls);
                         });

}  // namespace
