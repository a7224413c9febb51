// Starts a level scene of any world as the level select or the scene before it would,
// and watches what it shows and plays.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "app/level_table.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/grid.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/record.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "screens/GameOver.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/scene_change.h"
#include "tests/common/frame_rows.h"
#include "tests/common/node_checks.h"
#include "tests/common/shows.h"

namespace scenetest {

constexpr double kFrameSlack = 1.5 / 60;

// The verdict marks and the two changes of screen most paths end on.
constexpr const char* kRight = "CM_Right.png";
constexpr const char* kWrong = "CM_Wrong.png";
constexpr const char* kLost = "GameOver crossfade 0.500";
constexpr const char* kDone = "Level_Complete_View crossfade 0.500";

struct Sound {
  const char* file;
  std::vector<double> at;  // from the tap; empty: never
};

// The scene time a class's tools come: its frame row's `buttons` (the
// lookup stands beside the worlds' tables).
double toolTimeOf(const std::string& cls);
// The class's frame row in any world's table; null when there is none.
const FrameRow* frameRowOf(const std::string& cls);

// One tool path of a scene, typed from its description; a table builds it
// with `path` (below), naming each value.
struct PathRow {
  const char* name;
  const char* cls;
  int tag = 0;
  std::vector<Sound> sounds;
  double verdict = 0;  // from the tap
  const char* mark = nullptr;
  double end = 0;  // from the tap
  const char* screen = nullptr;
  // A sound repeated by a timed step drifts up to a frame a repeat.
  double soundSlack = kFrameSlack;
  // What the path shows on the way, times from the tap.
  Shows shows = {};
  // The tap, this long after the tools come.
  double tapAfter = 0.5;
  // The tools' scene time where it is not the frame row's (0): scenery the
  // path touches as soon as it counts, where the frame row touches it later.
  double tools = 0;

  double toolTime() const { return tools > 0 ? tools : toolTimeOf(cls); }
  double tapAt() const { return toolTime() + tapAfter; }
};

inline void PrintTo(const PathRow& r, std::ostream* os) { *os << r.name; }

// A path row by its values' names:
//   path("FanBoat", "River_1_1").tool(2).sounds({...}).verdict(2.0, kRight).ends(6.0, kDone).spots({...})
// What is not named is empty (or the usual slack and tap).
struct PathBuild {
  PathRow r;
  PathBuild& tool(int tag) { return r.tag = tag, *this; }
  PathBuild& sounds(std::vector<Sound> s) { return r.sounds = std::move(s), *this; }
  // The verdict `mark` shows `at` s after the tap.
  PathBuild& verdict(double at, const char* mark) { return r.verdict = at, r.mark = mark, *this; }
  // The change of screen to `screen`, `at` s after the tap.
  PathBuild& ends(double at, const char* screen) { return r.end = at, r.screen = screen, *this; }
  PathBuild& soundSlack(double s) { return r.soundSlack = s, *this; }
  // For a path whose tap must wait longer than half a second after the tools.
  PathBuild& tapAfter(double s) { return r.tapAfter = s, *this; }
  PathBuild& toolsAt(double t) { return r.tools = t, *this; }
  PathBuild& spots(std::vector<Spot> v) { return r.shows.spots = std::move(v), *this; }
  PathBuild& poses(std::vector<Pose> v) { return r.shows.poses = std::move(v), *this; }
  PathBuild& overs(std::vector<Over> v) { return r.shows.overs = std::move(v), *this; }
  PathBuild& loops(std::vector<FrameLoop> v) { return r.shows.loops = std::move(v), *this; }
  PathBuild& held(std::vector<Held> v) { return r.shows.held = std::move(v), *this; }
  PathBuild& slots(std::vector<SlotAlpha> v) { return r.shows.slots = std::move(v), *this; }
  PathBuild& bubbles(std::vector<Bubble> v) { return r.shows.bubbles = std::move(v), *this; }
  PathBuild& waves(std::vector<Waves> v) { return r.shows.waves = std::move(v), *this; }
  operator PathRow() const { return r; }
};

inline PathBuild path(const char* name, const char* cls) {
  PathBuild b;
  b.r.name = name;
  b.r.cls = cls;
  return b;
}

// What a scene shows from its first frame to its tools, scene times.
struct OpeningRow {
  const char* cls;
  std::vector<const char*> order;  // back to front, as drawn at set-up
  std::vector<Spot> spots;         // scene times
  std::vector<Spot> atTools;       // times from the tools' coming (0: as they come)
  std::vector<Sound> sounds;       // every play from the build to the tools, scene times
  std::vector<Sound> soundsAtTools;  // times from the tools' coming
  std::vector<std::pair<double, int>> walkLoops;  // looped "Ch_Walk.mp3" playing at a scene time
  Shows shows = {};  // what else it shows on the way (its bubbles, loops, poses), scene times
  double tools = 0;  // as a path row's

