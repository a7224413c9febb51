// One long session with the record on: the game played level after level
// for 100 simulated hours on a store file, and the heap it holds on the way.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/table.h"
#include "engine/director.h"
#include "engine/record.h"
#include "engine/store.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/driver.h"

namespace {

using eng::Director;

constexpr double kHours = 100;
// Must stay ascending with three entries: the loop below checks them in order, and the growth line
// reads index 1 as the 10 h peak and the last as the 100 h one.
const double kMarks[] = {1, 10, 100};  // hours at which the heap is noted

double mib(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void BM_LongSession(benchmark::State& state) {
  const std::vector<int> levels = vtr::builtLevels();
  std::vector<bench::Line> lines;
  for (auto _ : state) {
    lines.clear();
    // Declared before the driver and the player, so it is destroyed after them; its files go only
    // once the store has been closed at the end of the pass.
    bench::TempStore store;
    eng::Driver drv;
    vtr::Autoplay play(drv);
    vtr::BootOptions o;
    o.store = store.path;
    // Switched on before the boot, so what the boot allocates counts towards the peak.
    bench::countBytes(true);
    vtr::bootGame(drv, o);
    // Taken as a baseline, so the line printed later shows only what was dropped after the boot.
    const uint64_t dropped = eng::Record::get().dropped();
    size_t mark = 0, rounds = 0;
    std::vector<long long> peakAt, liveAt;
    // Simulated time moves only by playing, so with no built levels this loop would never end
    // without the second test.
    while (mark < std::size(kMarks) && !levels.empty()) {
      for (int level : levels) play.playLevel(level);
      ++rounds;
      // Marks are checked between whole rounds, so a figure is taken at the first round end at or
      // past its hour: 10 h means 36000 simulated seconds. A loop, since one long round may pass
      // several marks.
      while (mark < std::size(kMarks) && Director::get().time() >= kMarks[mark] * 3600) {
        peakAt.push_back(bench::peakBytes());
        liveAt.push_back(bench::liveBytes());
        ++mark;
      }
    }
    for (size_t m = 0; m < peakAt.size(); ++m)
      lines.push_back({bench::fmt("heap at %g simulated hours, peak so far", kMarks[m]),
                       bench::fmt("%.2f MiB", mib(peakAt[m])), "", bench::fmt("live %.2f MiB", mib(liveAt[m])),
                       true});
    if (peakAt.size() == std::size(kMarks)) {
      // The floor of 1 byte keeps the division defined; peaks of 20 and then 21 MiB give 1.05x,
      // within the goal.
      const double growth =
          static_cast<double>(peakAt.back()) / static_cast<double>(std::max<long long>(peakAt[1], 1));
      lines.push_back({"peak at 100 h over peak at 10 h", bench::fmt("%.2fx", growth), "<= 1.1",
                       "flat: the record's window and the caches are full by then", growth <= 1.1});
    }
    lines.push_back({"record: events held, dropped", bench::fmt("%zu", eng::Record::get().size()),
                     bench::fmt("<= %zu", eng::Record::get().window()),
                     bench::fmt("%llu dropped over %zu rounds of every built level",
                                static_cast<unsigned long long>(eng::Record::get().dropped() - dropped), rounds),
                     true});
    eng::resetLayer();
    eng::Store::get().close();
    bench::countBytes(false);
  }
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  lines.push_back({"largest resident size of the process so far", bench::fmt("%.1f MiB", ru.ru_maxrss / 1024.0),
                   "", "the whole bench up to here", true});
  bench::setSection("a session of 100 simulated hours, record on, store file (heap above its start)", lines);
}
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
