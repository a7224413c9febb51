// Levels 46 to 50 played whole from the level select, as the player plays
// them: the HUD's bars fill scene by scene, the level-complete screen pays
// 50 coins, and a resume after a failure in the last scene keeps the earlier
// scenes' bars full.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "app/level_table.h"
#include "engine/director.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "shell/GUI_Panal.h"
#include "shell/level_scene.h"

namespace {

struct Level {
  int level;
  // The length of the level's chain, which is also the number of bars its panel shows.
  int scenes;
};

// Chain lengths typed from the level table.
const Level kLevels[] = {{46, 3}, {47, 3}, {48, 3}, {49, 4}, {50, 4}};

void PrintTo(const Level& l, std::ostream* os) { *os << "level " << l.level; }

struct RoadLevels46to50 : ::testing::TestWithParam<Level> {
  // Has to stay above play, which is built from it: members are initialised in the order they are
  // declared.
  eng::Driver drv;
  vtr::Autoplay play{drv};
  // Keyed by class name, so a scene entered twice keeps only the bars of its latest visit.
  std::map<std::string, std::vector<float>> barsAtStart;
  std::vector<std::string> visits;
  uint64_t lastScene = 0;

  void SetUp() override {
    vtr::bootGame(drv);
    // Runs after each frame but records a scene once, on the first frame it stands alone with no
    // transition going on. Other screens return early and leave no visit.
    play.afterFrame = [this] {
      vtr::LevelScene* s = vtr::runningLevelScene();
      if (!s || eng::Director::get().isTransitioning()) return;
      eng::Scene* running = eng::Director::get().runningScene();
      // Compares ids and not class names, because a resumed scene has the same class and must
      // still count as a new visit.
      if (running->id() == lastScene) return;
      lastScene = running->id();
      visits.push_back(running->className());
      std::vector<float> bars;
      // Takes only the progress timers inside the panel, so one elsewhere in the scene cannot slip
      // into the list.
      for (eng::Node* c : s->children())
        if (dynamic_cast<vtr::GUI_Panal*>(c))
          for (eng::Node* n :
               drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, c))
            bars.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
      barsAtStart[running->className()] = bars;
    };
  }
  void TearDown() override { eng::resetLayer(); }

  // Bars on entering scene k of n: k = 3 and n = 4 give 100, 100, 0, 0.
  static std::vector<float> expectedBars(int k, int n) {
    std::vector<float> v(n, 0.0f);
    for (int i = 0; i < k - 1; ++i) v[i] = 100.0f;
    return v;
  }
};

TEST_P(RoadLevels46to50, PlaysThroughWithItsBarsFillingInOrder) {
  const Level& l = GetParam();
  vtr::LevelOutcome out = play.playLevel(l.level);
  ASSERT_TRUE(out.asked) << out.line;
  EXPECT_EQ(out.line, "level " + std::to_string(l.level) + " complete: coins 550, open level 60");
  // An exact count, so a scene that was skipped or played twice fails here.
  ASSERT_EQ(static_cast<int>(visits.size()), l.scenes);
  for (int k = 1; k <= l.scenes; ++k) {
    EXPECT_EQ(visits[k - 1], vtr::sceneAt(l.level, k));
    EXPECT_EQ(barsAtStart[vtr::sceneAt(l.level, k)], expectedBars(k, l.scenes)) << "scene " << k;
  }
}

TEST_P(RoadLevels46to50, AResumeInTheLastSceneKeepsTheEarlierBarsFull) {
  const Level& l = GetParam();
  // The run is to fail in the last scene, whose number equals the chain's length.
  play.fail = l.scenes;
  play.resume = vtr::Resume::Coins;
  vtr::LevelOutcome out = play.playLevel(l.level);
  ASSERT_TRUE(out.asked) << out.line;
  // That is 200 less than the 550 coins of a run without a failure.
  EXPECT_EQ(eng::Store::get().getInt("Coin"), 350);
  const std::string last = vtr::sceneAt(l.level, l.scenes);
  // Guards the look at the last visit but one below.
  ASSERT_GE(visits.size(), 2u);
  EXPECT_EQ(visits.back(), last);
  // The failed visit and the resumed one follow each other directly, with no earlier scene
  // replayed between them.
  EXPECT_EQ(visits[visits.size() - 2], last);
  EXPECT_EQ(barsAtStart[last], expectedBars(l.scenes, l.scenes));
}

INSTANTIATE_TEST_SUITE_P(Road, RoadLevels46to50, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& i) {
                           return "Level" + std::to_string(i.param.level);
                         });

}  // namespace
