// Level 6 (the grandmother, the fruit shop) and the first two scenes of
// level 7 (the rain, the homeless man): the rain's sounds started while the
// scene is built and so heard during the incoming fade, the flickering thunder, the lightning
// strike on the tree, the grandmother stepping in front of the hero, her
// green face, the bag thrown back over the hero, and the fruit shop's
// one-shot walk sound stopped after it may have ended.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "tests/common/level_harness.h"
#include "worlds/market/MarketView_9_GrandMother.h"

namespace {

constexpr double kSlack = 2.5 / 60;  // an event lands on the first frame at or after its time

struct M9to12 : scenetest::SceneFixture {
  // Plays of `file` from scene time `from` on, in seconds after `origin`.
  std::vector<double> playsSince(const std::string& file, double from, double origin) const {
    std::vector<double> out;
    for (double t : playsOf(file))
      if (t > from - 1e-6) out.push_back(t - origin);
    return out;
  }
  eng::SkeletonNode* skeleton(const std::string& name) const {
    for (eng::Node* n : scene()->children())
      if (auto* s = dynamic_cast<eng::SkeletonNode*>(n); s && s->data().name() == name) return s;
    return nullptr;
  }
  // The node showing `file` nearest to design x `x` (the rain scene has pairs).
  eng::Node* at(const std::string& file, float x) const {
    eng::Node* best = nullptr;
    for (eng::Node* n : drv.findAll([&](eng::Node* m) { return m->pictureName() == file; }, scene()))
      if (!best || std::abs(n->position().x - x) < std::abs(best->position().x - x)) best = n;
    return best;
  }
  // The id a play of `file` got, from the record ("<file> [loop ]#<id>").
  std::string idOf(const std::string& file) const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0)
        return std::string(e.detail.substr(e.detail.find('#')));
    return "";
  }
  std::vector<std::pair<double, std::string>> stopsSince(double t0) const {
    std::vector<std::pair<double, std::string>> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Stop && e.time - sceneStart > t0 - 1e-6)
        out.push_back({e.time - sceneStart - t0, std::string(e.detail)});
    return out;
  }
};

// ---- the rain ----

struct RainEnd {
  const char* name;
  int tag;  // 0: the back key at 2.0 s instead of a tool
  const char* screen;
  double screenAt;  // from the tap (or the key)
  bool rainStoppedById;
};

void PrintTo(const RainEnd& c, std::ostream* os) { *os << c.name; }

const RainEnd kRainEnds[] = {
    {"Umbrella", 2, "MarketView_12_Homeless crossfade 0.500", 7.0, true},
    {"WalkOn", 1, "GameOver crossfade 0.500", 9.0, false},
    {"BackKey", 0, "Level_Screen crossfade 1.000", 0, false},
};

struct M9to12RainSounds : M9to12, ::testing::WithParamInterface<RainEnd> {};

TEST_P(M9to12RainSounds, StartWhileBuiltAreHeardThroughTheFadeAndEndWithTheScene) {
  const RainEnd& c = GetParam();
  start("MarketView_11_Rain");
  // Played after the HUD panel's stop of all effects and before the fade.
  int lastStopAll = -1, scare = -1, rain = -1, fade = -1;
  const auto& ev = drv.record().events();
  for (int i = 0; i < int(ev.size()) && fade < 0; ++i) {
    if (ev[i].kind == eng::RecKind::StopAll) lastStopAll = i;
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("Ch_Scare.mp3 ", 0) == 0) scare = i;
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("snd_rain_1.mp3 loop ", 0) == 0) rain = i;
    if (ev[i].kind == eng::RecKind::Scene) fade = i;
  }
  ASSERT_GE(scare, 0);
  ASSERT_GE(rain, 0);
  ASSERT_GE(fade, 0);
  EXPECT_EQ(ev[fade].detail, "MarketView_11_Rain crossfade 0.500");
  EXPECT_LT(lastStopAll, scare);
  EXPECT_LT(scare, fade);
  EXPECT_LT(rain, fade);

  until(0.25);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile("Ch_Scare.mp3"));
  EXPECT_TRUE(playingFile("snd_rain_1.mp3"));

  double t0;
  if (c.tag) {
    until(5.3);
    t0 = tapTool(c.tag);
  } else {
    until(2.0);
    drv.backKey();
    drv.advanceFrames(1);
    t0 = now();
  }
  // Until the end; the back key's leave stops it at once.
  EXPECT_EQ(playingFile("snd_rain_1.mp3"), c.tag != 0);
  const std::string rainId = idOf("snd_rain_1.mp3");
  until(t0 + c.screenAt + 1.2);
  auto [screen, when] = nextScreen();
  EXPECT_EQ(screen, c.screen);
  EXPECT_NEAR(when - t0, c.screenAt, kSlack);
  EXPECT_FALSE(playingFile("snd_rain_1.mp3"));
  bool byId = false;
  for (auto& [t, id] : stopsSince(t0)) byId = byId || id == rainId;
  EXPECT_EQ(byId, c.rainStoppedById);
}

INSTANTIATE_TEST_SUITE_P(M9to12, M9to12RainSounds, ::testing::ValuesIn(kRainEnds),
                         [](const ::testing::TestParamInfo<RainEnd>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(M9to12, RainThunderFlickersBetweenItsTwoFramesForTheLifeOfTheScene) {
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
  EXPECT_TRUE(nextScreen().first.empty());
}

TEST_F(M9to12, RainLightningStrikesTheTreeAndSetsItOnFire) {
  start("MarketView_11_Rain");
  until(5.3);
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
    until(t0 + l.at);
    eng::Node* n = at(l.file, l.x);
    ASSERT_NE(n, nullptr) << l.file;
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(n))
      EXPECT_EQ(p->isActive(), l.shown == 1) << l.file << " at x " << l.x << ", " << l.at << " s";
    else
      EXPECT_EQ(n->opacity(), l.shown) << l.file << " at x " << l.x << ", " << l.at << " s";
  }
}

