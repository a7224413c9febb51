// Starts a level scene of any world as the level select or the scene before it would,
// and watches what it shows and plays.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "app/level_table.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/progress.h"
#include "engine/record.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "screens/GameOver.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/scene_change.h"

namespace scenetest {

constexpr double kFrameSlack = 1.5 / 60;

struct Sound {
  const char* file;
  std::vector<double> at;  // from the tap; empty: never
};

// One tool path of a scene, typed from its description.
struct PathRow {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  std::vector<Sound> sounds;
  double verdict;  // from the tap
  const char* mark;
  double end;  // from the tap
  const char* screen;
  // A sound repeated by a timed step drifts up to a frame a repeat.
  double soundSlack = kFrameSlack;
};

inline void PrintTo(const PathRow& r, std::ostream* os) { *os << r.name; }

struct SceneFixture : ::testing::Test {
  eng::Driver drv;
  double sceneStart = 0;  // scene time 0: the start of the incoming fade

  // Boots into the title, then starts `cls` as its chain would: a first
  // scene with a 0.5 s fade, a later one after the chain state of the
  // scenes before it (all their bars full).
  void start(const std::string& cls) {
    vtr::bootGame(drv);
    drv.advance(1.5);
    vtr::ScenePlace at = vtr::scenePlace(cls);
    ASSERT_GT(at.level, 0) << cls;
    if (at.position > 1) {
      vtr::isTotalSubLevel = vtr::chainLength(at.level);
      vtr::_CurrentStoryLevel = at.level;
      vtr::_whichSubPalace = at.position;
      vtr::isLevelTemp = 1;
    }
    vtr::SceneFactory f = vtr::findScene(cls);
    ASSERT_NE(f, nullptr) << cls << " is not registered";
    drv.record().clear();
    ASSERT_TRUE(eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5));
    drv.advanceFrames(1);
    sceneStart = eng::Director::get().time();
  }
  void TearDown() override { eng::resetLayer(); }

  // Scene time now.
  double now() const { return eng::Director::get().time() - sceneStart; }
  // Advances to scene time t.
  void until(double t) {
    double d = t - now();
    if (d > 0) drv.advance(d);
  }
  vtr::LevelScene* scene() const { return vtr::runningLevelScene(); }
  eng::Button* tool(int tag) const { return scene()->toolButtons().at(tag - 1); }
  // Taps a tool button where the screen shows it; returns the scene time of
  // the frame that handles the tap.
  double tapTool(int tag) {
    eng::Vec2 p = drv.screenCentre(tool(tag));
    drv.tap(p.x, p.y);
    drv.advanceFrames(1);
    return now();
  }

  // Starts `cls`, waits for its tools and taps `tag`; returns the tap's scene time.
  double startAndTap(const std::string& cls, double buttons, int tag) {
    start(cls);
    until(buttons + 0.3);
    return tapTool(tag);
  }

