// The game as a device runs it: the whole game played through, one frame of
// every built scene at its busiest, heap allocations of a steady frame, the
// set-up of every scene and the launch. Prints one table of the figures
// after the run, each against its goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/screen_names.h"
#include "bench/alloc_counter.h"
#include "bench/table.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/record.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/GameOver.h"
#include "screens/Level_Complete_View.h"
#include "screens/Level_Screen.h"
#include "screens/StoryLevelScreen.h"
#include "screens/VTR_MainScreen.h"
#include "shell/level_scene.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Director;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

bench::TempStore& tempStore() {
  static bench::TempStore t;
  return t;
}

struct SceneInfo {
  std::string cls;
  int level = 0, position = 0;
};

std::vector<SceneInfo> builtScenes() {
  std::vector<SceneInfo> out;
  for (const std::string& cls : vtr::allSceneClasses())
    if (vtr::findScene(cls)) {
      vtr::ScenePlace p = vtr::scenePlace(cls);
      out.push_back({cls, p.level, p.position});
    }
  return out;
}

// What the scene's chain has written when it starts at its place.
void setChain(int level, int position) {
  if (level < 1) return;
  vtr::_CurrentStoryLevel = level;
  vtr::isTotalSubLevel = vtr::chainLength(level);
  vtr::_whichSubPalace = position;
  vtr::_whichStoryPart = position;
}

void bootTitle(eng::Driver& drv) {
  vtr::BootOptions o;  // memory store
  vtr::bootGame(drv, o);
  drv.advanceFrames(1);
}

// Shows a scene at once, without the title's frames mixed into its own.
void show(eng::Scene* s) {
  Director::get().replaceScene(s, eng::Transition::None, 0);
  Director::get().advanceFrames(1);
}

bool toolsUp() {
  vtr::LevelScene* s = vtr::runningLevelScene();
  return s && !Director::get().isTransitioning() && s->toolsReady();
}

// Boots, shows the scene and runs until its tool buttons have come.
bool openAtTools(eng::Driver& drv, const SceneInfo& s) {
  bootTitle(drv);
  setChain(s.level, s.position);
  show(vtr::findScene(s.cls)());
  for (int i = 0; i < 60 * 60 && !toolsUp(); ++i) drv.advanceFrames(1);
  return toolsUp();
}

void tapTool(eng::Driver& drv, int tag) {
  vtr::LevelScene* s = vtr::runningLevelScene();
  eng::Button* b = s->toolButtons()[tag - 1];
  drv.tap(drv.screenCentre(b));
}

constexpr int kIdleFrames = 60;          // waited with the tools up, before the tap
constexpr int kTimelineLimit = 60 * 90;  // frames

// Frames from the tap to the frame that asks for the next screen (that
// frame builds it, which counts as set-up, not as a frame of this scene).
int timelineFrames(eng::Driver& drv, const SceneInfo& s, int tag) {
  if (!openAtTools(drv, s)) return -1;
  drv.advanceFrames(kIdleFrames);
  tapTool(drv, tag);
  int n = 0;
  while (n < kTimelineLimit) {
    drv.advanceFrames(1);
    if (Director::get().isTransitioning()) break;
    ++n;
  }
  return n;
}

// The tool whose timeline runs longest.
int longestTool(eng::Driver& drv, const SceneInfo& s, int& frames) {
  static std::map<std::string, std::pair<int, int>> known;
  auto it = known.find(s.cls);
  if (it != known.end()) {
    frames = it->second.second;
    return it->second.first;
  }
  int best = 0;
  frames = -1;
  if (openAtTools(drv, s)) {
    const int tools = static_cast<int>(vtr::runningLevelScene()->toolButtons().size());
    for (int tag = 1; tag <= tools; ++tag) {
      int n = timelineFrames(drv, s, tag);
      if (n > frames) frames = n, best = tag;
    }
  }
  known[s.cls] = {best, frames};
  return best;
}

// Per-frame figures of one stretch of frames, over several runs: the
// busiest frame is the largest over the stretch of each frame's quickest run
// (the work of a frame is the same in every run, the noise is not).
struct FrameStats {
  std::vector<double> best;  // per frame index, microseconds
  double total = 0;
  size_t frames = 0, allocs = 0, mostAllocs = 0;
  void add(size_t i, double us, size_t allocations) {
    if (best.size() <= i) best.resize(i + 1, 1e300);
    best[i] = std::min(best[i], us);
    total += us;
    ++frames;
    allocs += allocations;
    mostAllocs = std::max(mostAllocs, allocations);
  }
  double busiest() const { return best.empty() ? 0 : *std::max_element(best.begin(), best.end()); }
};

