// Every market opening, one row each: what the player sees from the first
// frame to the tools (who and what stands where, at what scale, shown or not,
// drawn in what order) and what he hears (the walk loops and the sounds of
// the opening at their times).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::Sound;

constexpr float kAny = 99;  // a scale not looked at
constexpr double kSlack = 2.5 / 60;

// A node of the scene at a scene time: a picture or particle file, a
// skeleton by its data, or "hero" (the hero skeleton).
struct Spot {
  double at;
  const char* what;
  float x, y;
  float sx = kAny, sy = kAny;
  bool shown = true;  // visible and not transparent
  int index = 0;      // among the scene's nodes of that name, in the order they were added
};

struct OpeningRow {
  const char* cls;
  double buttons;
  std::vector<const char*> order;  // back to front, as drawn at set-up
  std::vector<Spot> spots;
  std::vector<Sound> sounds;                      // every play from the build to the tools, scene times
  std::vector<std::pair<double, int>> walkLoops;  // looped "Ch_Walk.mp3" playing at a scene time
};

void PrintTo(const OpeningRow& r, std::ostream* os) { *os << r.cls; }

// One walk loop of the hero from `from` to `to`.
std::vector<std::pair<double, int>> walk(double from, double to) {
  return {{from - 0.05, 0}, {from + 0.05, 1}, {to - 0.05, 1}, {to + 0.05, 0}};
}

