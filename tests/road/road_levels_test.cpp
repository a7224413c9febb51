// The road's ten levels played whole from their first scene with a right
// tool in each: every scene of the chain comes in turn, its bar fills, and
// the last one leads to the level-complete screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/level_table.h"
#include "engine/director.h"
#include "tests/common/level_harness.h"

namespace {

struct LevelRow {
  int level;
  std::vector<int> tags;  // the right tool each scene of the chain gets
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << "level " << r.level; }

// Typed from the scenes' cards.
const LevelRow kLevels[] = {{41, {1}},          {42, {2, 2}},      {43, {2, 3, 3}}, {44, {1, 3, 2}},
                            {45, {2, 3, 1}},    {46, {2, 2, 2}},   {47, {1, 3, 1}}, {48, {2, 1, 3}},
                            {49, {2, 1, 1, 2}}, {50, {2, 1, 1, 2}}};

struct RoadLevels : scenetest::SceneFixture, ::testing::WithParamInterface<LevelRow> {
  // Plays the chain from its first scene: waits for each scene's tools (the
  // scenery it waits on touched) and uses the row's tool.
  void playChain(const LevelRow& r) {
    start(vtr::sceneAt(r.level, 1));
    for (size_t i = 0; i < r.tags.size(); ++i) {
      const std::string cls = vtr::sceneAt(r.level, static_cast<int>(i) + 1);
      ASSERT_EQ(scene()->className(), cls);
      for (int f = 0; f < 60 * 30 && !scene()->toolsReady(); ++f) playUntil(now() + 1.0 / 60);
      ASSERT_TRUE(scene()->toolsReady()) << cls;
      const double tap = useTool(r.tags[i]);
      double end = -1;
      for (int f = 0; f < 60 * 30 && end < 0; ++f) {
        drv.advanceFrames(1);
        for (auto& [screen, when] : screens())
          if (when >= tap - 1e-9) end = when;
      }
      ASSERT_GE(end, 0) << cls << " never left";
      followTo(screens().back().first);
      until(1.2);
    }
  }
};

TEST_P(RoadLevels, PlaysThroughWithItsBarsFillingInOrder) {
  const LevelRow& r = GetParam();
  playChain(r);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Complete_View");
  EXPECT_EQ(vtr::_whichSubPalace, static_cast<int>(r.tags.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadLevels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRow>& i) {
                           return vtr::sceneAt(i.param.level, 1) + "_Level" + std::to_string(i.param.level);
                         });

}  // namespace
