// The pace of the hero's animations: the rides that play them faster, the
// rests that bring them back to their own pace, the fire lamp that slows them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton.h"
#include "tests/river/river_special.h"

namespace {

struct Tempo {
  const char* cls;
  const char* name;
  int tag;  // the tool tapped first; 0 for the opening
  std::vector<std::pair<double, float>> at;  // time (from the tap, or scene time) and the hero's time scale
};

void PrintTo(const Tempo& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// Typed from the scenes' set-ups and timelines.
const Tempo kTempo[] = {
    {"River_3_1", "RaftRideIn", 0, {{3.9, 1.3f}, {4.1, 1}}},
    {"River_4_3", "RaftRideIn", 0, {{4.9, 2}, {5.1, 1}}},
    {"River_4_3", "ArrowMealRideOff", 2, {{5.2, 1}, {5.4, 2}}},
    {"River_5_1", "RaftRideIn", 0, {{5.4, 2}, {5.6, 1}}},
    {"River_5_1", "WayB", 2, {{0.1, 2}}},
    {"River_5_1", "WayA", 1, {{0.1, 2}}},
    {"River_8_2", "RaftRideIn", 0, {{4.9, 2}, {5.1, 1}}},
    {"River_8_2", "Clock", 1, {{0.1, 2}, {3.1, 1.5f}}},
    {"River_8_4", "Lamp", 1, {{0.1, 0.5f}, {5.4, 0.5f}, {5.6, 1}}},
    {"River_10_1", "RaftRideIn", 0, {{5.7, 2}, {5.9, 1}}},
    {"River_10_1", "Coin", 1, {{4.9, 1}, {5.1, 2}}},
    {"River_10_2", "Jump", 1, {{0.1, 1.3f}}},
};

struct RiverTempo : rivertest::RiverSpecial, ::testing::WithParamInterface<Tempo> {
  // The time scale last given to the hero's skeleton; -1 if none was.
  float heroTimeScale() {
    auto* hero = dynamic_cast<eng::SkeletonNode*>(find("hero"));
    if (!hero) return -1;
    const std::string line = hero->recordName() + " timescale ";
    float last = -1;
    for (auto& e : drv.record().events()) {
      if (e.kind != eng::RecKind::Skeleton) continue;
      std::string_view d = e.detail;
      if (d.substr(0, line.size()) == line) std::istringstream(std::string(d.substr(line.size()))) >> last;
    }
    return last;
  }
};

TEST_P(RiverTempo, PlaysTheHerosAnimationsAtTheirPace) {
  const Tempo& r = GetParam();
  start(r.cls);
  double origin = 0;
  if (r.tag) {
    until(scenetest::toolTimeOf(r.cls) + 0.5);
    origin = useTool(r.tag);
  }
  ASSERT_FALSE(r.at.empty());
  for (auto [t, scale] : r.at) {
    until(origin + t);
    EXPECT_FLOAT_EQ(heroTimeScale(), scale) << "at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(River, RiverTempo, ::testing::ValuesIn(kTempo),
                         [](const ::testing::TestParamInfo<Tempo>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
