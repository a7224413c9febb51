// Every frame of the whole game, as the player plays it on a store file:
// each frame timed (the quickest of several runs, frame by frame: the work of
// a frame is the same in every run, the noise is not), sorted by its kind and
// its scene, with its heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/table.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/record.h"
#include "engine/store.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Director;

// The goals: a frame of play, input, a transition or a teardown 20 us; one
// that builds a screen or scene 50 us, or 100 us when it makes the store
// commits its writes need (a durable commit is about 10 us here).
constexpr double kFrameGoalUs = 20;
constexpr double kBuildGoalUs = 50;
constexpr double kBuildFlushGoalUs = 100;

enum Kind { kSwitchIn, kTeardown, kInput, kTransition, kPlay, kKinds };
const char* const kKindName[kKinds] = {"build and switch-in", "teardown of the old screen",
                                       "input (tap, touch, key)", "transition", "play"};

struct FrameNote {
  double us = 1e300;
  size_t allocs = 0;
  Kind kind = kPlay;
  bool idle = false;     // a play frame that recorded nothing
  bool flushed = false;  // the store wrote to its file (waits on system calls)
  int scene = -1;
};

struct Run {
  std::vector<FrameNote> frames;
  std::vector<std::string> scenes;
};

Run playOnce(const std::vector<int>& levels) {
  Run run;
  std::map<std::string, int> index;
  bench::TempStore store;
  eng::Driver drv;
  vtr::Autoplay play(drv);
  vtr::BootOptions o;
  o.store = store.path;
  vtr::bootGame(drv, o);
  run.frames.reserve(40000);
  Clock::time_point t0;
  size_t a0 = 0;
  bool input = false, outgoing = false;
  eng::Record& rec = eng::Record::get();
  play.beforeFrame = [&] {
    input = eng::Input::get().hasQueued();
    outgoing = Director::get().outgoingScene() != nullptr;
    rec.clear();
    a0 = bench::allocations();
    t0 = Clock::now();
  };
  play.afterFrame = [&] {
    const Clock::time_point t1 = Clock::now();
    FrameNote f;
    f.allocs = bench::allocations() - a0;
    f.us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    bool switched = false;
    for (const eng::RecEvent& e : rec.events()) {
      switched = switched || e.kind == eng::RecKind::Scene;
      f.flushed = f.flushed || e.kind == eng::RecKind::Flush;
    }
    const bool stillOutgoing = Director::get().outgoingScene() != nullptr;
    f.kind = switched                                ? kSwitchIn
             : outgoing && !stillOutgoing            ? kTeardown
             : input                                 ? kInput
             : stillOutgoing                         ? kTransition
                                                     : kPlay;
    f.idle = f.kind == kPlay && rec.events().empty();
    eng::Scene* s = Director::get().runningScene();
    const std::string cls = s ? s->className() : "";
    auto it = index.find(cls);
    if (it == index.end()) {
      it = index.emplace(cls, static_cast<int>(run.scenes.size())).first;
      run.scenes.push_back(cls);
    }
    f.scene = it->second;
    run.frames.push_back(f);
  };
  for (int level : levels) play.playLevel(level);
  play.beforeFrame = nullptr;
  play.afterFrame = nullptr;
  eng::resetLayer();
  eng::Store::get().close();
  return run;
}

double goalOf(const FrameNote& f) {
  if (f.kind != kSwitchIn) return kFrameGoalUs;
  return f.flushed ? kBuildFlushGoalUs : kBuildGoalUs;
}

bool isOver(const FrameNote& f) { return f.us > goalOf(f); }