  // Scene times at which `file` started playing (looped or not).
  std::vector<double> playsOf(const std::string& file) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0)
        out.push_back(e.time - sceneStart);
    return out;
  }
  // Plays of `file` in [from, to) of scene time, as times after `from`.
  std::vector<double> playsBetween(const std::string& file, double from, double to = 1e9) const {
    std::vector<double> out;
    for (double t : playsOf(file))
      if (t >= from - 1e-9 && t < to) out.push_back(t - from);
    return out;
  }
  std::vector<double> playsSince(const std::string& file, double from) const {
    return playsBetween(file, from);
  }
  // Every change of screen after scene start, as "<Class> <transition> <seconds>" and scene time.
  std::vector<std::pair<std::string, double>> screens() const {
    std::vector<std::pair<std::string, double>> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Scene && e.time > sceneStart + 1e-9)
        out.push_back({std::string(e.detail), e.time - sceneStart});
    return out;
  }
  // Moves scene time 0 to the start of the fade that brought in `screen`.
  void followTo(const std::string& screen) {
    for (auto& [s, t] : screens())
      if (s == screen) {
        sceneStart += t;
        return;
      }
    FAIL() << "no change of screen to " << screen;
  }
  // Starts `cls`, taps its `wrong` tool once the tools have come, takes the
  // coin resume on the game-over screen (which comes `gameOverAt` s after the
  // tap) and moves scene time 0 to the start of the rebuilt scene's fade.
  void failAndResumeForCoins(const std::string& cls, double buttons, int wrong, double gameOverAt) {
    start(cls);
    until(buttons + 0.5);
    const double tap = tapTool(wrong);
    until(tap + gameOverAt + 0.05);
    followTo("GameOver crossfade 0.500");
    until(1.5);
    eng::Node* resume = drv.findByTag(vtr::GameOver::kCoinResumeTag);
    ASSERT_NE(resume, nullptr);
    drv.tap(drv.screenCentre(resume));
    drv.advance(1.5);
    followTo(cls + " crossfade 0.500");
  }

  // Starts the row's scene, taps its tool and checks the verdict mark comes
  // over that tool at its time, not before; returns the tap's scene time.
  double tapAndAwaitVerdict(const PathRow& r) {
    start(r.cls);
    until(r.buttons + 0.5);
    const double tap = tapTool(r.tag);
    // Held: a verdict that comes with the end shows on the scene fading out.
    vtr::LevelScene* self = scene();
    until(tap + r.verdict - 0.05);
    EXPECT_EQ(drv.findByPicture(r.mark, self), nullptr) << "verdict too early";
    until(tap + r.verdict + 0.05);
    eng::Node* mark = drv.findByPicture(r.mark, self);
    EXPECT_NE(mark, nullptr) << "no verdict by " << r.verdict;
    if (mark) {
      EXPECT_EQ(mark->position(), self->toolButtons().at(r.tag - 1)->position());
    }
    return tap;
  }
  // Then: every sound of the path at its times, and one change of screen to
  // the row's screen at its time.
  void expectSoundsAndEnd(const PathRow& r, double tap) {
    until(tap + r.end + 1.0);
    for (const Sound& s : r.sounds) {
      std::vector<double> got = playsSince(s.file, tap);
      ASSERT_EQ(got.size(), s.at.size()) << s.file;
      for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], s.at[i], r.soundSlack) << s.file << " #" << i;
    }
    auto changes = screens();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, r.screen);
    EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
  }

  // The skeletons of the running scene built from `data` ("Hen", "Pig" ...), in the order they were added.
  std::vector<eng::SkeletonNode*> skeletons(const std::string& data) const {
    std::vector<eng::SkeletonNode*> out;
    for (eng::Node* n : drv.findAll([&](eng::Node* n) {
           auto* s = dynamic_cast<eng::SkeletonNode*>(n);
           return s && s->data().name() == data;
         }))
      out.push_back(static_cast<eng::SkeletonNode*>(n));
    return out;
  }
  // The hero, wherever the scene put it (the layer, a boat, a raft).
  vtr::Main_Character_Prince* hero() const {
    auto v = drv.findAll([](eng::Node* n) { return dynamic_cast<vtr::Main_Character_Prince*>(n) != nullptr; },
                         scene());
    return v.empty() ? nullptr : static_cast<vtr::Main_Character_Prince*>(v.front());
  }
  eng::SkeletonNode* heroSkeleton() const { return hero() ? hero()->Character_Skeleton : nullptr; }
  // The HUD bars of the running scene, in slot order.
  std::vector<float> bars() const {
    std::vector<float> out;
    for (eng::Node* c : scene()->children())
      if (dynamic_cast<vtr::GUI_Panal*>(c))
        for (eng::Node* n : drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, c))
          out.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
    return out;
  }

  // The first change of screen after scene start, as "<Class> <transition> <seconds>", and its scene time.
  std::pair<std::string, double> nextScreen() const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Scene && e.time > sceneStart + 1e-9) return {std::string(e.detail), e.time - sceneStart};
    return {"", -1};
  }
  bool playingFile(const std::string& file) const { return eng::Audio::get().isPlayingFile(file); }
  // Skeleton record lines that mention `what`, for checking what a character did.
  std::vector<std::string> skeletonLines(const std::string& what) const {
    std::vector<std::string> out;
    for (auto& d : drv.record().details(eng::RecKind::Skeleton))
      if (d.find(what) != std::string::npos) out.push_back(d);
    return out;
  }
};

}  // namespace scenetest
