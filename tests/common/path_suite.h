// One test body for every tool path of every world. A path row says, from
// the tap: each sound at its times; the verdict mark over the tapped tool
// at its time and not before; the tapped tool greyed and, on a right verdict,
// the scene's bar of the HUD filled; exactly one change of screen, to the
// row's screen at its time; no looped sound left behind once it has come in;
// and what the path shows on the way (where props and characters end, the
// animations set on them, what is drawn over what, frame loops, held loops,
// thought bubbles).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/button.h"
#include "tests/common/level_harness.h"

namespace scenetest {

// A move may start a frame after its step: up to a frame of travel, across.
constexpr double kPathTolerance = 3;

struct PathSuite : SceneFixture, ::testing::WithParamInterface<PathRow> {
  // The HUD bars of the scene being played.
  std::vector<float> barsOf(eng::Node* root) const {
    std::vector<float> out;
    for (eng::Node* c : root->children())
      for (eng::Node* layer : c->children())
        if (dynamic_cast<vtr::GUI_Panal*>(layer))
          for (eng::Node* n : drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, layer))
            out.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
    return out;
  }

  void play(const PathRow& r) {
    start(r.cls);
    ASSERT_FALSE(HasFatalFailure());
    playUntil(r.tapAt());
    ASSERT_NE(scene(), nullptr);
    ASSERT_GE(static_cast<int>(scene()->toolButtons().size()), r.tag) << r.cls << " has no tool " << r.tag;
    eng::Scene* mine = eng::Director::get().runningScene();
    const uint64_t mineId = mine->id();
    const std::vector<eng::Button*> tools = scene()->toolButtons();
    const eng::Vec2 at = tool(r.tag)->position();
    const int position = vtr::scenePlace(r.cls).position;
    const bool right = std::string(r.mark) == kRight;
    const double tap = useTool(r.tag);
    auto stillPlayed = [mine] {
      eng::Director& d = eng::Director::get();
      return d.runningScene() == mine || d.outgoingScene() == mine;
    };

    std::vector<Probe> probes = showProbes(r.shows, tap, kPathTolerance);
    for (const Spot& s : r.shows.spots) {
      EXPECT_LT(s.sceneTimes ? s.at - tap : s.at, r.end + 0.5) << "a spot after the scene has gone";
      EXPECT_GE(s.sceneTimes ? s.at - tap : 0.0, 0) << "a spot before the tap";
    }
    for (const Bubble& b : r.shows.bubbles) EXPECT_LT(b.to, r.end + 0.5) << "a bubble after the scene has gone";
    if (r.verdict > 0.1)
      probes.push_back({tap + r.verdict - 0.05, [&] {
                          EXPECT_EQ(drv.findByPicture(r.mark, mine), nullptr) << "verdict too early";
                        }});
    probes.push_back({tap + r.verdict + 0.05, [&] {
                        ASSERT_TRUE(stillPlayed()) << "the scene went before its verdict";
                        eng::Node* mark = drv.findByPicture(r.mark, mine);
                        ASSERT_NE(mark, nullptr) << "no verdict by " << r.verdict;
                        EXPECT_EQ(mark->position(), at) << "the verdict is not over the tapped tool";
                      }});
    // The tapped tool greys in 0.1 s; the others keep their colour.
    probes.push_back({tap + r.verdict + 0.15, [&] {
                        if (!stillPlayed()) return;
                        for (size_t i = 0; i < tools.size(); ++i)
                          EXPECT_EQ(tools[i]->color(), static_cast<int>(i) + 1 == r.tag ? eng::Color3(100, 100, 100)
                                                                                         : eng::Color3(255, 255, 255))
                              << "tool " << i + 1;
                      }});
    // A right verdict fills the scene's bar in 0.5 s: full by then, or, on a
    // scene that goes sooner, filling on pace up to its last frame.
    auto bar = std::make_shared<std::pair<double, float>>(-1, -1);  // the last time seen, and the value
    if (right) {
      for (double t = r.verdict + 1.0 / 60; t < r.verdict + 0.55; t += 1.0 / 60)
        probes.push_back({tap + t, [&, t, bar] {
                            if (!stillPlayed()) return;
                            std::vector<float> bars = barsOf(mine);
                            if (static_cast<int>(bars.size()) >= position) *bar = {t - r.verdict, bars[position - 1]};
                          }});
      probes.push_back({tap + r.verdict + 0.55, [&, bar] {
                          ASSERT_GE(bar->first, 0) << "no bar seen after the verdict";
                          const float pace = static_cast<float>(std::min(1.0, (bar->first - 2.0 / 60) / 0.5) * 100);
                          EXPECT_GE(bar->second, pace) << "a right verdict fills the scene's bar (at "
                                                       << bar->first << " s after it)";
                          if (bar->first > 0.5 + 1.0 / 60) {
                            EXPECT_FLOAT_EQ(bar->second, 100);
                          }
                        }});
    }
    runProbes(std::move(probes));
    until(tap + r.end + 1.2);

    // The path's own sounds: those before its change of screen (the next
    // screen's set-up plays its own).
    for (const Sound& s : r.sounds) {
      std::vector<double> got = playsBetween(s.file, tap, tap + r.end - 0.5 / 60);
      ASSERT_EQ(got.size(), s.at.size()) << s.file;
      for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], r.soundSlack) << s.file << " #" << i;
    }
    auto changes = screens();
    ASSERT_EQ(changes.size(), 1u) << "one change of screen";
    EXPECT_EQ(changes[0].first, r.screen);
    EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
    expectNoLoopLeftBehind();
    // Nothing of the path sounds on the next screen (which may start the same
    // file for itself: its opening's walk sound, a ride into a scene that rides in).
    for (const Sound& s : r.sounds)
      for (auto& e : eng::Audio::get().playing())
        EXPECT_FALSE(e.file == s.file && e.ownerScene == mineId) << s.file << " plays on";
  }
};

// Row names begin with the scene's class, so a class's paths are found by it.
inline std::string pathName(const ::testing::TestParamInfo<PathRow>& i) {
  return std::string(i.param.cls) + "_" + i.param.name;
}

}  // namespace scenetest

// The one path body; a world's rows come in with VTR_PATH_ROWS.
using scenetest::PathSuite;
TEST_P(PathSuite, PlaysItsSoundsShowsItsVerdictAndLeavesOnce) { play(GetParam()); }

#define VTR_PATH_ROWS(World, rows) \
  INSTANTIATE_TEST_SUITE_P(World, PathSuite, ::testing::ValuesIn(rows), scenetest::pathName)
