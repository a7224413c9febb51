// The opening bubbles the river places itself: the other character's bubble
// that two scenes hang on the hero's skeleton, and the caged hero's bubble
// drawn over the cage and the front scenery.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_5_2 = RiverSpecial;
using River_8_1 = RiverSpecial;
using River_9_3 = RiverSpecial;

// The bubbles hung on the hero's skeleton.
std::vector<eng::Node*> bubblesOn(scenetest::SceneFixture& f) {
  // A missing hero gives an empty list, so the checks for exactly one bubble fail instead of
  // searching under a null node.
  eng::Node* hero = f.find("hero");
  if (!hero) return {};
  return f.drv.findAll([hero](eng::Node* n) { return n->pictureName() == "Common_Thinking_Popup.png"; },
                       hero);
}

TEST_F(River_5_2, TheShortCircuitBubbleHangsOnTheHeroAndGoesAwayWhenTheToolsCome) {
  start("River_5_2");
  // Just before 4 s the bubble may be absent or already hung at scale 0; the loop accepts both.
  until(3.9);
  std::vector<eng::Node*> before = bubblesOn(*this);
  for (eng::Node* b : before) EXPECT_FLOAT_EQ(b->scaleX(), 0) << "shown before 4 s";
  until(4.5);
  std::vector<eng::Node*> bubbles = bubblesOn(*this);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->parent(), find("hero"));
  EXPECT_EQ(bubbles[0]->position(), eng::Vec2(75, 890));
  EXPECT_FLOAT_EQ(bubbles[0]->scaleX(), 2.5f);
  // With the tools due at 6.3 s this looks at 6.35 s. The bubble must have left the hero's tree:
  // one merely shrunk to scale 0 would still be found.
  until(scenetest::toolTimeOf("River_5_2") + 0.05);
  EXPECT_TRUE(bubblesOn(*this).empty()) << "the bubble outlives 6.3 s";
}

TEST_F(River_8_1, TheCryBubbleHangsOnTheHeroAndMovesWithIt) {
  start("River_8_1");
  until(6.5);
  std::vector<eng::Node*> bubbles = bubblesOn(*this);
  ASSERT_EQ(bubbles.size(), 1u);
  // Counted in the parent's space, so the numbers hold wherever the hero has moved.
  EXPECT_EQ(bubbles[0]->position(), eng::Vec2(140, 920));
  EXPECT_FLOAT_EQ(bubbles[0]->scaleX(), 2.2f);
  until(scenetest::toolTimeOf("River_8_1") + 0.05);
  EXPECT_TRUE(bubblesOn(*this).empty()) << "the bubble outlives 8.3 s";
}

TEST_F(River_9_3, TheBubbleDrawsOverTheCageTheStonesAndTheFrontScenery) {
  start("River_9_3");
  until(6.5);
  std::vector<eng::Node*> drawn = scene()->drawList();
  // A node's index in the draw list: higher is drawn later, so on top. A picture not in the list
  // gets the list's size, which no bubble's index can exceed, and fails the comparison.
  auto at = [&](eng::Node* n) { return std::find(drawn.begin(), drawn.end(), n) - drawn.begin(); };
  std::vector<eng::Node*> bubbles = bubblesOn(*this);
  ASSERT_EQ(bubbles.size(), 1u);
  // Calling front() on an empty list is undefined, so a bubble without its text must end the test
  // here.
  ASSERT_FALSE(bubbles[0]->children().empty());
  eng::Node* label = bubbles[0]->children().front();
  for (const char* p :
       {"River_9_3_Cage_1.png", "River_9_3_Cage_3.png", "River_9_3_Stone_2.png", "River_9_3_BG_3.png"}) {
    eng::Node* n = picture(p);
    ASSERT_NE(n, nullptr) << p;
    EXPECT_GT(at(bubbles[0]), at(n)) << "the bubble is under " << p;
    EXPECT_GT(at(label), at(n)) << "the bubble's text is under " << p;
  }
}

}  // namespace
