// The market's frame facts, one row per class, typed from the market table:
// every market scene locks all input at the tap, enables its
// two tools as they start to grow, makes a verdict mark per verdict, puts
// its panel at draw order 100 and builds the prince.
#pragma once
#include <vector>

#include "tests/common/frame_rows.h"

namespace markettest {

using scenetest::FrameRow;

inline FrameRow market(const char* cls, int level, int k, int n, double buttons, int right) {
  using namespace scenetest;
  return {cls, level, k, n, buttons, {right}, 2, Lock::Input, Enable::AtGrowStart, false, 100, 2};
}

const std::vector<FrameRow> kFrameRows = {
    market("MarketView_1_Bull", 1, 1, 1, 7.7, 2),
    market("MarketView_2_Han", 2, 1, 1, 10.3, 1),
    market("MarketView_3_Pig", 3, 1, 2, 7.7, 1),
    market("MarketView_4_drunkman", 3, 2, 2, 6.8, 2),
    market("MarketView_5_castle_window", 4, 1, 2, 7.7, 1),
    market("MarketView_6_soldier_security", 4, 2, 2, 5.8, 2),
    market("MarketView_7_theif", 5, 1, 2, 7.5, 1),
    market("MarketView_8_Goat", 5, 2, 2, 10.3, 2),
    market("MarketView_9_GrandMother", 6, 1, 2, 16.1, 2),
    market("MarketView_10_Fruit_Shop", 6, 2, 2, 10.6, 2),
    market("MarketView_11_Rain", 7, 1, 3, 5.0, 2),
    market("MarketView_12_Homeless", 7, 2, 3, 10.3, 1),
    market("MarketView_13_Tornedo", 7, 3, 3, 12.6, 2),
    market("MarketView_14_Donkey", 8, 1, 3, 6.0, 1),
    market("MarketView_15_Chirag", 8, 2, 3, 10.6, 2),
    market("MarketView_16_Food_Shop", 8, 3, 3, 8.0, 1),
    market("MarketView_17_Rabbit", 9, 1, 4, 6.3, 1),
    market("MarketView_18_Sculptor", 9, 2, 4, 10.6, 1),
    market("MarketView_19_Garbage", 9, 3, 4, 10.1, 2),
    market("MarketView_20_Fire", 9, 4, 4, 7.7, 2),
    market("MarketView_21_Cat", 10, 1, 4, 11.6, 2),
    market("MarketView_22_Sleeping_Dog", 10, 2, 4, 11.6, 2),
    market("MarketView_23_FireCraker", 10, 3, 4, 7.7, 2),
    market("MarketView_24_Witch", 10, 4, 4, 10.3, 2),
};

}  // namespace markettest
