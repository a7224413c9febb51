// Where the heroine's thought bubble is drawn: mirrored with her on the rope
// and still read the right way; above the door front that covers her; above
// the darkness that covers her, with the tools and the panel; under the
// pictures drawn over her where it stays her own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using S1_Palace_1 = palacetest::PalaceSpecial;
using Palace_5_2 = palacetest::PalaceSpecial;

TEST_F(S1_Palace_1, TheHangingHeroineIsMirroredUntilTheRopeIsCutAndHerBubbleReadsTheRightWay) {
  start("S1_Palace_1");
  until(1.0);
  eng::SkeletonNode* s = heroSkeleton();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->scaleX(), -0.55f);
  EXPECT_FALSE(skeletonLines("set 0 Rope loop").empty());
  auto* bubble = dynamic_cast<eng::Sprite*>(s->getChildByTag(100));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->position(), eng::Vec2(-280, 600));
  // Mirrored twice, the picture shows as drawn; the text reads left to right on screen.
  EXPECT_TRUE(bubble->isFlippedX());
  eng::Node* text = bubble->getChildByTag(100);
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->nodeToWorldTransform().a, 0);
  // The tools come while the bubble is still open.
  until(scenetest::toolTimeOf("S1_Palace_1") + 0.1);
  EXPECT_NE(s->getChildByTag(100), nullptr);
  EXPECT_TRUE(tool(2)->isEnabled());
  const double tap = tapTool(2);
  until(tap + 3.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->scaleX(), -0.55f);
  EXPECT_TRUE(shows("S1_P1_Rope_Prince_Hanging.png"));
  until(tap + 3.25);
  EXPECT_FLOAT_EQ(heroSkeleton()->scaleX(), 0.55f);
  EXPECT_FALSE(shows("S1_P1_Rope_Prince_Hanging.png"));
  EXPECT_FALSE(skeletonLines("set 0 Rope_Cut once").empty());
  // She is still walking off when the scene changes.
  until(tap + 11.15);
  const float x = heroSkeleton()->position().x;
  EXPECT_GT(x, 436);
  EXPECT_LT(x, 1436);
}

TEST_F(Palace_5_2, TheLockedDoorsBubbleAndItsTextAreDrawnOverTheDoorFront) {
  start("Palace_5_2");
  until(3.5);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  EXPECT_FLOAT_EQ(bubble->globalZOrder(), 1);
  ASSERT_NE(bubble->getChildByTag(100), nullptr);
  EXPECT_FLOAT_EQ(bubble->getChildByTag(100)->globalZOrder(), 1);
  const int front = drawIndex("Palace_5_2_DoorFront.png");
  const int bubbleAt = drawIndex("Common_Thinking_Popup.png");
  ASSERT_GE(front, 0);
  ASSERT_GE(bubbleAt, 0);
  EXPECT_GT(bubbleAt, front);
  // The door front still covers the heroine.
  const int heroAt = drawIndex(heroSkeleton());
  ASSERT_GE(heroAt, 0);
  EXPECT_LT(heroAt, front);
  // The bubble has closed when the tools come.
  until(scenetest::toolTimeOf("Palace_5_2") + 0.05);
  EXPECT_EQ(heroSkeleton()->getChildByTag(100), nullptr);
}

struct Dark {
  const char* cls;
  const char* cover;  // drawn over the heroine
};

void PrintTo(const Dark& d, std::ostream* os) { *os << d.cls; }

const Dark kDark[] = {
    {"Palace_6_2", "CM_Black_Screen.png"},
    {"Palace_9_1", "Palace_9_1_Black.png"},
    {"Palace_9_2", "Palace_9_2_Sparck_Up.png"},
};

struct Darkness : palacetest::PalaceSpecial, ::testing::WithParamInterface<Dark> {};

TEST_P(Darkness, CoversTheHeroineButNotHerBubbleTheToolsOrThePanel) {
  const Dark& d = GetParam();
  start(d.cls);
  const double buttons = scenetest::toolTimeOf(d.cls);
  until(buttons - 1.0);
  eng::Node* cover = drv.findByPicture(d.cover);
  eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(bubble, nullptr);
  ASSERT_GT(bubble->scaleX(), 0);
  eng::Node* text = bubble->getChildByTag(100);
  ASSERT_NE(text, nullptr);
  EXPECT_LT(drawIndex(heroSkeleton()), drawIndex(cover));
  EXPECT_GT(drawIndex(bubble), drawIndex(cover));
  EXPECT_GT(drawIndex(text), drawIndex(cover));
  until(buttons + 0.3);
  EXPECT_GT(drawIndex(tool(1)), drawIndex(cover));
  EXPECT_GT(drawIndex(tool(2)), drawIndex(cover));
  std::vector<eng::Node*> panels;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) panels.push_back(c);
  ASSERT_EQ(panels.size(), 1u);
  ASSERT_FALSE(panels[0]->children().empty());
  EXPECT_GT(drawIndex(panels[0]->children().back()), drawIndex(cover));
}

INSTANTIATE_TEST_SUITE_P(Palace, Darkness, ::testing::ValuesIn(kDark),
                         [](const ::testing::TestParamInfo<Dark>& i) { return std::string(i.param.cls); });

// Scenes whose bubble stays a child drawn with the heroine: the pictures drawn
// over her are drawn over her bubble too.
struct Under {
  const char* cls;
  std::vector<const char*> covers;
};

void PrintTo(const Under& u, std::ostream* os) { *os << u.cls; }

const Under kUnder[] = {
    {"Palace_10_3", {"Palace_10_3_BGUP.png", "Palace_10_3_BGUpFull.png"}},
};

struct BubbleUnder : palacetest::PalaceSpecial, ::testing::WithParamInterface<Under> {};

TEST_P(BubbleUnder, ThePicturesOverTheHeroineAreOverHerBubble) {
  const Under& u = GetParam();
  start(u.cls);
  until(3.0);
  eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
  ASSERT_NE(bubble, nullptr);
  ASSERT_GT(bubble->scaleX(), 0);
  for (const char* cover : u.covers) {
    expectOver({3.0, cover, "hero"});
    expectOver({3.0, cover, "Common_Thinking_Popup.png"});
  }
}

INSTANTIATE_TEST_SUITE_P(Palace, BubbleUnder, ::testing::ValuesIn(kUnder),
                         [](const ::testing::TestParamInfo<Under>& i) { return std::string(i.param.cls); });

}  // namespace
