// The fire, the cat and the sleeping dog: sounds that start while a scene is
// built, the cat's cry cut 1.0 s after the tools come, and the flames' own
// random pace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/platform.h"
#include "tests/common/level_harness.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct M20to22 : scenetest::SceneFixture {
  // The id of the first play of `file` in the record (0 if none).
  uint32_t idOf(const std::string& file) const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0)
        return static_cast<uint32_t>(std::stoul(std::string(e.detail.substr(e.detail.rfind('#') + 1))));
    return 0;
  }
  // Scene times at which the effect `id` was stopped by its id.
  std::vector<double> stopsOf(uint32_t id) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Stop && e.detail == "#" + std::to_string(id))
        out.push_back(e.time - sceneStart);
    return out;
  }
  // Whether the effect `file` was played before the scene `cls` started to fade in.
  bool playedBeforeFade(const std::string& file, const std::string& cls) const {
    for (auto& e : drv.record().events()) {
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0) return true;
      if (e.kind == eng::RecKind::Scene && e.detail.rfind(cls + " ", 0) == 0) return false;
    }
    return false;
  }
  void awaitScreen(double limit = 20) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += kFrame) drv.advanceFrames(1);
  }
};

// ---- sounds started by the set-up ----

struct SetUpSound {
  const char* cls;
  const char* file;
  double buttons;
  int tag;
  double stopAfterTap;  // stopped by its id
  const char* next;
};
void PrintTo(const SetUpSound& r, std::ostream* os) { *os << r.cls << " tool " << r.tag; }

const SetUpSound kSetUpSounds[] = {
    {"MarketView_20_Fire", "Fire_On_wood.mp3", 7.7, 2, 6.0, "Level_Complete_View crossfade 0.500"},
    {"MarketView_20_Fire", "Fire_On_wood.mp3", 7.7, 1, 9.2, "GameOver crossfade 0.500"},
    {"MarketView_22_Sleeping_Dog", "snd_dog_sleep.mp3", 11.6, 2, 5.0,
     "MarketView_23_FireCraker crossfade 0.500"},
    {"MarketView_22_Sleeping_Dog", "snd_dog_sleep.mp3", 11.6, 1, 2.0, "GameOver crossfade 0.500"},
};

struct M20to22SetUpSound : M20to22, ::testing::WithParamInterface<SetUpSound> {};

TEST_P(M20to22SetUpSound, HeardDuringTheFadeInAndGoneAfterTheEnd) {
  const SetUpSound& r = GetParam();
  start(r.cls);
  EXPECT_TRUE(playedBeforeFade(r.file, r.cls));
  ASSERT_EQ(playsOf(r.file).size(), 1u);
  const uint32_t id = idOf(r.file);
  until(0.25);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile(r.file));

  until(r.buttons + 0.3);
  const double tap = tapTool(r.tag);
  until(tap + r.stopAfterTap - 0.1);
  EXPECT_TRUE(playingFile(r.file));
  until(tap + r.stopAfterTap + 0.1);
  EXPECT_FALSE(playingFile(r.file));
  auto stops = stopsOf(id);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], tap + r.stopAfterTap, 1.5 * kFrame);

  awaitScreen();
  EXPECT_EQ(nextScreen().first, r.next);
  drv.advance(0.6);
  EXPECT_FALSE(playingFile(r.file));
  EXPECT_EQ(playsOf(r.file).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Market, M20to22SetUpSound, ::testing::ValuesIn(kSetUpSounds));

// ---- the cat's cry ----

struct CatCase {
  const char* name;
  int tag;  // 0: no tap
};
void PrintTo(const CatCase& c, std::ostream* os) { *os << c.name; }

const CatCase kCatCases[] = {{"no tap", 0}, {"wrong tool", 1}, {"right tool", 2}};

struct M20to22CatCry : M20to22, ::testing::WithParamInterface<CatCase> {};

TEST_P(M20to22CatCry, StopsOneSecondAfterTheToolsCome) {
  start("MarketView_21_Cat");
  until(1.6);
  auto cries = playsOf("Cat_SFX.mp3");
  ASSERT_EQ(cries.size(), 1u);
  EXPECT_NEAR(cries[0], 1.5, kFrame);
  ASSERT_EQ(playsOf("Ch_Walk.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Ch_Walk.mp3")[0], 1.5, kFrame);
  const uint32_t id = idOf("Cat_SFX.mp3");

  until(11.7);
  if (GetParam().tag) tapTool(GetParam().tag);
  until(12.55);
  EXPECT_TRUE(playingFile("Cat_SFX.mp3"));
  until(12.7);
  EXPECT_FALSE(playingFile("Cat_SFX.mp3"));
  auto stops = stopsOf(id);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 12.6, 1.5 * kFrame);
  EXPECT_EQ(playsOf("Cat_SFX.mp3").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Market, M20to22CatCry, ::testing::ValuesIn(kCatCases),
                         [](const ::testing::TestParamInfo<CatCase>& i) {
                           return std::to_string(i.param.tag);
                         });