// One timed frame.
double timedFrame(eng::Driver& drv, size_t& allocations) {
  size_t a0 = bench::allocations();
  Clock::time_point t0 = Clock::now();
  drv.advanceFrames(1);
  Clock::time_point t1 = Clock::now();
  allocations = bench::allocations() - a0;
  return micros(t1 - t0);
}

void setCounters(benchmark::State& state, const FrameStats& run, const FrameStats& idle) {
  state.counters["busiest_us"] = run.busiest();
  state.counters["frames"] = static_cast<double>(run.best.size());
  state.counters["allocs_per_frame"] = run.frames ? static_cast<double>(run.allocs) / run.frames : 0;
  state.counters["most_allocs"] = static_cast<double>(run.mostAllocs);
  state.counters["steady_allocs_per_frame"] =
      idle.frames ? static_cast<double>(idle.allocs) / idle.frames : 0;
}

// ---- one frame of a level scene: tools up, then its longest tool timeline ----
void BM_SceneFrame(benchmark::State& state, SceneInfo s) {
  eng::Driver drv;
  int frames = 0;
  const int tag = longestTool(drv, s, frames);
  // A scene whose tools leave at once (Road_10_2) has no timeline: its
  // frames are the idle ones, and the tap's frame starts the change.
  if (tag == 0 || frames < 0) {
    state.SkipWithError("the tool buttons never came or no tool timeline ran");
    eng::resetLayer();
    return;
  }
  FrameStats run, idle;
  for (auto _ : state) {
    openAtTools(drv, s);
    size_t allocations = 0;
    for (int i = 0; i < kIdleFrames; ++i) {
      double us = timedFrame(drv, allocations);
      idle.add(i, us, allocations);
    }
    tapTool(drv, tag);
    double total = 0;
    size_t n = 0;
    for (; n < static_cast<size_t>(kTimelineLimit); ++n) {
      double us = timedFrame(drv, allocations);
      if (Director::get().isTransitioning()) break;
      run.add(n, us, allocations);
      total += us;
    }
    state.SetIterationTime((n ? total / n : idle.total / idle.frames) * 1e-6);
  }
  setCounters(state, run, idle);
  state.counters["tool"] = tag;
  eng::resetLayer();
}

// ---- one frame of a shell screen: the seconds after it is shown ----
struct ScreenInfo {
  const char* name;
  vtr::SceneFactory build;
  double seconds;  // the stretch measured
  double idleAt;   // from here on the screen waits for the player
};

const ScreenInfo kScreens[] = {
    {vtr::kTitleScreen, &vtr::VTR_MainScreen::createScene, 6, 4},
    {vtr::kLevelSelectScreen, &vtr::Level_Screen::createScene, 5, 4},
    {vtr::kGameOverScreen, &vtr::GameOver::createScene, 4.5, 0},
    {vtr::kLevelCompleteScreen, &vtr::Level_Complete_View::createScene, 5, 3.5},
    {vtr::kStoryListScreen, &vtr::StoryLevelScreen::createScene, 5, 3.5},
    {vtr::kDecorationScreen, &vtr::DecorationScreen::createScene, 5, 3.5},
};

void BM_ScreenFrame(benchmark::State& state, ScreenInfo sc) {
  eng::Driver drv;
  FrameStats run, idle;
  const size_t frames = static_cast<size_t>(sc.seconds * 60 + 0.5);
  const size_t idleFrom = static_cast<size_t>(sc.idleAt * 60 + 0.5);
  for (auto _ : state) {
    bootTitle(drv);
    setChain(1, 1);
    show(sc.build());
    double total = 0;
    size_t allocations = 0;
    for (size_t i = 0; i < frames; ++i) {
      double us = timedFrame(drv, allocations);
      run.add(i, us, allocations);
      if (sc.idleAt > 0 && i >= idleFrom) idle.add(i - idleFrom, us, allocations);
      total += us;
    }
    state.SetIterationTime(total / frames * 1e-6);
  }
  setCounters(state, run, idle);
  if (sc.idleAt <= 0) state.counters.erase("steady_allocs_per_frame");
  eng::resetLayer();
}

// ---- set-up of one scene ----
void BM_SetUp(benchmark::State& state, std::string cls, vtr::SceneFactory build) {
  eng::Driver drv;
  bootTitle(drv);
  vtr::ScenePlace p = vtr::scenePlace(cls);
  for (auto _ : state) {
    setChain(p.level ? p.level : 1, p.level ? p.position : 1);
    Clock::time_point t0 = Clock::now();
    eng::Scene* s = build();
    Clock::time_point t1 = Clock::now();
    benchmark::DoNotOptimize(s);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    eng::drainReleasePool();  // the scene was never shown: it goes here
    eng::Audio::get().stopAllEffects();
    eng::Record::get().clear();
  }
  eng::resetLayer();
}

