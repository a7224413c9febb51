// The raft, boat or marks a scene puts on the hero's own skeleton at set-up,
// still on when the tools come (one scene takes its raft away before them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/river/river_special.h"

namespace {

struct CarriedSlots {
  const char* cls;
  std::vector<std::pair<const char*, float>> slots;  // slot and its alpha when the tools come
};

void PrintTo(const CarriedSlots& r, std::ostream* os) { *os << r.cls; }

// Typed from the scenes' hero set-ups and openings.
const CarriedSlots kCarried[] = {
    {"River_2_1", {{"Wood2", 1}}},
    {"River_4_3", {{"River_View_4/Wood", 1}}},
    {"River_5_1", {{"River_View_4/Wood", 1}}},
    {"River_5_2", {{"Wood", 1}}},
    {"River_5_3", {{"River_View_4/Wood", 0}}},
    {"River_6_1", {{"Wood4", 1}}},
    {"River_6_3", {{"Wood3", 1}}},
    {"River_6_4",
     {{"River_View_4/Wood", 1},
      {"River_View_6/E_1_1", 1},
      {"River_View_6/E_1_2", 1},
      {"River_View_6/E_1_3", 1},
      {"River_View_6/E_1_4", 1}}},
    {"River_7_3", {{"Wood4", 1}}},
    {"River_8_1", {{"River_View_4/Wood", 1}}},
    {"River_8_2", {{"River_View_4/Wood", 1}}},
    {"River_8_3", {{"Wood", 1}}},
    {"River_8_4", {{"Wood3", 1}}},
    {"River_9_1", {{"Wood3", 1}, {"Spider/1", 1}}},
    {"River_9_2", {{"Wood", 1}}},
    {"River_9_3", {{"Wood4", 1}}},
    {"River_10_1", {{"River_View_4/Wood", 1}}},
    {"River_10_2", {{"Wood", 1}}},
};

struct RiverCarried : rivertest::RiverSpecial, ::testing::WithParamInterface<CarriedSlots> {};

TEST_P(RiverCarried, TheHeroCarriesItsSlotsWhenTheToolsCome) {
  const CarriedSlots& r = GetParam();
  start(r.cls);
  const double buttons = scenetest::toolTimeOf(r.cls);
  until(buttons);
  ASSERT_FALSE(r.slots.empty());
  for (auto& [slot, alpha] : r.slots) expectSlot({buttons, "hero", slot, alpha});
}

INSTANTIATE_TEST_SUITE_P(River, RiverCarried, ::testing::ValuesIn(kCarried),
                         [](const ::testing::TestParamInfo<CarriedSlots>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
