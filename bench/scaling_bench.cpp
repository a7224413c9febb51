// A scene of 1,000, 10,000 and 100,000 nodes, each running an action and
// listening for touches: the set-up, a frame, the frame where every action
// ends, a tap and the teardown. Per node the figures should stay within 2x
// of each other across the sizes (linear costs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/table.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"
#include "tools/drivers/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Director;

constexpr size_t kSizes[] = {1000, 10000, 100000};
constexpr int kActionFrames = 30;  // each node's action lasts 0.5 s
constexpr int kFramesTimed = 5;
constexpr int kColumns = 5;
const char* const kColumn[kColumns] = {"set-up", "frame", "actions end", "tap", "teardown"};

double since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// One pass over a scene of n nodes: the five figures in microseconds.
std::vector<double> onePass(size_t n) {
  std::vector<double> us(kColumns);
  eng::Driver drv;
  eng::Scene* scene = nullptr;
  drv.boot([&] {
    scene = eng::Scene::create();
    Director::get().runWithScene(scene);
  });
  Clock::time_point t0 = Clock::now();
  for (size_t i = 0; i < n; ++i) {
    eng::Node* node = eng::Node::create();
    node->setPosition(static_cast<float>(i % 768), static_cast<float>(i / 768 % 1024));
    node->setContentSize(eng::Size(8, 8));
    scene->addChild(node, static_cast<int>(i % 3));
    node->runAction(eng::moveBy(kActionFrames * eng::kFrame, eng::Vec2(10, 0)));
    eng::TouchListener* l = eng::Input::get().addTouchListener(node);
    l->onBegan = [](eng::Touch*) { return false; };
  }
  eng::drainReleasePool();  // the tree now holds every node alone
  scene->children();        // in draw order: a long list sorts its new children once
  us[0] = since(t0);
  drv.advanceFrames(1);  // the actions' first step
  // The quickest of a few frames: each does the same work.
  us[1] = 1e300;
  for (int i = 0; i < kFramesTimed; ++i) {
    t0 = Clock::now();
    drv.advanceFrames(1);
    us[1] = std::min(us[1], since(t0));
  }
  drv.advanceFrames(kActionFrames - 2 - kFramesTimed);
  t0 = Clock::now();
  drv.advanceFrames(1);  // the last step of every action
  us[2] = since(t0);
  if (scene->children().front()->isRunningActions()) us[2] = -1;  // not the ending frame after all
  drv.tap(400, 500);
  t0 = Clock::now();
  drv.advanceFrames(1);
  us[3] = since(t0);
  t0 = Clock::now();
  Director::get().reset();  // the scene leaves and goes, with every node
  us[4] = since(t0);
  eng::resetLayer();
  return us;
}

void BM_Scaling(benchmark::State& state) {
  std::vector<std::vector<double>> best(std::size(kSizes), std::vector<double>(kColumns, 1e300));
  for (auto _ : state)
    for (size_t s = 0; s < std::size(kSizes); ++s) {
      std::vector<double> us = onePass(kSizes[s]);
      for (int c = 0; c < kColumns; ++c) best[s][c] = std::min(best[s][c], us[c]);
    }
  std::vector<bench::Line> lines;
  for (size_t s = 0; s < std::size(kSizes); ++s) {
    std::string value, note;
    for (int c = 0; c < kColumns; ++c)
      note += bench::fmt("%s %.0f us (%.3f/node)  ", kColumn[c], best[s][c], best[s][c] / kSizes[s]);
    lines.push_back({bench::fmt("%zu nodes", kSizes[s]), "", "", note, true});
  }
  for (int c = 0; c < kColumns; ++c) {
    double lo = 1e300, hi = 0;
    for (size_t s = 0; s < std::size(kSizes); ++s) {
      const double per = best[s][c] / kSizes[s];
      lo = std::min(lo, per);
      hi = std::max(hi, per);
    }
    const double ratio = lo > 0 ? hi / lo : 0;
    lines.push_back({bench::fmt("%s: largest / smallest per node", kColumn[c]), bench::fmt("%.2fx", ratio),
                     "<= 2", "", ratio <= 2});
  }
  bench::setSection("scaling: a scene of n nodes, each running an action and listening for touches", lines);
}
BENCHMARK(BM_Scaling)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