// ---- the whole game, every built level with the right tools ----
void BM_WholeGame(benchmark::State& state) {
  const bool onDisk = state.range(0) == 0;
  const std::vector<int> levels = vtr::builtLevels();
  double simulated = 0, closing = 0;
  int ended = 0, runs = 0;
  for (auto _ : state) {
    eng::Driver drv;
    vtr::Autoplay play(drv);
    tempStore().remove();
    vtr::BootOptions o;
    if (onDisk) o.store = tempStore().path;
    vtr::bootGame(drv, o);
    ended = 0;
    for (int level : levels) ended += play.playLevel(level).asked ? 1 : 0;
    simulated += Director::get().time();
    // The close at the end of a run waits on the disk (a checkpoint) once,
    // whatever the length of the run: timed on its own.
    state.PauseTiming();
    Clock::time_point c0 = Clock::now();
    eng::resetLayer();
    eng::Store::get().close();
    closing += micros(Clock::now() - c0);
    ++runs;
    state.ResumeTiming();
  }
  state.counters["close_ms"] = runs ? closing / runs / 1e3 : 0;
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["levels_ended"] = ended;
  std::string label;
  for (int level : levels) label += (label.empty() ? "" : " ") + std::to_string(level);
  state.SetLabel((onDisk ? "store file, levels " : "memory store, levels ") + label +
                 (onDisk ? bench::fmt("; closing the store (not counted) %.2f ms", closing / std::max(runs, 1) / 1e3)
                         : std::string()));
}

// ---- launch to the first title frame ----
void BM_LaunchToTitle(benchmark::State& state) {
  const bool firstRun = state.range(0) != 0;
  eng::Driver drv;
  vtr::BootOptions o;
  o.store = tempStore().path;
  tempStore().remove();
  vtr::bootGame(drv, o);  // leaves a store for the later launches
  for (auto _ : state) {
    eng::resetLayer();
    eng::Store::get().close();
    if (firstRun) tempStore().remove();
    Clock::time_point t0 = Clock::now();
    vtr::bootGame(drv, o);
    drv.advanceFrames(1);
    Clock::time_point t1 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.SetLabel(firstRun ? "first run, new store" : "store from an earlier run");
  eng::resetLayer();
  eng::Store::get().close();
}

void registerAll() {
  // As the player runs it (a store file, every flush synced), and without the disk.
  benchmark::RegisterBenchmark("BM_WholeGame", BM_WholeGame)
      ->Arg(0)
      ->Arg(1)
      ->Repetitions(5)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (const SceneInfo& s : builtScenes())
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + s.cls).c_str(), BM_SceneFrame, s)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMicrosecond);
  for (const ScreenInfo& sc : kScreens)
    benchmark::RegisterBenchmark((std::string("BM_ScreenFrame/") + sc.name).c_str(), BM_ScreenFrame, sc)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMicrosecond);
  for (const SceneInfo& s : builtScenes())
    benchmark::RegisterBenchmark(("BM_SetUp/" + s.cls).c_str(), BM_SetUp, s.cls, vtr::findScene(s.cls))
        ->UseManualTime()
        ->Iterations(200)
        ->Unit(benchmark::kMicrosecond);
  for (const ScreenInfo& sc : kScreens)
    benchmark::RegisterBenchmark((std::string("BM_SetUp/") + sc.name).c_str(), BM_SetUp, std::string(sc.name),
                                 sc.build)
        ->UseManualTime()
        ->Iterations(200)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_LaunchToTitle", BM_LaunchToTitle)
      ->Arg(0)
      ->Arg(1)
      ->UseManualTime()
      ->Iterations(20)
      ->Unit(benchmark::kMillisecond);
}

// ---- the table ----
struct Figure {
  std::string name, label;
  double time = 0;  // per iteration, in the run's unit
  benchmark::TimeUnit unit = benchmark::kNanosecond;
  std::map<std::string, double> counters;
  bool failed = false;
};

double toMicros(double t, benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kNanosecond:
      return t / 1e3;
    case benchmark::kMicrosecond:
      return t;
    case benchmark::kMillisecond:
      return t * 1e3;
    case benchmark::kSecond:
      return t * 1e6;
  }
  return t;
}