  double toolTime() const { return tools > 0 ? tools : toolTimeOf(cls); }
  // Every spot, in scene times.
  std::vector<Spot> allSpots() const {
    std::vector<Spot> all = spots;
    for (Spot s : atTools) {
      s.at += toolTime();
      all.push_back(s);
    }
    return all;
  }
  // Every sound, in scene times.
  std::vector<Sound> allSounds() const {
    std::vector<Sound> all = sounds;
    for (Sound s : soundsAtTools) {
      for (double& t : s.at) t += toolTime();
      all.push_back(s);
    }
    return all;
  }
  // All it shows, its spots with the rest.
  Shows allShows() const {
    Shows all = shows;
    const std::vector<Spot> every = allSpots();
    all.spots.insert(all.spots.end(), every.begin(), every.end());
    return all;
  }
};

inline void PrintTo(const OpeningRow& r, std::ostream* os) { *os << r.cls; }

// One walk loop of the hero from `from` to `to`.
inline std::vector<std::pair<double, int>> walk(double from, double to) {
  return {{from - 0.05, 0}, {from + 0.05, 1}, {to - 0.05, 1}, {to + 0.05, 0}};
}

// An opening row by its values' names:
//   opening("River_1_1").order({...}).spots({...}).atTools({...}).sounds({...}).walk(1.5, 4.5)
struct OpeningBuild {
  OpeningRow r;
  OpeningBuild& order(std::vector<const char*> v) { return r.order = std::move(v), *this; }
  OpeningBuild& spots(std::vector<Spot> v) { return r.spots = std::move(v), *this; }
  // Where each stands as the tools come, times from then.
  OpeningBuild& atTools(std::vector<Spot> v) { return r.atTools = std::move(v), *this; }
  OpeningBuild& sounds(std::vector<Sound> v) { return r.sounds = std::move(v), *this; }
  // Sounds that come with the tools, times from then.
  OpeningBuild& soundsAtTools(std::vector<Sound> v) { return r.soundsAtTools = std::move(v), *this; }
  // The hero's one walk loop, from `from` to `to`.
  OpeningBuild& walk(double from, double to) { return r.walkLoops = scenetest::walk(from, to), *this; }
  // Looped walk sounds playing at scene times, for any other walk.
  OpeningBuild& walkLoops(std::vector<std::pair<double, int>> v) { return r.walkLoops = std::move(v), *this; }
  // The tools' scene time where it is not the frame row's (as a path row's).
  OpeningBuild& toolsAt(double t) { return r.tools = t, *this; }
  // What else it shows on the way, scene times.
  OpeningBuild& poses(std::vector<Pose> v) { return r.shows.poses = std::move(v), *this; }
  OpeningBuild& overs(std::vector<Over> v) { return r.shows.overs = std::move(v), *this; }
  OpeningBuild& loops(std::vector<FrameLoop> v) { return r.shows.loops = std::move(v), *this; }
  OpeningBuild& bubbles(std::vector<Bubble> v) { return r.shows.bubbles = std::move(v), *this; }
  OpeningBuild& held(std::vector<Held> v) { return r.shows.held = std::move(v), *this; }
  OpeningBuild& waves(std::vector<Waves> v) { return r.shows.waves = std::move(v), *this; }
  operator OpeningRow() const { return r; }
};

inline OpeningBuild opening(const char* cls) {
  OpeningBuild b;
  b.r.cls = cls;
  return b;
}


struct SceneFixture : ::testing::Test {
  eng::Driver drv;
  double sceneStart = 0;  // scene time 0: the start of the incoming fade
  eng::Scene* watched_ = nullptr;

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
    watched_ = eng::Director::get().runningScene();
  }
  void TearDown() override { eng::resetLayer(); }

