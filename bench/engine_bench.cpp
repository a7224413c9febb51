// One frame of a scene with 200 nodes, each running a sequence of eased
// actions, and the heap allocations of a steady-state frame.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/action.h"
#include "engine/director.h"
#include "tools/drivers/driver.h"

namespace {

void buildBusyScene(eng::Driver& drv) {
  drv.boot([] {
    eng::Scene* s = eng::Scene::create();
    for (int i = 0; i < 200; ++i) {
      eng::Node* n = eng::Node::create();
      n->setPosition(static_cast<float>(i), 0);
      s->addChild(n, i % 7);
      n->runAction(eng::repeatForever(eng::seq({
          eng::easeOut(eng::moveBy(0.5, eng::Vec2(10, 5)), 0.15),
          eng::easeBackOut(eng::scaleTo(0.4, 1.2f)),
          eng::easeIn(eng::fadeTo(0.3, 100), 2),
          eng::easeBounceOut(eng::moveBy(0.6, eng::Vec2(-10, -5))),
          eng::delay(0.2),
      })));
    }
    eng::Director::get().runWithScene(s);
  });
  drv.advance(1);  // past the first frames
}

void BM_FrameOf200EasedNodes(benchmark::State& state) {
  eng::Driver drv;
  buildBusyScene(drv);
  size_t frames = 0;
  size_t before = bench::allocations();
  for (auto _ : state) {
    drv.advanceFrames(1);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(frames));
  eng::resetLayer();
}
BENCHMARK(BM_FrameOf200EasedNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
