// The bull, the hen, the pig and the drunk man: where each tool's path
// leaves the characters, the hen's picture-only bubbles, level 3 from the
// pig through the drunk man, and a resume from the game-over screen of each
// scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/skeleton.h"
#include "screens/GameOver.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;

struct Fixture : scenetest::SceneFixture {};

// ---------------------------------------------------------------- where the characters end up

struct Place {
  const char* skeleton;  // skeleton data, or "hero"
  int index;             // among the scene's skeletons of that data
  float x, y;
  float scaleX;  // 1 facing as drawn, -1 mirrored, 0 not checked
};

struct PlaceRow {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  double at;  // from the tap
  std::vector<Place> places;
};

// Typed from the four scenes' paths.
const PlaceRow kPlaces[] = {
    // Both paths start from where the bull stands, and both send it off the left edge.
    {"BullRightStillStanding", "MarketView_1_Bull", 7.7, 2, 1.0, {{"Bull", 0, 575, 352, 0}}},
    {"BullRightAtVerdict", "MarketView_1_Bull", 7.7, 2, 4.1, {{"Bull", 0, -200, 352, 0}}},
    // The hero is still on the screen when the fade starts.
    {"BullRightAtEnd", "MarketView_1_Bull", 7.7, 2, 9.233, {{"hero", 0, 751, 350, 0}}},
    {"BullWrongAtVerdict", "MarketView_1_Bull", 7.7, 1, 5.1, {{"Bull", 0, -200, 352, 0}}},
    // The hen turns and runs off after the grasshopper.
    {"HenRightAtVerdict",
     "MarketView_2_Han",
     10.3,
     1,
     5.5,
     {{"Hen", 0, 896.4f, 385, 1}, {"Grass_Hopper", 0, 827.6f, 352.45f, -1}}},
    // The hero is still on his way out when the fade starts.
    {"HenRightAtEnd", "MarketView_2_Han", 10.3, 1, 10.7, {{"hero", 0, 729, 350, 0}}},
    // Only the chick left of the bowl turns round; the hen stays put.
    {"HenWrongAtVerdict",
     "MarketView_2_Han",
     10.3,
     2,
     3.0,
     {{"HenBaby", 0, 330, 375, 1},
      {"HenBaby", 1, 460, 394, -1},
      {"HenBaby", 2, 439, 367, -1},
      {"Hen", 0, 596.4f, 385, -1}}},
    {"PigRightAtVerdict", "MarketView_3_Pig", 7.7, 1, 4.0, {{"Pig", 0, 1076, 393, -1}}},
    {"PigRightAtEnd", "MarketView_3_Pig", 7.7, 1, 9.5, {{"hero", 0, 885.8f, 350.8f, 0}}},
    {"PigWrongAtVerdict", "MarketView_3_Pig", 7.7, 2, 3.6, {{"Pig", 0, 218, 393, 1}}},
    {"DrunkRightAtVerdict",
     "MarketView_4_drunkman",
     6.8,
     2,
     7.5,
     {{"Drunk_Man", 0, 515, 384, 1}, {"hero", 0, 327, 350, 0}}},
    {"DrunkRightAtEnd", "MarketView_4_drunkman", 6.8, 2, 12.5, {{"hero", 0, 887.8f, 350, 0}}},
    {"DrunkWrongAtVerdict", "MarketView_4_drunkman", 6.8, 1, 5.99, {{"Drunk_Man", 0, 515, 384, 1}}},
};

void PrintTo(const PlaceRow& r, std::ostream* os) { *os << r.name; }

struct M2to4Place : Fixture, ::testing::WithParamInterface<PlaceRow> {};