void report(const Run& best, int runs, bool same) {
  std::vector<bench::Line> lines;
  size_t over = 0;
  for (const FrameNote& f : best.frames) over += isOver(f);
  lines.push_back({"frames over the goal, of " + std::to_string(best.frames.size()), std::to_string(over),
                   "0", bench::fmt("%d runs%s", runs, same ? "" : ", runs differ: first run's kinds"),
                   over == 0});
  // A build is judged apart with and without a flush: their goals differ.
  for (int k = 0; k < kKinds; ++k) {
    for (int flushing = 0; flushing < (k == kSwitchIn ? 2 : 1); ++flushing) {
      const FrameNote* worst = nullptr;
      const FrameNote* worstDry = nullptr;  // without a store flush
      size_t n = 0, mostAllocs = 0, flushes = 0, overs = 0;
      double total = 0;
      for (const FrameNote& f : best.frames) {
        if (f.kind != k || (k == kSwitchIn && f.flushed != bool(flushing))) continue;
        ++n;
        total += f.us;
        flushes += f.flushed;
        overs += isOver(f);
        mostAllocs = std::max(mostAllocs, f.allocs);
        if (!worst || f.us > worst->us) worst = &f;
        if (!f.flushed && (!worstDry || f.us > worstDry->us)) worstDry = &f;
      }
      if (!worst) continue;
      std::string note = bench::fmt("%s%s; mean %.2f us, most allocations %zu", best.scenes[worst->scene].c_str(),
                                    worst->flushed ? " (flushes the store)" : "", total / n, mostAllocs);
      if (k != kSwitchIn && flushes && worstDry)
        note += bench::fmt("; %zu flush the store, the busiest of the others %.2f us (%s)", flushes, worstDry->us,
                           best.scenes[worstDry->scene].c_str());
      if (overs) note += bench::fmt("; %zu over", overs);
      std::string what = bench::fmt("busiest %s frame", kKindName[k]);
      if (k == kSwitchIn) what += flushing ? ", flushing" : ", no flush";
      lines.push_back({bench::fmt("%s (%zu)", what.c_str(), n), bench::fmt("%.2f us", worst->us),
                       bench::fmt("<= %g", goalOf(*worst)), note, overs == 0});
    }
  }
  size_t idleAllocs = 0, idle = 0, allocating = 0;
  int idleScene = -1;
  for (const FrameNote& f : best.frames) {
    if (!f.idle) continue;
    ++idle;
    allocating += f.allocs > 0;
    if (f.allocs > idleAllocs) idleAllocs = f.allocs, idleScene = f.scene;
  }
  // Quiet is not idle: a timeline's step may start new actions. The idle
  // frames (a screen waiting for the player) are the steady ones above.
  lines.push_back({bench::fmt("allocations, quiet play frame, most (%zu)", idle), std::to_string(idleAllocs), "",
                   bench::fmt("nothing recorded; %zu allocate%s%s", allocating, idleScene >= 0 ? ", the most in " : "",
                              idleScene >= 0 ? best.scenes[idleScene].c_str() : ""),
                   true});
  bench::setSection("every frame of the whole game (levels as the player plays them, store file), by kind",
                    lines);

  // Each scene's row shows the frame nearest its own goal, or furthest
  // past it: a build that takes 40 us is within its goal, a play frame of
  // 25 us is not.
  lines.clear();
  for (size_t s = 0; s < best.scenes.size(); ++s) {
    const FrameNote* worst = nullptr;
    size_t over = 0;
    for (const FrameNote& f : best.frames) {
      if (f.scene != static_cast<int>(s)) continue;
      over += isOver(f);
      if (!worst || f.us / goalOf(f) > worst->us / goalOf(*worst)) worst = &f;
    }
    if (!worst) continue;
    std::string note = bench::fmt("%s%s, %zu allocations", kKindName[worst->kind],
                                  worst->flushed ? " (flushes the store)" : "", worst->allocs);
    if (over) note += bench::fmt("; %zu frame%s over", over, over == 1 ? "" : "s");
    lines.push_back({best.scenes[s].empty() ? std::string("(no scene)") : best.scenes[s],
                     bench::fmt("%.2f us", worst->us), bench::fmt("<= %g", goalOf(*worst)), note, over == 0});
  }
  bench::setSection("every frame of the whole game: the busiest of each scene against its goal", lines);
}

void BM_EveryFrameOfTheGame(benchmark::State& state) {
  const std::vector<int> levels = vtr::builtLevels();
  Run best;
  int runs = 0;
  bool same = true;
  for (auto _ : state) {
    Run r = playOnce(levels);
    ++runs;
    if (best.frames.empty()) {
      best = r;
      continue;
    }
    same = same && r.frames.size() == best.frames.size();
    for (size_t i = 0; i < std::min(r.frames.size(), best.frames.size()); ++i) {
      same = same && r.frames[i].kind == best.frames[i].kind;
      best.frames[i].us = std::min(best.frames[i].us, r.frames[i].us);
      best.frames[i].allocs = std::min(best.frames[i].allocs, r.frames[i].allocs);
    }
  }
  state.counters["frames"] = static_cast<double>(best.frames.size());
  report(best, runs, same);
}
BENCHMARK(BM_EveryFrameOfTheGame)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
