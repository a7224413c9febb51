// Level 9's first three scenes: the rabbit, the sculptor and the garbage
// heap: the stop of all sounds in the middle of the rabbit's carrot path, the sculptor's endless work loops
// and his seven axe blows against the stop at 4.8 s, and the garbage fire's flicker paces drawn from the
// shared generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "tests/common/level_harness.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Nested timelines start a frame late and round up to the next frame.
constexpr double kSlack = 2.5 * kFrame;

struct Fixture : scenetest::SceneFixture {
  eng::Node* layer() const { return scene(); }
  eng::Node* byPicture(const std::string& file) const { return drv.findByPicture(file, layer()); }
  std::vector<eng::SkeletonNode*> skeletonsNamed(const std::string& name) const {
    std::vector<eng::SkeletonNode*> out;
    for (eng::Node* n : layer()->children())
      if (auto* s = dynamic_cast<eng::SkeletonNode*>(n); s && s->data().name() == name) out.push_back(s);
    return out;
  }
};

// ---- the rabbit ----

using Rabbit = Fixture;

TEST_F(Rabbit, TheCarrotCutsEverySoundAtOnePointNineFourButNotTheEating) {
  start("MarketView_17_Rabbit");
  // Long one-shots, so that the stop has something to cut.
  eng::Audio::get().setOneShotLength(3.0);
  until(6.6);
  const double tap = tapTool(1);
  until(tap + 1.9);
  EXPECT_TRUE(playingFile("snd_donkey_walk.mp3"));
  EXPECT_TRUE(playingFile("tap_button.mp3"));
  until(tap + 1.98);
  EXPECT_TRUE(eng::Audio::get().playing().empty());
  std::vector<double> stops;
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::StopAll && e.time - sceneStart > tap)
      stops.push_back(e.time - sceneStart - tap);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 1.94, kSlack);
  until(tap + 3.0);
  EXPECT_TRUE(playingFile("snd_eatting.mp3"));
}

struct Facing {
  int tag;
  double at;  // from the tap
  // scale x and visibility of trick rabbit 1, the street rabbit, trick rabbit 2
  float scale[3];
  bool shown[3];
};

// A scale x of 0.5 faces left, -0.5 right.
const Facing kFacings[] = {
    {1, 11.9, {-0.5f, 0.5f, -0.5f}, {false, true, false}},
    {1, 12.0, {-0.5f, -0.5f, -0.5f}, {false, true, false}},
    {2, 2.4, {-0.5f, 0.5f, -0.5f}, {false, true, false}},
    {2, 2.5, {-0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 4.05, {0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 6.85, {0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 7.0, {0.5f, 0.5f, -0.5f}, {true, true, true}},
    {2, 8.5, {0.5f, 0.5f, 0.5f}, {true, true, true}},
};

TEST_F(Rabbit, RabbitsTurnOnlyWhereTheirPathTurnsThem) {
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    const double tap = startAndTap("MarketView_17_Rabbit", 6.3, tag);
    auto rabbits = skeletonsNamed("Rabbit");
    ASSERT_EQ(rabbits.size(), 3u);
    for (const Facing& f : kFacings) {
      if (f.tag != tag) continue;
      until(tap + f.at);
      for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rabbits[i]->scaleX(), f.scale[i]) << "rabbit " << i << " at " << f.at;
        EXPECT_EQ(rabbits[i]->isVisible(), f.shown[i]) << "rabbit " << i << " at " << f.at;
      }
    }
    if (tag == 2) {
      // The first trick ends on its sad pose once, the second keeps it looping.
      auto sad = skeletonLines("Rabbit_Magic5_Sad_Idle");
      ASSERT_EQ(sad.size(), 2u);
      EXPECT_NE(sad[0].find(" once "), std::string::npos) << sad[0];
      EXPECT_NE(sad[1].find(" loop "), std::string::npos) << sad[1];
    }
    eng::resetLayer();
  }
}

// ---- the sculptor ----

struct StoneLook {
  int tag;
  double at;  // from the tap
  bool effectShown;
  int effectOpacity;
  // stone 1, 2, 3, broken stone 1, 2, 3; -1: strictly between 0 and 255 (fading)
  int stones[6];
  float sculptorX;
};

