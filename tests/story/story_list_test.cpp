/*
 * These tests cover the story list: which buttons the stored progress opens, what a tap on each
 * kind of story starts, and how the home sprite and the back key behave. openList writes the
 * progress before it builds the screen, since the buttons take their state from it. Scene
 * factories are swapped for the length of a test to imitate a missing scene or to see the chain
 * globals at the moment a scene is set up.
 */
#include <map>

#include "app/level_table.h"
#include "shell/scene_change.h"
#include "standins.h"
#include "story_harness.h"

namespace {

using story::StoryTest;

class StoryListTest : public StoryTest {
 protected:
  // May be called repeatedly in one test: the store file is kept, but the progress is overwritten
  // each time.
  void openList(int storyDone) {
    boot();
    eng::Store::get().setInt("StoryModeLevelDone", storyDone);
    open(&vtr::StoryLevelScreen::createScene);
  }

  // The story button with tag k.
  eng::Button* button(int k) {
    // The tag alone could belong to some other node, so type and picture are checked too. Null
    // unless exactly one button fits.
    auto v = drv.findAll([k](eng::Node* n) {
      return dynamic_cast<eng::Button*>(n) && n->tag() == k && n->pictureName() == "StoryLevelBtn_Back.png";
    });
    return v.size() == 1 ? static_cast<eng::Button*>(v.front()) : nullptr;
  }
  // The lock picture over button k.
  eng::Node* lockOf(int k) {
    // The button is used unchecked, so it must exist; the test below asserts that first.
    for (eng::Node* c : button(k)->children())
      if (c->pictureName() == "StoryLevelBtn_Lock.png" || c->pictureName() == "StoryLevelComingSoon.png")
        return c;
    return nullptr;
  }
};

TEST_F(StoryListTest, ButtonsOpenWithTheStoryProgressUpToFourteen) {
  struct Case {
    int done;
    int openUpTo;
  };
  // Both ends are covered: progress 0 still opens button 1, and 20 opens no more than 14.
  const Case cases[] = {{0, 1}, {1, 1}, {7, 7}, {14, 14}, {20, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE("StoryModeLevelDone " + std::to_string(c.done));
    openList(c.done);
    for (int k = 1; k <= 20; ++k) {
      SCOPED_TRACE("button " + std::to_string(k));
      ASSERT_NE(button(k), nullptr);
      EXPECT_EQ(button(k)->isEnabled(), k <= c.openUpTo);
      EXPECT_EQ(lockOf(k)->isVisible(), k > c.openUpTo);
      EXPECT_EQ(lockOf(k)->pictureName(), k >= 15 ? "StoryLevelComingSoon.png" : "StoryLevelBtn_Lock.png");
      EXPECT_EQ(button(k)->children().front()->displayText(), std::to_string(k));
    }
  }
}

TEST_F(StoryListTest, ALockedButtonTakesNoTap) {
  // With progress 12, button 13 is the first locked one and 12 the last open one.
  openList(12);
  tapNode(button(13));
  drv.advance(0.5);
  EXPECT_TRUE(played().empty());
  tapNode(button(12));
  drv.advance(0.5);
  EXPECT_EQ(played(), std::vector<std::string>{"button_press.mp3"});
}

TEST_F(StoryListTest, StoriesElevenToFourteenPlayTheTapAndStartNothing) {
  openList(20);
  for (int k = 11; k <= 14; ++k) {
    tapNode(button(k));
    drv.advance(0.6);
  }
  EXPECT_EQ(playCount("button_press.mp3"), 4);
  EXPECT_EQ(logLinesWith("Button clicked ENDED"), 4);
  EXPECT_TRUE(scenes().empty());
  EXPECT_EQ(runningClass(), "StoryLevelScreen");
  // Still usable: the home sprite answers.
  tapNode(picture("btn_Home.png"));
  // Covers the half second before the change and the 1 s fade after it.
  drv.advance(1.6);
  EXPECT_EQ(runningClass(), "DecorationScreen");
}

TEST_F(StoryListTest, AStoryWhoseSceneIsNotBuiltStartsNothingAndStaysUsable) {
  // Both factories stay null until the end of the test, when the destructors put the real ones
  // back.
  story::NotBuilt river21("River_2_1"), river31("River_3_1");
  openList(5);
  tapNode(button(2));
  drv.advance(1.0);
  EXPECT_EQ(playCount("button_press.mp3"), 1);
  EXPECT_EQ(logLinesWith("scene not built: River_2_1"), 1);
  EXPECT_TRUE(scenes().empty());
  // A second story answering shows that the failed start did not leave the input switched off.
  tapNode(button(3));
  drv.advance(0.5);
  EXPECT_EQ(playCount("button_press.mp3"), 2);
  EXPECT_EQ(logLinesWith("scene not built: River_3_1"), 1);
}

TEST_F(StoryListTest, StoriesEightAndNineStartTheirSceneOnThatLevelsChainState) {
  struct Case {
    int story;
    const char* scene;
    int level;
  };
  const Case cases[] = {{8, "River_8_1", 18}, {9, "River_9_1", 19}};
  story::StandIn stand81("River_8_1", &story::river81), stand91("River_9_1", &story::river91);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    openList(14);
    // What the last level played left behind.
    vtr::_CurrentStoryLevel = 3;
    vtr::isTotalSubLevel = 2;
    vtr::_whichStoryPart = 2;
    vtr::_whichSubPalace = 3;
    // Without this reset, the second case could pass on what the first one saw.
    story::seenAtSetUp = {};
    tapNode(button(c.story));
    drv.advance(0.1);
    // Input is off during the fade, so a second tap cannot start another story.
    EXPECT_FALSE(eng::Input::get().isEnabled());
    drv.advance(0.6);
    EXPECT_EQ(runningClass(), c.scene);
    EXPECT_EQ(scenes(), std::vector<std::string>{std::string(c.scene) + " crossfade 0.500"});
    EXPECT_EQ(vtr::_CurrentStoryLevel, c.level);
    EXPECT_EQ(vtr::isTotalSubLevel, 4);
    EXPECT_EQ(vtr::_whichStoryPart, 2);
    EXPECT_EQ(vtr::_whichSubPalace, 2);  // the bar of the chain's first scene shows full
    // Written before the scene was built.
    ASSERT_TRUE(story::seenAtSetUp.built);
    // The globals read after the fade cannot tell when they were written. The copy taken at set-up
    // can: level 18 for story 8 was in place before the scene was built.
    EXPECT_EQ(story::seenAtSetUp.level, c.level);
    EXPECT_EQ(story::seenAtSetUp.total, 4);
    EXPECT_EQ(story::seenAtSetUp.subPalace, 2);
  }
}

TEST_F(StoryListTest, TheHomeSpriteFadesToTheDecorationScreenHalfASecondAfterTheTap) {
  openList(1);
  eng::Node* home = picture("btn_Home.png");
  tapNode(home);
  drv.advance(0.1);
  EXPECT_EQ(played(), std::vector<std::string>{"button_press.mp3"});
  EXPECT_LT(home->scale(), 1.0f);  // the press pulse
  EXPECT_FALSE(eng::Input::get().isEnabled());
  // Brings the clock to about 0.45 s, just short of the change; the next step passes 0.5 s and
  // finds it recorded.
  drv.advance(0.35);
  EXPECT_TRUE(scenes().empty());
  drv.advance(0.1);
  EXPECT_EQ(scenes(), std::vector<std::string>{"DecorationScreen crossfade 1.000"});
}

TEST_F(StoryListTest, TheBackKeyChangesNothing) {
  openList(3);
  // The key is pressed at about 0, 1.7 and 4.9 s, so a handler that only wakes up after a while
  // would be caught too.
  for (double wait : {0.0, 1.5, 3.0}) {
    drv.advance(wait);
    drv.backKey();
    drv.advance(0.2);
  }
  EXPECT_TRUE(scenes().empty());
  EXPECT_TRUE(eng::Record::get().details(eng::RecKind::Java).empty());
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(runningClass(), "StoryLevelScreen");
}

}  // namespace
