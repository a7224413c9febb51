// One test body for every scene's opening. An opening row says what the
// player sees from the first frame to the tools (who and what stands where,
// at what scale, shown or not, drawn in what order, and what else it shows:
// its thought bubbles, frame loops, poses) and hears (the walk
// loops and the opening's sounds at their times), and the body checks it
// again after a coin resume from the scene's game-over screen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"

namespace scenetest {

// The wrong path the resume check fails through; null for a scene that cannot fail.
const PathRow* wrongPathOf(const std::string& cls);

constexpr double kOpeningSlack = 2.5 / 60;

struct OpeningSuite : SceneFixture, ::testing::WithParamInterface<OpeningRow> {
  int loopsOf(const std::string& file) const {
    int n = 0;
    for (auto& e : eng::Audio::get().playing()) n += e.loop && e.file == file;
    return n;
  }
  // Every play of the row's sounds since the scene was built, up to the tools.
  void expectSounds(const OpeningRow& r) {
    playUntil(r.toolTime() + 0.1);
    for (const Sound& s : r.allSounds()) {
      std::vector<double> got;
      // Set-up runs a frame before scene time 0; what plays after the tools is not the opening's.
      for (double t : playsOf(s.file))
        if (t > -kOpeningSlack && t < r.toolTime() + 0.1) got.push_back(t);
      ASSERT_EQ(got.size(), s.at.size()) << s.file;
      for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kOpeningSlack) << s.file << " #" << i;
    }
  }
};

inline std::string openingName(const ::testing::TestParamInfo<OpeningRow>& i) { return i.param.cls; }

}  // namespace scenetest

using scenetest::OpeningSuite;

TEST_P(OpeningSuite, DrawsItsNodesInOrder) {
  const scenetest::OpeningRow& r = GetParam();
  start(r.cls);
  std::vector<eng::Node*> tree;
  scene()->collectTree(tree);
  std::vector<std::string> got;
  for (eng::Node* n : tree) {
    const std::string name = nameOf(n);
    if (std::find_if(r.order.begin(), r.order.end(), [&](const char* w) { return name == w; }) != r.order.end())
      got.push_back(name);
  }
  EXPECT_EQ(got, std::vector<std::string>(r.order.begin(), r.order.end()));
}

TEST_P(OpeningSuite, ShowsItsNodesWhereAndAsTheOpeningPutsThem) {
  const scenetest::OpeningRow& r = GetParam();
  start(r.cls);
  // The row's spots go through the same probes as its other shows, so a spot
  // gone by its time is one that was there before.
  runProbes(showProbes(r.allShows(), 0, 0.01), true);
}

TEST_P(OpeningSuite, SoundsAtItsTimesUpToTheTools) {
  const scenetest::OpeningRow& r = GetParam();
  start(r.cls);
  for (auto [at, loops] : r.walkLoops) {
    playUntil(at);
    EXPECT_EQ(loopsOf("Ch_Walk.mp3"), loops) << "at " << at;
  }
  expectSounds(r);
}

// A coin resume from the game-over screen of the scene's wrong path builds the
// scene anew: its place in the chain, the bars the scenes before it filled,
// and its whole opening again.
TEST_P(OpeningSuite, ComesAgainAfterACoinResume) {
  const scenetest::OpeningRow& r = GetParam();
  const scenetest::PathRow* wrong = scenetest::wrongPathOf(r.cls);
  if (!wrong) {
    EXPECT_EQ(std::string(r.cls), "Road_10_2") << "only Road_10_2 takes every tool as right";
    return;
  }
  const vtr::ScenePlace place = vtr::scenePlace(r.cls);
  failAndResumeForCoins(r.cls, wrong->tapAt(), wrong->tag, wrong->end);
  std::vector<float> bars(vtr::chainLength(place.level), 0);
  for (int i = 0; i + 1 < place.position; ++i) bars[i] = 100;
  EXPECT_EQ(this->bars(), bars);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(place.level));
  // The whole opening again, from the rebuilt scene's start: all it shows,
  // the tools at their time and not before, and its sounds.
  std::vector<Probe> probes = showProbes(r.allShows(), 0, 0.01);
  probes.push_back({r.toolTime() - 0.05, [&] {
                      EXPECT_FALSE(scene()->toolsReady()) << "the tools come again at their time, not before";
                    }});
  probes.push_back({r.toolTime() + 0.3, [&] { EXPECT_TRUE(scene()->toolsReady()); }});
  runProbes(std::move(probes), true);
  expectSounds(r);
}

#define VTR_OPENING_ROWS(World, rows) \
  INSTANTIATE_TEST_SUITE_P(World, OpeningSuite, ::testing::ValuesIn(rows), scenetest::openingName)