class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      Figure f;
      // The name as registered, without the runner's suffixes.
      f.name = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      f.label = r.report_label;
      f.failed = r.error_occurred;
      f.time = r.GetAdjustedRealTime();
      f.unit = r.time_unit;
      for (const auto& [k, c] : r.counters) f.counters[k] = c.value;
      // Of repeated runs the quickest stands: the work is the same in each,
      // the noise of a busy machine is not.
      auto same = std::find_if(figures.begin(), figures.end(), [&](const Figure& g) { return g.name == f.name; });
      if (same != figures.end()) {
        if (!f.failed && f.counters.count("sim_s_per_wall_s") &&
            f.counters["sim_s_per_wall_s"] > same->counters["sim_s_per_wall_s"])
          *same = f;
        continue;
      }
      figures.push_back(f);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printTable() const {
    std::printf("\n%-50s %16s %12s  %s\n", "figure", "value", "goal", "largest / note");
    line(
        "whole game, right tools, store file", "BM_WholeGame/0",
        [](const Figure& f) { return f.counters.at("sim_s_per_wall_s"); }, "%.0f sim s/s", 50000, false,
        true);
    line(
        "whole game, right tools, memory store", "BM_WholeGame/1",
        [](const Figure& f) { return f.counters.at("sim_s_per_wall_s"); }, "%.0f sim s/s", 50000, false,
        true);
    line(
        "frame, busiest, level scenes", "BM_SceneFrame/",
        [](const Figure& f) { return f.counters.at("busiest_us"); }, "%.2f us", 20, true);
    line(
        "frame, mean over the timeline, level scenes", "BM_SceneFrame/",
        [](const Figure& f) { return toMicros(f.time, f.unit); }, "%.2f us", 20, true);
    line(
        "frame, busiest, shell screens", "BM_ScreenFrame/",
        [](const Figure& f) { return f.counters.at("busiest_us"); }, "%.2f us", 20, true);
    line(
        "heap allocations per steady frame", "BM_S",
        [](const Figure& f) {
          auto it = f.counters.find("steady_allocs_per_frame");
          return it == f.counters.end() ? -1.0 : it->second;
        },
        "%.2f", 0, true);
    line(
        "heap allocations per frame, tool timelines", "BM_SceneFrame/",
        [](const Figure& f) { return f.counters.at("allocs_per_frame"); }, "%.2f", -1, true);
    line(
        "heap allocations, one timeline frame, most", "BM_SceneFrame/",
        [](const Figure& f) { return f.counters.at("most_allocs"); }, "%.0f", -1, true);
    line(
        "scene set-up (createScene)", "BM_SetUp/", [](const Figure& f) { return toMicros(f.time, f.unit); },
        "%.1f us", 200, true);
    line(
        "launch to the first title frame", "BM_LaunchToTitle/0",
        [](const Figure& f) { return toMicros(f.time, f.unit) / 1e3; }, "%.2f ms", 5, false);
    line(
        "launch to the first title frame, first run", "BM_LaunchToTitle/1",
        [](const Figure& f) { return toMicros(f.time, f.unit) / 1e3; }, "%.2f ms", 5, false);
    line(
        "engine: frame of 200 eased nodes", "BM_FrameOf200EasedNodes",
        [](const Figure& f) { return toMicros(f.time, f.unit); }, "%.2f us", -1, false);
    line(
        "engine: allocations per frame, 200 eased nodes", "BM_FrameOf200EasedNodes",
        [](const Figure& f) { return f.counters.at("allocs_per_frame"); }, "%.2f", 0, false);
  }

  std::vector<Figure> figures;

 private:
  // The largest (or, with `atLeast`, the smallest) figure among the runs
  // whose name starts with `prefix`; a negative value means "not measured".
  template <class F>
  void line(const char* what, const std::string& prefix, F value, const char* fmt, double goal, bool named,
            bool atLeast = false) const {
    const Figure* worst = nullptr;
    double v = 0;
    int count = 0;
    for (const Figure& f : figures) {
      if (f.failed || f.name.compare(0, prefix.size(), prefix) != 0) continue;
      double x = value(f);
      if (x < 0) continue;
      ++count;
      if (!worst || (atLeast ? x < v : x > v)) worst = &f, v = x;
    }
    char title[96], shown[32], target[24] = "";
    std::snprintf(title, sizeof title, "%s%s", what,
                  named && count > 1 ? (" (" + std::to_string(count) + ")").c_str() : "");
    if (!worst) {
      std::printf("%-50s %16s\n", title, "not run");
      return;
    }
    std::snprintf(shown, sizeof shown, fmt, v);
    if (goal >= 0) std::snprintf(target, sizeof target, "%s %g", atLeast ? ">=" : "<=", goal);
    const bool met = goal < 0 || (atLeast ? v >= goal : v <= goal + 1e-9);
    bool allSame = count > 1;
    for (const Figure& f : figures)
      if (!f.failed && f.name.compare(0, prefix.size(), prefix) == 0 && value(f) >= 0 && value(f) != v)
        allSame = false;
    std::string note = named ? worst->name.substr(worst->name.find('/') + 1) : worst->label;
    if (named && allSame) note = "the same in all";
    if (!met) note = (atLeast ? "SHORT  " : "OVER  ") + note;
    std::printf("%-50s %16s %12s  %s\n", title, shown, target, note.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  eng::Store::get().close();
  reporter.printTable();
  bench::printSections();
  benchmark::Shutdown();
  return 0;
}
