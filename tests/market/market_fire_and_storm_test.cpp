// The market's flames and storm: each flame's flicker at the pace drawn for
// it, the rain that puts the fire out, and the rain scene's thunder and the
// lightning that sets the tree on fire.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "tests/market/market_special.h"

namespace {

using namespace markettest;

// ---- the rain's storm ----

using MarketView_11_Rain = MarketSpecial;

// The flicker is a two-picture cycle of 0.3 s, so whole frame times passed decide the picture: an
// even count shows 1, an odd count 2. At 30.075 s, 30.075 / 0.15 = 200.5, so 200 have passed and
// picture 1 is due. The late samples would expose a cycle that stops or drifts.
TEST_F(MarketView_11_Rain, ThunderFlickersBetweenItsTwoFramesForTheLifeOfTheScene) {
  start("MarketView_11_Rain");
  eng::Node* thunder = drv.findByPicture("River_6_1_Thunder_1.png", scene());
  ASSERT_NE(thunder, nullptr);
  EXPECT_NEAR(thunder->position().x, 662, 0.01);
  EXPECT_NEAR(thunder->position().y, 1000, 0.01);
  EXPECT_FLOAT_EQ(thunder->rotation(), -100);
  EXPECT_FLOAT_EQ(thunder->scaleX(), 1);
  // 0.15 s a frame, from scene time 0; samples in the middle of each frame.
  const struct {
    double at;
    int frame;
  } kSamples[] = {{0.075, 1}, {0.225, 2}, {0.375, 1}, {0.525, 2}, {30.075, 1}, {30.225, 2}, {30.375, 1}};
  for (const auto& s : kSamples) {
    until(s.at);
    EXPECT_TRUE(thunder->isVisible());
    EXPECT_EQ(thunder->pictureName(), "River_6_1_Thunder_" + std::to_string(s.frame) + ".png")
        << "at " << s.at;
  }
  // No tool is tapped, so the scene must still be waiting here; a change of screen would mean the
  // late samples did not watch a running scene.
  EXPECT_TRUE(nextScreen().first.empty());
}

TEST_F(MarketView_11_Rain, LightningStrikesTheTreeAndSetsItOnFire) {
  start("MarketView_11_Rain");
  // The 0.3 s margin puts the tap after the tools have come.
  until(scenetest::toolTimeOf("MarketView_11_Rain") + 0.3);
  for (int n = 1; n <= 3; ++n)
    EXPECT_FALSE(drv.findByPicture("MV_Tree_Part_" + std::to_string(n) + ".png", scene())->isVisible());
  const double t0 = tapTool(1);
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(drv.findByPicture("MV_Tree_Part_" + std::to_string(n) + ".png", scene())->isVisible());

  // Sprites by their opacity; smoke and fire particles by emitting (1) or not (0).
  const struct {
    double at;
    const char* file;
    float x;
    int shown;
  } kLooks[] = {
      {2.9, "MV_11_light_1.png", 549.6f, 0},     {2.9, "MV_11_light_2.png", 259.2f, 0},
      {2.9, "MV_Tree_Part_2.png", 664.8f, 255},  {2.9, "MV_11_fire.png", 519.6f, 0},
      {2.9, "MV_smoke.plist", 510, 0},           {2.9, "MV_fire.plist", 530.4f, 0},
      {3.3, "MV_11_light_1.png", 549.6f, 255},   {3.5, "MV_11_light_2.png", 259.2f, 255},
      {3.5, "MV_Tree_Part_2.png", 664.8f, 255},  {3.5, "MV_smoke.plist", 510, 0},
      {3.75, "MV_11_light_1.png", 549.6f, 0},    {3.75, "MV_Tree_Part_2.png", 664.8f, 0},
      {3.75, "MV_11_fire.png", 519.6f, 255},     {3.75, "MV_smoke.plist", 510, 1},
      {3.75, "MV_fire.plist", 530.4f, 1},        {3.75, "MV_Tree_Part_3.png", 688.8f, 255},
      {3.75, "MV_11_fire.png", 733.2f, 0},       {3.75, "MV_smoke.plist", 733.2f, 0},
      {3.75, "MV_fire.plist", 730.8f, 0},        {3.95, "MV_11_light_2.png", 259.2f, 0},
      {3.95, "MV_Tree_Part_3.png", 688.8f, 0},   {3.95, "MV_11_fire.png", 733.2f, 255},
      {3.95, "MV_smoke.plist", 733.2f, 1},       {3.95, "MV_fire.plist", 730.8f, 1},
      {3.95, "MV_Tree_Part_1.png", 675.6f, 255},
  };
  for (const auto& l : kLooks) {
    // Time only runs forward, so the rows must stay in ascending order of time; rows with the same
    // time look at the same frame.
    until(t0 + l.at);
    // The fire picture and both plists stand at two places, so the file alone does not name a
    // node. At 3.75 s the fire at x 519.6 is lit while the one at 733.2 is still dark.
    eng::Node* n = at(l.file, l.x);
    ASSERT_NE(n, nullptr) << l.file;
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(n))
      EXPECT_EQ(p->isActive(), l.shown == 1) << l.file << " at x " << l.x << ", " << l.at << " s";
    else
      EXPECT_EQ(n->opacity(), l.shown) << l.file << " at x " << l.x << ", " << l.at << " s";
  }
}

