// What the hero thinks in the market where no text says it: the hen's two
// picture bubbles.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/label.h"
#include "tests/market/market_special.h"

namespace {

using namespace markettest;

using MarketView_2_Han = MarketSpecial;

TEST_F(MarketView_2_Han, ThinksInTwoPicturesWithoutText) {
  start("MarketView_2_Han");
  // (scene time, the emoji shown then or null)
  const std::vector<std::pair<double, const char*>> moments = {
      {4.2, nullptr}, {5.0, "Emoji_7.png"}, {6.8, nullptr}, {8.0, "Emoji_13.png"}, {10.4, nullptr}};
  for (auto& [t, emoji] : moments) {
    until(t);
    for (const char* e : {"Emoji_7.png", "Emoji_13.png"}) {
      eng::Node* n = drv.findByPicture(e);
      bool shown = n && n->isVisibleInTree() && n->parent()->scaleX() > 0;
      EXPECT_EQ(shown, emoji && std::string(emoji) == e) << e << " at " << t;
    }
    eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
    if (bubble) {
      EXPECT_TRUE(drv.findAll([](eng::Node* n) { return dynamic_cast<eng::Label*>(n); }, bubble).empty())
          << "a text in the bubble at " << t;
    }
  }
}

}  // namespace
