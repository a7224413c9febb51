// Checks of any screen's nodes as the player sees them: where a node stands
// and where it comes in what the screen draws.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"

namespace scenetest {

// Within a hundredth of a design unit: a place set directly, or where a
// move ends (single precision).
inline void expectAt(const eng::Node* n, float x, float y, const std::string& what = "") {
  ASSERT_NE(n, nullptr) << what;
  EXPECT_NEAR(n->position().x, x, 0.01) << what;
  EXPECT_NEAR(n->position().y, y, 0.01) << what;
}
inline void expectAt(const eng::Node* n, eng::Vec2 p, const std::string& what = "") { expectAt(n, p.x, p.y, what); }

// Back-to-front index of `n` in what `screen` draws; -1 when it is not drawn.
inline int drawIndex(const eng::Node* screen, const eng::Node* n) {
  const std::vector<eng::Node*> list = screen->drawList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == n) return static_cast<int>(i);
  return -1;
}
// Back-to-front index of the first drawn node showing `picture`; -1 when none.
inline int drawIndex(const eng::Node* screen, const std::string& picture) {
  const std::vector<eng::Node*> list = screen->drawList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->pictureName() == picture) return static_cast<int>(i);
  return -1;
}

}  // namespace scenetest
