/*
 * Pins down the level table, which splits 127 scene classes into chains over fifty levels and five
 * worlds, and the registry that ties a scene class name to its factory. The expected values are
 * spelled out here, so a change to the table has to be matched by hand. Lookups are checked in
 * both directions, from level and position to class name and back. Levels and positions count from
 * 1, and whatever falls outside the table is expected to give 0 or an empty string. The registry
 * tests build on the table, since only names found in it may be registered.
 */
#include "app/level_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The size of `scenes` doubles as the expected chain length, so a case needs no separate count.
struct ChainCase {
  int level;
  const char* world;
  std::vector<std::string> scenes;
};

TEST(LevelTable, ChainsOfSampleLevels) {
  const ChainCase cases[] = {
      {1, "market", {"MarketView_1_Bull"}},
      {7, "market", {"MarketView_11_Rain", "MarketView_12_Homeless", "MarketView_13_Tornedo"}},
      {10,
       "market",
       {"MarketView_21_Cat", "MarketView_22_Sleeping_Dog", "MarketView_23_FireCraker",
        "MarketView_24_Witch"}},
      {11, "river", {"River_1_1"}},
      {17, "river", {"River_6_1", "River_6_3", "River_6_4"}},
      {18, "river", {"River_7_3", "River_8_1", "River_8_2", "River_8_3"}},
      {23, "palace", {"S1_Palace_3", "S1_Palace_3_2"}},
      {30, "palace", {"Palace_10_1", "Palace_10_2", "Palace_10_3", "Palace_10_4"}},
      {37, "tunnel", {"WoodDoor_11_View", "Lawa_12_View", "Bigstone_13_View"}},
      {40, "tunnel", {"Fire_21_View", "Earthquake_22_View", "Worm_Monster_23_View", "TreeRoot_24_View"}},
      {44, "road", {"Road_View_4_1", "Road_4_3", "Road_5_1"}},
      {46, "road", {"Road_6_2", "Road_6_3", "Road_View_7_1"}},
      {50, "road", {"Road_10_1", "Road_10_2", "Road_10_3", "Road_10_4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(vtr::levelWorld(c.level), c.world);
    // Must be an ASSERT: the loop below indexes `scenes` by the table's own length, and a chain
    // longer than expected would read past the vector's end. A mismatch ends the whole test, so
    // later cases do not run.
    ASSERT_EQ(vtr::chainLength(c.level), static_cast<int>(c.scenes.size()));
    for (int pos = 1; pos <= vtr::chainLength(c.level); ++pos)
      EXPECT_EQ(vtr::sceneAt(c.level, pos), c.scenes[pos - 1]);
  }
}

TEST(LevelTable, FiftyLevelsOf127DistinctScenes) {
  // One row per world, ten levels each, with level n at index n - 1. Moving a scene from one level
  // to another changes two entries here even though the total stays the same.
  const int lengths[50] = {1, 1, 2, 2, 2, 2, 3, 3, 4, 4,   // market
                           1, 1, 2, 2, 3, 3, 3, 4, 4, 4,   // river
                           1, 1, 2, 2, 2, 2, 3, 3, 3, 4,   // palace
                           1, 1, 2, 2, 2, 2, 3, 3, 4, 4,   // tunnel
                           1, 2, 3, 3, 3, 3, 3, 3, 4, 4};  // road
  for (int level = 1; level <= 50; ++level)
    EXPECT_EQ(vtr::chainLength(level), lengths[level - 1]) << "level " << level;
  // The nearest levels outside the range on each side, 0 and 51, have an empty chain.
  EXPECT_EQ(vtr::chainLength(0), 0);
  EXPECT_EQ(vtr::chainLength(51), 0);

  const auto all = vtr::allSceneClasses();
  EXPECT_EQ(all.size(), 127u);
  // The set drops duplicates, so an equal size proves that no class is listed twice. `scenePlace`
  // can give a single answer only because of this.
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 127u);
  // First and last entries show that the list runs in chain order, from level 1 to level 50.
  EXPECT_EQ(all.front(), "MarketView_1_Bull");
  EXPECT_EQ(all.back(), "Road_10_4");
}

TEST(LevelTable, ScenesPerWorld) {
  // The second number is the world's scene count, the sum of its levels' chain lengths: market is
  // 1+1+2+2+2+2+3+3+4+4 = 24. The five add up to 127.
  const std::pair<const char*, int> worlds[] = {
      {"market", 24}, {"river", 27}, {"palace", 23}, {"tunnel", 24}, {"road", 29}};
  for (const auto& w : worlds) {
    int scenes = 0, levels = 0;
    for (int level = 1; level <= 50; ++level) {
      if (vtr::levelWorld(level) != w.first) continue;
      ++levels;
      scenes += vtr::chainLength(level);
    }
    EXPECT_EQ(levels, 10) << w.first;
    EXPECT_EQ(scenes, w.second) << w.first;
  }
  EXPECT_EQ(vtr::levelWorld(0), "");
  EXPECT_EQ(vtr::levelWorld(51), "");
}

TEST(LevelTable, OnlyLevel20EndsOnLevelSelect) {
  // Level 20 is the exception, so both its neighbours are checked with it. Level 50 still ends on
  // the level-complete screen although no level follows it.
  const std::pair<int, const char*> cases[] = {{1, "Level_Complete_View"},
                                               {19, "Level_Complete_View"},
                                               {20, "Level_Screen"},
                                               {21, "Level_Complete_View"},
                                               {50, "Level_Complete_View"},
                                               {0, ""},
                                               {51, ""},
                                               {60, ""}};
  for (const auto& c : cases) EXPECT_EQ(vtr::chainEndScreen(c.first), c.second) << c.first;
}

TEST(LevelTable, FirstSceneOfLevel) {
  // The numbers in a class name do not give its level: `Road_5_1` closes level 44, so level 45
  // opens with `Road_5_2`, and level 47 likewise opens with `Road_View_7_2`.
  const std::pair<int, const char*> cases[] = {{1, "MarketView_1_Bull"},
                                               {9, "MarketView_17_Rabbit"},
                                               {20, "River_10_1"},
                                               {21, "S1_Palace_1"},
                                               {31, "Snake_1_View"},
                                               {41, "Road_View_1"},
                                               {42, "Road_View_2_1"},
                                               {43, "Road_View_3_1"},
                                               {44, "Road_View_4_1"},
                                               {45, "Road_5_2"},
                                               {46, "Road_6_2"},
                                               {47, "Road_View_7_2"},
                                               {48, "Road_View_8_2"},
                                               {49, "Road_9_1"},
                                               {50, "Road_10_1"},
                                               {0, ""},
                                               {-1, ""},
                                               {51, ""},
                                               {60, ""}};
  for (const auto& c : cases) EXPECT_EQ(vtr::firstSceneOfLevel(c.first), c.second) << c.first;
}

TEST(LevelTable, NextLevelFirstScene) {
  // The argument is the level being left. 0 therefore leads to level 1, while 50 has no successor
  // and gives an empty string. Level 20 still has one, `S1_Palace_1`, even though its chain ends
  // on the level list.
  const std::pair<int, const char*> cases[] = {{0, "MarketView_1_Bull"},
                                               {1, "MarketView_2_Han"},
                                               {19, "River_10_1"},
                                               {20, "S1_Palace_1"},
                                               {49, "Road_10_1"},
                                               {50, ""},
                                               {-1, ""},
                                               {51, ""},
                                               {60, ""}};
  for (const auto& c : cases) EXPECT_EQ(vtr::nextLevelFirstScene(c.first), c.second) << c.first;
}

TEST(LevelTable, RestartByLevelAndPosition) {
  struct Case {
    int level, position;
    const char* scene;
  };
  // A position is bounded by its own level's length: {1, 2} is empty because level 1 has one
  // scene, and {50, 5} because level 50 has four. Position 0 and negative positions are empty too.
  const Case cases[] = {{1, 1, "MarketView_1_Bull"},
                        {1, 2, ""},
                        {1, 0, ""},
                        {9, 4, "MarketView_20_Fire"},
                        {18, 1, "River_7_3"},
                        {19, 1, "River_8_4"},
                        {20, 4, "River_10_4"},
                        {30, 3, "Palace_10_3"},
                        {44, 3, "Road_5_1"},
                        {50, 4, "Road_10_4"},
                        {50, 5, ""},
                        {0, 1, ""},
                        {51, 1, ""},
                        {10, -1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(vtr::restartScene(c.level, c.position), c.scene) << c.level << ", " << c.position;
}

TEST(LevelTable, PlaceOfSceneClass) {
  struct Case {
    const char* scene;
    int level, position;
  };
  // The reverse lookup gives {0, 0} for a name outside the table, including real screens that are
  // not scenes. Matching is case-sensitive, so `river_1_1` is unknown although `River_1_1` is
  // level 11.
  const Case cases[] = {{"MarketView_1_Bull", 1, 1},
                        {"MarketView_13_Tornedo", 7, 3},
                        {"River_7_3", 18, 1},
                        {"River_8_4", 19, 1},
                        {"Road_5_1", 44, 3},
                        {"Road_10_4", 50, 4},
                        {"Level_Screen", 0, 0},
                        {"Level_Complete_View", 0, 0},
                        {"", 0, 0},
                        {"river_1_1", 0, 0}};
  for (const auto& c : cases) {
    const vtr::ScenePlace p = vtr::scenePlace(c.scene);
    EXPECT_EQ(p.level, c.level) << c.scene;
    EXPECT_EQ(p.position, c.position) << c.scene;
  }
}

// Distinct bodies so the two factories never fold into one address.
int fakeCalls = 0;
eng::Scene* fakeSceneA() {
  fakeCalls += 1;
  return nullptr;
}
eng::Scene* fakeSceneB() {
  fakeCalls += 2;
  return nullptr;
}

// Each call passes a usable factory, so the name alone causes the refusal. A null name must be
// refused as well, not read as a string.
TEST(SceneRegistry, RefusesNamesOutsideTheTable) {
  EXPECT_FALSE(vtr::registerScene("Level_Complete_View", &fakeSceneA));
  EXPECT_FALSE(vtr::registerScene("VTR_MainScreen", &fakeSceneA));
  EXPECT_FALSE(vtr::registerScene("marketview_1_bull", &fakeSceneA));
  EXPECT_FALSE(vtr::registerScene("", &fakeSceneA));
  EXPECT_FALSE(vtr::registerScene(nullptr, &fakeSceneA));
  // A refusal must also leave nothing behind that a later lookup could find.
  EXPECT_EQ(vtr::findScene("Level_Complete_View"), nullptr);
  EXPECT_EQ(vtr::findScene("VTR_MainScreen"), nullptr);
  EXPECT_EQ(vtr::findScene(""), nullptr);
}

// The real scene may already have registered this name when all sources are
// linked together, so the checks hold whichever factory came first.
TEST(SceneRegistry, FirstFactoryOfANameStays) {
  // The name is in the table, so the refusal on the next line can only come from the null factory.
  const std::string name = "Road_10_4";
  EXPECT_FALSE(vtr::registerScene(name.c_str(), nullptr));
  vtr::SceneRegistrar reg(name.c_str(), &fakeSceneA);
  const vtr::SceneFactory first = vtr::findScene(name);
  // Without a stored factory the next check would pass null to `registerScene` and fail for the
  // wrong reason.
  ASSERT_NE(first, nullptr);

  // Registering the same factory again counts as success; only a different one for a taken name is
  // refused, and the lookup afterwards shows the first was not replaced.
  EXPECT_TRUE(vtr::registerScene(name.c_str(), first));
  EXPECT_FALSE(vtr::registerScene(name.c_str(), &fakeSceneB));
  EXPECT_EQ(vtr::findScene(name), first);
}

}  // namespace