// ---- the grandmother ----

void expectAt(eng::Node* n, float x, float y) {
  EXPECT_NEAR(n->position().x, x, 0.01);
  EXPECT_NEAR(n->position().y, y, 0.01);
}

TEST_F(M9to12, GrandMotherStepsInFrontOfTheHeroAndBothWalkOutOfSight) {
  start("MarketView_9_GrandMother");
  eng::SkeletonNode* grandma = skeleton("Grandmother");
  ASSERT_NE(grandma, nullptr);
  EXPECT_EQ(grandma->localZOrder(), 1);
  EXPECT_EQ(vtr::Character_Market9->localZOrder(), 2);
  until(4.05);
  expectAt(grandma, 351, 350);
  until(16.4);
  const double t0 = tapTool(2);
  eng::SkeletonNode* hero = vtr::Character_Market9->Character_Skeleton;
  expectAt(hero, 129, 355);

  until(t0 + 4.45);
  EXPECT_EQ(grandma->localZOrder(), 1);
  until(t0 + 4.55);
  EXPECT_EQ(grandma->localZOrder(), 2);
  // The hero's walk starts from a point of its own, 12 units higher.
  until(t0 + 7.1);
  EXPECT_NEAR(hero->position().y, 367, 0.01);
  EXPECT_GT(hero->position().x, 128);
  EXPECT_LT(hero->position().x, 145);
  // 849 units in 5.0 s, and 822 in 6.0 s.
  until(t0 + 9.5);
  EXPECT_NEAR(grandma->position().x, 775.5, 4);
  until(t0 + 12.05);
  expectAt(grandma, 1200, 350);
  until(t0 + 12.95);
  EXPECT_NEAR(hero->position().x, 943.2, 4);
  EXPECT_TRUE(nextScreen().first.empty());
}

TEST_F(M9to12, GrandMotherTurnsGreenOnlyWhenTheMedicineWorks) {
  const double t0 = startAndTap("MarketView_9_GrandMother", 16.1, 1);
  eng::SkeletonNode* grandma = skeleton("Grandmother");
  ASSERT_NE(grandma, nullptr);
  const std::string mask = grandma->recordName() + " slot Green_Mask 1 1 1 ";
  std::vector<std::pair<double, std::string>> masks;
  until(t0 + 10.5);
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::Skeleton && e.detail.rfind(mask, 0) == 0)
      masks.push_back({e.time - sceneStart, std::string(e.detail.substr(mask.size(), 1))});
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_LT(masks[0].first, 0) << "hidden while the scene is built";
  EXPECT_EQ(masks[0].second, "0");
  EXPECT_NEAR(masks[1].first - t0, 7.25, kSlack);
  EXPECT_EQ(masks[1].second, "1");
}

// ---- the fruit shop ----

struct OneShotCase {
  const char* name;
  double oneShotLength;  // how long a one-shot sounds
  bool stopRecorded;     // the stop at 2.0 s finds the walk sound still playing
};

void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }

const OneShotCase kOneShots[] = {
    {"AlreadyEnded", 1.0, false},
    {"StillPlaying", 30.0, true},
};

struct M9to12FruitShopWalk : M9to12, ::testing::WithParamInterface<OneShotCase> {};

TEST_P(M9to12FruitShopWalk, TheStopAtTwoSecondsTouchesOnlyTheWalkSound) {
  const OneShotCase& c = GetParam();
  start("MarketView_10_Fruit_Shop");
  eng::Audio::get().setOneShotLength(c.oneShotLength);
  until(10.9);
  const double t0 = tapTool(2);
  until(t0 + 1.9);
  EXPECT_EQ(playingFile("Ch_Walk.mp3"), c.oneShotLength > 2);
  until(t0 + 2.1);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  EXPECT_EQ(playingFile("tap_button.mp3"), c.oneShotLength > 2);
  auto stops = stopsSince(t0);
  ASSERT_EQ(stops.size(), c.stopRecorded ? 1u : 0u);
  if (c.stopRecorded) {
    EXPECT_NEAR(stops[0].first, 2.0, kSlack);
    std::string oneShotId;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind("Ch_Walk.mp3 #", 0) == 0)
        oneShotId = e.detail.substr(12);
    EXPECT_EQ(stops[0].second, oneShotId);
  }
}

INSTANTIATE_TEST_SUITE_P(M9to12, M9to12FruitShopWalk, ::testing::ValuesIn(kOneShots),
                         [](const ::testing::TestParamInfo<OneShotCase>& i) {
                           return std::string(i.param.name);
                         });

// ---- the homeless man ----

TEST_F(M9to12, HomelessThrowsTheBagBackOverTheHero) {
  const double t0 = startAndTap("MarketView_12_Homeless", 10.3, 2);
  eng::SkeletonNode* homeless = skeleton("Homeless");
  ASSERT_NE(homeless, nullptr);
  EXPECT_EQ(homeless->localZOrder(), 0);
  until(t0 + 7.70);
  EXPECT_EQ(homeless->localZOrder(), 0);
  EXPECT_EQ(playsSince("snd_throw_beg.mp3", t0, t0).size(), 1u);
  until(t0 + 7.78);
  EXPECT_EQ(homeless->localZOrder(), 2);
  EXPECT_EQ(playsSince("snd_throw_beg.mp3", t0, t0).size(), 2u);
}

}  // namespace