// ---- the flames ----

// Flickers of the scene's flames, in the order they were added.
struct Flames {
  std::vector<eng::Node*> nodes;
  std::vector<std::string> last;
  std::vector<std::vector<double>> changes;

  explicit Flames(const eng::Driver& drv) {
    nodes = drv.findAll([](eng::Node* n) { return n->pictureName().rfind("MV_Fire_Anim_", 0) == 0; });
    for (auto* n : nodes) last.push_back(n->pictureName());
    changes.resize(nodes.size());
  }
  void sample(double t) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      const std::string p = nodes[i]->pictureName();
      if (p != last[i]) changes[i].push_back(t);
      last[i] = p;
    }
  }
  // Seconds per picture over the first twelve changes; -1 if fewer.
  double pace(size_t i) const {
    const auto& c = changes[i];
    return c.size() < 12 ? -1 : (c[11] - c[0]) / 11;
  }
};

TEST_F(M20to22, EachFlameFlickersAtThePaceDrawnForIt) {
  // One draw in [0.1, 0.3) per flame: fires 1 to 3 at set-up, then fires 4
  // to 10 as they flare up on the wrong path.
  const uint32_t seed = 20211, before = eng::randomSeed();
  eng::seedRandom(seed);
  std::vector<double> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(eng::randomReal(0.1, 0.3));
  eng::seedRandom(seed);

  start("MarketView_20_Fire");
  Flames flames(drv);
  ASSERT_EQ(flames.nodes.size(), 10u);
  EXPECT_FLOAT_EQ(flames.nodes[0]->scaleX(), 0.5f);
  for (int i = 3; i < 10; ++i) EXPECT_FALSE(flames.nodes[i]->isVisible()) << "fire " << i + 1;
  auto watchUntil = [&](double t) {
    while (now() < t - 1e-9) {
      drv.advanceFrames(1);
      flames.sample(now());
    }
  };
  watchUntil(7.9);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(flames.pace(i), draws[i], 0.004) << "fire " << i + 1;
  for (int i = 3; i < 10; ++i) EXPECT_TRUE(flames.changes[i].empty()) << "fire " << i + 1;

  eng::Vec2 p = drv.screenCentre(tool(1));
  drv.tap(p.x, p.y);
  watchUntil(now() + kFrame);
  const double tap = now();
  for (int n = 4; n <= 10; ++n) {
    watchUntil(tap + n * 0.5 - 0.1);
    EXPECT_FALSE(flames.nodes[n - 1]->isVisible()) << "fire " << n;
    watchUntil(tap + n * 0.5 + 0.1);
    EXPECT_TRUE(flames.nodes[n - 1]->isVisible()) << "fire " << n;
  }
  watchUntil(tap + 9.1);
  for (int i = 3; i < 10; ++i) EXPECT_NEAR(flames.pace(i), draws[i], 0.004) << "fire " << i + 1;
  eng::seedRandom(before);
}

TEST_F(M20to22, RainPutsTheFlamesOutOneSecondApart) {
  start("MarketView_20_Fire");
  Flames flames(drv);
  ASSERT_EQ(flames.nodes.size(), 10u);
  auto smokes = drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_smoke.plist"; });
  ASSERT_EQ(smokes.size(), 3u);
  auto* rain = static_cast<eng::ParticleSystem*>(drv.findByPicture("River_5_1_Rain.plist"));
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->position(), eng::Vec2(384, 1135));
  EXPECT_FALSE(rain->isActive());

  until(8.0);
  const double tap = tapTool(2);
  until(tap + 0.1);
  EXPECT_TRUE(rain->isActive());
  // Flame n starts to shrink at n s after the tap, its smoke stopping then,
  // and is gone at n + 2 s.
  double smokeStop[3] = {-1, -1, -1}, fireGone[3] = {-1, -1, -1};
  while (now() < tap + 5.5) {
    drv.advanceFrames(1);
    for (int i = 0; i < 3; ++i) {
      if (smokeStop[i] < 0 && !static_cast<eng::ParticleSystem*>(smokes[i])->isActive())
        smokeStop[i] = now() - tap;
      if (fireGone[i] < 0 && flames.nodes[i]->scaleX() == 0) fireGone[i] = now() - tap;
    }
  }
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NEAR(smokeStop[n - 1], n, 2.5 * kFrame) << "smoke " << n;
    EXPECT_NEAR(fireGone[n - 1], n + 2.0, 2.5 * kFrame) << "fire " << n;
  }
  until(tap + 6.1);
  EXPECT_FALSE(rain->isActive());
  awaitScreen();
  for (int i = 3; i < 10; ++i) EXPECT_FALSE(flames.nodes[i]->isVisible()) << "fire " << i + 1;
}

}  // namespace
