// The last two scenes of level 10: the firecracker and the witch. What each
// tool path shows and hides and when, the firecracker's stop of every sound
// in the middle of its right path, and the witch walking in from the first
// frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"
#include "worlds/market/MarketView_23_FireCraker.h"
#include "worlds/market/MarketView_24_Witch.h"

namespace {

constexpr double kSlack = 2.5 / 60;  // an event lands on the first frame at or after its time

// A node that shows or hides (a particle system: starts emitting) on a
// tool path; `at` < 0: it never does.
struct Sight {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  const char* what;  // a picture or particle file, or a skeleton's file name
  double at;         // from the tap
  bool shownAfter;
};

void PrintTo(const Sight& s, std::ostream* os) { *os << s.name; }

// Typed from the two scenes' paths.
const Sight kSights[] = {
    {"WoodenBoxComes", "MarketView_23_FireCraker", 7.7, 2, "Box", 3.97, true},
    {"WoodenBoxNoFire", "MarketView_23_FireCraker", 7.7, 2, "MV_11_fire.png", -1, true},
    {"WoodenBoxNoFlames", "MarketView_23_FireCraker", 7.7, 2, "MV_fire.plist", -1, true},
    {"PaperBoxComes", "MarketView_23_FireCraker", 7.7, 1, "Box", 3.95, true},
    {"PaperBoxFire", "MarketView_23_FireCraker", 7.7, 1, "MV_11_fire.png", 5.5, true},
    {"PaperBoxFlames", "MarketView_23_FireCraker", 7.7, 1, "MV_fire.plist", 5.5, true},
    {"RoseSmelt", "MarketView_24_Witch", 10.3, 2, "MV_24_Pot_Flower.png", 4.15, false},
    {"RoseGiven", "MarketView_24_Witch", 10.3, 1, "MV_24_Pot_Flower.png", 4.0, false},
};

struct LastMarketScenes : scenetest::SceneFixture {
  eng::Node* find(const std::string& what) const {
    if (eng::Node* n = drv.findByPicture(what)) return n;
    auto all = drv.findAll([&](eng::Node* n) {
      auto* s = dynamic_cast<eng::SkeletonNode*>(n);
      return s && s->data().name() == what;
    });
    return all.empty() ? nullptr : all.front();
  }
  std::vector<double> stopAllsSince(double t0) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::StopAll && e.time - sceneStart > t0 - 1e-6)
        out.push_back(e.time - sceneStart - t0);
    return out;
  }
};

bool shown(eng::Node* n) {
  if (auto* p = dynamic_cast<eng::ParticleSystem*>(n)) return p->isActive();
  return n->isVisible();
}

void expectAt(eng::Node* n, float x, float y) {
  EXPECT_NEAR(n->position().x, x, 0.01);
  EXPECT_NEAR(n->position().y, y, 0.01);
}

struct PathSights : LastMarketScenes, ::testing::WithParamInterface<Sight> {};

TEST_P(PathSights, ChangeAtTheirTimes) {
  const Sight& s = GetParam();
  start(s.cls);
  until(s.buttons + 0.3);
  const double t0 = tapTool(s.tag);
  eng::Node* n = find(s.what);
  ASSERT_NE(n, nullptr) << s.what;
  EXPECT_EQ(shown(n), !s.shownAfter) << "before the path";
  double changedAt = -1;
  // Until the scene starts to leave: its nodes are on their way out then.
  while (nextScreen().first.empty() && now() < t0 + 20) {
    drv.advanceFrames(1);
    if (changedAt < 0 && nextScreen().first.empty() && shown(n) == s.shownAfter) changedAt = now() - t0;
  }
  if (s.at < 0)
    EXPECT_LT(changedAt, 0) << "never changes";
  else
    EXPECT_NEAR(changedAt, s.at, kSlack);
}

INSTANTIATE_TEST_SUITE_P(M23to24, PathSights, ::testing::ValuesIn(kSights),
                         [](const ::testing::TestParamInfo<Sight>& i) { return std::string(i.param.name); });

TEST_F(LastMarketScenes, FireCrakerRightPathSilencesAllMidwayThenWalksOffWithANewWalkSound) {
  start("MarketView_23_FireCraker");
  eng::Audio::get().setOneShotLength(30);  // one-shots would still sound unless stopped
  until(8.0);
  const double t0 = tapTool(2);
  eng::SkeletonNode* hero = vtr::Character_Market23->Character_Skeleton;

  until(t0 + 7.45);
  EXPECT_TRUE(playingFile("snd_firecracker.mp3"));
  EXPECT_TRUE(playingFile("snd_Box_Put.mp3"));
  EXPECT_TRUE(playingFile("Ch_Scare.mp3"));
  EXPECT_NEAR(hero->position().x, 205, 0.01);

  until(t0 + 7.55);
  std::vector<double> stops = stopAllsSince(t0);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 7.5, kSlack);
  EXPECT_FALSE(playingFile("snd_firecracker.mp3"));
  EXPECT_FALSE(playingFile("snd_Box_Put.mp3"));
  EXPECT_FALSE(playingFile("Ch_Scare.mp3"));
  EXPECT_TRUE(playingFile("Ch_AHHAN.mp3"));
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  // He steps from 205 to 230 and walks on at 120 units a second.
  EXPECT_GE(hero->position().x, 230);
  EXPECT_LT(hero->position().x, 237);

  until(t0 + 13.4);
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  EXPECT_EQ(stopAllsSince(t0).size(), 1u);
  EXPECT_NEAR(hero->position().x, 938, 3);
  EXPECT_TRUE(nextScreen().first.empty());

  until(t0 + 13.6);
  EXPECT_EQ(nextScreen().first, "MarketView_24_Witch crossfade 0.500");
  EXPECT_NEAR(nextScreen().second - t0, 13.5, kSlack);
  EXPECT_TRUE(eng::Audio::get().playing().empty());
}

TEST_F(LastMarketScenes, WitchWalksInFromTheFirstFrameAndWaitsBeforeTheHeroArrives) {
  start("MarketView_24_Witch");
  auto* witch = dynamic_cast<eng::SkeletonNode*>(find("Witch"));
  ASSERT_NE(witch, nullptr);
  eng::SkeletonNode* hero = vtr::Character_Market24->Character_Skeleton;
  expectAt(witch, 1000, 388);

  drv.advanceFrames(1);
  EXPECT_TRUE(witch->isRunningActions()) << "the entrance runs on the first tick";
  drv.advanceFrames(1);
  // 340 units in 3.5 s: one frame's step.
  EXPECT_NEAR(witch->position().x, 1000 - 340.0 / 210, 0.01);
  EXPECT_FLOAT_EQ(witch->position().y, 388);

  until(3.55);
  expectAt(witch, 660, 388);
  const std::string idle = witch->recordName() + " add 0 Idle loop";
  bool idling = false;
  for (const std::string& line : skeletonLines(idle)) idling = idling || line.rfind(idle, 0) == 0;
  EXPECT_TRUE(idling);
  EXPECT_LT(hero->position().x, 83) << "the hero is still on his way";
  until(4.1);
  expectAt(hero, 83, 350);
}

}  // namespace
