// The last two scenes of level 10: the firecracker and the witch. Each tool
// path as a player sees and hears it, the firecracker's stop of every sound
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

struct Sound {
  const char* file;
  std::vector<double> at;  // seconds from the tap
};
// A node that shows or hides (a particle system: starts emitting) on the
// path; `at` < 0: it never does.
struct Sight {
  const char* what;  // a picture or particle file, or a skeleton's file name
  double at;
  bool shownAfter;
};
struct PathCase {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  std::vector<Sound> sounds;
  std::vector<Sight> sights;
  const char* verdict;
  double verdictAt;
  const char* screen;
  double screenAt;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Typed from the two scenes' paths.
const PathCase kPaths[] = {
    {"FireCrakerWoodenBox",
     "MarketView_23_FireCraker",
     7.7,
     2,
     {{"snd_Box_Put.mp3", {3.5, 3.97}},
      {"snd_firecracker.mp3", {4.6}},
      {"snd_fire_blast.mp3", {}},
      {"Ch_Stuck_1.mp3", {}},
      {"Ch_AHHAN.mp3", {7.5}},
      {"Ch_Walk.mp3", {7.5}}},
     {{"Box", 3.97, true}, {"MV_11_fire.png", -1, true}, {"MV_fire.plist", -1, true}},
     "CM_Right.png",
     8.5,
     "MarketView_24_Witch crossfade 0.500",
     13.5},
    {"FireCrakerPaperBox",
     "MarketView_23_FireCraker",
     7.7,
     1,
     {{"snd_Box_Put.mp3", {3.95}},
      {"snd_firecracker.mp3", {4.7}},
      {"snd_fire_blast.mp3", {4.7}},
      {"Ch_Stuck_1.mp3", {5.5}},
      {"Ch_AHHAN.mp3", {}},
      {"Ch_Walk.mp3", {}}},
     {{"Box", 3.95, true}, {"MV_11_fire.png", 5.5, true}, {"MV_fire.plist", 5.5, true}},
     "CM_Wrong.png",
     6.5,
     "GameOver crossfade 0.500",
     8.5},
    {"WitchSmellsTheRose",
     "MarketView_24_Witch",
     10.3,
     2,
     {{"Ch_Walk.mp3", {0.0, 6.0}},
      {"snd_give_apple.mp3", {4.15}},
      {"snd_Sneezing.mp3", {5.15}},
      {"snd_fall.mp3", {6.15}},
      {"Ch_Yay.mp3", {6.0}}},
     {{"MV_24_Pot_Flower.png", 4.15, false}},
     "CM_Right.png",
     6.0,
     "Level_Complete_View crossfade 0.500",
     10.0},
    {"WitchGivesTheRose",
     "MarketView_24_Witch",
     10.3,
     1,
     {{"Ch_Walk.mp3", {0.0}},
      {"snd_give_apple.mp3", {4.0}},
      {"snd_Sneezing.mp3", {5.2}},
      {"snd_fall.mp3", {6.2}},
      {"Ch_Yay.mp3", {}}},
     {{"MV_24_Pot_Flower.png", 4.0, false}},
     "CM_Wrong.png",
     6.0,
     "GameOver crossfade 0.500",
     8.0},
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
  // Scene times of `file` from `t0` on, as seconds after `t0`.
  std::vector<double> playsSince(const std::string& file, double t0) const {
    std::vector<double> out;
    for (double t : playsOf(file))
      if (t > t0 - 1e-6) out.push_back(t - t0);
    return out;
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

struct ToolPaths : LastMarketScenes, ::testing::WithParamInterface<PathCase> {};

TEST_P(ToolPaths, SoundsSightsVerdictAndEndAtTheirTimes) {
  const PathCase& c = GetParam();
  start(c.cls);
  until(c.buttons + 0.3);
  const double t0 = tapTool(c.tag);

  std::vector<eng::Node*> nodes;
  std::vector<double> changedAt;
  for (const Sight& s : c.sights) {
    nodes.push_back(find(s.what));
    ASSERT_NE(nodes.back(), nullptr) << s.what;
    EXPECT_EQ(shown(nodes.back()), !s.shownAfter) << s.what << " before the path";
    changedAt.push_back(-1);
  }
  double verdictAt = -1;
  while (now() < t0 + c.screenAt + 0.6) {
    drv.advanceFrames(1);
    if (!nextScreen().first.empty()) continue;  // the scene's nodes are on their way out
    for (size_t i = 0; i < nodes.size(); ++i)
      if (changedAt[i] < 0 && shown(nodes[i]) == c.sights[i].shownAfter) changedAt[i] = now() - t0;
    if (verdictAt < 0 && drv.findByPicture(c.verdict)) verdictAt = now() - t0;
  }

  for (size_t i = 0; i < nodes.size(); ++i) {
    if (c.sights[i].at < 0)
      EXPECT_LT(changedAt[i], 0) << c.sights[i].what << " never changes";
    else
      EXPECT_NEAR(changedAt[i], c.sights[i].at, kSlack) << c.sights[i].what;
  }
  EXPECT_NEAR(verdictAt, c.verdictAt, kSlack) << c.verdict;
  auto [screen, at] = nextScreen();
  EXPECT_EQ(screen, c.screen);
  EXPECT_NEAR(at - t0, c.screenAt, kSlack);
  for (const Sound& s : c.sounds) {
    std::vector<double> got = playsSince(s.file, t0);
    ASSERT_EQ(got.size(), s.at.size()) << s.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kSlack) << s.file << " #" << i;
  }
  // The fade is over: the walk loop went with the scene.
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
}

INSTANTIATE_TEST_SUITE_P(M23to24, ToolPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& i) {
                           return std::string(i.param.name);
                         });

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
