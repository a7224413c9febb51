// Every market opening, one row each: what the player sees from the first
// frame to the tools (who and what stands where, at what scale, shown or not,
// drawn in what order) and what he hears (the walk loops and the sounds of
// the opening at their times); and all of it again after a resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"
#include "tests/market/market_tables.h"

namespace {

using markettest::kAny;
using markettest::kOpenings;
using markettest::OpeningRow;
using markettest::Spot;
using scenetest::Sound;

constexpr double kSlack = 2.5 / 60;

struct MarketOpening : scenetest::SceneFixture, ::testing::WithParamInterface<OpeningRow> {
  // What a row names: a skeleton by its data, else a picture or particle file.
  std::string nameOf(eng::Node* n) const {
    if (auto* s = dynamic_cast<eng::SkeletonNode*>(n)) return s->data().name();
    return n->pictureName();
  }
  eng::Node* find(const Spot& s) const {
    if (std::string(s.what) == "hero") return heroSkeleton();
    std::vector<eng::Node*> all = drv.findAll([&](eng::Node* n) { return nameOf(n) == s.what; }, scene());
    return s.index < static_cast<int>(all.size()) ? all[s.index] : nullptr;
  }
  int loopsOf(const std::string& file) const {
    int n = 0;
    for (auto& e : eng::Audio::get().playing()) n += e.loop && e.file == file;
    return n;
  }
  // The row's spots from the scene time reached on.
  void expectSpotsFromNow(const OpeningRow& r) {
    for (const Spot& s : r.spots) {
      if (s.at < now() - 1e-9) continue;
      until(s.at);
      const std::string what =
          std::string(s.what) + " #" + std::to_string(s.index) + " at " + std::to_string(s.at);
      eng::Node* n = find(s);
      ASSERT_NE(n, nullptr) << what;
      EXPECT_NEAR(n->position().x, s.x, 0.01) << what;
      EXPECT_NEAR(n->position().y, s.y, 0.01) << what;
      if (s.sx != kAny) {
        EXPECT_FLOAT_EQ(n->scaleX(), s.sx) << what;
        EXPECT_FLOAT_EQ(n->scaleY(), s.sy) << what;
      }
      EXPECT_EQ(n->isVisibleInTree() && n->opacity() > 0, s.shown) << what;
    }
  }
  // Every play of the row's sounds since the scene was built, up to the tools.
  void expectSounds(const OpeningRow& r) {
    until(r.buttons + 0.1);
    for (const Sound& s : r.sounds) {
      std::vector<double> got;
      for (double t : playsOf(s.file))
        if (t > -kSlack) got.push_back(t);  // set-up runs a frame before scene time 0
      ASSERT_EQ(got.size(), s.at.size()) << s.file;
      for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kSlack) << s.file << " #" << i;
    }
  }
};

TEST_P(MarketOpening, DrawsItsNodesInOrder) {
  const OpeningRow& r = GetParam();
  start(r.cls);
  std::vector<eng::Node*> tree;
  scene()->collectTree(tree);
  std::vector<std::string> got;
  for (eng::Node* n : tree) {
    const std::string name = nameOf(n);
    if (std::find_if(r.order.begin(), r.order.end(), [&](const char* w) { return name == w; }) !=
        r.order.end())
      got.push_back(name);
  }
  EXPECT_EQ(got, std::vector<std::string>(r.order.begin(), r.order.end()));
}

TEST_P(MarketOpening, ShowsItsNodesWhereAndAsTheOpeningPutsThem) {
  start(GetParam().cls);
  expectSpotsFromNow(GetParam());
}

TEST_P(MarketOpening, SoundsAtItsTimesUpToTheTools) {
  const OpeningRow& r = GetParam();
  start(r.cls);
  for (auto [at, loops] : r.walkLoops) {
    until(at);
    EXPECT_EQ(loopsOf("Ch_Walk.mp3"), loops) << "at " << at;
  }
  expectSounds(r);
}

// A coin resume from the game-over screen of the scene's wrong path builds the
// scene anew: its place in the chain, the bars the scenes before it filled,
// and its whole opening again.
TEST_P(MarketOpening, ComesAgainAfterACoinResume) {
  const OpeningRow& r = GetParam();
  const scenetest::PathRow& wrong = markettest::wrongPath(r.cls);
  const vtr::ScenePlace place = vtr::scenePlace(r.cls);
  failAndResumeForCoins(r.cls, wrong.buttons, wrong.tag, wrong.end);
  std::vector<float> bars(vtr::chainLength(place.level), 0);
  for (int i = 0; i + 1 < place.position; ++i) bars[i] = 100;
  EXPECT_EQ(this->bars(), bars);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(place.level));
  until(r.buttons - 0.05);
  EXPECT_FALSE(tool(1)->isEnabled());
  expectSpotsFromNow(r);  // where the opening leaves them
  expectSounds(r);
  EXPECT_TRUE(tool(1)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Market, MarketOpening, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<OpeningRow>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