// ---- the garbage fire ----

struct Seeded {
  uint32_t seed;
};

struct GarbageFire : MarketSpecial, ::testing::WithParamInterface<Seeded> {};

// Each flame shows its fourth picture three frame times after its
// animation starts (2.767, 4.167 and 5.367 s after the tap), at the pace
// of its own draw, drawn in the order the flames catch.
TEST_P(GarbageFire, EachFlameFlickersAtItsOwnDrawnPace) {
  const uint32_t seed = GetParam().seed;
  eng::seedRandom(seed);
  // A braced list is evaluated from left to right, so paces[0] is the first draw and belongs to
  // the first flame.
  const double paces[3] = {eng::randomReal(0.1, 0.3), eng::randomReal(0.1, 0.3), eng::randomReal(0.1, 0.3)};
  // A gap over 0.04 s puts the fourth pictures of two swapped draws more than 0.12 s apart, so a
  // flame using another's draw can be noticed.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      ASSERT_GT(std::fabs(paces[i] - paces[j]), 0.04) << "pick a seed that tells them apart";
  // Seeding again rewinds the generator, so the scene repeats the draws predicted above. Any other
  // draw made before the flames' own would shift them.
  eng::seedRandom(seed);
  const double tap = startAndTap(scenetest::frameRowOf(kFrameRows, "MarketView_19_Garbage"), 1);
  // Matching by prefix finds a flame whatever picture it shows at the moment. The order found must
  // be the order in which they catch, because index i also picks the pace, the start and the
  // smoke.
  auto fires =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("MV_Fire_Anim_", 0) == 0; }, layer());
  ASSERT_EQ(fires.size(), 3u);
  std::vector<eng::ParticleSystem*> smokes;
  for (eng::Node* n : drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_smoke.plist"; }, layer()))
    smokes.push_back(dynamic_cast<eng::ParticleSystem*>(n));
  ASSERT_EQ(smokes.size(), 3u);
  const double starts[3] = {2.767, 4.167, 5.367};
  // -1 means not seen yet; a flame that never reaches its fourth picture keeps it and fails the
  // comparison below.
  double fourth[3] = {-1, -1, -1};
  bool smoke2Early = false;
  // 6.7 s covers the slowest case: the third flame starts at 5.367 s and, at just under 0.3 s a
  // picture, shows its fourth by 6.267 s.
  while (now() - tap < 6.7) {
    drv.advanceFrames(1);
    for (int i = 0; i < 3; ++i)
      if (fourth[i] < 0 && fires[i]->pictureName() == "MV_Fire_Anim_4.png") fourth[i] = now() - tap;
    // The second smoke must wait for its flame, which starts at 4.167 s; 4.1 s stops just short of
    // that.
    if (now() - tap < 4.1 && smokes[1]->isActive()) smoke2Early = true;
  }
  // With a pace of 0.2 the first flame is due at 2.767 + 0.6 = 3.367 s. The third flame is timed
  // too, since its pictures run even though it is hidden.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(fourth[i] - starts[i], 3 * paces[i], 3 * kFrame) << "fire " << i + 1 << " pace " << paces[i];
  EXPECT_FALSE(smoke2Early);
  EXPECT_TRUE(smokes[0]->isActive());
  EXPECT_TRUE(smokes[1]->isActive());
  // The third flame and its smoke never show.
  EXPECT_FALSE(fires[2]->isVisible());
  EXPECT_FALSE(smokes[2]->isVisible());
  EXPECT_FLOAT_EQ(fires[0]->scaleY(), 1.0f);
  EXPECT_FLOAT_EQ(fires[1]->scaleY(), 0.8f);
  EXPECT_FLOAT_EQ(fires[2]->scaleY(), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(MarketView_19_Garbage, GarbageFire, ::testing::Values(Seeded{5}, Seeded{12}),
                         [](const ::testing::TestParamInfo<Seeded>& i) {
                           return "Seed" + std::to_string(i.param.seed);
                         });

// ---- the fire scene's flames ----

// Flickers of the scene's flames, in the order they were added.
struct Flames {
  std::vector<eng::Node*> nodes;
  std::vector<std::string> last;
  std::vector<std::vector<double>> changes;

  // Build this after the scene has started, since it collects the nodes that exist now. It keeps
  // plain pointers, so it must not be used once those nodes are gone. Taking the current pictures
  // as the last seen keeps the first sample from counting as a change.
  explicit Flames(const eng::Driver& drv) {
    nodes = drv.findAll([](eng::Node* n) { return n->pictureName().rfind("MV_Fire_Anim_", 0) == 0; });
    for (auto* n : nodes) last.push_back(n->pictureName());
    changes.resize(nodes.size());
  }
  // Needs a call after every frame: a change is dated by the sample that notices it, and two
  // changes between samples would count as one or none.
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
    // Twelve changes enclose eleven intervals: changes at 0.2, 0.4 up to 2.4 s give 2.2 / 11 =
    // 0.2. The start time cancels out, and frame rounding is spread over all eleven.
    return c.size() < 12 ? -1 : (c[11] - c[0]) / 11;
  }
};

using MarketView_20_Fire = MarketSpecial;

TEST_F(MarketView_20_Fire, EachFlameFlickersAtThePaceDrawnForIt) {
  // One draw in [0.1, 0.3) per flame: fires 1 to 3 at set-up, then fires 4
  // to 10 as they flare up on the wrong path.
  const uint32_t seed = 20211, before = eng::randomSeed();
  eng::seedRandom(seed);
  std::vector<double> draws;
  for (int i = 0; i < 10; ++i) draws.push_back(eng::randomReal(0.1, 0.3));
  // Must come right before the start, so that the scene's first draw is draws[0].
  eng::seedRandom(seed);

  start("MarketView_20_Fire");
  Flames flames(drv);
  ASSERT_EQ(flames.nodes.size(), 10u);
  EXPECT_FLOAT_EQ(flames.nodes[0]->scaleX(), 0.5f);
  for (int i = 3; i < 10; ++i) EXPECT_FALSE(flames.nodes[i]->isVisible()) << "fire " << i + 1;
  // Steps frame by frame so that no flicker goes unsampled, which a plain until would allow. The
  // 1e-9 keeps rounding from adding a frame.
  auto watchUntil = [&](double t) {
    while (now() < t - 1e-9) {
      drv.advanceFrames(1);
      flames.sample(now());
    }
  };
  watchUntil(scenetest::toolTimeOf("MarketView_20_Fire") + 0.2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(flames.pace(i), draws[i], 0.004) << "fire " << i + 1;
  for (int i = 3; i < 10; ++i) EXPECT_TRUE(flames.changes[i].empty()) << "fire " << i + 1;

  // The tap is made by hand because tapTool would advance a frame without sampling it.
  eng::Vec2 p = drv.screenCentre(tool(1));
  drv.tap(p.x, p.y);
  watchUntil(now() + kFrame);
  const double tap = now();
  // Flame n flares up n * 0.5 s after the tap, fire 4 at 2.0 s and fire 10 at 5.0 s; each is
  // checked 0.1 s either side.
  for (int n = 4; n <= 10; ++n) {
    watchUntil(tap + n * 0.5 - 0.1);
    EXPECT_FALSE(flames.nodes[n - 1]->isVisible()) << "fire " << n;
    watchUntil(tap + n * 0.5 + 0.1);
    EXPECT_TRUE(flames.nodes[n - 1]->isVisible()) << "fire " << n;
  }
  // Fire 10 starts at 5.0 s and needs up to 12 * 0.3 = 3.6 s for twelve changes, so 8.6 s at the
  // latest.
  watchUntil(tap + 9.1);
  for (int i = 3; i < 10; ++i) EXPECT_NEAR(flames.pace(i), draws[i], 0.004) << "fire " << i + 1;
  eng::seedRandom(before);
}

TEST_F(MarketView_20_Fire, RainPutsTheFlamesOutOneSecondApart) {
  start("MarketView_20_Fire");
  Flames flames(drv);
  ASSERT_EQ(flames.nodes.size(), 10u);
  auto smokes = drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_smoke.plist"; });
  ASSERT_EQ(smokes.size(), 3u);
  auto* rain = static_cast<eng::ParticleSystem*>(drv.findByPicture("River_5_1_Rain.plist"));
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->position(), eng::Vec2(384, 1135));
  EXPECT_FALSE(rain->isActive());

  until(scenetest::toolTimeOf("MarketView_20_Fire") + 0.3);
  const double tap = tapTool(2);
  until(tap + 0.1);
  EXPECT_TRUE(rain->isActive());
  // Flame n starts to shrink at n s after the tap, its smoke stopping then,
  // and is gone at n + 2 s.
  double smokeStop[3] = {-1, -1, -1}, fireGone[3] = {-1, -1, -1};
  // The last event due is the third flame's end at 3 + 2 = 5 s.
  while (now() < tap + 5.5) {
    drv.advanceFrames(1);
    for (int i = 0; i < 3; ++i) {
      // A smoke not emitting at the tap would be logged on the first frame and miss its time
      // below.
      if (smokeStop[i] < 0 && !static_cast<eng::ParticleSystem*>(smokes[i])->isActive())
        smokeStop[i] = now() - tap;
      // The comparison is exact, so the shrinking has to end on a scale of 0, not close to it.
      if (fireGone[i] < 0 && flames.nodes[i]->scaleX() == 0) fireGone[i] = now() - tap;
    }
  }
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NEAR(smokeStop[n - 1], n, 2.5 * kFrame) << "smoke " << n;
    EXPECT_NEAR(fireGone[n - 1], n + 2.0, 2.5 * kFrame) << "fire " << n;
  }
  until(tap + 6.1);
  EXPECT_FALSE(rain->isActive());
  awaitNextScreen(20);
  // Fires 4 to 10 flare up only after tool 1, so on this path they stay hidden to the end.
  for (int i = 3; i < 10; ++i) EXPECT_FALSE(flames.nodes[i]->isVisible()) << "fire " << i + 1;
}

}  // namespace