  // Scene time now.
  double now() const { return eng::Director::get().time() - sceneStart; }
  // Advances to scene time t.
  // Advances to scene time t; a step that asks for a time already past
  // would check its moment too late, and fails.
  void until(double t) {
    double d = t - now();
    EXPECT_GT(d, -1.5 / 60) << "scene time " << t << " is already past (now " << now() << ")";
    if (d > 0) drv.advance(d);
  }
  // Advances to scene time t as a player would: each piece of scenery the
  // scene waits for (`awaitedTouch`) is touched once, on the frame it counts.
  // For a scene that waits for none this is `until`.
  void playUntil(double t) {
    eng::Node* touched = nullptr;
    while (now() < t - 0.5 / 60) {
      vtr::LevelScene* s = scene();
      eng::Node* n = s && !eng::Director::get().isTransitioning() ? s->awaitedTouch() : nullptr;
      if (n && n != touched && n->isVisibleInTree()) {
        drv.tap(drv.screenCentre(n));
        touched = n;
      }
      drv.advanceFrames(1);
    }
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

  // Starts the row's class, waits for its tools and taps `tag`; returns the tap's scene time.
  double startAndTap(const FrameRow& row, int tag) {
    start(row.cls);
    until(row.buttons + 0.3);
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
        watched_ = eng::Director::get().runningScene();
        return;
      }
    FAIL() << "no change of screen to " << screen;
  }
  // Starts `cls`, uses its `wrong` tool at scene time `tapAt`, takes the
  // coin resume on the game-over screen (which comes `gameOverAt` s after the
  // tap) and moves scene time 0 to the start of the rebuilt scene's fade.
  void failAndResumeForCoins(const std::string& cls, double tapAt, int wrong, double gameOverAt) {
    start(cls);
    playUntil(tapAt);
    const double tap = useTool(wrong);
    until(tap + gameOverAt + 0.05);
    followTo("GameOver crossfade 0.500");
    until(1.5);
    eng::Node* resume = drv.findByTag(vtr::GameOver::kCoinResumeTag);
    ASSERT_NE(resume, nullptr);
    drv.tap(drv.screenCentre(resume));
    // On to the frame that starts the rebuilt scene's fade, so that its
    // opening can be watched from its start.
    const std::string again = cls + " crossfade 0.500";
    auto arrived = [&] {
      for (auto& [s, t] : screens())
        if (s == again) return true;
      return false;
    };
    for (int f = 0; f < 90 && !arrived(); ++f) drv.advanceFrames(1);
    followTo(again);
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

  // The scene being played: the outgoing one while a transition runs.
  eng::Scene* playing() const {
    eng::Director& d = eng::Director::get();
    return d.isTransitioning() && d.outgoingScene() ? d.outgoingScene() : d.runningScene();
  }
  // The scene started (or last followed to), while it is on the director;
  // else the running one.
  eng::Scene* watched() const {
    eng::Director& d = eng::Director::get();
    return watched_ && (d.runningScene() == watched_ || d.outgoingScene() == watched_) ? watched_
                                                                                       : d.runningScene();
  }
  // Taps tool `tag` as often as it takes to use it (a gated tool takes two
  // taps, a frame apart); returns the scene time of the using tap.
  double useTool(int tag) {
    const int taps = scene()->tapsFor(tag);
    double at = tapTool(tag);
    for (int k = 1; k < taps; ++k) {
      drv.advanceFrames(1);
      at = tapTool(tag);
    }
    return at;
  }
  // Once the fade is over, every looped sound playing belongs to the screen showing.
  void expectNoLoopLeftBehind() const {
    const uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing())
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
  }

  // What a row names a node by: a skeleton by its data, else its picture or particle file.
  static std::string nameOf(eng::Node* n) {
    if (auto* s = dynamic_cast<eng::SkeletonNode*>(n)) return s->data().name();
    return n->pictureName();
  }
  // The node a row names in the scene being played; null when there is none.
  eng::Node* find(const std::string& what, int index = 0) const {
    eng::Node* root = watched();
    if (what == "hero") {
      auto v = drv.findAll([](eng::Node* n) { return dynamic_cast<vtr::Main_Character_Prince*>(n) != nullptr; },
                           root);
      return v.empty() ? nullptr : static_cast<vtr::Main_Character_Prince*>(v.front())->Character_Skeleton;
    }
    std::vector<eng::Node*> all;
    if (!what.empty() && what.back() == '*') {
      // A frame loop's node, whichever of its frames it shows.
      const std::string prefix = what.substr(0, what.size() - 1);
      all = drv.findAll([&](eng::Node* n) { return nameOf(n).rfind(prefix, 0) == 0; }, root);
    } else {
      all = drv.findAll([&](eng::Node* n) { return nameOf(n) == what; }, root);
    }
    return index < static_cast<int>(all.size()) ? all[index] : nullptr;
  }

