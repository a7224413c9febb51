// Nodes of every size share the layer's pool: each keeps its own memory
// while it lives, whatever ends around it and in whatever order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "tools/drivers/driver.h"

namespace {

struct Big : eng::Node {
  char payload[700];  // near the largest pooled size
};
struct Huge : eng::Node {
  char payload[4000];  // past it: a heap block of its own
};

TEST(PoolTest, LiveObjectsNeverShareMemory) {
  eng::resetLayer();
  std::mt19937 rng(7);
  std::vector<std::pair<eng::Node*, int>> live;  // each with the tag it was given
  int made = 0;
  auto make = [&](unsigned kind) -> eng::Node* {
    switch (kind % 5) {
      case 0:
        return new eng::Node();
      case 1:
        return new eng::Sprite();
      case 2:
        return new eng::Label();
      case 3:
        return new Big();
      default:
        return new Huge();
    }
  };
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 200; ++i) {
      eng::Node* n = make(static_cast<unsigned>(rng()));
      n->setTag(++made);
      if (auto* big = dynamic_cast<Big*>(n)) std::fill(std::begin(big->payload), std::end(big->payload), char(made));
      live.emplace_back(n, made);
    }
    for (const auto& [n, tag] : live) {
      ASSERT_EQ(n->tag(), tag);
      if (auto* big = dynamic_cast<Big*>(n)) {
        ASSERT_EQ(std::count(std::begin(big->payload), std::end(big->payload), char(tag)), 700);
      }
    }
    // Half of them end, in no order.
    std::shuffle(live.begin(), live.end(), rng);
    for (size_t i = 0; i < live.size() / 2; ++i) live[i].first->release();
    live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
  }
  for (const auto& [n, tag] : live) n->release();
}

}  // namespace
