// The tunnel's random draws: level 40's stones and roots take their places,
// scales, fall times and swings from the engine's generator and the
// platform's source in a fixed order, so a seeded run can be typed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform.h"
#include "tests/tunnel/tunnel_special.h"

namespace tunneltest {
namespace {

using scenetest::kFrameSlack;

TEST_F(Fire_21_View, TheStonesDrawFromBothSourcesInTurn) {
  // What the scene must draw: per stone (7 down to 1) its scale from the
  // platform source then its x from the shared generator; at 1.3 s per
  // stone two more platform draws, its fall time and its depth.
  const uint32_t seed = 4711;
  eng::seedRandom(seed);
  float scale[8];
  int x[8];
  double u1[8], u2[8];
  for (int k = 7; k >= 1; --k) {
    scale[k] = static_cast<float>(0.7 + 1.8 * (eng::arc4random() / 4294967295.0));
    x[k] = eng::randomInt(100, 700);
  }
  for (int k = 7; k >= 1; --k) {
    u1[k] = eng::arc4random() / 4294967296.0;
    u2[k] = eng::arc4random() / 4294967296.0;
  }
  startSeeded("Fire_21_View", seed);
  std::vector<eng::Node*> stones = pictures("Fire_21_Stone.png");
  ASSERT_EQ(stones.size(), 8u);  // stones 7 down to 1, then the big stone
  for (int k = 7; k >= 1; --k) {
    eng::Node* s = stones[7 - k];
    EXPECT_EQ(s->position(), eng::Vec2(static_cast<float>(x[k]), 772)) << "stone " << k;
    EXPECT_FLOAT_EQ(s->scaleX(), scale[k]) << "stone " << k;
    EXPECT_GE(s->scaleX(), 0.7f);
    EXPECT_LE(s->scaleX(), 2.5f);
  }
  std::vector<std::pair<double, int>> landings;
  for (int k = 7; k >= 1; --k) landings.push_back({1.3 + 1 + u1[k], k});
  std::sort(landings.begin(), landings.end());
  for (auto [t, k] : landings) {
    until(t - 0.03);
    EXPECT_TRUE(stones[7 - k]->isRunningActions()) << "stone " << k;
  }
  until(3.4);
  // The logs' fall is heard at the build, the stones' at 1.3 s, the fire from 1.8 s.
  ASSERT_EQ(playsOf("Wood_Fall.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Wood_Fall.mp3")[0], 0, kFrameSlack);
  ASSERT_EQ(playsOf("Stone_Fall.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Stone_Fall.mp3")[0], 1.3, kFrameSlack);
  ASSERT_EQ(playsOf("Fire_On_wood.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Fire_On_wood.mp3")[0], 1.8, kFrameSlack);
  EXPECT_TRUE(playingFile("Fire_On_wood.mp3"));
  for (int k = 7; k >= 1; --k) {
    eng::Node* s = stones[7 - k];
    EXPECT_FALSE(s->isRunningActions()) << "stone " << k;
    EXPECT_NEAR(s->position().y, 772 - (420 + 10 * u2[k]), 1e-3) << "stone " << k;
    EXPECT_EQ(s->localZOrder(), 5);
  }
}

TEST_F(Earthquake_22_View, TheStonesDrawFromThePlatformSourceInTurn) {
  const uint32_t seed = 90210;
  eng::seedRandom(seed);
  auto u = [] { return eng::arc4random() / 4294967296.0; };
  float scale[8];
  for (int k = 7; k >= 1; --k) scale[k] = static_cast<float>(1 + 1.5 * (eng::arc4random() / 4294967295.0));
  double at[8], firstTo, landAt[8];
  for (int k = 1; k <= 7; ++k) at[k] = 290 + 40 * u();
  firstTo = 290 + 40 * u();
  for (int k = 2; k <= 7; ++k) landAt[k] = 650 * u() - 50;
  startSeeded("Earthquake_22_View", seed);
  std::vector<eng::Node*> stones = pictures("Fire_21_Stone.png");
  ASSERT_EQ(stones.size(), 7u);
  eng::Node* stone[8];
  for (int k = 7; k >= 1; --k) {
    stone[k] = stones[7 - k];
    expectAt(stone[k], 100.0f * k, 772);
    EXPECT_FLOAT_EQ(stone[k]->scaleX(), scale[k]);
  }
  until(scenetest::toolTimeOf("Earthquake_22_View") + 0.5);
  const double tap = tapTool(1);
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(stone[k]->position().x, at[k], 1e-3) << "stone " << k;
  EXPECT_FLOAT_EQ(stone[1]->scaleX(), 3);
  until(tap + 3.75);
  EXPECT_NEAR(stone[1]->position().x, firstTo, 1e-3);
  EXPECT_NEAR(stone[1]->position().y, 360, 1e-3);
  until(tap + 7);
  for (int k = 2; k <= 7; ++k) {
    EXPECT_NEAR(stone[k]->position().x, landAt[k], 1e-3) << "stone " << k;
    EXPECT_NEAR(stone[k]->position().y, 370, 1e-3) << "stone " << k;
    EXPECT_FLOAT_EQ(stone[k]->scaleX(), scale[k]) << "stone " << k;
  }
}

TEST_F(TreeRoot_24_View, TheRootsSwingWithTheirOwnDrawsAndTheSwordStepsFourTimes) {
  const uint32_t seed = 2718;
  eng::seedRandom(seed);
  int d1[5], a1[5], d2[5], a2[5];
  for (int k = 0; k < 5; ++k) {
    d1[k] = eng::randomInt(3, 7);
    a1[k] = eng::randomInt(7, 10);
    d2[k] = eng::randomInt(3, 7);
    a2[k] = eng::randomInt(7, 10);
  }
  startSeeded("TreeRoot_24_View", seed);
  std::vector<eng::Node*> roots = pictures("TR_24_Root.png");
  ASSERT_EQ(roots.size(), 5u);
  until(2.0);
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(roots[k]->rotation(), a1[k] * 2.0 / d1[k], 0.15) << "root " << k + 1;
  std::vector<int> order{0, 1, 2, 3, 4};
  std::sort(order.begin(), order.end(), [&](int i, int j) { return d1[i] < d1[j]; });
  for (int k : order) {
    until(d1[k] + 2.0);
    EXPECT_NEAR(roots[k]->rotation(), a1[k] - (a1[k] + a2[k]) * 2.0 / d2[k], 0.3) << "root " << k + 1;
  }
  // Still swinging long after any short count would have run out.
  until(120);
  for (eng::Node* r : roots) EXPECT_TRUE(r->isRunningActions());
  const double tap = tapTool(1);
  until(tap + 3.9);
  expectAt(heroSkeleton(), 400, 330);
  for (eng::Node* r : roots) EXPECT_LT(r->position().y, 0);
}

}  // namespace
}  // namespace tunneltest