// Typed from the scenes' layouts and openings.
const OpeningRow kOpenings[] = {
    {"MarketView_1_Bull",
     7.7,
     {"MV_bg_1.png", "New_Prince_R", "Bull", "MV_Thumb_1_1.png", "MV_Thumb_1_2.png"},
     {{0, "MV_bg_1.png", 384, 512, 1, 1},
      {0, "hero", -165, 330},
      {0, "Bull", 1300, 352, 0.45f, 0.45f},
      {7.7, "hero", 126, 350},
      {7.7, "Bull", 575, 352}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_2_Han",
     10.3,
     {"MV_bg_2.png", "New_Prince_R", "MV_Thumb_2_1.png", "MV_Thumb_2_2.png", "MV_2_Food_Bowl.png", "Hen",
      "HenBaby", "HenBaby", "HenBaby", "Grass_Hopper"},
     {{0, "hero", -150, 330},
      {0, "MV_2_Food_Bowl.png", 402, 410, 1, 1, false},
      {0, "Hen", 1200, 385, -1, 1},
      {0, "HenBaby", 830, 375, -1, 1, true, 0},
      {0, "HenBaby", 960, 394, -1, 1, true, 1},
      {0, "HenBaby", 939, 367, -1, 1, true, 2},
      {0, "Grass_Hopper", 327.6f, 352.45f, -1, 1, false},
      {10.3, "hero", 126, 350},
      {10.3, "Hen", 596.4f, 385, -1, 1}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_3_Pig",
     7.7,
     {"MV_bg_3.png", "New_Prince_R", "MV_Thumb_3_1.png", "MV_Thumb_3_2.png", "Pig"},
     {{0, "hero", -150, 330}, {0, "Pig", 1200, 350, 1, 1}, {7.7, "hero", 183, 360}, {7.7, "Pig", 576, 393}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_4_drunkman",
     6.8,
     {"MV_bg_4.png", "MV_Thumb_4_1.png", "MV_Thumb_4_2.png", "Drunk_Man", "New_Prince_R"},
     {{0, "hero", -150, 330},
      {0, "Drunk_Man", 1000, 384, 1, 1},
      {6.8, "hero", 127, 359},
      {6.8, "Drunk_Man", 515, 384}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Huh_Sfx.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_5_castle_window",
     7.7,
     {"MV_bg_5.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_Thumb_5_1.png", "MV_Apple.png", "MV_Thumb_5_2.png",
      "MV_Apple.png", "Octopus", "New_Prince_R", "MV_bg_5_1.png"},
     {{0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
      {0, "MV_Shop_Up.png", 405.6f, 656.23f, 1, 1},
      {0, "MV_Apple.png", 315, 599, 1, 1, true, 0},
      {0, "MV_Apple.png", 315, 599, 1, 1, true, 1},
      {0, "Octopus", 7000, 7000, 0.5f, 0.5f, false},
      {0, "hero", -150, 330},
      {0, "MV_bg_5_1.png", 718.8f, 761.69f, 1, 1},
      {7.7, "hero", 126, 350},
      {7.7, "Octopus", 121, 336},
      {7.7, "MV_Shop_Up.png", 363.6f, 586.82f},
      {7.7, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
      {7.7, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_6_soldier_security",
     5.8,
     {"MV_bg_6.png", "New_Prince_R", "MV_Thumb_6_1.png", "MV_Thumb_6_2.png", "Soldier", "Drum"},
     {{0, "hero", -150, 359},
      {0, "Soldier", 1300, 445, 1, 1},
      {0, "Drum", 109.2f, 357.86f, 1, 1, false},
      {5.8, "hero", 127, 359},
      {5.8, "Soldier", 620, 445}},
     {{"Ch_Walk.mp3", {1.5, 1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {2.8}}},
     {{1.45, 0}, {1.55, 2}, {2.75, 2}, {2.85, 1}, {3.95, 1}, {4.1, 0}}},
    {"MarketView_7_theif",
     7.5,
     {"MV_bg_7.png", "MV_Hall_7.png", "Thief", "MV_bg_up_7.png", "New_Prince_R", "MV_Thumb_7_1.png",
      "MV_Thumb_7_2.png"},
     {{0, "MV_Hall_7.png", 601, 380, 1, 2.15f, false},
      {0, "Thief", 1300, 381, 0.45f, 0.45f},
      {0, "MV_bg_up_7.png", 384, 512, 1, 1},
      {0, "hero", -150, 360},
      {7.5, "hero", 129, 360},
      {7.5, "Thief", 612, 381}},
     {{"Ch_Walk.mp3", {1.5, 3.1}}, {"Ch_Scare.mp3", {4.5}}},
     {{1.45, 0}, {1.55, 1}, {3.05, 1}, {3.15, 2}, {4.45, 2}, {4.55, 1}, {4.65, 0}}},
    {"MarketView_8_Goat",
     10.3,
     {"MV_bg_8.png", "MV_Thumb_8_1.png", "MV_Thumb_8_2.png", "Worker", "Goat", "MV_Grass.png", "MV_Pot.png",
      "MV_Flower.png", "New_Prince_R"},
     {{0, "Worker", 1200, 448, 1, 1},
      {0, "Goat", 1000, 386, 1, 1},
      {0, "MV_Grass.png", 344, 411, 0, 0},
      {0, "MV_Pot.png", 275, 542},
      {0, "hero", -150, 355},
      {10.3, "hero", 129, 355},
      {10.3, "Goat", 529, 386},
      {10.3, "Worker", 1200, 448}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_9_GrandMother",
     16.1,
     {"MV_bg_9.png", "MV_Thumb_9_1.png", "MV_Thumb_9_2.png", "Grandmother", "New_Prince_R"},
     {{0, "Grandmother", -200, 350, 1, 1},
      {0, "hero", -150, 365},
      {16.1, "Grandmother", 351, 350},
      {16.1, "hero", 129, 355}},
     {{"Ch_Walk.mp3", {1.5}}, {"snd_fall.mp3", {7.0, 7.26}}, {"Ch_sad.mp3", {15.5}}},
     walk(1.5, 7.5)},
    {"MarketView_10_Fruit_Shop",
     10.6,
     {"MV_bg_10.png", "MV_Thumb_10_1.png", "MV_Thumb_10_2.png", "Worker", "New_Prince_R"},
     {{0, "Worker", 900, 430, 1, 1},
      {0, "hero", -150, 352},
      {10.6, "Worker", 675, 430},
      {10.6, "hero", 200, 355}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_AHHAN.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_11_Rain",
     5.0,
     {"MV_bg_11.png", "MV_Thumb_11_1.png", "MV_Thumb_11_2.png", "MV_Tree_Part_1.png", "MV_Tree_Part_2.png",
      "MV_Tree_Part_3.png", "New_Prince_R", "River_5_1_Rain.plist", "MV_11_light_1.png", "MV_11_light_2.png",
      "MV_smoke.plist", "MV_11_fire.png", "MV_fire.plist", "MV_smoke.plist", "MV_11_fire.png",
      "MV_fire.plist"},
     {{0, "MV_Tree_Part_1.png", 675.6f, 730, 1, 1, false},
      {0, "MV_Tree_Part_2.png", 664.8f, 717.52f, 1, 1, false},
      {0, "MV_Tree_Part_3.png", 688.8f, 701.3f, 1, 1, false},
      {0, "MV_11_light_1.png", 549.6f, 932.96f, 1, 1, false},
      {0, "MV_11_light_2.png", 259.2f, 871.66f, 1, 1, false},
      {0, "MV_smoke.plist", 510, 786.93f, 1, 1, true, 0},
      {0, "MV_smoke.plist", 733.2f, 723.83f, 1, 1, true, 1},
      {0, "MV_11_fire.png", 519.6f, 801.35f, 1, 1, false, 0},
      {0, "MV_11_fire.png", 733.2f, 743.66f, kAny, kAny, false, 1},
      {0, "MV_fire.plist", 530.4f, 786.03f, 1, 1, true, 0},
      {0, "MV_fire.plist", 730.8f, 722.93f, 1, 1, true, 1},
      {0, "River_5_1_Rain.plist", 384, 1135, 1, 1},
      {0, "hero", 83, 345},
      {5.0, "hero", 83, 345}},
     {{"Ch_Scare.mp3", {0}}, {"snd_rain_1.mp3", {0}}, {"Ch_Walk.mp3", {}}},
     {{0.5, 0}, {4.9, 0}}},
    {"MarketView_12_Homeless",
     10.3,
     {"MV_bg_12.png", "MV_Thumb_12_1.png", "MV_Thumb_12_2.png", "Homeless", "New_Prince_R"},
     {{0, "Homeless", 600, 423, 1, 1},
      {0, "hero", -150, 360},
      {10.3, "hero", 132, 360},
      {10.3, "Homeless", 600, 423}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_13_Tornedo",
     12.6,
     {"MV_bg_13.png", "MV_Thumb_13_1.png", "MV_Apple.png", "MV_Thumb_13_2.png", "MV_Apple.png",
      "MV_Fruit_Box.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_13_Tornado_1.png", "New_Prince_R"},
     {{0, "MV_Apple.png", 315, 599, 1, 1, true, 0},
      {0, "MV_Apple.png", 315, 599, 1, 1, true, 1},
      {0, "MV_Fruit_Box.png", 618, 507.49f, 1, 1},
      {0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
      {0, "MV_Shop_Up.png", 405.6f, 656.23f, 1, 1},
      {0, "MV_13_Tornado_1.png", 1000, 607, 1, 1},
      {0, "hero", -150, 393},
      {12.6, "hero", 132, 393},
      {12.6, "MV_Shop_Up.png", 374.4f, 560},
      {12.6, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
      {12.6, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1}},
     {{"Ch_Walk.mp3", {1.5}}, {"snd_wind.mp3", {4.2}}, {"Ch_Scare.mp3", {4.5}}, {"Ch_sad.mp3", {7.5}}},
     walk(1.5, 4.5)},
    {"MarketView_14_Donkey",
     6.0,
     {"MV_bg_14.png", "New_Prince_R", "MV_Thumb_14_1.png", "MV_Thumb_14_2.png", "MV_14_grass.png", "Donkey"},
     {{0, "hero", -150, 340},
      {0, "MV_14_grass.png", 717.6f, 479.55f, 1, 1, false},
      {0, "Donkey", 407, 375, 1, 1},
      {6.0, "hero", 100, 340},
      {6.0, "Donkey", 407, 375}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_sad.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_15_Chirag",
     10.6,
     {"MV_bg_15.png", "MV_15_Chirag.png", "New_Prince_R", "MV_Thumb_15_1.png", "MV_Thumb_15_2.png"},
     {{0, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1}, {0, "hero", -150, 380}, {10.6, "hero", 140, 380}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_AHHAN.mp3", {4.8}}},
     walk(1.5, 4.8)},
    {"MarketView_16_Food_Shop",
     8.0,
     {"MV_bg_16.png", "MV_16_Shop.png", "MV_Thumb_16_1.png", "MV_16_Burger.png", "MV_Thumb_16_2.png",
      "MV_16_Burger.png", "MV_16_french_fries.png", "New_Prince_R", "Squirrel"},
     {{0, "MV_16_Shop.png", 436.8f, 725.63f, 1, 1},
      {0, "MV_16_Burger.png", 352.8f, 667.94f, 1, 1, true, 0},
      {0, "MV_16_Burger.png", 397.2f, 667.94f, 1, 1, true, 1},
      {0, "MV_16_french_fries.png", 486, 689.58f, 1, 1},
      {0, "Squirrel", 350, 325, 0.45f, 0.45f, false},
      {0, "hero", -150, 356},
      {8.0, "hero", 133, 356}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.6}}},
     walk(1.5, 4.6)},
    {"MarketView_17_Rabbit",
     6.3,
     {"MV_bg_17.png", "MV_Carrot_Box.png", "New_Prince_R", "MV_Thumb_17_1.png", "MV_Thumb_17_2.png", "Rabbit",
      "Rabbit", "Rabbit"},
     {{0, "MV_Carrot_Box.png", 312, 521.92f, 1, 1},
      {0, "hero", -150, 366},
      {0, "Rabbit", 354.3f, 418.35f, -0.5f, 0.5f, false, 0},
      {0, "Rabbit", 1200, 362, 0.5f, 0.5f, true, 1},
      {0, "Rabbit", 351.23f, 350.03f, -0.5f, 0.5f, false, 2},
      {6.3, "hero", 128, 366},
      {6.3, "Rabbit", 544, 362, 0.5f, 0.5f, true, 1}},
     {{"snd_donkey_walk.mp3", {1.0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.7}}},
     walk(1.5, 4.7)},
    {"MarketView_18_Sculptor",
     10.6,
     {"MV_bg_18.png", "New_Prince_R", "MV_Thumb_18_1.png", "MV_Thumb_18_2.png", "MV_Stone_1.png",
      "MV_Stone_Broke_1.png", "MV_Stone_2.png", "MV_Stone_Broke_2.png", "MV_Stone_3.png",
      "MV_Stone_Broke_3.png", "Sculptor", "New_HammerEffect6.png"},
     {{0, "hero", -150, 362},
      {0, "MV_Stone_1.png", 372, 572.39f, 1, 1},
      {0, "MV_Stone_Broke_1.png", 345.6f, 465.13f, 1, 1, false},
      {0, "MV_Stone_2.png", 355.2f, 667.94f, 1, 1},
      {0, "MV_Stone_Broke_2.png", 338.4f, 461.52f, 1, 1, false},
      {0, "MV_Stone_3.png", 357.6f, 666.14f, 1, 1, false},
      {0, "MV_Stone_Broke_3.png", 342, 462.42f, 1, 1, false},
      {0, "Sculptor", 510, 399, 1, 1},
      {0, "New_HammerEffect6.png", 358.8f, 619.27f, 1, 1, false},
      {10.6, "hero", 127, 362}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.8}}},
     walk(1.5, 4.8)},
    {"MarketView_19_Garbage",
     10.1,
     {"MV_bg_19.png", "MV_Thumb_19_1.png", "MV_Thumb_19_2.png", "Garbage", "New_Prince_R", "MV_smoke.plist",
      "MV_Fire_Anim_1.png", "MV_smoke.plist", "MV_Fire_Anim_1.png", "MV_smoke.plist", "MV_Fire_Anim_1.png"},
     {{0, "Garbage", 352.8f, 390.31f, 0.5f, 0.5f},
      {0, "hero", 0, 380},
      {0, "MV_smoke.plist", 661.2f, 557.97f, 1, 1, true, 0},
      {0, "MV_Fire_Anim_1.png", 655.2f, 389.41f, 0, 0, true, 0},
      {0, "MV_smoke.plist", 462, 523.72f, 1, 1, true, 1},
      {0, "MV_Fire_Anim_1.png", 470.4f, 381.3f, 0, 0, true, 1},
      {0, "MV_smoke.plist", 267.6f, 514.7f, 1, 1, false, 2},
      {0, "MV_Fire_Anim_1.png", 280.8f, 375.89f, kAny, kAny, false, 2},
      {10.1, "hero", 280, 380}},
     {{"Ch_Walk.mp3", {0.12}}, {"Ch_Upset_Boy_Sfx.mp3", {4.7}}},
     walk(0.12, 4.7)},
    {"MarketView_20_Fire",
     7.7,
     {"MV_bg_20.png", "MV_Thumb_20_1.png", "MV_Apple.png", "MV_Thumb_20_2.png", "MV_Apple.png",
      "MV_Fruit_Box.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_smoke.plist", "MV_smoke.plist",
      "MV_smoke.plist", "River_5_1_Rain.plist", "New_Prince_R"},
     {{0, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
      {0, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1},
      {0, "MV_Fruit_Box.png", 618, 507.49f, 1, 1},
      {0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
      {0, "MV_Shop_Up.png", 363.6f, 586.82f, 1, 1},
      {0, "MV_smoke.plist", 686, 738, 1, 1, true, 0},
      {0, "MV_smoke.plist", 456, 689, 1, 1, true, 1},
      {0, "MV_smoke.plist", 282, 670, 1, 1, true, 2},
      {0, "River_5_1_Rain.plist", 384, 1135, 1, 1},
      {0, "hero", -150, 330},
      {7.7, "hero", 83, 350}},
     {{"Fire_On_wood.mp3", {0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.6}}},
     walk(1.5, 4.6)},
    {"MarketView_21_Cat",
     11.6,
     {"MV_bg_21.png", "MV_Thumb_21_1.png", "MV_Thumb_21_2.png", "MV_Tree_Part_2.png", "MV_Tree_Part_1.png",
      "MV_Tree_Part_3.png", "MV_jump_trampoline.png", "Cat", "New_Prince_R", "Bee21"},
     {{0, "MV_Tree_Part_1.png", 558, 744, 1, 1},
      {0, "MV_Tree_Part_2.png", 541, 758, 1, 1},
      {0, "MV_Tree_Part_3.png", 537, 743, 1, 1},
      {0, "Cat", 415, 260, 1, 1},
      {0, "Bee21", 600, 318, 1, 1, false},
      {0, "MV_jump_trampoline.png", 358.8f, 380, 1, 1, false},
      {0, "hero", -150, 330},
      {11.6, "hero", 83, 350},
      {11.6, "Cat", 415, 260}},
     {{"Ch_Walk.mp3", {1.5}}, {"Cat_SFX.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_22_Sleeping_Dog",
     11.6,
     {"MV_bg_22.png", "MV_Thumb_22_1.png", "MV_Thumb_22_2.png", "MV_22_Speaker.png", "MV_Music.plist",
      "MV_22_Gramophone.png", "Dog", "New_Prince_R"},
     {{0, "MV_22_Speaker.png", 331.2f, 463.32f, kAny, kAny, false},
      {0, "MV_Music.plist", 333, 529},
      {0, "MV_22_Gramophone.png", 286.8f, 503.89f, kAny, kAny, false},
      {0, "Dog", 532, 427, 1, 1},
      {0, "hero", -150, 360},
      {11.6, "hero", 123, 360}},
     {{"snd_dog_sleep.mp3", {0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_23_FireCraker",
     7.7,
     {"MV_bg_23.png", "MV_Fire_Craker.png", "MV_Thumb_23_1.png", "MV_Thumb_23_2.png", "Box", "New_Prince_R",
      "MV_11_fire.png", "MV_fire.plist"},
     {{0, "MV_Fire_Craker.png", 376.8f, 438.99f, 1, 1},
      {0, "hero", -150, 324},
      {0, "Box", 195.63f, 320.24f, 0.63f, 0.48f, false},
      {0, "MV_11_fire.png", 364, 507, 1, 1, false},
      {0, "MV_fire.plist", 358.8f, 507, 1, 1},
      {7.7, "hero", 83, 324}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}},
     walk(1.5, 4.5)},
    {"MarketView_24_Witch",
     10.3,
     {"MV_bg_24.png", "MV_Thumb_24_1.png", "MV_Thumb_24_2.png", "MV_24_Pot.png", "MV_24_Pot_Flower.png",
      "Witch", "New_Prince_R"},
     {{0, "MV_24_Pot.png", 520, 505.69f, 1, 1},
      {0, "Witch", 1000, 388, 1, 1},
      {0, "hero", -150, 330},
      {10.3, "Witch", 660, 388},
      {10.3, "hero", 83, 350}},
     {{"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.5}}},
     walk(1.5, 4.5)},
};

struct MarketOpening : scenetest::SceneFixture, ::testing::WithParamInterface<OpeningRow> {
  // What a row names: a skeleton by its data, else a picture or particle file.
  std::string nameOf(eng::Node* n) const {
    if (auto* s = dynamic_cast<eng::SkeletonNode*>(n)) return s->data().name();
    return n->pictureName();
  }
  eng::Node* find(const Spot& s) const {
    if (std::string(s.what) == "hero") return heroSkeleton();
    std::vector<eng::Node*> all = drv.findAll([&](eng::Node* n) { return nameOf(n) == s.what; }, scene());
    return s.index < static_cast<int>(all.size()) ? all[s.index] : nullptr;
  }
  int loopsOf(const std::string& file) const {
    int n = 0;
    for (auto& e : eng::Audio::get().playing()) n += e.loop && e.file == file;
    return n;
  }
};

TEST_P(MarketOpening, DrawsItsNodesInOrder) {
  const OpeningRow& r = GetParam();
  start(r.cls);
  std::vector<eng::Node*> tree;
  scene()->collectTree(tree);
  std::vector<std::string> got;
  for (eng::Node* n : tree) {
    const std::string name = nameOf(n);
    if (std::find_if(r.order.begin(), r.order.end(), [&](const char* w) { return name == w; }) !=
        r.order.end())
      got.push_back(name);
  }
  EXPECT_EQ(got, std::vector<std::string>(r.order.begin(), r.order.end()));
}

TEST_P(MarketOpening, ShowsItsNodesWhereAndAsTheOpeningPutsThem) {
  const OpeningRow& r = GetParam();
  start(r.cls);
  for (const Spot& s : r.spots) {
    until(s.at);
    const std::string what =
        std::string(s.what) + " #" + std::to_string(s.index) + " at " + std::to_string(s.at);
    eng::Node* n = find(s);
    ASSERT_NE(n, nullptr) << what;
    EXPECT_NEAR(n->position().x, s.x, 0.01) << what;
    EXPECT_NEAR(n->position().y, s.y, 0.01) << what;
    if (s.sx != kAny) {
      EXPECT_FLOAT_EQ(n->scaleX(), s.sx) << what;
      EXPECT_FLOAT_EQ(n->scaleY(), s.sy) << what;
    }
    EXPECT_EQ(n->isVisibleInTree() && n->opacity() > 0, s.shown) << what;
  }
}

TEST_P(MarketOpening, SoundsAtItsTimesUpToTheTools) {
  const OpeningRow& r = GetParam();
  start(r.cls);
  for (auto [at, loops] : r.walkLoops) {
    until(at);
    EXPECT_EQ(loopsOf("Ch_Walk.mp3"), loops) << "at " << at;
  }
  until(r.buttons + 0.1);
  for (const Sound& s : r.sounds) {
    std::vector<double> got = playsOf(s.file);
    ASSERT_EQ(got.size(), s.at.size()) << s.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kSlack) << s.file << " #" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Market, MarketOpening, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<OpeningRow>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