const StoneLook kLooks[] = {
    {1, 1.5, false, 255, {255, 255, 0, 0, 0, 0}, 510},   {1, 1.7, true, 255, {255, 255, 0, 0, 0, 0}, 510},
    {1, 6.95, true, 255, {255, 255, 0, 0, 0, 0}, 510},   {1, 7.5, true, 0, {255, -1, -1, 0, 0, 0}, 530},
    {1, 8.1, true, 0, {255, 0, 255, 0, 0, 0}, 530},      {2, 1.0, false, 255, {255, 255, 0, 0, 0, 0}, 510},
    {2, 1.2, true, 255, {255, 255, 0, 0, 0, 0}, 510},    {2, 2.5, true, 255, {255, -1, 0, 0, -1, 0}, 510},
    {2, 4.75, true, 255, {-1, 0, 0, -1, 255, 255}, 510}, {2, 5.1, true, 0, {-1, 0, 0, -1, 255, 255}, 530},
    {2, 5.4, true, 0, {0, 0, 0, 255, 255, 255}, 530},
};

using Sculptor = Fixture;

TEST_F(Sculptor, StonesAndTheHammerEffectFollowTheTool) {
  const char* files[6] = {"MV_Stone_1.png",       "MV_Stone_2.png",       "MV_Stone_3.png",
                          "MV_Stone_Broke_1.png", "MV_Stone_Broke_2.png", "MV_Stone_Broke_3.png"};
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    start("MarketView_18_Sculptor");
    eng::Node* effect = byPicture("New_HammerEffect6.png");
    ASSERT_NE(effect, nullptr);
    std::vector<eng::Node*> stones;
    for (const char* f : files) stones.push_back(byPicture(f));
    auto sculptor = skeletonsNamed("Sculptor");
    ASSERT_EQ(sculptor.size(), 1u);
    // Untouched until the tools come.
    until(10.5);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(stones[1]->opacity(), 255);
    until(10.9);
    const double tap = tapTool(tag);
    for (const StoneLook& l : kLooks) {
      if (l.tag != tag) continue;
      until(tap + l.at);
      EXPECT_EQ(effect->isVisible(), l.effectShown) << "at " << l.at;
      EXPECT_EQ(effect->opacity(), l.effectOpacity) << "at " << l.at;
      for (int i = 0; i < 6; ++i) {
        if (l.stones[i] < 0) {
          EXPECT_GT(stones[i]->opacity(), 0) << files[i] << " at " << l.at;
          EXPECT_LT(stones[i]->opacity(), 255) << files[i] << " at " << l.at;
        } else {
          EXPECT_EQ(stones[i]->opacity(), l.stones[i]) << files[i] << " at " << l.at;
        }
      }
      EXPECT_FLOAT_EQ(sculptor[0]->position().x, l.sculptorX) << "at " << l.at;
    }
    // The blows' picture loop ended with the closing step and shows no new picture.
    const std::string shown = effect->pictureName();
    drv.advance(0.5);
    EXPECT_EQ(effect->pictureName(), shown);
    eng::resetLayer();
  }
}

// ---- the garbage fire ----

struct Seeded {
  uint32_t seed;
};

struct GarbageFire : Fixture, ::testing::WithParamInterface<Seeded> {};

// Each flame shows its fourth picture three frame times after its
// animation starts (2.767, 4.167 and 5.367 s after the tap), at the pace
// of its own draw, drawn in the order the flames catch.
TEST_P(GarbageFire, EachFlameFlickersAtItsOwnDrawnPace) {
  const uint32_t seed = GetParam().seed;
  eng::seedRandom(seed);
  const double paces[3] = {eng::randomReal(0.1, 0.3), eng::randomReal(0.1, 0.3), eng::randomReal(0.1, 0.3)};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      ASSERT_GT(std::fabs(paces[i] - paces[j]), 0.04) << "pick a seed that tells them apart";
  eng::seedRandom(seed);
  const double tap = startAndTap("MarketView_19_Garbage", 10.1, 1);
  auto fires =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("MV_Fire_Anim_", 0) == 0; }, layer());
  ASSERT_EQ(fires.size(), 3u);
  std::vector<eng::ParticleSystem*> smokes;
  for (eng::Node* n : drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_smoke.plist"; }, layer()))
    smokes.push_back(dynamic_cast<eng::ParticleSystem*>(n));
  ASSERT_EQ(smokes.size(), 3u);
  const double starts[3] = {2.767, 4.167, 5.367};
  double fourth[3] = {-1, -1, -1};
  bool smoke2Early = false;
  while (now() - tap < 6.7) {
    drv.advanceFrames(1);
    for (int i = 0; i < 3; ++i)
      if (fourth[i] < 0 && fires[i]->pictureName() == "MV_Fire_Anim_4.png") fourth[i] = now() - tap;
    if (now() - tap < 4.1 && smokes[1]->isActive()) smoke2Early = true;
  }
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

INSTANTIATE_TEST_SUITE_P(Level9, GarbageFire, ::testing::Values(Seeded{5}, Seeded{12}),
                         [](const ::testing::TestParamInfo<Seeded>& i) {
                           return "Seed" + std::to_string(i.param.seed);
                         });

}  // namespace