  // A check to run at a scene time; probes run in time order.
  struct Probe {
    double at;
    std::function<void()> check;
  };
  // `touching`: on the way as a player would (see `playUntil`).
  void runProbes(std::vector<Probe> probes, bool touching = false) {
    std::stable_sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) { return a.at < b.at; });
    for (Probe& p : probes) {
      if (touching)
        playUntil(p.at);
      else
        until(p.at);
      p.check();
    }
  }
  // The probes of what a row shows, its times from scene time `origin`.
  std::vector<Probe> showProbes(const Shows& s, double origin, double tolerance) {
    std::vector<Probe> out;
    for (const Spot& spot : s.spots) {
      // A spot in scene times is looked at from the row's origin on.
      const double from = spot.sceneTimes ? 0 : origin, at = from + spot.at;
      out.push_back({at, [this, spot, tolerance] { expectSpot(spot, tolerance); }});
      if (!spot.gone) continue;
      // Gone: it was there at some frame before, with that name.
      auto seen = std::make_shared<bool>(false);
      for (double t = origin; t < at - 0.5 / 60; t += 1.0 / 60)
        out.push_back({t, [this, spot, seen] { *seen = *seen || find(spot.what, spot.index); }});
      out.push_back({at, [spot, seen] {
                       EXPECT_TRUE(*seen) << spot.what << " #" << spot.index << " was never there to go by " << spot.at;
                     }});
    }
    for (const Pose& pose : s.poses)
      out.push_back({origin + pose.at + 1.0 / 60, [this, pose, origin] { expectPose(pose, origin + pose.at); }});
    for (const Over& o : s.overs) out.push_back({origin + o.at, [this, o] { expectOver(o); }});
    for (const FrameLoop& l : s.loops) {
      if (!l.sceneTimes) {
        loopProbes(l, origin, out);
        continue;
      }
      // Begun before the tap: looked at from the tap on.
      const size_t first = out.size();
      loopProbes(l, 0, out, origin);
      out.erase(std::remove_if(out.begin() + static_cast<long>(first), out.end(),
                               [origin](const Probe& p) { return p.at < origin; }),
                out.end());
    }
    for (const Bubble& b : s.bubbles) bubbleProbes(b, origin, out);
    for (const SlotAlpha& a : s.slots) out.push_back({origin + a.at, [this, a] { expectSlot(a); }});
    for (const Waves& w : s.waves) {
      auto waving = std::make_shared<bool>(false);  // at the row's time
      out.push_back({origin + w.at, [this, w, waving] { *waving = expectWaves(w); }});
      out.push_back({origin + w.at + w.duration, [this, w, waving] {
                       if (*waving) expectWavesGoOn(w);
                     }});
    }
    for (const Held& h : s.held) {
      const double quietTo = h.quietTo > 0 ? h.quietTo : h.to + 0.5;
      auto gaps = std::make_shared<std::pair<int, int>>(0, 0);  // frames silent while held, sounding after
      for (double t = h.from + 0.05; t < quietTo - 0.05; t += 1.0 / 60) {
        if (t > h.to - 0.05 && t < h.to + 0.05) continue;
        const bool inside = t < h.to;
        out.push_back({origin + t, [this, h, inside, gaps] {
                         const bool on = playingFile(h.file);
                         if (inside && !on) ++gaps->first;
                         if (!inside && on) ++gaps->second;
                       }});
      }
      out.push_back({origin + quietTo - 0.04, [h, gaps] {
                       EXPECT_EQ(gaps->first, 0) << h.file << " stopped before " << h.to;
                       EXPECT_EQ(gaps->second, 0) << h.file << " still sounding after " << h.to;
                     }});
    }
    return out;
  }
  // The player sees a node that is visible, not transparent, and neither it
  // nor any node it hangs from is at scale 0.
  static bool seen(const eng::Node* n) {
    if (n->opacity() <= 0) return false;
    for (; n; n = n->parent())
      if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return true;
  }
  void expectSpot(const Spot& s, double tolerance) const {
    const std::string what = std::string(s.what) + " #" + std::to_string(s.index) + " at " + std::to_string(s.at);
    eng::Node* n = find(s.what, s.index);
    if (s.gone) {
      EXPECT_EQ(n, nullptr) << what << " is still there";
      return;
    }
    ASSERT_NE(n, nullptr) << what;
    EXPECT_NEAR(n->position().x, s.x, tolerance) << what;
    EXPECT_NEAR(n->position().y, s.y, tolerance) << what;
    if (s.sx != kAny) {
      EXPECT_FLOAT_EQ(n->scaleX(), s.sx) << what;
      EXPECT_FLOAT_EQ(n->scaleY(), s.sy) << what;
    }
    EXPECT_EQ(seen(n), s.shown) << what;
    if (s.anchor.x != kAny) {
      EXPECT_FLOAT_EQ(n->anchorPoint().x, s.anchor.x) << what << ": anchor";
    }
    if (s.anchor.y != kAny) {
      EXPECT_FLOAT_EQ(n->anchorPoint().y, s.anchor.y) << what << ": anchor";
    }
    if (s.rotation != kAny) {
      // A turn by steps adds up in floats; a hundredth of a degree is none a player sees.
      EXPECT_NEAR(n->rotation(), s.rotation, 0.01) << what << ": turn";
    }
    if (s.opacity >= 0) {
      EXPECT_EQ(n->opacity(), s.opacity) << what << ": opacity";
    }
    if (s.tint[0] >= 0) {
      const eng::Color3 c = n->color();
      EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{s.tint[0], s.tint[1], s.tint[2]}))
          << what << ": tint";
    }
  }
  // The grid node the picture of a wave strip hangs in; null when none.
  eng::NodeGrid* gridOf(const Waves& w) const {
    eng::Node* n = find(w.holding, w.index);
    for (eng::Node* up = n ? n->parent() : nullptr; up; up = up->parent())
      if (auto* grid = dynamic_cast<eng::NodeGrid*>(up)) return grid;
    return nullptr;
  }
  // The wave strip `w` runs its effect at the row's time; true when it waves.
  bool expectWaves(const Waves& w) const {
    const std::string what = std::string("the waves of ") + w.holding + " #" + std::to_string(w.index) + " at " +
                             std::to_string(w.at);
    eng::NodeGrid* grid = gridOf(w);
    if (!find(w.holding, w.index)) {
      ADD_FAILURE() << what << ": no such picture";
      return false;
    }
    if (!grid || !grid->isWaveRunning()) {
      ADD_FAILURE() << what << (grid ? ": it does not wave" : ": it hangs in no grid");
      return false;
    }
    const eng::WaveEffect& e = grid->wave();
    EXPECT_DOUBLE_EQ(e.duration, w.duration) << what << ": a run's time";
    EXPECT_EQ(e.columns, w.columns) << what << ": grid";
    EXPECT_EQ(e.rows, w.rows) << what << ": grid";
    EXPECT_EQ(e.waves, w.waves) << what << ": waves";
    EXPECT_FLOAT_EQ(e.amplitude, w.amplitude) << what << ": amplitude";
    EXPECT_EQ(e.horizontal, w.horizontal) << what << ": across";
    EXPECT_EQ(e.vertical, w.vertical) << what << ": up and down";
    return true;
  }
  // One run later, it waves still.
  void expectWavesGoOn(const Waves& w) const {
    eng::NodeGrid* grid = gridOf(w);
    EXPECT_TRUE(grid && grid->isWaveRunning())
        << "the waves of " << w.holding << " #" << w.index << " stop after one run (at " << w.at + w.duration << ")";
  }
  // The first few of what a probe that looks many times saw wrong, a line each.
  static std::string firstFew(const std::vector<std::string>& wrong) {
    std::string told;
    for (size_t i = 0; i < wrong.size() && i < 3; ++i) told += "\n  " + wrong[i];
    return told;
  }
  // The probes of a frame loop (see `FrameLoop`); its node is found no
  // sooner than scene time `notBefore`.
  void loopProbes(const FrameLoop& l, double origin, std::vector<Probe>& out, double notBefore = -1e9) {
    auto held = std::make_shared<eng::RefPtr<eng::Node>>();
    // A loop judged inside is found in the middle of its first picture.
    const double found = std::max(l.from + l.each / 2, notBefore - origin);
    out.push_back({origin + found, [this, l, held, found] {
                     eng::Node* n = find(l.first, l.index);
                     EXPECT_NE(n, nullptr) << "no " << l.first << " at " << found;
                     *held = n;
                   }});
    if (l.each > 0) {
      // Each picture in the middle of its time, up to the end of the rounds,
      // then the last one it sits on; the first few differences are told once.
      std::string stem = l.first;
      if (!stem.empty() && stem.back() == '*') {
        stem.pop_back();
      } else {
        if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
      }
      std::vector<int> round = l.order;
      if (round.empty())
        for (int k = 1; k <= l.pictures; ++k) round.push_back(k);
      if (round.empty()) {
        ADD_FAILURE() << l.first << ": a loop judged inside needs its pictures";
        return;
      }
      auto picture = [stem](int number) { return stem + std::to_string(number) + ".png"; };
      const double span = l.each * static_cast<double>(round.size());
      const double end = l.rounds > 0 ? l.from + l.rounds * span : (l.at > l.from ? l.at : l.from + 2 * span);
      auto wrong = std::make_shared<std::vector<std::string>>();
      // A picture of five frames or more is also looked at a frame and a
      // half inside each of its ends, so that a pace a little off shows by
      // the third picture; a shorter one in its middle only.
      const double edge = l.each >= 5.0 / 60 ? 1.5 / 60 : l.each / 2;
      double t = -1e9;
      for (size_t k = 0; l.from + static_cast<double>(k) * l.each < end; ++k) {
        const double begin = l.from + static_cast<double>(k) * l.each;
        const std::string want = picture(round[k % round.size()]);
        for (double at : {begin + edge, begin + l.each / 2, begin + l.each - edge}) {
          if (at <= t) continue;
          t = at;
          out.push_back({origin + at, [held, want, at, wrong] {
                           if (*held && (*held)->pictureName() != want)
                             wrong->push_back((*held)->pictureName() + " at " + std::to_string(at) + ", not " + want);
                         }});
        }
      }
      if (l.rounds > 0) {
        const std::string want = l.last ? std::string(l.last) : picture(round.back());
        // At least once, just after the rounds, even when the row looks no
        // later (the node may have gone with its loop: it is held as it was).
        const double first = end + std::min(l.each / 2, 1.0 / 60);
        for (t = first; t == first || t < l.at; t += l.each)
          out.push_back({origin + t, [held, want, t, wrong] {
                           if (*held && (*held)->pictureName() != want)
                             wrong->push_back((*held)->pictureName() + " at " + std::to_string(t) +
                                              " after its rounds, not " + want);
                         }});
      }
      out.push_back({origin + std::max(end + 1.0 / 60, l.at), [l, wrong] {
                       if (wrong->empty()) return;
                       ADD_FAILURE() << l.first << " #" << l.index << " shows another picture " << wrong->size()
                                     << " times:" << firstFew(*wrong);
                     }});
      return;
    }
    if (l.last) {
      out.push_back({origin + l.at, [l, held] {
                       if (*held) {
                         EXPECT_EQ((*held)->pictureName(), l.last) << l.first << " at " << l.at;
                       }
                     }});
      return;
    }
    auto seen = std::make_shared<std::set<std::string>>();
    for (int f = 0; f <= 36; ++f)
      out.push_back({origin + l.at + f / 60.0, [held, seen] {
                       if (*held) seen->insert((*held)->pictureName());
                     }});
    out.push_back({origin + l.at + 0.61, [l, seen] {
                     EXPECT_GT(seen->size(), 1u) << l.first << " stopped turning by " << l.at;
                   }});
  }
  // The thought bubbles of the scene being played that show what `b` shows.
  std::vector<eng::Node*> bubblesLike(const Bubble& b) const {
    return drv.findAll(
        [&](eng::Node* n) {
          if (n->pictureName() != "Common_Thinking_Popup.png") return false;
          bool emoji = !b.emoji, second = !b.second, text = !b.text;
          for (eng::Node* c : n->children()) {
            emoji = emoji || c->pictureName() == b.emoji;
            second = second || c->pictureName() == b.second;
            if (auto* label = dynamic_cast<eng::Label*>(c)) text = text || label->string() == b.text;
            // A text bubble shows no picture.
            if (!b.emoji && !c->pictureName().empty()) return false;
          }
          return emoji && second && text;
        },
        watched());
  }
  // The probes of a thought bubble (see `Bubble`), every frame from half a
  // second before it to half a second after it, but for a frame either side
  // of its pop-in, its full size and its removal.
  void bubbleProbes(const Bubble& b, double origin, std::vector<Probe>& out) {
    const std::string what = std::string(b.emoji ? b.emoji : "a text bubble") + (b.text ? std::string(" \"") + b.text + "\"" : "");
    auto wrong = std::make_shared<std::vector<std::string>>();
    const double slack = 1.5 / 60, grown = b.from + 0.15;
    for (double t = std::max(0.0, b.from - 0.5); t < b.to + 0.5; t += 1.0 / 60) {
      if (std::abs(t - b.from) < slack || std::abs(t - b.to) < slack) continue;
      out.push_back({origin + t, [this, b, t, grown, slack, wrong] {
                       const bool inside = t > b.from && t < b.to;
                       bool shown = false, full = false;
                       for (eng::Node* n : bubblesLike(b))
                         if (n->isVisibleInTree() && n->scaleX() > 0) {
                           shown = true;
                           full = full || n->scaleX() == b.scale;
                         }
                       if (shown != inside)
                         wrong->push_back((inside ? "not shown at " : "shown at ") + std::to_string(t));
                       else if (inside && t > grown + slack && t < b.to - 0.15 - slack && !full)
                         wrong->push_back("not at its full size at " + std::to_string(t));
                     }});
    }
    out.push_back({origin + b.to + 0.5, [what, wrong] {
                     if (wrong->empty()) return;
                     ADD_FAILURE() << "the bubble of " << what << " is " << wrong->size()
                                   << " frames wrong:" << firstFew(*wrong);
                   }});
  }
  // The alpha last given to the character's slot, whenever that was.
  void expectSlot(const SlotAlpha& a) const {
    eng::Node* n = find(a.who, a.index);
    ASSERT_NE(n, nullptr) << a.who;
    auto* s = dynamic_cast<eng::SkeletonNode*>(n);
    ASSERT_NE(s, nullptr) << a.who << " is no character";
    // "<skeleton> slot <name> r g b a", perhaps followed by " missing" (a test skeleton lacks the slot).
    const std::string line = s->recordName() + " slot " + a.slot + " ";
    std::string last;
    for (auto& e : drv.record().events()) {
      if (e.kind != eng::RecKind::Skeleton) continue;
      std::string_view d = e.detail;
      if (d.substr(0, line.size()) == line) last = std::string(d.substr(line.size()));
    }
    ASSERT_FALSE(last.empty()) << a.who << " slot " << a.slot << " was never set by " << a.at;
    std::istringstream in(last);
    float r = 0, g = 0, b = 0, alpha = -1;
    in >> r >> g >> b >> alpha;
    EXPECT_FLOAT_EQ(alpha, a.alpha) << a.who << " slot " << a.slot << " at " << a.at;
  }
  // What each track of a character shows at scene time `t`, replayed from
  // the record's sets, queues, clears and time scales as the skeleton
  // runtime times them (see `Pose`).
  struct Showing {
    std::string anim;
    bool loop;
    int run;  // entries of the animation in the run this one belongs to
  };
  std::vector<Showing> showingAt(const eng::SkeletonNode& s, double t) const {
    struct Entry {
      std::string anim;
      bool loop;
      double length, delay;
      double begin;  // director time; planned when the entry is next in line
      int runBefore = 0;  // entries of the same animation just before it
    };
    const double eps = 0.5 / 60;
    std::map<int, std::vector<Entry>> tracks;
    double scale = 1;
    auto plan = [&](std::vector<Entry>& q, double nextInLine) {
      if (q.size() < 2) return;
      const Entry& cur = q[0];
      double end;
      if (cur.loop && cur.length > 0) {
        const double cycle = cur.length / scale;
        end = cur.begin + (std::floor(std::max(0.0, nextInLine - cur.begin) / cycle + 1e-6) + 1) * cycle;
      } else {
        end = std::max(cur.begin + cur.length / scale, nextInLine);
      }
      q[1].begin = end + q[1].delay / scale;
    };
    // Entries passed over at the moment the front began (0 s long), by track.
    std::map<int, std::vector<Entry>> passed;
    auto advance = [&](double to) {
      for (auto& [track, q] : tracks)
        while (q.size() > 1 && q[1].begin <= to + eps) {
          const bool same = q[1].anim == q[0].anim && q[1].loop == q[0].loop;
          q[1].runBefore = same ? q[0].runBefore + 1 : 0;
          std::vector<Entry>& p = passed[track];
          if (q[1].begin > q[0].begin + eps)
            p.clear();
          else
            p.push_back(q[0]);
          q.erase(q.begin());
          plan(q, q[0].begin);
        }
    };
    const std::string who = s.recordName() + " ";
    const double until = sceneStart + t;
    for (auto& e : drv.record().events()) {
      if (e.kind != eng::RecKind::Skeleton || e.time > until + 1e-9) continue;
      std::string_view d = e.detail;
      if (d.substr(0, who.size()) != who) continue;
      d.remove_prefix(who.size());
      std::istringstream in{std::string(d)};
      std::string verb;
      in >> verb;
      advance(e.time);
      if (verb == "timescale") {
        in >> scale;
        if (scale <= 0) scale = 1e-9;
      } else if (verb == "clear") {
        int track;
        if (in >> track) {
          tracks.erase(track);
          passed.erase(track);
        } else {
          tracks.clear();
          passed.clear();
        }
      } else if (verb == "set" || verb == "add") {
        // "<track> <name> loop|once[ <delay>][ missing]": a name may hold blanks.
        int track;
        in >> track;
        std::string rest;
        std::getline(in >> std::ws, rest);
        if (rest.size() > 8 && rest.compare(rest.size() - 8, 8, " missing") == 0) rest.resize(rest.size() - 8);
        double delay = 0;
        if (verb == "add") {
          const size_t blank = rest.rfind(' ');
          delay = std::atof(rest.c_str() + blank + 1);
          rest.resize(blank);
        }
        const size_t blank = rest.rfind(' ');
        const std::string anim = rest.substr(0, blank);
        const bool loops = rest.compare(blank + 1, std::string::npos, "loop") == 0;
        Entry n{anim, loops, s.data().duration(anim), std::max(0.0, delay), e.time};
        std::vector<Entry>& q = tracks[track];
        if (verb == "set") q.clear();
        if (q.empty()) passed[track].clear();
        if (q.empty()) {
          n.begin = e.time + n.delay / scale;
          q.push_back(n);
        } else {
          const Entry& last = q.back();
          if (last.anim == n.anim && last.loop == n.loop) n.runBefore = last.runBefore + 1;
          q.push_back(n);
          if (q.size() == 2) plan(q, e.time);
        }
      }
    }
    advance(until);
    std::vector<Showing> out;
    for (auto& [track, q] : tracks) {
      if (q.empty() || q[0].begin > until + eps) continue;
      // The entries of this moment, each with the length of the run it is in.
      std::vector<Entry> now = passed[track];
      now.insert(now.end(), q.begin(), q.end());
      const size_t front = passed[track].size();
      for (size_t i = 0; i <= front; ++i) {
        if (i > 0 && now[i].anim == now[i - 1].anim && now[i].loop == now[i - 1].loop) continue;
        int run = now[i].runBefore + 1;
        for (size_t j = i + 1; j < now.size() && now[j].anim == now[i].anim && now[j].loop == now[i].loop; ++j)
          ++run;
        out.push_back({now[i].anim, now[i].loop, run});
      }
    }
    return out;
  }
  // The character shows `anim` at scene time `at`, to a frame either way (a
  // step may land a frame late; an animation the data lacks shows for a
  // frame before the hero's return to idle), on one of its tracks, in a run
  // of `times`. Run no earlier than a frame after `at`.
  void expectPose(const Pose& p, double at) const {
    eng::Node* n = find(p.who, p.index);
    ASSERT_NE(n, nullptr) << p.who;
    auto* s = dynamic_cast<eng::SkeletonNode*>(n);
    ASSERT_NE(s, nullptr) << p.who << " is no character";
    std::string shown;
    for (double t : {at, at - 1.0 / 60, at + 1.0 / 60})
      for (const Showing& w : showingAt(*s, t)) {
        if (w.anim == p.anim && w.loop == p.loop) {
          EXPECT_EQ(w.run, p.times) << p.who << " " << p.anim << " at " << p.at << ": how many times";
          return;
        }
        if (t == at) shown += " " + w.anim + (w.loop ? " loop" : " once");
      }
    ADD_FAILURE() << p.who << " shows" << (shown.empty() ? " nothing" : shown) << " at " << p.at << ", not "
                  << p.anim << (p.loop ? " loop" : " once");
  }
  void expectOver(const Over& o) const {
    eng::Node* over = find(o.over, o.overIndex);
    eng::Node* under = find(o.under, o.underIndex);
    ASSERT_NE(over, nullptr) << o.over;
    ASSERT_NE(under, nullptr) << o.under;
    std::vector<eng::Node*> drawn = watched()->drawList();
    auto a = std::find(drawn.begin(), drawn.end(), over), b = std::find(drawn.begin(), drawn.end(), under);
    ASSERT_NE(a, drawn.end()) << o.over << " is not drawn at " << o.at;
    ASSERT_NE(b, drawn.end()) << o.under << " is not drawn at " << o.at;
    EXPECT_GT(a - drawn.begin(), b - drawn.begin()) << o.over << " is not over " << o.under << " at " << o.at;
  }

  // The first change of screen after scene start, as "<Class> <transition> <seconds>", and its scene time.
  std::pair<std::string, double> nextScreen() const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Scene && e.time > sceneStart + 1e-9) return {std::string(e.detail), e.time - sceneStart};
    return {"", -1};
  }
  bool playingFile(const std::string& file) const { return eng::Audio::get().isPlayingFile(file); }
  // Scene times of the skeleton record lines that hold `what`.
  std::vector<double> skeletonAt(const std::string& what) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Skeleton && e.detail.find(what) != std::string::npos)
        out.push_back(e.time - sceneStart);
    return out;
  }
  // Skeleton record lines that mention `what`, for checking what a character did.
  std::vector<std::string> skeletonLines(const std::string& what) const {
    std::vector<std::string> out;
    for (auto& d : drv.record().details(eng::RecKind::Skeleton))
      if (d.find(what) != std::string::npos) out.push_back(d);
    return out;
  }

  // ---- lookups the worlds' own tests share

  // Waits up to `limit` s for the first change of screen, and returns it.
  std::pair<std::string, double> awaitNextScreen(double limit = 30) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += eng::kFrame) drv.advanceFrames(1);
    return nextScreen();
  }
  // The verdict mark showing `picture`, on the running scene or on the one fading out.
  eng::Node* mark(const std::string& picture) const {
    if (eng::Node* n = drv.findByPicture(picture)) return n;
    eng::Scene* out = eng::Director::get().outgoingScene();
    return out ? drv.findByPicture(picture, out) : nullptr;
  }
  // Back-to-front index in what the running screen draws; -1 when not drawn.
  int drawIndex(const eng::Node* n) const { return scenetest::drawIndex(eng::Director::get().runningScene(), n); }
  int drawIndex(const std::string& picture) const {
    return scenetest::drawIndex(eng::Director::get().runningScene(), picture);
  }
};

}  // namespace scenetest
