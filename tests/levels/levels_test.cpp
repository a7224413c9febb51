// Every built level played whole from the level select, as the player plays
// it: the HUD's bars fill scene by scene, the level-complete screen pays 50
// coins (level 20 ends on the level select and pays none), and a resume after
// a failure in the last scene keeps the earlier scenes' bars full. Every
// level is built: one whose scene cannot start fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/level_table.h"
#include "engine/director.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "shell/GUI_Panal.h"
#include "shell/level_scene.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"

namespace {

struct Level {
  int level;
  int scenes;
  int coins = 50;      // what finishing it pays
  int visits = 0;      // level scenes shown on the right path; 0: one per scene
  int cannotFail = 0;  // a scene of the chain that has no wrong tool
};

// Chain lengths typed from the level chains of the five worlds.
const Level kLevels[] = {
    {1, 1},
    {2, 1},
    {3, 2},
    {4, 2},
    {5, 2},
    {6, 2},
    {7, 3},
    {8, 3},
    {9, 4},
    {10, 4},
    {11, 1},
    {12, 1},
    {13, 2},
    {14, 2},
    {15, 3},
    {16, 3},
    {17, 3},
    {18, 4},
    {19, 4},
    {20, 4, 0},
    {21, 1},
    {22, 1},
    {23, 2},
    {24, 2},
    {25, 2},
    {26, 2},
    {27, 3, 50, 4},  // the first scene comes twice
    {28, 3},
    {29, 3},
    {30, 4},
    {31, 1},
    {32, 1},
    {33, 2},
    {34, 2},
    {35, 2},
    {36, 2},
    {37, 3},
    {38, 3},
    {39, 4},
    {40, 4},
    {41, 1},
    {42, 2},
    {43, 3},
    {44, 3},
    {45, 3},
    {46, 3},
    {47, 3},
    {48, 3},
    {49, 4},
    {50, 4, 50, 0, 2},
};

void PrintTo(const Level& l, std::ostream* os) { *os << "level " << l.level; }

struct Levels : ::testing::TestWithParam<Level> {
  eng::Driver drv;
  vtr::Autoplay play{drv};
  // The bars each level scene shows once its fade has ended, by scene class,
  // the latest visit kept.
  std::map<std::string, std::vector<float>> barsAtStart;
  std::vector<std::string> visits;  // level scenes shown, one per build
  uint64_t lastScene = 0;

  std::function<void()> watch;

  void SetUp() override {
    vtr::bootGame(drv);
    ASSERT_TRUE(vtr::isLevelBuilt(GetParam().level)) << "a scene of the level is not registered";
    play.afterFrame = watch = [this] {
      vtr::LevelScene* s = vtr::runningLevelScene();
      if (!s || eng::Director::get().isTransitioning()) return;
      eng::Scene* running = eng::Director::get().runningScene();
      if (running->id() == lastScene) return;
      lastScene = running->id();
      const std::string cls = running->className();
      visits.push_back(cls);
      std::vector<float> bars;
      for (eng::Node* c : s->children())
        if (dynamic_cast<vtr::GUI_Panal*>(c))
          for (eng::Node* n :
               drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, c))
            bars.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
      barsAtStart[cls] = bars;
    };
  }
  void TearDown() override { eng::resetLayer(); }

  // Scene k (1-based) of a chain of n starts with the bars before it full.
  static std::vector<float> expectedBars(int k, int n) {
    std::vector<float> v(n, 0.0f);
    for (int i = 0; i < k - 1; ++i) v[i] = 100.0f;
    return v;
  }
};

TEST_P(Levels, PlaysThroughWithItsBarsFillingInOrder) {
  const Level& l = GetParam();
  vtr::LevelOutcome out = play.playLevel(l.level);
  ASSERT_TRUE(out.asked) << out.line;
  const int coins = 500 + l.coins;
  EXPECT_EQ(out.line, "level " + std::to_string(l.level) + " complete: coins " + std::to_string(coins) +
                          ", open level 60");
  EXPECT_EQ(eng::Store::get().getInt("Coin"), coins);
  ASSERT_EQ(static_cast<int>(visits.size()), l.visits ? l.visits : l.scenes);
  for (int k = 1; k <= l.scenes; ++k)
    EXPECT_EQ(barsAtStart[vtr::sceneAt(l.level, k)], expectedBars(k, l.scenes)) << "scene " << k;
}

// A failure in any scene, then a resume for coins or after a video: only
// that scene is built again, with the bars of the scenes before it full.
TEST_P(Levels, AResumeInAnySceneRebuildsItWithTheEarlierBarsFull) {
  const Level& l = GetParam();
  for (vtr::Resume resume : {vtr::Resume::Coins, vtr::Resume::Video}) {
    for (int k = 1; k <= l.scenes; ++k) {
      if (k == l.cannotFail) continue;
      SCOPED_TRACE((resume == vtr::Resume::Coins ? "coins, scene " : "video, scene ") + std::to_string(k));
      eng::resetLayer();
      visits.clear();
      barsAtStart.clear();
      lastScene = 0;
      vtr::bootGame(drv);
      vtr::Autoplay player{drv};
      player.afterFrame = watch;
      player.fail = k;
      player.resume = resume;
      vtr::LevelOutcome out = player.playLevel(l.level);
      ASSERT_TRUE(out.asked) << out.line;
      // 500, less 200 for a coin resume, and what the level pays.
      EXPECT_EQ(eng::Store::get().getInt("Coin"), (resume == vtr::Resume::Coins ? 300 : 500) + l.coins);
      const std::string failed = vtr::sceneAt(l.level, k);
      auto again = std::adjacent_find(
          visits.begin(), visits.end(),
          [&](const std::string& a, const std::string& b) { return a == failed && b == failed; });
      EXPECT_NE(again, visits.end()) << "scene " << k << " not played again at once";
      EXPECT_EQ(barsAtStart[failed], expectedBars(k, l.scenes));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Levels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& i) {
                           return "Level" + std::to_string(i.param.level);
                         });

}  // namespace

namespace {

// One session through all fifty levels in order, as `vantrelle-play --all`
// plays them: each level select is entered from the screen the last level
// ended on, scrolling back to the page it was left at.
TEST(LevelsInARow, EveryLevelPlaysAfterTheOneBefore) {
  eng::Driver drv;
  vtr::Autoplay play{drv};
  vtr::bootGame(drv);
  int completed = 0;
  for (int level = 1; level <= vtr::kLevelCount; ++level) {
    vtr::LevelOutcome out = play.playLevel(level);
    EXPECT_TRUE(out.asked) << out.line;
    const bool done = out.line.rfind("level " + std::to_string(level) + " complete", 0) == 0;
    EXPECT_TRUE(done) << out.line;
    completed += done;
  }
  EXPECT_EQ(completed, 50);
  eng::resetLayer();
}

}  // namespace