TEST_P(M2to4Place, CharactersStandWhereThePathLeavesThem) {
  const PlaceRow& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  const double tap = tapTool(r.tag);
  // Held now: at the end time the scene is already fading out, no longer the running one.
  std::vector<eng::SkeletonNode*> nodes;
  for (const Place& p : r.places) {
    if (std::string(p.skeleton) == "hero") {
      nodes.push_back(heroSkeleton());
    } else {
      auto all = skeletons(p.skeleton);
      ASSERT_LT(p.index, static_cast<int>(all.size())) << p.skeleton;
      nodes.push_back(all[p.index]);
    }
    ASSERT_NE(nodes.back(), nullptr) << p.skeleton;
  }
  until(tap + r.at);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Place& p = r.places[i];
    EXPECT_NEAR(nodes[i]->position().x, p.x, 3) << p.skeleton << " " << p.index;
    EXPECT_NEAR(nodes[i]->position().y, p.y, 1) << p.skeleton << " " << p.index;
    if (p.scaleX != 0) {
      EXPECT_FLOAT_EQ(nodes[i]->scaleX(), p.scaleX) << p.skeleton << " " << p.index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Market, M2to4Place, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceRow>& i) {
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- the hen's bubbles

using M2to4Hen = Fixture;

TEST_F(M2to4Hen, ThinksInTwoPicturesWithoutText) {
  start("MarketView_2_Han");
  // (scene time, the emoji shown then or null)
  const std::vector<std::pair<double, const char*>> moments = {
      {4.2, nullptr}, {5.0, "Emoji_7.png"}, {6.8, nullptr}, {8.0, "Emoji_13.png"}, {10.4, nullptr}};
  for (auto& [t, emoji] : moments) {
    until(t);
    for (const char* e : {"Emoji_7.png", "Emoji_13.png"}) {
      eng::Node* n = drv.findByPicture(e);
      bool shown = n && n->isVisibleInTree() && n->parent()->scaleX() > 0;
      EXPECT_EQ(shown, emoji && std::string(emoji) == e) << e << " at " << t;
    }
    eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
    if (bubble) {
      EXPECT_TRUE(drv.findAll([](eng::Node* n) { return dynamic_cast<eng::Label*>(n); }, bubble).empty())
          << "a text in the bubble at " << t;
    }
  }
}

// ---------------------------------------------------------------- level 3

using M2to4Level3 = Fixture;

TEST_F(M2to4Level3, PigThenDrunkManFillBothBarsInOrder) {
  start("MarketView_3_Pig");
  EXPECT_EQ(bars(), (std::vector<float>{0, 0}));
  until(8.0);
  double tap = tapTool(1);
  until(tap + 9.5 + 0.05);
  followTo("MarketView_4_drunkman crossfade 1.000");

  // The 1.0 s fade keeps every touch off until it ends.
  until(0.95);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  until(1.05);
  EXPECT_TRUE(eng::Input::get().isEnabled());
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_EQ(vtr::_CurrentStoryLevel, 3);
  EXPECT_EQ(vtr::isTotalSubLevel, 2);

  // Its own opening counts from the start of that fade.
  until(6.75);
  EXPECT_FALSE(tool(2)->isEnabled());
  until(7.0);
  ASSERT_EQ(playsSince("Ch_Huh_Sfx.mp3", 0).size(), 1u);
  EXPECT_NEAR(playsSince("Ch_Huh_Sfx.mp3", 0)[0], 4.5, kFrameSlack);
  tap = tapTool(2);
  until(tap + 8.0);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100}));
  until(tap + 13.0);
  EXPECT_EQ(screens().back().first, "Level_Complete_View crossfade 0.500");
}

// ---------------------------------------------------------------- resume

struct ResumeRow {
  const char* cls;
  double buttons;
  int wrong;
  double gameOverAt;  // from the tap
  std::vector<float> bars;
  float heroX;  // at 1.6 s, on the walk-in
};

// A resume rebuilds the failed scene alone: a chain head writes the whole
// chain state again, a later scene only its place.
const ResumeRow kResumes[] = {
    {"MarketView_2_Han", 10.3, 2, 4.0, {0}, -39.6f},
    {"MarketView_3_Pig", 7.7, 2, 4.6, {0, 0}, -16.8f},
    {"MarketView_4_drunkman", 6.8, 1, 6.99, {100, 0}, -39.2f},
};

void PrintTo(const ResumeRow& r, std::ostream* os) { *os << r.cls; }

struct M2to4Resume : Fixture, ::testing::WithParamInterface<ResumeRow> {};

TEST_P(M2to4Resume, ACoinResumeRebuildsTheSceneWithTheChainItFound) {
  const ResumeRow& r = GetParam();
  const vtr::ScenePlace place = vtr::scenePlace(r.cls);
  failAndResumeForCoins(r.cls, r.buttons, r.wrong, r.gameOverAt);

  until(1.6);
  EXPECT_EQ(bars(), r.bars);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::isTotalSubLevel, static_cast<int>(r.bars.size()));
  // The walk-in starts over.
  ASSERT_EQ(playsSince("Ch_Walk.mp3", 0).size(), 1u);
  EXPECT_NEAR(playsSince("Ch_Walk.mp3", 0)[0], 1.5, kFrameSlack);
  EXPECT_NEAR(heroSkeleton()->position().x, r.heroX, 3);
}

INSTANTIATE_TEST_SUITE_P(Market, M2to4Resume, ::testing::ValuesIn(kResumes),
                         [](const ::testing::TestParamInfo<ResumeRow>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
