// The market's two tables, typed from its scenes: every tool path and every
// opening. The tests of paths, openings and resumes share them.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/level_harness.h"

namespace markettest {

using scenetest::kAny;
using scenetest::kFrameSlack;
using scenetest::FrameLoop;
using scenetest::kForEver;
using scenetest::PathRow;
using scenetest::path;
using scenetest::Sound;
using scenetest::Spot;

using scenetest::kLost;
using scenetest::kRight;
using scenetest::kWrong;
using scenetest::kDone;

// A rest of the sleeping dog's tool pulses, in scene time: `up` at 0.2 s + 0.4 s k,
// down at 0.4 s k (both pulse from set-up on, hidden or not).
struct PulseRest {
  // In seconds from the start of the scene, not from the tap as the other times of a path are,
  // because the pulses do not restart with the tap. An up time is 0.2 + 0.4 k, such as 12.2 for k
  // = 30 or 14.6 for k = 36; a down time is 0.4 k, such as 12.4 for k = 31 or 16.8 for k = 42. A
  // time between these would catch a tool in mid-pulse, where the scales used below do not hold.
  double at;
  // True at the largest size of the pulse, false at the plain size. One flag serves both tools
  // because they pulse in step, although they grow by different amounts.
  bool up;
};
// `spots` with both tools at each rest: up, the loudspeaker at (1, 1.1) and the
// gramophone at 1.02; down, both at 1. Only the path's own tool is seen.
inline std::vector<Spot> withDogToolRests(std::vector<Spot> spots, const std::vector<PulseRest>& rests,
                                          bool speakerSeen) {
  // Each rest adds two spots, one for each tool, behind those the path already has. The gramophone
  // path gives five spots and five rests and so ends with fifteen. Without rests the list comes
  // back as it was. The rests of both paths lie between the tap at 12.1 and the fade: the last is
  // 17.0 before a fade at 17.1, and 21.0 before one at 21.1. A rest past the fade would look for
  // tools of a scene that is on its way out.
  for (const PulseRest& r : rests) {
    // The loudspeaker grows in height only: its x scale stays 1 while y goes from 1 to 1.1. Its
    // place is the one the opening gives it, so the pulse must not move it. `inSceneTime` is
    // needed because a spot's time otherwise counts from the tap; 12.2 would then mean 12.2 s
    // after the tap, long after the path has ended.
    spots.push_back(Spot{r.at, "MV_22_Speaker.png", 331.2f, 463.32f, 1, r.up ? 1.1f : 1, speakerSeen}.inSceneTime());
    // The gramophone grows alike in both directions, so one number is enough for its x and y
    // scale. At an up rest that is 1.02, against 1 and 1.1 for the loudspeaker.
    const float g = r.up ? 1.02f : 1;
    // Seen exactly when the loudspeaker is not. The path of tool 2 passes false, so there the
    // gramophone is visible and the loudspeaker hidden; the path of tool 1 passes true and gets
    // the reverse. The hidden tool is still listed with its scales, since it keeps pulsing unseen,
    // and a pulse that started only when its tool was shown would be out of step with these times.
    spots.push_back(Spot{r.at, "MV_22_Gramophone.png", 286.8f, 503.89f, g, g, !speakerSeen}.inSceneTime());
  }
  // `spots` was taken by value, so the additions go to this function's own list, and returning it
  // moves that list out instead of copying it. The result goes straight into the `spots` call of a
  // path row, where a plain list would otherwise stand.
  return spots;
}

// Typed from the scenes' paths; times from the tap. What a path shows
// (spots, poses, draw order, frame loops, held loops) comes last in a row.
inline const PathRow kPaths[] = {
    path("BullRight", "MarketView_1_Bull")
        .tool(2)
        .sounds({{"snd_bull_roar.mp3", {0.0}},
                 {"snd_throwknife.mp3", {2.833}},
                 {"Ch_Yay.mp3", {4.233}},
                 {"Ch_Walk.mp3", {4.233}}})
        .verdict(4.033, kRight)
        .ends(9.233, kDone)
        .spots({{1, "Bull", 575, 352, 0.45f, 0.45f},
                {4.1, "Bull", -200, 352, 0.45f, 0.45f},
                {9.18, "hero", 744.4f, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Bull_Red_Cloth", false},
                {0.1, "Bull", "Bull_Attack_Cloth", false},
                {2.2, "Bull", "Bull_Attack_Cloth1", false},
                {4.3, "hero", "Walk1_Side_Happy", false},
                {4.3, "hero", "Walk2_Side_Happy", true}})
        .held({{"Ch_Walk.mp3", 4.233, 9.233}})
        .bubbles({{4.333, 5.633, "Emoji_3.png"}}),
    path("BullWrong", "MarketView_1_Bull")
        .tool(1)
        .sounds({{"snd_attack.mp3", {0.0}}, {"snd_slap.mp3", {3.833}}, {"Ch_Stuck_2.mp3", {4.833}}})
        .verdict(5.033, kWrong)
        .ends(6.033, kLost)
        .spots({{5.1, "Bull", -200, 352, 0.45f, 0.45f}, {5.1, "hero", 126, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Bull_Attack_Stone", false},
                {0.1, "Bull", "Bull_Attack_Prince", false},
                {3.2, "Bull", "Bull_Attack_Prince1", false}}),
    // back to idle once the throw has played
    path("HenRight", "MarketView_2_Han")
        .tool(1)
        .sounds({{"snd_grasshoper.mp3", {2.0}}, {"Ch_Yahoo_Sfx.mp3", {5.7}}, {"Ch_Walk.mp3", {5.7}}})
        .verdict(5.5, kRight)
        .ends(10.7, kDone)
        .spots({{1.9, "Grass_Hopper", 327.6f, 352.45f, -1, 1, false},
                {4.1, "Grass_Hopper", 827.6f, 352.45f, -1, 1},
                {5.5, "Hen", 896.4f, 385, 1, 1},
                {10.65, "hero", 722.9f, 350, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "LookAt_Hen_Throw_Grass_Hopper", false},
                {0.2, "hero", "Idle_EB", true},
                {2.1, "Grass_Hopper", "Jump", true},
                {3.6, "Hen", "Run2", true},
                {5.7, "hero", "Walk2_1", false},
                {5.8, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 5.7, 10.7}})
        .bubbles({{5.8, 7.1, "Emoji_2.png"}}),
    path("HenWrong", "MarketView_2_Han")
        .tool(2)
        .sounds({{"snd_hen_baby.mp3", {0.0}}, {"Ch_Stuck_1.mp3", {1.0}}, {"Ch_Walk.mp3", {}}})
        .verdict(3.0, kWrong)
        .ends(4.0, kLost)
        .spots({{0.1, "MV_2_Food_Bowl.png", 402, 410, 1, 1},
                {3, "HenBaby", 330, 375, 1, 1},
                {3, "HenBaby", 460, 394, -1, 1, true, 1},
                {3, "HenBaby", 439, 367, -1, 1, true, 2},
                {3, "Hen", 596.4f, 385, -1, 1},
                {3, "hero", 126, 350, 0.55f, 0.45f}})
        .poses({{1.1, "hero", "Side_Idle_Angry", true},
                {1.7, "HenBaby", "Food", true},
                {1.7, "HenBaby", "Food", true, 1},
                {1.7, "HenBaby", "Food", true, 2}}),
    path("PigRight", "MarketView_3_Pig")
        .tool(1)
        .sounds({{"snd_tiger.mp3", {0.0}}, {"Ch_ahhaann.mp3", {4.0}}, {"Ch_Walk.mp3", {4.0}}})
        .verdict(4.0, kRight)
        .ends(9.5, "MarketView_4_drunkman crossfade 1.000")
        .spots({{4, "Pig", 1076, 393, -1, 1}, {9.45, "hero", 879.7f, 350.9f, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Pig_Tiger_Mask2", false, 0, 3},
                {0.1, "hero", "Pig_Tiger_Mask3", false},
                {0.1, "Pig", "Scared1", false},
                {0.1, "Pig", "Scared2", false, 0, 2},
                {2.1, "Pig", "Run", true},
                {4.0, "hero", "Walk2_1", false},
                {4.1, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 4, 9.5}})
        .bubbles({{4.1, 5.4, "Emoji_2.png"}}),
    path("PigWrong", "MarketView_3_Pig")
        .tool(2)
        .sounds({{"snd_wood_punch.mp3", {1.0, 1.43}}, {"snd_roar_1.mp3", {1.96}}, {"Ch_Stuck_1.mp3", {3.6}}})
        .verdict(3.6, kWrong)
        .ends(4.6, kLost)
        .spots({{3.6, "Pig", 218, 393, 1, 1}, {3.6, "hero", 183, 360, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Scared1_3", false},
                {0.1, "hero", "Pig_Attack_Stick", false},
                {0.1, "hero", "Pig_Attack_Stick_Idle", true},
                {0.1, "Pig", "Attack", false},
                {2.5, "Pig", "Attack1", false},
                {3.7, "Pig", "Attack2", true}}),
    path("DrunkRight", "MarketView_4_drunkman")
        .tool(2)
        .sounds({{"snd_wood_punch.mp3", {5.8}}, {"Ch_Walk.mp3", {7.5}}})
        .verdict(7.5, kRight)
        .ends(12.5, kDone)
        .spots({{4.05, "hero", 327, 350, 0.55f, 0.45f},
                {7.5, "Drunk_Man", 515, 384, 1, 1},
                {7.5, "hero", 327, 350, 0.55f, 0.45f},
                {12.45, "hero", 882.2f, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Side_Idle", false},
                {0.1, "hero", "DrunkMan_Box_Walk1", false},
                {3.1, "hero", "DrunkMan_Box_Walk2", true},
                {4.1, "hero", "DrunkMan_Box_Walk3", false},
                {4.1, "Drunk_Man", "Box", false},
                {4.1, "Drunk_Man", "Box_Idle", true},
                {7.5, "hero", "Walk2_1", false},
                {7.6, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 7.5, 12.5}}),
    path("DrunkWrong", "MarketView_4_drunkman")
        .tool(1)
        .sounds({{"snd_sward.mp3", {2.2}},
                 {"snd_drink_syrup.mp3", {3.1}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {4.66}},
                 {"Glass_Broken.mp3", {4.66}}})
        .verdict(5.99, kWrong)
        .ends(6.99, kLost)
        .spots({{5.99, "Drunk_Man", 515, 384, 1, 1}, {5.99, "hero", 127, 359, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "DrunkMan_Throw_Botle", false},
                {0.1, "hero", "DrunkMan_Throw_Botle_Idle", false},
                {0.1, "Drunk_Man", "Catch_Botle", false},
                {4.7, "Drunk_Man", "Idle_BrokenBotle", true}}),
    // the walk starts a frame after its step
    path("CastleRight", "MarketView_5_castle_window")
        .tool(1)
        .sounds({{"snd_throwknife.mp3", {0.3}}, {"Ch_Yay.mp3", {2.62}}, {"Ch_Walk.mp3", {2.62}}})
        .verdict(2.62, kRight)
        .ends(8.62, "MarketView_6_soldier_security crossfade 0.500")
        .spots({{0.1, "Octopus", 121, 336, 0.5f, 0.5f},
                {0.1, "hero", 126, 350, 0.55f, 0.45f},
                {2.55, "hero", 126, 350, 0.55f, 0.45f},
                {5.62, "hero", 544.5f, 330, 0.55f, 0.45f},
                {8.57, "hero", 943.2f, 330, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Octopus_Sword", false},
                {0.1, "Octopus", "Cut", false},
                {0.1, "Octopus", "Cut_Idle", false},
                {2.62 + 1.0 / 60, "hero", "Walk2_1", false},
                {2.7, "hero", "Walk2_2", true}})
        .overs({{0.1, "hero", "MV_bg_5_1.png"}, {0.1, "hero", "Octopus"}})
        .held({{"Ch_Walk.mp3", 2.62, 8.62}})
        .bubbles({{2.72, 4.02, "Emoji_12.png"}}),
    path("CastleWrong", "MarketView_5_castle_window")
        .tool(2)
        .sounds({{"snd_swordraw.mp3", {0.5}}, {"Ch_Huh_Sfx.mp3", {3.18}}})
        .verdict(3.18, kWrong)
        .ends(8.18, kLost)
        .spots({{0.1, "Octopus", 121, 336, 0.5f, 0.5f},
                {0.1, "hero", 126, 350, 0.55f, 0.45f},
                {3.2, "hero", 126, 350, 0.55f, 0.45f},
                {3.2, "Octopus", 121, 336, 0.5f, 0.5f}})
        .poses({{0.1, "hero", "Octopus_Throw", false},
                {3.3, "Octopus", "Attack", false},
                {3.3, "hero", "Octopus_Attack", false},
                {3.3, "hero", "Octopus_Attack_Idle", false}})
        .overs({{3.3, "MV_bg_5_1.png", "hero"}}),
    path("SoldierRight", "MarketView_6_soldier_security")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0.3}}})
        .verdict(0.1, kRight)
        .ends(3.1, kDone)
        .spots({{0.05, "hero", 127, 359, 0.55f, 0.45f, false},
                {0.05, "Drum", 109.2f, 357.86f, 1, 1},
                {1.6, "Drum", 654.6f, 357.86f, 1, 1},
                {3.05, "Drum", 1181.8f, 357.86f, 1, 1}})
        .poses({{0.2, "Drum", "Walk1", false}, {0.2, "Drum", "Walk2", true}}),
    path("SoldierWrong", "MarketView_6_soldier_security")
        .tool(1)
        .sounds({{"snd_wind.mp3", {2.05}}, {"Ch_Ouch_Boy_Sfx.mp3", {2.05}}})
        .verdict(2.05, kWrong)
        .ends(5.05, kLost)
        .spots({{2.1, "hero", 417, 359, 0.55f, 0.45f}, {2.1, "Soldier", 620, 445, 1, 1}})
        .poses({{0.1, "hero", "Soldier_Box_Idle", false},
                {0.1, "Soldier", "Stop_No", true},
                {0.3, "hero", "Soldier_Box_Walk2", false, 0, 2},
                {2.1, "hero", "Soldier_Box_Walk3_Wind", false}}),
    path("ThiefRight", "MarketView_7_theif")
        .tool(1)
        .sounds({{"snd_magicSound.mp3", {2.8}},
                 {"snd_fall.mp3", {4.0}},
                 {"Ch_Yahoo_Sfx.mp3", {9.0}},
                 {"Ch_Walk.mp3", {9.0}}})
        .verdict(9.0, kRight)
        .ends(14.0, "MarketView_8_Goat crossfade 0.500")
        .spots({{3.9, "MV_Hall_7.png", 601, 380, 1, 2.15f, false},
                {5.1, "MV_Hall_7.png", 601, 380, 1, 2.15f},
                {9.4, "MV_Hall_7.png", 601, 380, 1, 2.15f, false},
                {13.05, "hero", 1000, 360, 0.55f, 0.45f},
                {13.05, "Thief", 612, 381, 0.45f, 0.45f}})
        .poses({{0.1, "hero", "Thief_Magic", false},
                {4.1, "Thief", "Fall_Down", false},
                {9.1, "hero", "Thief_Magic_Walk2", true}})
        .held({{"Ch_Walk.mp3", 9, 14}})
        .bubbles({{9.2, 10.5, "Emoji_3.png"}}),
    path("ThiefWrong", "MarketView_7_theif")
        .tool(2)
        .sounds({{"snd_throwknife.mp3", {1.0}}, {"snd_gun.mp3", {1.2}}, {"Ch_Stuck_1.mp3", {2.82}}})
        .verdict(2.82, kWrong)
        .ends(3.82, kLost)
        .spots({{2.9, "hero", 129, 360, 0.55f, 0.45f},
                {2.9, "Thief", 612, 381, 0.45f, 0.45f},
                {2.9, "MV_Hall_7.png", 601, 380, 1, 2.15f, false}})
        .poses({{0.1, "hero", "Thief_Gun_Attack", false},
                {0.1, "hero", "Thief_Gun_Attack_Hurt_Idle", true},
                {0.1, "Thief", "Attack_Prince", false}}),
    path("GoatRight", "MarketView_8_Goat")
        .tool(2)
        .sounds({{"snd_eatting.mp3", {1.0, 3.43}},
                 {"Ch_Walk.mp3", {5.6}},
                 {"Ch_Yay.mp3", {5.6}},
                 {"snd_male_no.mp3", {}}})
        .verdict(5.6, kRight)
        .ends(10.6, kDone)
        .spots({{0.1, "MV_Grass.png", 344, 411, 1, 1},
                {5.55, "hero", 129, 355, 0.55f, 0.45f},
                {5.55, "Goat", 529, 386, 1, 1},
                {5.55, "Worker", 1200, 448, 1, 1},
                {10.55, "hero", 723.5f, 330, 0.55f, 0.45f},
                {10.55, "Worker", 1200, 448, 1, 1},
                {10.55, "MV_Grass.png", 344, 411, 1, 1}})
        .poses({{0.1, "hero", "Goat_LookAt_Grass1", false},
                {0.1, "hero", "Goat_LookAt_Grass2_Loop", true},
                {0.1, "Goat", "Eat_Grass", true},
                {5.6, "hero", "Walk2_1", false},
                {5.7, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 5.6, 10.6}}),
    path("GoatWrong", "MarketView_8_Goat")
        .tool(1)
        .sounds(
            {{"snd_flower_take.mp3", {0.6}}, {"snd_eatting.mp3", {2.7}}, {"snd_male_no.mp3", {3.7, 4.47}}})
        .verdict(6.36, kWrong)
        .ends(7.36, kLost)
        .spots({{0.65, "hero", 200, 410, 0.55f, 0.45f},
                {1.65, "hero", 200, 410, 0.55f, 0.45f},
                {1.65, "Worker", 1200, 448, 1, 1},
                {2.35, "hero", 200, 320, 0.55f, 0.45f},
                {2.7, "Worker", 946.8f, 448, 1, 1},
                {3.75, "hero", 200, 320, 0.55f, 0.45f},
                {3.75, "Worker", 693.6f, 448, 1, 1},
                {3.75, "MV_Grass.png", 344, 411, 0, 0, false}})
        .poses({{0.1, "hero", "Goat_Take_Flower1", false},
                {0.1, "hero", "Goat_Take_Flower2", false},
                {1.8, "hero", "Goat_Take_Flower4", false},
                {1.8, "hero", "Goat_Take_Flower5_Idle", true},
                {1.8, "Goat", "Eat_Flowers", false},
                {1.8, "Goat", "Idle", false},
                {3.8, "Worker", "Angry", true},
                {5.4, "hero", "Goat_Take_Flower6_Sad1", false},
                {5.4, "hero", "Goat_Take_Flower6_Sad2_Loop", true}}),
    path("GrandMotherDrink", "MarketView_9_GrandMother")
        .tool(2)
        .sounds({{"HumanDrink.mp3", {0.5}}, {"Ch_Walk.mp3", {7.0}}, {"Ch_sad.mp3", {}}})
        .verdict(7.0, kRight)
        .ends(13.0, "MarketView_10_Fruit_Shop crossfade 0.500")
        .spots({{12.1, "Grandmother", 1200, 350, 1, 1}, {12.9, "hero", 936.3f, 367, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Grandmother_Sit_Give_Drink1", false},
                {0.1, "hero", "Grandmother_Sit_Give_Drink2", false},
                {0.1, "hero", "Grandmother_Sit_Idle_Happy", true},
                {0.6, "Grandmother", "Drink", false},
                {4.6, "hero", "Grandmother_Stand_Up", false},
                {4.6, "Grandmother", "Stand_Up", false},
                {7.1, "Grandmother", "Walk", true},
                {7.0, "hero", "Walk2_1", false},
                {7.1, "hero", "Walk2_2", true}})
        .overs({{4.4, "hero", "Grandmother"}, {4.6, "Grandmother", "hero"}})
        .held({{"Ch_Walk.mp3", 7, 13}})
        .slots({{12.9, "Grandmother", "Green_Mask", 0}}),
    path("GrandMotherMedicine", "MarketView_9_GrandMother")
        .tool(1)
        .sounds({{"HumanDrink.mp3", {}}, {"Ch_Walk.mp3", {}}, {"Ch_sad.mp3", {7.25}}})
        .verdict(10.0, kWrong)
        .ends(11.0, kLost)
        .spots({{10, "hero", 129, 355, 0.55f, 0.45f}, {10, "Grandmother", 351, 350, 1, 1}})
        .poses({{0.1, "hero", "Grandmother_Sit_Medicine1", false},
                {0.1, "hero", "Grandmother_Sit_Medicine2", true},
                {6.1, "hero", "Grandmother_Sit_Medicine3", false},
                {6.1, "hero", "Grandmother_Sit_Medicine4", false},
                {6.1, "hero", "Grandmother_Sit_Idle_Sad", true}})
        .overs({{10, "hero", "Grandmother"}})
        .slots({{7.2, "Grandmother", "Green_Mask", 0}, {7.3, "Grandmother", "Green_Mask", 1}}),
    path("FruitShopDiamond", "MarketView_10_Fruit_Shop")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0, 10.6}},
                 {"snd_flower_take.mp3", {2.3}},
                 {"snd_eatting.mp3", {4.6, 5.6}},
                 {"belching.mp3", {8.6}},
                 {"Ch_Yahoo_Sfx.mp3", {10.6}},
                 {"snd_grasshoper.mp3", {}}})
        .verdict(8.6, kRight)
        .ends(15.6, kDone)
        .spots({{2.1, "hero", 505, 352, 0.55f, 0.45f},
                {10.5, "hero", 505, 352, 0.55f, 0.45f},
                {14.7, "hero", 1000, 352, 0.55f, 0.45f},
                {14.7, "Worker", 675, 430, 1, 1}})
        .poses({{0.1, "hero", "Worker_Diamond_Walk2", true},
                {2.1, "hero", "Worker_Give_Diamond", false},
                {2.1, "Worker", "Take_Diamond", false},
                {2.1, "Worker", "Give_Apple1", false},
                {2.1, "Worker", "Give_Apple2", false},
                {2.1, "Worker", "Diamond_In_Hand_Idle", true},
                {4.1, "hero", "Worker_Take_Apple", false},
                {10.6, "hero", "Walk2_1", false},
                {10.7, "hero", "Walk2_2", true},
                {14.7, "hero", "Walk2_3", false},
                {14.7, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 10.6, 15.6}}),
    path("FruitShopRose", "MarketView_10_Fruit_Shop")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}},
                 {"Ch_Huh_Sfx.mp3", {4.0}},
                 {"snd_grasshoper.mp3", {4.0, 7.84}},
                 {"snd_flower_take.mp3", {}},
                 {"belching.mp3", {}}})
        .verdict(11.68, kWrong)
        .ends(12.68, kLost)
        .spots({{2.1, "hero", 500, 352, 0.55f, 0.45f},
                {11.6, "hero", 500, 352, 0.55f, 0.45f},
                {11.6, "Worker", 675, 430, 1, 1}})
        .poses({{0.1, "hero", "Worker_Rose_Walk2", true},
                {2.1, "hero", "Worker_Give_Rose", false},
                {2.1, "hero", "Idle", false},
                {2.1, "Worker", "Take_Rose", false},
                {2.1, "Worker", "Rose_In_Hand_Idle_Bee_Come", false},
                {2.1, "Worker", "Rose_Lookaround_Bees", false},
                {2.1, "Worker", "Angry", false},
                {4.1, "hero", "Side_Sad", true}}),
    path("RainUmbrella", "MarketView_11_Rain")
        .tool(2)
        .sounds({{"Ch_Yahoo_Sfx.mp3", {1.0}},
                 {"Ch_Walk.mp3", {1.0}},
                 {"snd_Storm_exclamation.mp3", {}},
                 {"Ch_Scare.mp3", {}}})
        .verdict(6.0, kRight)
        .ends(7.0, "MarketView_12_Homeless crossfade 0.500")
        .spots({{6.1, "hero", 900, 345, 0.55f, 0.45f},
                {6.1, "MV_Tree_Part_2.png", 664.8f, 717.52f, 1, 1, false}})
        .poses({{0.1, "hero", "Rain_Umbrella1", false}, {1.1, "hero", "Rain_Umbrella2_Walk2", true}})
        // the thunder turns from scene time 0; the tap at 5.5, the fade at 12.5
        .loops({FrameLoop{0, "River_6_1_Thunder_*", 12.4, nullptr, 0, 2, 0.15, kForEver}.inSceneTime()})
        // the rain sounds from set-up to the end step
        .held({{"Ch_Walk.mp3", 1, 7}, {"snd_rain_1.mp3", 0, 7}})
        .bubbles({{1.1, 2.4, "Emoji_12.png"}}),
    path("RainWalkOn", "MarketView_11_Rain")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}},
                 {"snd_Storm_exclamation.mp3", {3.0}},
                 {"Ch_Scare.mp3", {3.0}},
                 {"Ch_Yahoo_Sfx.mp3", {}}})
        .verdict(8.0, kWrong)
        .ends(9.0, kLost)
        .spots({{0.1, "MV_Tree_Part_1.png", 675.6f, 730, 1, 1},
                {0.1, "MV_Tree_Part_2.png", 664.8f, 717.52f, 1, 1},
                {0.1, "MV_Tree_Part_3.png", 688.8f, 701.3f, 1, 1},
                {3.05, "hero", 500, 345, 0.55f, 0.45f},
                {3.3, "MV_11_light_1.png", 549.6f, 932.96f, 1, 1},
                {3.75, "MV_11_light_1.png", 549.6f, 932.96f, 1, 1, false},
                {3.5, "MV_11_light_2.png", 259.2f, 871.66f, 1, 1},
                {3.95, "MV_11_light_2.png", 259.2f, 871.66f, 1, 1, false},
                {3.55, "MV_11_fire.png", 519.6f, 801.35f, 1, 1, false},
                {3.75, "MV_11_fire.png", 519.6f, 801.35f, 1, 1},
                {3.75, "MV_Tree_Part_2.png", 664.8f, 717.52f, 1, 1, false},
                {3.75, "MV_11_fire.png", 733.2f, 743.66f, 1, 1, false, 1},
                {3.95, "MV_11_fire.png", 733.2f, 743.66f, 1, 1, true, 1},
                {3.95, "MV_Tree_Part_3.png", 688.8f, 701.3f, 1, 1, false},
                {8, "MV_Tree_Part_1.png", 675.6f, 730, 1, 1}})
        .poses({{0.1, "hero", "Walk2", true},
                {3.1, "hero", "Rain_Scared_After_Fire_Tree1", false},
                {3.1, "hero", "Rain_Scared_After_Fire_Tree2_Loop", true}})
        // the thunder turns from scene time 0; the tap at 5.5, the fade at 14.5
        .loops({FrameLoop{0, "River_6_1_Thunder_*", 14.4, nullptr, 0, 2, 0.15, kForEver}.inSceneTime()})
        .held({{"Ch_Walk.mp3", 0.05, 3, 9}, {"snd_rain_1.mp3", 0, 9}}),
    path("HomelessBanana", "MarketView_12_Homeless")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0, 6.0}},
                 {"snd_give_apple.mp3", {3.0}},
                 {"Ch_Yay.mp3", {6.0}},
                 {"snd_throw_beg.mp3", {}}})
        .verdict(6.0, kRight)
        .ends(9.0, "MarketView_13_Tornedo crossfade 0.500")
        .spots({{3.05, "hero", 460, 360, 0.55f, 0.45f},
                {8.95, "hero", 892.7f, 360, 0.55f, 0.45f},
                {8.95, "Homeless", 600, 423, 1, 1}})
        .poses({{0.1, "hero", "Homeless_Banana_Walk2", true},
                {3.1, "Homeless", "Take_Banana", false},
                {3.1, "Homeless", "Happy_Banana", true},
                {3.1, "hero", "Homeless_Banana_Give1", false},
                {3.1, "hero", "Homeless_Banana_Give2_Idle", false},
                {6.1, "hero", "Walk2_1", false},
                {6.1, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 0.05, 3, 6}, {"Ch_Walk.mp3", 6, 9}})
        .bubbles({{6.0, 7.0, "Emoji_12.png"}}),
    path("HomelessBag", "MarketView_12_Homeless")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0}},
                 {"snd_give_apple.mp3", {3.0}},
                 {"snd_throw_beg.mp3", {7.0, 7.73}},
                 {"Ch_Huh_Sfx.mp3", {7.93}},
                 {"Ch_Yay.mp3", {}}})
        .verdict(11.0, kWrong)
        .ends(12.0, kLost)
        .spots({{3.05, "hero", 440, 360, 0.55f, 0.45f},
                {11, "hero", 440, 360, 0.55f, 0.45f},
                {11, "Homeless", 600, 423, 1, 1}})
        .poses({{0.1, "hero", "Homeless_Bag_Walk2", true},
                {3.1, "Homeless", "Take_Bag1", false},
                {3.1, "Homeless", "Take_Bag2_Idle", false},
                {3.1, "hero", "Homeless_Bag_Give1", false},
                {3.1, "hero", "Homeless_Bag_Give2_Loop", true}})
        .overs({{7.6, "hero", "Homeless"}, {7.85, "Homeless", "hero"}})
        .held({{"Ch_Walk.mp3", 0.05, 3, 12}}),
    path("TornadoClock", "MarketView_13_Tornedo")
        .tool(2)
        .sounds({{"snd_ClockTick.mp3", {1.0}},
                 {"snd_pullHandle.mp3", {4.0}},
                 {"Ch_Walk.mp3", {7.0}},
                 {"Ch_ahhaann.mp3", {7.0}},
                 {"snd_HammerTap.mp3", {}}})
        .verdict(7.0, kRight)
        .ends(12.0, kDone)
        .spots({Spot{3.9, "MV_Shop_Up.png", 374.4f, 560, 1, 1}.turned(-20),
                {4.1, "MV_Apple.png", 315, 599, 1, 1},
                {4.1, "MV_Apple.png", 315, 599, 1, 1, true, 1},
                // home, then upright again, 4.3 to 4.6
                Spot{4.7, "MV_Shop_Up.png", 405.6f, 656.23f, 1, 1}.turned(0),
                {6.95, "hero", 132, 393, 0.55f, 0.45f},
                {11.9, "hero", 633, 393, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Shop_Clock1", false},
                {0.1, "hero", "Shop_Clock2_Idle", true},
                {4.1, "hero", "Idle", false},
                {7.0, "hero", "Walk2_1", false},
                {7.1, "hero", "Walk2_2", true}})
        .held({{"snd_ClockTick.mp3", 1, 4, 12}, {"Ch_Walk.mp3", 7, 12}}),
    path("TornadoHammer", "MarketView_13_Tornedo")
        .tool(1)
        .sounds({{"snd_HammerTap.mp3", {0.75}}, {"Ch_Huh_Sfx.mp3", {2.5}}, {"snd_ClockTick.mp3", {}}})
        .verdict(2.5, kWrong)
        .ends(3.5, kLost)
        .spots({Spot{0.7, "MV_Shop_Up.png", 374.4f, 560, 1, 1}.turned(-20),
                // set upright where it fell
                Spot{0.8, "MV_Shop_Up_2.png", 374.4f, 560, 1, 1}.turned(0),
                Spot{1.55, "MV_Shop_Up_3.png", 374.4f, 560, 1, 1}.turned(0),
                Spot{3.4, "MV_Shop_Up_3.png", 374.4f, 560, 1, 1}.turned(0),
                {3.4, "MV_Apple.png", 462, 505.69f, 1, 1},
                {3.4, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1},
                {3.4, "hero", 132, 393, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Shop_Idle_To_Hammer", false},
                {0.1, "hero", "Shop_Hammer_Loop", false},
                {0.8, "hero", "Shop_Hammer_Loop", false, 0, 2},
                {0.8, "hero", "Shop_Hammer_To_Idle_Angry", false},
                {0.8, "hero", "Shop_Hammer_Idle_Angry", true}})
        .held({{"snd_HammerTap.mp3", 0.75, 1.5, 3.5}}),
    path("DonkeyLoad", "MarketView_14_Donkey")
        .tool(1)
        .sounds({{"DonkeySoundEffect.mp3", {0.0}}, {"snd_donkey_walk.mp3", {1.7}}, {"Ch_Walk.mp3", {1.7}}})
        .verdict(5.7, kRight)
        .ends(10.7, "MarketView_15_Chirag crossfade 0.500")
        .spots({{0.1, "Donkey", 407, 375, 1, 1},
                {5.8, "Donkey", 1400, 375, 1, 1},
                {6, "MV_14_grass.png", 717.6f, 479.55f, 1, 1, false},
                {2.65, "hero", 100, 340, 0.55f, 0.45f},
                {10.6, "hero", 936.5f, 340, 0.55f, 0.45f}})
        .poses({{0.1, "Donkey", "Idle_Loaded", false},
                {1.8, "Donkey", "Walk2", true},
                {2.7, "hero", "Walk2_1", false},
                {2.8, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 1.7, 10.7}})
        .bubbles({{2.7, 3.7, "Emoji_3.png"}}),
    path("DonkeyGrass", "MarketView_14_Donkey")
        .tool(2)
        .sounds({{"snd_eatting.mp3", {1.0, 3.46}}, {"Ch_sad.mp3", {4.3}}})
        .verdict(5.92, kWrong)
        .ends(6.92, kLost)
        .spots({{0.1, "MV_14_grass.png", 717.6f, 479.55f, 1, 1},
                {5.9, "Donkey", 407, 375, 1, 1},
                {6.8, "Donkey", 407, 375, 1, 1},
                {5.9, "hero", 100, 340, 0.55f, 0.45f}})
        .poses({{0.1, "Donkey", "Food1", false},
                {0.1, "Donkey", "Food2", true},
                {0.1, "hero", "Side_Idle", false},
                {0.1, "hero", "Donkey_Bored1", false},
                {0.1, "hero", "Donkey_Bored2", true}}),
    path("LampRope", "MarketView_15_Chirag")
        .tool(2)
        .sounds({{"Ch_Yay.mp3", {0.0}},
                 {"Rope_Swoosh.mp3", {0.2}},
                 {"Ch_Walk.mp3", {3.0}},
                 {"Ch_Yahoo_Sfx.mp3", {3.0}}})
        .verdict(8.0, kRight)
        .ends(9.0, "MarketView_16_Food_Shop crossfade 0.500")
        .spots({{0.1, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1, false},
                {2.9, "hero", 140, 380, 0.55f, 0.45f},
                {8.05, "hero", 950, 380, 0.55f, 0.45f},
                {8.9, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1, false}})
        .poses({{0.1, "hero", "Chirag_Rope1", false},
                {0.1, "hero", "Chirag_Rope2", false},
                {3.1, "hero", "Chirag_Rope2_Walk2", true}})
        .held({{"Ch_Walk.mp3", 3, 9}})
        .bubbles({{3.1, 4.4, "Emoji_12.png"}}),
    path("LampHand", "MarketView_15_Chirag")
        .tool(1)
        .sounds({{"snd_sward.mp3", {0.5}}, {"Ch_Ouch_Boy_Sfx.mp3", {0.5}}, {"Ch_Stuck_2.mp3", {1.0}}})
        .verdict(1.0, kWrong)
        .ends(2.0, kLost)
        .spots({{1.5, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1},
                {1.95, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1},
                {1.5, "hero", 140, 380, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Chirag_Hand1", false},
                {0.1, "hero", "Chirag_Hand2_Arrow", false},
                {0.1, "hero", "Chirag_Hand3_Loop", true}}),
    path("FoodBurger", "MarketView_16_Food_Shop")
        .tool(1)
        .sounds({{"snd_eatting.mp3", {1.0, 3.0, 5.0}},
                 {"belching.mp3", {9.0}},
                 {"Ch_Walk.mp3", {11.0}},
                 {"Ch_Yahoo_Sfx.mp3", {11.0}}})
        .verdict(11.0, kRight)
        .ends(16.0, kDone)
        .spots({{10.9, "hero", 133, 356, 0.55f, 0.45f},
                {15, "MV_16_Burger.png", 352.8f, 667.94f, 1, 1},
                {15, "MV_16_Burger.png", 397.2f, 667.94f, 1, 1, true, 1},
                {15, "MV_16_french_fries.png", 486, 689.58f, 1, 1},
                {15.9, "Squirrel", 350, 325, 0.45f, 0.45f, false},
                {15.9, "hero", 602.8f, 352.3f, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Food_Shop_Eat_Burger1", false},
                {0.1, "hero", "Food_Shop_Eat_Burger2", false},
                {0.1, "hero", "Food_Shop_Eat_Burger3", false},
                {11.0, "hero", "Walk2_1", false},
                {11.1, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 11, 16}}),
    path("FoodFries", "MarketView_16_Food_Shop")
        .tool(2)
        .sounds({{"snd_shovel.mp3", {0.2}}, {"snd_donkey_walk.mp3", {1.1, 3.1}}, {"Ch_Huh_Sfx.mp3", {3.1}}})
        .verdict(3.1, kWrong)
        .ends(4.1, kLost)
        .spots({{0.1, "Squirrel", 350, 325, 0.45f, 0.45f},
                {3.1, "Squirrel", 775, 322.5f, 0.45f, 0.45f},
                {4.05, "Squirrel", 976.9f, 321.3f, 0.45f, 0.45f},
                {4.05, "hero", 133, 356, 0.55f, 0.45f},
                {4, "MV_16_Burger.png", 352.8f, 667.94f, 1, 1},
                {4, "MV_16_Burger.png", 397.2f, 667.94f, 1, 1, true, 1},
                {4, "MV_16_french_fries.png", 486, 689.58f, 1, 1}})
        .poses({{0.1, "hero", "Food_Shop_Fries1", false},
                {0.1, "Squirrel", "Jump", false},
                {1.2, "Squirrel", "Run2", true}})
        .bubbles({{3.1, 4.4, "Emoji_7.png"}}),
    path("RabbitCarrot", "MarketView_17_Rabbit")
        .tool(1)
        .sounds({{"snd_donkey_walk.mp3", {0.1}},
                 {"snd_eatting.mp3", {2.94, 5.40, 7.86}},
                 {"Ch_Yay.mp3", {12.94}},
                 {"Ch_Walk.mp3", {12.94}}})
        .verdict(11.94, kRight)
        .ends(19.94, "MarketView_18_Sculptor crossfade 0.500")
        .spots({{1.05, "Rabbit", 344, 353, 0.5f, 0.5f, true, 1},
                {11.9, "Rabbit", 344, 353, 0.5f, 0.5f, true, 1},
                {12.9, "hero", 128, 366, 0.55f, 0.45f},
                {15, "Rabbit", 1200, 358.76f, -0.5f, 0.5f, true, 1},
                {19.9, "hero", 843.2f, 366, 0.55f, 0.45f},
                {15, "Rabbit", 354.3f, 418.35f, -0.5f, 0.5f, false},
                {15, "Rabbit", 351.23f, 350.03f, -0.5f, 0.5f, false, 2}})
        .poses({{0.1, "Rabbit", "Run1", true, 1},
                {1.1, "Rabbit", "Run2", false, 1},
                {2, "Rabbit", "Carrot1_Take", false, 1},
                {2, "Rabbit", "Carrot1_Eat", false, 1},
                {2, "hero", "Rabbit_Give_Carrot1", false},
                {2, "hero", "Rabbit_Give_Carrot2", false},
                {2, "hero", "Side_Idle_Happy", true},
                {12, "Rabbit", "Run1", true, 1},
                {12.94, "hero", "Walk2_1", false},
                {13, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 12.94, 19.94}})
        .bubbles({{12.94, 14.24, "Emoji_3.png"}}),
    path("RabbitMagicStick", "MarketView_17_Rabbit")
        .tool(2)
        .sounds(
            {{"Magic_Stick_2.mp3", {0.0, 4.45}}, {"snd_donkey_walk.mp3", {2.45, 6.9}}, {"Ch_sad.mp3", {7.9}}})
        .verdict(9.9, kWrong)
        .ends(10.9, kLost)
        .spots({{2.4, "Rabbit", 354.3f, 418.35f, -0.5f, 0.5f, false},
                {4, "Rabbit", 660, 446, 0.5f, 0.5f},
                {6.85, "Rabbit", 351.23f, 350.03f, -0.5f, 0.5f, false, 2},
                {8.5, "Rabbit", 668, 347, 0.5f, 0.5f, true, 2},
                {8.5, "Rabbit", 544, 362, 0.5f, 0.5f, true, 1},
                {9.9, "hero", 128, 366, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Rabbit_Magic1", false},
                {0.1, "hero", "Rabbit_Magic2", false},
                {0.1, "hero", "Rabbit_Magic3_RabbitOut1", false},
                {0.1, "hero", "Rabbit_Magic4", false},
                {0.1, "hero", "Rabbit_Magic5_Sad_Idle", false},
                {4, "Rabbit", "Run2", false},
                {4, "Rabbit", "Idle", true},
                {4.5, "hero", "Rabbit_Magic1", false},
                {4.5, "hero", "Rabbit_Magic2", false},
                {4.5, "hero", "Rabbit_Magic3_RabbitOut2", false},
                {4.5, "hero", "Rabbit_Magic4", false},
                {4.5, "hero", "Rabbit_Magic5_Sad_Idle", true},
                {8.5, "Rabbit", "Run2", false, 2},
                {8.5, "Rabbit", "Idle", true, 2}}),
    path("SculptorHammer", "MarketView_18_Sculptor")
        .tool(1)
        .sounds({{"HammerTap.mp3", {0.8, 1.4, 3.5, 4.1, 6.2, 6.8}},
                 {"Shovel.mp3", {2.0, 2.76, 4.7, 5.46}},
                 {"Ch_AHHAN.mp3", {9.0}},
                 {"Axe.mp3", {}}})
        .verdict(7.0, kRight)
        .ends(12.0, "MarketView_19_Garbage crossfade 1.000")
        .spots({{1.7, "New_HammerEffect*", 358.8f, 619.27f, 1, 1},
                {6.9, "Sculptor", 510, 399, 1, 1},
                {7.1, "Sculptor", 530, 399, 1, 1},
                {7.25, "New_HammerEffect*", 358.8f, 619.27f, 1, 1, false},
                {7.25, "hero", 127, 362, 0.55f, 0.45f},
                {8.1, "MV_Stone_3.png", 357.6f, 666.14f, 1, 1},
                {8.1, "MV_Stone_2.png", 355.2f, 667.94f, 1, 1, false},
                {8.1, "MV_Stone_1.png", 372, 572.39f, 1, 1}})
        .poses({{0.1, "Sculptor", "Tool2_1", false},
                {0.1, "Sculptor", "Tool2_2_Loop", true},
                {7.1, "Sculptor", "Tool2_3", false},
                {7.1, "Sculptor", "Tool2_4_Happy_Idle", true}})
        .loops({{1.6, "New_HammerEffect*", 7.0, nullptr, 0, 9, 0.1, kForEver}})
        .bubbles({{9.0, 10.3, "Emoji_12.png"}}),
    path("SculptorAxe", "MarketView_18_Sculptor")
        .tool(2)
        .sounds({{"Axe.mp3", {1.0, 1.63, 2.26, 2.89, 3.52, 4.15, 4.78}},
                 {"Ch_Upset_Boy_Sfx.mp3", {4.8}},
                 {"HammerTap.mp3", {}}})
        .verdict(4.8, kWrong)
        .ends(7.8, kLost)
        .spots({{3.1, "MV_Stone_2.png", 355.2f, 667.94f, 1, 1, false},
                {3.1, "MV_Stone_Broke_2.png", 338.4f, 461.52f, 1, 1},
                {1.2, "New_HammerEffect*", 358.8f, 619.27f, 1, 1},
                {4.1, "MV_Stone_Broke_3.png", 342, 462.42f, 1, 1},
                {4.1, "MV_Stone_3.png", 357.6f, 666.14f, 1, 1, false},
                {4.9, "Sculptor", 530, 399, 1, 1},
                {5.05, "New_HammerEffect*", 358.8f, 619.27f, 1, 1, false},
                {5.05, "hero", 127, 362, 0.55f, 0.45f},
                {5.4, "MV_Stone_1.png", 372, 572.39f, 1, 1, false},
                {5.4, "MV_Stone_Broke_1.png", 345.6f, 465.13f, 1, 1}})
        .poses({{0.1, "Sculptor", "Tool1_1", false},
                {0.1, "Sculptor", "Tool1_2_Loop", true},
                {4.9, "Sculptor", "Tool1_3", false},
                {4.9, "Sculptor", "Tool1_4_Sad_Idle", true},
                {4.9, "hero", "Side_Sad", true}})
        .loops({{1.1, "New_HammerEffect*", 4.8, nullptr, 0, 9, 0.1, kForEver}})
        .bubbles({{5.8, 7.1, "Emoji_14.png"}}),
    // the walk starts a frame after its step
    path("GarbageVacuum", "MarketView_19_Garbage")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0.6, 8.667}},
                 {"snd_waterpourlite_snd.mp3", {2.667}},
                 {"Ch_Yahoo_Sfx.mp3", {8.667}}})
        .verdict(6.667, kRight)
        .ends(13.667, "MarketView_20_Fire crossfade 0.500")
        .spots({{2.7, "hero", 380, 380, 0.55f, 0.45f},
                {8.6, "hero", 380, 380, 0.55f, 0.45f},
                {13.6, "hero", 942.4f, 380, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Garbage_Vaccuum1", false},
                {0.1, "hero", "Garbage_Vaccuum2_Walk2", true},
                {2.7, "hero", "Garbage_Vaccuum3", false},
                {2.7, "hero", "Garbage_Vaccuum4", false},
                {2.7, "Garbage", "Vaccuum3", false},
                {8.667 + 1.0 / 60, "hero", "Walk2_1", false},
                {8.7, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 8.667, 13.667}}),
    path("GarbageMatches", "MarketView_19_Garbage")
        .tool(1)
        .sounds({{"Snd_Match_Box_Ignite.mp3", {0.0}},
                 {"Ch_Scare.mp3", {2.767, 4.167, 5.367}},
                 {"Fire_On_wood.mp3", {2.767}}})
        .verdict(6.767, kWrong)
        .ends(6.767, kLost)
        .spots({{3.3, "hero", 280, 380, 0.55f, 0.45f},
                {3.35, "MV_Fire_Anim_*", 655.2f, 389.41f, 1, 1, true, 0, false, {0.5f, 0}},
                {4.25, "MV_Fire_Anim_*", 470.4f, 381.3f, 1, 0.8f, true, 1},
                {5.45, "MV_Fire_Anim_*", 280.8f, 375.89f, 1, 0.9f, false, 2},
                {6.7, "MV_Fire_Anim_*", 655.2f, 389.41f, 1, 1}})
        .poses({{0.1, "hero", "Garbage_Matches1", false},
                {0.1, "hero", "Garbage_Matches2", false},
                {0.1, "hero", "Scared1_1", false},
                {0.1, "hero", "Scared1_2", true}})
        .loops({{2.7, "MV_Fire_Anim_1.png", 4, nullptr}}),
    path("FireRain", "MarketView_20_Fire")
        .tool(2)
        .sounds({{"snd_rain_1.mp3", {0.0}},
                 {"Ch_Walk.mp3", {6.0}},
                 {"Ch_Yay.mp3", {6.0}},
                 {"snd_WaterPut.mp3", {}}})
        .verdict(6.0, kRight)
        .ends(11.0, kDone)
        .spots({{3.05, "MV_Fire_Anim_*", 681.6f, 721.18f, 0, 0, false, 0},
                {4.05, "MV_Fire_Anim_*", 456, 620, 0, 0, false, 1},
                {5.05, "MV_Fire_Anim_*", 288, 585, 0, 0, false, 2},
                {5.05, "MV_Fire_Anim_*", 226.8f, 416.56f, 1, 1, false, 3},
                {6.9, "hero", 83, 350, 0.55f, 0.45f},
                {10.9, "hero", 505.7f, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Fire_Rain1", false},
                {0.1, "hero", "Fire_Rain2", false},
                {7.0, "hero", "Walk2_1", false},
                {7.1, "hero", "Walk2_2", true}})
        // the fire crackles from set-up until the rain puts it out
        .held({{"snd_rain_1.mp3", 0.05, 6, 11}, {"Ch_Walk.mp3", 6, 11}, {"Fire_On_wood.mp3", 0, 6, 11}}),
    path("FireFuel", "MarketView_20_Fire")
        .tool(1)
        .sounds({{"snd_WaterPut.mp3", {0.4, 1.24, 2.08, 2.92}},
                 {"Ch_Scare.mp3", {4.0, 5.2}},
                 {"snd_rain_1.mp3", {}}})
        .verdict(9.2, kWrong)
        .ends(9.2, kLost)
        .soundSlack(2.5 / 60)
        .spots({{1.95, "MV_Fire_Anim_*", 226.8f, 416.56f, 1, 1, false, 3},
                {2.05, "MV_Fire_Anim_*", 226.8f, 416.56f, 1, 1, true, 3, false, {0.5f, 0}},
                {2.55, "MV_Fire_Anim_*", 394.8f, 404.85f, 1, 1, true, 4},
                {3.05, "MV_Fire_Anim_*", 576, 452.62f, 1, 1, true, 5},
                {3.55, "MV_Fire_Anim_*", 717.6f, 435.49f, 1, 1, true, 6},
                {4.05, "MV_Fire_Anim_*", 304.8f, 341.75f, 1, 1, true, 7},
                {4.55, "MV_Fire_Anim_*", 458.4f, 336.34f, 1, 1, true, 8},
                {4.95, "MV_Fire_Anim_*", 639.6f, 342.65f, 1, 1, false, 9},
                {5.05, "MV_Fire_Anim_*", 639.6f, 342.65f, 1, 1, true, 9},
                {9.1, "MV_Fire_Anim_*", 681.6f, 721.18f, 0.5f, 0.5f, true, 0},
                {9.1, "hero", 83, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Fire_Fuel1", false},
                {0.1, "hero", "Fire_Fuel2", true},
                {4.1, "hero", "Fire_Fuel3_Scared1", false},
                {4.1, "hero", "Fire_Fuel3_Scared2", true}})
        // the three flames of the opening flicker on to the fade (scene times: the tap at 8.2, the fade at 17.4)
        .loops({{2.1, "MV_Fire_Anim_*", 8.0, nullptr, 3},
                {5.1, "MV_Fire_Anim_*", 8.0, nullptr, 9},
                FrameLoop{0, "MV_Fire_Anim_*", 16.7, nullptr, 0}.inSceneTime(),
                FrameLoop{0, "MV_Fire_Anim_*", 16.7, nullptr, 1}.inSceneTime(),
                FrameLoop{0, "MV_Fire_Anim_*", 16.7, nullptr, 2}.inSceneTime()})
        .held({{"Fire_On_wood.mp3", 0, 9.2}})
        .bubbles({{5.2, 6.5, "Emoji_7.png"}}),
    path("CatTrampoline", "MarketView_21_Cat")
        .tool(2)
        .sounds({{"snd_cat_speak.mp3", {0.0}},
                 {"snd_fall.mp3", {0.6}},
                 {"Ch_Walk.mp3", {0.7}},
                 {"Ch_Yay.mp3", {0.7}},
                 {"snd_bat_hit.mp3", {}}})
        .verdict(0.7, kRight)
        .ends(9.2, "MarketView_22_Sleeping_Dog crossfade 0.500")
        .spots({{0.1, "MV_jump_trampoline.png", 358.8f, 380, 1, 1},
                {0.75, "Cat", 415, 310, 1, 1},
                {1.1, "MV_jump_trampoline.png", 358.8f, 380, 1, 1, false},
                {1.65, "hero", 83, 350, 0.55f, 0.45f},
                {1.71, "hero", 83, 320, 0.55f, 0.45f},
                {9.15, "hero", 869.2f, 320, 0.55f, 0.45f},
                {9.15, "Cat", 415, 310, 1, 1}})
        .poses({{0.1, "Cat", "Look_Down3_Jump", false},
                {1.7, "hero", "Walk2_1", false},
                {1.8, "hero", "Walk2_2", true}})
        // the cat's cry stops 1.0 s after the tools, half a second after the tap
        .held({{"Ch_Walk.mp3", 0.7, 9.2}, {"Cat_SFX.mp3", 0, 0.5, 9.2}})
        .bubbles({{1.7, 3.0, "Emoji_3.png"}}),
    path("CatBat", "MarketView_21_Cat")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0.0}},
                 {"snd_bat_hit.mp3", {4.73, 5.46, 6.19}},
                 {"snd_grasshoper.mp3", {6.0999, 9.9399}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {6.5}},
                 {"Ch_sad.mp3", {8.5}},
                 {"snd_cat_speak.mp3", {}}})
        .verdict(14.5, kWrong)
        .ends(14.5, kLost)
        .spots({{4.05, "hero", 350, 350, 0.55f, 0.45f},
                {6.05, "Bee21", 600, 318, 1, 1, false},
                {6.2, "Bee21", 600, 318, 1, 1},
                {14.4, "Cat", 415, 260, 1, 1},
                {14.4, "hero", 350, 350, 0.55f, 0.45f},
                {14.4, "MV_jump_trampoline.png", 358.8f, 380, 1, 1, false}})
        .poses({{0.1, "hero", "Walk2_2", false, 0, 3},
                {0.1, "hero", "Walk2_3", false},
                {4.6, "hero", "Cat_Smash_Tree1", false},
                {4.6, "hero", "Cat_Smash_Tree2", false, 0, 3},
                {4.6, "hero", "Cat_Smash_Tree3_Bee_Down", false},
                {4.6, "hero", "Cat_Smash_Tree4_Bee_Out", false},
                {4.6, "hero", "Cat_Smash_Tree5_Scared_Loop", true},
                {6.2, "Bee21", "Down", false},
                {6.2, "Bee21", "Bee_Out", false},
                {6.2, "Bee21", "Fly_Around_Prince", true}})
        .overs({{6.2, "Bee21", "hero"}})
        .held({{"Ch_Walk.mp3", 0.05, 4.5, 14.5}, {"Cat_SFX.mp3", 0, 0.5, 14.5}}),
    // The tools' pulses in scene times: the tap at 12.1, the fade at 17.1 here and 21.1 on the next path.
    path("DogGramophone", "MarketView_22_Sleeping_Dog")
        .tool(2)
        .sounds({{"snd_Gramaphone.mp3", {0.0}},
                 {"Ch_Walk.mp3", {2.0}},
                 {"Ch_Yahoo_Sfx.mp3", {2.0}},
                 {"snd_dog_bark.mp3", {}},
                 {"snd_speaker.mp3", {}}})
        .verdict(4.0, kRight)
        .ends(5.0, "MarketView_23_FireCraker crossfade 0.500")
        .spots(withDogToolRests({{0.1, "MV_22_Gramophone.png", 286.8f, 503.89f},
                                 {1.9, "hero", 123, 360, 0.55f, 0.45f},
                                 {4.05, "hero", 1000, 360, 0.55f, 0.45f},
                                 {4.05, "MV_22_Speaker.png", 331.2f, 463.32f, kAny, kAny, false},
                                 {4.9, "Dog", 532, 427, 1, 1}},
                                {{12.2, true}, {12.4, false}, {14.6, true}, {16.8, false}, {17.0, true}}, false))
        .poses({{2.1, "hero", "Run", true}})
        // the snoring from set-up to the end step
        .held({{"Ch_Walk.mp3", 2, 5}, {"snd_dog_sleep.mp3", 0, 5}}),
    path("DogLoudspeaker", "MarketView_22_Sleeping_Dog")
        .tool(1)
        .sounds({{"snd_speaker.mp3", {0.0}},
                 {"Ch_Scare.mp3", {2.8}},
                 {"snd_dog_bark.mp3", {2.8, 3.6, 4.4, 5.2, 6.0, 6.8, 7.6}},
                 {"snd_Gramaphone.mp3", {}}})
        .verdict(8.0, kWrong)
        .ends(9.0, kLost)
        .spots(withDogToolRests({{0.1, "MV_22_Speaker.png", 331.2f, 463.32f},
                                 {8, "MV_22_Gramophone.png", 286.8f, 503.89f, kAny, kAny, false},
                                 {8.9, "hero", 123, 360, 0.55f, 0.45f},
                                 {8.9, "Dog", 532, 427, 1, 1}},
                                {{12.2, true}, {12.4, false}, {16.6, true}, {20.8, false}, {21.0, true}}, true))
        .poses({{0.1, "hero", "Idle", false},
                {0.1, "hero", "Scared1_1", false},
                {0.1, "hero", "Scared1_2", true},
                {2.1, "Dog", "Wake_Up", false},
                {2.1, "Dog", "Bark", true}})
        // the snoring stops as the dog wakes
        .held({{"Ch_Scare.mp3", 2.8, 9}, {"snd_dog_sleep.mp3", 0, 2, 9}})
        .bubbles({{3.0, 4.3, nullptr, "\nOhhh No "}}),
    path("FireCrakerWoodenBox", "MarketView_23_FireCraker")
        .tool(2)
        .sounds({{"snd_Box_Put.mp3", {3.5, 3.97}},
                 {"snd_firecracker.mp3", {4.6}},
                 {"snd_fire_blast.mp3", {}},
                 {"Ch_Stuck_1.mp3", {}},
                 {"Ch_AHHAN.mp3", {7.5}},
                 {"Ch_Walk.mp3", {7.5}}})
        .verdict(8.5, kRight)
        .ends(13.5, "MarketView_24_Witch crossfade 0.500")
        .spots({{2.05, "hero", 205, 324, 0.55f, 0.45f},
                {3.9, "Box", 195.63f, 320.24f, 0.63f, 0.48f, false},
                {4.05, "Box", 195.63f, 320.24f, 0.63f, 0.48f},
                {7.45, "hero", 205, 324, 0.55f, 0.45f},
                {7.51, "hero", 230, 324, 0.55f, 0.45f},
                {7.55, "MV_11_fire.png", 364, 507, 1, 1, false},
                {13.45, "hero", 944, 324, 0.55f, 0.45f},
                {13.45, "Box", 195.63f, 320.24f, 0.63f, 0.48f}})
        .poses({{0.1, "hero", "Walk2_1", false},
                {0.1, "hero", "Walk2_2", false},
                {0.1, "hero", "Walk2_3", false},
                {0.1, "hero", "Firecracker_Wood1", false},
                {0.1, "hero", "Firecracker_Hands_On Ear1", false},
                {0.1, "hero", "Firecracker_Hands_On Ear2_Idle", false},
                {3.6, "Box", "Firecracker_Wood1", false},
                {3.6, "Box", "Firecracker_Wood2", false},
                {3.6, "Box", "Firecracker_Wood3", true},
                {7.5, "hero", "Walk2_1", false},
                {7.6, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 7.5, 13.5}}),
    path("FireCrakerPaperBox", "MarketView_23_FireCraker")
        .tool(1)
        .sounds({{"snd_Box_Put.mp3", {3.95}},
                 {"snd_firecracker.mp3", {4.7}},
                 {"snd_fire_blast.mp3", {4.7}},
                 {"Ch_Stuck_1.mp3", {5.5}},
                 {"Ch_AHHAN.mp3", {}},
                 {"Ch_Walk.mp3", {}}})
        .verdict(6.5, kWrong)
        .ends(8.5, kLost)
        .spots({{2.05, "hero", 205, 324, 0.55f, 0.45f},
                {3.9, "Box", 195.63f, 320.24f, 0.63f, 0.48f, false},
                {4, "Box", 195.63f, 320.24f, 0.63f, 0.48f},
                {5.45, "MV_11_fire.png", 364, 507, 1, 1, false},
                {5.55, "MV_11_fire.png", 364, 507, 1, 1},
                {8.4, "hero", 205, 324, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Walk2_1", false},
                {0.1, "hero", "Walk2_2", false},
                {0.1, "hero", "Walk2_3", false},
                {0.1, "hero", "Firecracker_Paper1", false},
                {0.1, "hero", "Firecracker_Hands_On Ear1", false},
                {0.1, "hero", "Firecracker_Hands_On Ear2_Idle", false},
                {3.6, "Box", "Firecracker_Paper1", false},
                {3.6, "Box", "Firecracker_Paper2", false},
                {3.6, "Box", "Firecracker_Paper3", true},
                {5.6, "hero", "Firecracker_Paper3_Scared1", false},
                {5.6, "hero", "Firecracker_Paper3_Scared2", true}}),
    path("WitchSmellsTheRose", "MarketView_24_Witch")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0.0, 6.0}},
                 {"snd_give_apple.mp3", {4.15}},
                 {"snd_Sneezing.mp3", {5.15}},
                 {"snd_fall.mp3", {6.15}},
                 {"Ch_Yay.mp3", {6.0}}})
        .verdict(6.0, kRight)
        .ends(10.0, kDone)
        .spots({{4.05, "hero", 425, 350, 0.55f, 0.45f},
                {5.95, "hero", 425, 350, 0.55f, 0.45f},
                {9.95, "hero", 879.3f, 350, 0.55f, 0.45f},
                {9.95, "Witch", 660, 388, 1, 1}})
        .poses({{0.1, "hero", "Walk2_1", false},
                {0.1, "hero", "Walk2_2", false, 0, 3},
                {0.1, "hero", "Walk2_3", false},
                {4.1, "Witch", "Take_Rose", false},
                {4.1, "Witch", "Smell_It1", false},
                {4.1, "Witch", "Smell_It2_Idle", true},
                {6.0, "hero", "Walk2_1", false},
                {6.1, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 0.05, 4, 6}, {"Ch_Walk.mp3", 6, 10}}),
    path("WitchGivesTheRose", "MarketView_24_Witch")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0.0}},
                 {"snd_give_apple.mp3", {4.0}},
                 {"snd_Sneezing.mp3", {5.2}},
                 {"snd_fall.mp3", {6.2}},
                 {"Ch_Yay.mp3", {}}})
        .verdict(6.0, kWrong)
        .ends(8.0, kLost)
        .spots({{4.05, "hero", 425, 350, 0.55f, 0.45f},
                {7.9, "hero", 425, 350, 0.55f, 0.45f},
                {7.9, "Witch", 660, 388, 1, 1}})
        .poses({{0.1, "hero", "Walk2_1", false},
                {0.1, "hero", "Walk2_2", false, 0, 3},
                {0.1, "hero", "Walk2_3", false},
                {4.1, "Witch", "Give_It_To_Prince", false},
                {4.1, "hero", "Witch_Take_Rose", false},
                {4.1, "hero", "Witch_Take_Rose_Idle", true}})
        .held({{"Ch_Walk.mp3", 0.05, 4, 8}}),
};

using scenetest::OpeningRow;
using scenetest::opening;
using scenetest::walk;

// Typed from the scenes' layouts and openings.
inline const OpeningRow kOpenings[] = {
    opening("MarketView_1_Bull")
        .order({"MV_bg_1.png", "New_Prince_R", "Bull", "MV_Thumb_1_1.png", "MV_Thumb_1_2.png"})
        .spots({{0, "MV_bg_1.png", 384, 512, 1, 1},
                {0, "hero", -165, 330, 0.55f, 0.45f},
                {0, "Bull", 1300, 352, 0.45f, 0.45f},
                {0, "MV_Thumb_1_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_1_2.png", 467, 185, 0, 0, false},
                {8.0, "MV_Thumb_1_1.png", 301, 185, 1, 1},
                {8.0, "MV_Thumb_1_2.png", 467, 185, 1, 1}})
        .atTools({{0, "hero", 126, 350, 0.55f, 0.45f}, {0, "Bull", 575, 352, 0.45f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 8.0, nullptr, "Ah! Scary  \n  \t  bull !"}}),
    opening("MarketView_2_Han")
        .order({"MV_bg_2.png", "New_Prince_R", "MV_Thumb_2_1.png", "MV_Thumb_2_2.png", "MV_2_Food_Bowl.png",
                "Hen", "HenBaby", "HenBaby", "HenBaby", "Grass_Hopper"})
        .spots({{0, "MV_bg_2.png", 384, 512, 1, 1},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "MV_Thumb_2_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_2_2.png", 467, 183, 0, 0, false},
                {0, "MV_2_Food_Bowl.png", 402, 410, 1, 1, false},
                {0, "Hen", 1200, 385, -1, 1},
                {0, "HenBaby", 830, 375, -1, 1, true, 0},
                {0, "HenBaby", 960, 394, -1, 1, true, 1},
                {0, "HenBaby", 939, 367, -1, 1, true, 2},
                {0, "Grass_Hopper", 327.6f, 352.45f, -1, 1, false},
                {10.6, "MV_Thumb_2_1.png", 301, 185, 1, 1},
                {10.6, "MV_Thumb_2_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 126, 350, 0.55f, 0.45f}, {0, "Hen", 596.4f, 385, -1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.3, 6.6, "Emoji_7.png"}, {7.0, 10.3, "Emoji_13.png"}}),
    opening("MarketView_3_Pig")
        .order({"MV_bg_3.png", "New_Prince_R", "MV_Thumb_3_1.png", "MV_Thumb_3_2.png", "Pig"})
        .spots({{0, "MV_bg_3.png", 384, 512, 1, 1},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "MV_Thumb_3_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_3_2.png", 467, 183, 0, 0, false},
                {0, "Pig", 1200, 350, 1, 1},
                {8.0, "MV_Thumb_3_1.png", 301, 185, 1, 1},
                {8.0, "MV_Thumb_3_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 183, 360, 0.55f, 0.45f}, {0, "Pig", 576, 393, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 8.0, nullptr, "Ah! Scary  \n  \t  Pig ! "}}),
    opening("MarketView_4_drunkman")
        .order({"MV_bg_4.png", "MV_Thumb_4_1.png", "MV_Thumb_4_2.png", "Drunk_Man", "New_Prince_R"})
        .spots({{0, "MV_bg_4.png", 384, 512, 1, 1},
                {0, "MV_Thumb_4_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_4_2.png", 467, 183, 0, 0, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "Drunk_Man", 1000, 384, 1, 1},
                {7.1, "MV_Thumb_4_1.png", 301, 185, 1, 1},
                {7.1, "MV_Thumb_4_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 127, 359, 0.55f, 0.45f}, {0, "Drunk_Man", 515, 384, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Huh_Sfx.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.0, 5.5, nullptr, " That is \n  the thief!"},
                  {5.5, 6.8, nullptr, " I have to \n sneak out!"}}),
    opening("MarketView_5_castle_window")
        .order({"MV_bg_5.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_Thumb_5_1.png", "MV_Apple.png",
                "MV_Thumb_5_2.png", "MV_Apple.png", "Octopus", "New_Prince_R", "MV_bg_5_1.png"})
        .spots({{0, "MV_bg_5.png", 384, 512, 1, 1},
                {0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
                {0, "MV_Shop_Up.png", 405.6f, 656.23f, 1, 1},
                {0, "MV_Thumb_5_1.png", 301, 185, 0, 0, false},
                {0, "MV_Apple.png", 315, 599, 1, 1, true, 0},
                {0, "MV_Thumb_5_2.png", 467, 183, 0, 0, false},
                {0, "MV_Apple.png", 315, 599, 1, 1, true, 1},
                {0, "Octopus", 7000, 7000, 0.5f, 0.5f, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "MV_bg_5_1.png", 718.8f, 761.69f, 1, 1},
                // tilted down with its move, 4.6 to 4.8 s
                Spot{4.85, "MV_Shop_Up.png", 363.6f, 586.82f, 1, 1}.turned(-20),
                {8.0, "MV_Thumb_5_1.png", 301, 185, 1, 1},
                {8.0, "MV_Thumb_5_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 126, 350, 0.55f, 0.45f},
                  {0, "Octopus", 121, 336, 0.5f, 0.5f},
                  Spot{0, "MV_Shop_Up.png", 363.6f, 586.82f, 1, 1}.turned(-20),
                  {0, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
                  {0, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 8.0, nullptr, "Help!!!!"}}),
    opening("MarketView_6_soldier_security")
        .order({"MV_bg_6.png", "New_Prince_R", "MV_Thumb_6_1.png", "MV_Thumb_6_2.png", "Soldier", "Drum"})
        .spots({{0, "MV_bg_6.png", 384, 512, 1, 1},
                {0, "hero", -150, 359, 0.55f, 0.45f},
                {0, "MV_Thumb_6_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_6_2.png", 467, 183, 0, 0, false},
                {0, "Soldier", 1300, 445, 1, 1},
                {0, "Drum", 109.2f, 357.86f, 1, 1, false},
                {6.1, "MV_Thumb_6_1.png", 301, 185, 1, 1},
                {6.1, "MV_Thumb_6_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 127, 359, 0.55f, 0.45f},
                  {0, "Soldier", 620, 445, 1, 1},
                  {0, "Drum", 109.2f, 357.86f, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.5, 1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {2.8}}})
        .walkLoops({{1.45, 0}, {1.55, 2}, {2.75, 2}, {2.85, 1}, {3.95, 1}, {4.1, 0}})
        // the hero's walk sound to 2.8, the soldier's to 4.0
        .held({{"Ch_Walk.mp3", 1.5, 4.0}})
        .bubbles({{3.0, 4.3, nullptr, "Help!!!!"}, {4.5, 5.8, nullptr, " I have to \n sneak out!"}}),
    opening("MarketView_7_theif")
        .order({"MV_bg_7.png", "MV_Hall_7.png", "Thief", "MV_bg_up_7.png", "New_Prince_R",
                "MD_20_Particle_1.plist", "MV_Thumb_7_1.png", "MV_Thumb_7_2.png"})
        .spots({{0, "MV_bg_7.png", 384, 512, 1, 1},
                {0, "MV_Hall_7.png", 601, 380, 1, 2.15f, false},
                {0, "Thief", 1300, 381, 0.45f, 0.45f},
                {0, "MV_bg_up_7.png", 384, 512, 1, 1},
                {0, "hero", -150, 360, 0.55f, 0.45f},
                Spot{0, "MD_20_Particle_1.plist", 720, 200}.turned(25),
                {0, "MV_Thumb_7_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_7_2.png", 467, 185, 0, 0, false},
                {7.8, "MV_Thumb_7_1.png", 301, 185, 1, 1},
                {7.8, "MV_Thumb_7_2.png", 467, 185, 1, 1}})
        .atTools({{0, "hero", 129, 360, 0.55f, 0.45f},
                  Spot{0, "MD_20_Particle_1.plist", 720, 200}.turned(25),
                  {0, "Thief", 612, 381, 0.45f, 0.45f},
                  {0, "MV_Hall_7.png", 601, 380, 1, 2.15f, false}})
        .sounds({{"Ch_Walk.mp3", {1.5, 3.1}}, {"Ch_Scare.mp3", {4.5}}})
        .walkLoops({{1.45, 0}, {1.55, 1}, {3.05, 1}, {3.15, 2}, {4.45, 2}, {4.55, 1}, {4.65, 0}})
        // the hero's walk sound to 4.5, the thief's from 3.1 to 4.6
        .held({{"Ch_Walk.mp3", 1.5, 4.6}})
        .bubbles({{4.7, 6.0, nullptr, " \t That is the \n Kidnapper!"},
                  {6.2, 7.5, nullptr, " I have to \n sneak out!"}}),
    opening("MarketView_8_Goat")
        .order({"MV_bg_8.png", "MV_Thumb_8_1.png", "MV_Thumb_8_2.png", "Worker", "Goat", "MV_Grass.png",
                "MV_Pot.png", "MV_Flower.png", "New_Prince_R"})
        .spots({{0, "MV_bg_8.png", 384, 512, 1, 1},
                {0, "MV_Thumb_8_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_8_2.png", 467, 183, 0, 0, false},
                {0, "Worker", 1200, 448, 1, 1},
                {0, "Goat", 1000, 386, 1, 1},
                {0, "MV_Grass.png", 344, 411, 0, 0, false},
                {0, "MV_Pot.png", 275, 542},
                {0, "hero", -150, 355, 0.55f, 0.45f},
                {10.6, "MV_Thumb_8_1.png", 301, 185, 1, 1},
                {10.6, "MV_Thumb_8_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 129, 355, 0.55f, 0.45f},
                  {0, "Goat", 529, 386, 1, 1},
                  {0, "Worker", 1200, 448, 1, 1},
                  {0, "MV_Grass.png", 344, 411, 0, 0, false}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 10.2, nullptr, " \t Its looks \n so hungry!"}}),
    opening("MarketView_9_GrandMother")
        .order({"MV_bg_9.png", "MV_Thumb_9_1.png", "MV_Thumb_9_2.png", "Grandmother", "New_Prince_R"})
        .spots({{0, "MV_bg_9.png", 384, 512, 1, 1},
                {0, "MV_Thumb_9_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_9_2.png", 467, 185, 0, 0, false},
                {0, "Grandmother", -200, 350, 1, 1},
                {0, "hero", -150, 365, 0.55f, 0.45f},
                {4.05, "Grandmother", 351, 350, 1, 1},
                {16.4, "MV_Thumb_9_1.png", 301, 185, 1, 1},
                {16.4, "MV_Thumb_9_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Grandmother", 351, 350, 1, 1}, {0, "hero", 129, 355, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"snd_fall.mp3", {7.0, 7.26}}, {"Ch_sad.mp3", {15.5}}})
        .walk(1.5, 7.5)
        .held({{"Ch_Walk.mp3", 1.5, 7.5}})
        .bubbles({{3.0, 4.3, nullptr, " I feeling  \n \t \t low!", nullptr, 0.9f},
                  {4.5, 5.8, nullptr, " Somebody \n help me.", nullptr, 0.9f},
                  {8.0, 13.5, nullptr, "oh grandma  \n \t \t seems  \n dehydrated."},
                  {14.6, 16.1, nullptr, " How Can \n \t I help \n \t \t her ?"}}),
    opening("MarketView_10_Fruit_Shop")
        .order({"MV_bg_10.png", "MV_Thumb_10_1.png", "MV_Thumb_10_2.png", "Worker", "New_Prince_R"})
        .spots({{0, "MV_bg_10.png", 384, 512, 1, 1},
                {0, "MV_Thumb_10_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_10_2.png", 467, 183, 0, 0, false},
                {0, "Worker", 900, 430, 1, 1},
                {0, "hero", -150, 352, 0.55f, 0.45f},
                {3.05, "Worker", 675, 430, 1, 1},
                {10.9, "MV_Thumb_10_1.png", 301, 185, 1, 1},
                {10.9, "MV_Thumb_10_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Worker", 675, 430, 1, 1}, {0, "hero", 200, 355, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_AHHAN.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{5.0, 10.5, nullptr, "I want to  \n \t buy an apple."}}),
    opening("MarketView_11_Rain")
        .order({"MV_bg_11.png", "MV_Thumb_11_1.png", "MV_Thumb_11_2.png", "MV_Tree_Part_1.png",
                "MV_Tree_Part_2.png", "MV_Tree_Part_3.png", "New_Prince_R", "River_5_1_Rain.plist",
                "River_6_1_Thunder_1.png", "MV_11_light_1.png", "MV_11_light_2.png", "MV_smoke.plist",
                "MV_11_fire.png", "MV_fire.plist", "MV_smoke.plist", "MV_11_fire.png", "MV_fire.plist"})
        .spots({{0, "MV_Tree_Part_1.png", 675.6f, 730, 1, 1, false},
                {0, "MV_Tree_Part_2.png", 664.8f, 717.52f, 1, 1, false},
                {0, "MV_Tree_Part_3.png", 688.8f, 701.3f, 1, 1, false},
                {0, "MV_11_light_1.png", 549.6f, 932.96f, 1, 1, false},
                {0, "MV_11_light_2.png", 259.2f, 871.66f, 1, 1, false},
                Spot{0, "MV_smoke.plist", 510, 786.93f, 1, 1, true, 0}.turned(30),
                Spot{0, "MV_smoke.plist", 733.2f, 723.83f, 1, 1, true, 1}.turned(-30),
                {0, "MV_11_fire.png", 519.6f, 801.35f, 1, 1, false, 0},
                {0, "MV_11_fire.png", 733.2f, 743.66f, 1, 1, false, 1},
                {0, "MV_fire.plist", 530.4f, 786.03f, 1, 1, true, 0},
                Spot{0, "MV_fire.plist", 730.8f, 722.93f, 1, 1, true, 1}.turned(-30),
                {0, "River_5_1_Rain.plist", 384, 1135, 1, 1},
                Spot{0, "River_6_1_Thunder_1.png", 662, 1000, 1, 1}.turned(-100),
                {0, "MV_bg_11.png", 384, 512, 1, 1},
                {0, "MV_Thumb_11_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_11_2.png", 467, 183, 0, 0, false},
                {0, "hero", 83, 345, 0.55f, 0.45f},
                {5.3, "MV_Thumb_11_1.png", 301, 185, 1, 1},
                {5.3, "MV_Thumb_11_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 345, 0.55f, 0.45f},
                  {0, "MV_Tree_Part_1.png", 675.6f, 730, 1, 1, false},
                  {0, "River_5_1_Rain.plist", 384, 1135, 1, 1}})
        .sounds({{"Ch_Scare.mp3", {0}}, {"snd_rain_1.mp3", {0}}, {"Ch_Walk.mp3", {}}})
        .walkLoops({{0.5, 0}, {4.9, 0}})
        .loops({{0, "River_6_1_Thunder_*", 5.0, nullptr, 0, 2, 0.15, kForEver}})
        .bubbles({{2.0, 4.3, nullptr, " its terrific"}}),
    opening("MarketView_12_Homeless")
        .order({"MV_bg_12.png", "MV_Thumb_12_1.png", "MV_Thumb_12_2.png", "Homeless", "New_Prince_R"})
        .spots({{0, "MV_bg_12.png", 384, 512, 1, 1},
                {0, "MV_Thumb_12_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_12_2.png", 467, 183, 0, 0, false},
                {0, "Homeless", 600, 423, 1, 1},
                {0, "hero", -150, 360, 0.55f, 0.45f},
                {10.6, "MV_Thumb_12_1.png", 301, 185, 1, 1},
                {10.6, "MV_Thumb_12_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 132, 360, 0.55f, 0.45f}, {0, "Homeless", 600, 423, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 10.2, nullptr, " \t Its looks \n so hungry!"}}),
    opening("MarketView_13_Tornedo")
        .order({"MV_bg_13.png", "MV_Thumb_13_1.png", "MV_Apple.png", "MV_Thumb_13_2.png", "MV_Apple.png",
                "MV_Fruit_Box.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_13_Tornado_1.png", "New_Prince_R"})
        .spots({{0, "MV_bg_13.png", 384, 512, 1, 1},
                {0, "MV_Thumb_13_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_13_2.png", 467, 183, 0, 0, false},
                {0, "MV_Apple.png", 315, 599, 1, 1, true, 0},
                {0, "MV_Apple.png", 315, 599, 1, 1, true, 1},
                {0, "MV_Fruit_Box.png", 618, 507.49f, 1, 1},
                {0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
                Spot{0, "MV_Shop_Up.png", 405.6f, 656.23f, 1, 1}.turned(0),
                {0, "MV_13_Tornado_1.png", 1000, 607, 1, 1},
                {0, "hero", -150, 393, 0.55f, 0.45f},
                {5.75, "MV_13_Tornado_*", 436, 607, 1, 1},
                // tilted down with its move, 5.5 to 5.7 s
                Spot{5.75, "MV_Shop_Up.png", 374.4f, 560, 1, 1}.turned(-20),
                {6.3, "MV_13_Tornado_*", 436, 607, 1, 1, false},
                {12.9, "MV_Thumb_13_1.png", 301, 185, 1, 1},
                {12.9, "MV_Thumb_13_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 132, 393, 0.55f, 0.45f},
                  Spot{0, "MV_Shop_Up.png", 374.4f, 560, 1, 1}.turned(-20),
                  {0, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
                  {0, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1}})
        .sounds(
            {{"Ch_Walk.mp3", {1.5}}, {"snd_wind.mp3", {4.2}}, {"Ch_Scare.mp3", {4.5}}, {"Ch_sad.mp3", {7.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .loops({{4.2, "MV_13_Tornado_*", 6.2, nullptr, 0, 2, 0.1, 10}})
        .bubbles({{7.0, 12.5, nullptr, "?"}}),
    opening("MarketView_14_Donkey")
        .order({"MV_bg_14.png", "New_Prince_R", "MV_Thumb_14_1.png", "MV_Thumb_14_2.png", "MV_14_grass.png",
                "Donkey"})
        .spots({{0, "MV_bg_14.png", 384, 512, 1, 1},
                {0, "hero", -150, 340, 0.55f, 0.45f},
                {0, "MV_Thumb_14_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_14_2.png", 467, 183, 0, 0, false},
                {0, "MV_14_grass.png", 717.6f, 479.55f, 1, 1, false},
                {0, "Donkey", 407, 375, 1, 1},
                {5.9, "MV_14_grass.png", 717.6f, 479.55f, 1, 1, false},
                {6.3, "MV_Thumb_14_1.png", 301, 185, 1, 1},
                {6.3, "MV_Thumb_14_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 100, 340, 0.55f, 0.45f}, {0, "Donkey", 407, 375, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_sad.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}}),
    opening("MarketView_15_Chirag")
        .order({"MV_bg_15.png", "MV_15_Chirag.png", "New_Prince_R", "MV_Thumb_15_1.png", "MV_Thumb_15_2.png"})
        .spots({{0, "MV_bg_15.png", 384, 512, 1, 1},
                {0, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1},
                {0, "hero", -150, 380, 0.55f, 0.45f},
                {0, "MV_Thumb_15_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_15_2.png", 467, 183, 0, 0, false},
                {10.5, "MV_15_Chirag.png", 402.43f, 709.28f, 1.2f, 1},
                {10.9, "MV_Thumb_15_1.png", 301, 185, 1, 1},
                {10.9, "MV_Thumb_15_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 140, 380, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_AHHAN.mp3", {4.8}}})
        .walk(1.5, 4.8)
        .held({{"Ch_Walk.mp3", 1.5, 4.8}})
        .bubbles({{5.0, 10.5, nullptr, " I want this \n \t Magic lamp"}}),
    opening("MarketView_16_Food_Shop")
        .order({"MV_bg_16.png", "MV_16_Shop.png", "MV_Thumb_16_1.png", "MV_16_Burger.png",
                "MV_Thumb_16_2.png", "MV_16_Burger.png", "MV_16_french_fries.png", "New_Prince_R",
                "Squirrel"})
        .spots({{0, "MV_bg_16.png", 384, 512, 1, 1},
                {0, "MV_Thumb_16_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_16_2.png", 467, 183, 0, 0, false},
                {0, "MV_16_Shop.png", 436.8f, 725.63f, 1, 1},
                {0, "MV_16_Burger.png", 352.8f, 667.94f, 1, 1, true, 0},
                {0, "MV_16_Burger.png", 397.2f, 667.94f, 1, 1, true, 1},
                {0, "MV_16_french_fries.png", 486, 689.58f, 1, 1},
                {0, "Squirrel", 350, 325, 0.45f, 0.45f, false},
                {0, "hero", -150, 356, 0.55f, 0.45f},
                {7.9, "Squirrel", 350, 325, 0.45f, 0.45f, false},
                {8.3, "MV_Thumb_16_1.png", 301, 185, 1, 1},
                {8.3, "MV_Thumb_16_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 133, 356, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.6}}})
        .walk(1.5, 4.6)
        .held({{"Ch_Walk.mp3", 1.5, 4.6}})
        .bubbles({{5.0, 8.3, nullptr, " I am so \n \t hungry"}}),
    opening("MarketView_17_Rabbit")
        .order({"MV_bg_17.png", "MV_Carrot_Box.png", "New_Prince_R", "MV_Thumb_17_1.png", "MV_Thumb_17_2.png",
                "Rabbit", "Rabbit", "Rabbit"})
        .spots({{0, "MV_bg_17.png", 384, 512, 1, 1},
                {0, "MV_Carrot_Box.png", 312, 521.92f, 1, 1},
                {0, "hero", -150, 366, 0.55f, 0.45f},
                {0, "MV_Thumb_17_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_17_2.png", 467, 183, 0, 0, false},
                {0, "Rabbit", 354.3f, 418.35f, -0.5f, 0.5f, false, 0},
                {0, "Rabbit", 1200, 362, 0.5f, 0.5f, true, 1},
                {0, "Rabbit", 351.23f, 350.03f, -0.5f, 0.5f, false, 2},
                {3.05, "Rabbit", 544, 362, 0.5f, 0.5f, true, 1},
                {6.6, "MV_Thumb_17_1.png", 301, 185, 1, 1},
                {6.6, "MV_Thumb_17_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 128, 366, 0.55f, 0.45f},
                  {0, "Rabbit", 544, 362, 0.5f, 0.5f, true, 1},
                  {0, "Rabbit", 354.3f, 418.35f, -0.5f, 0.5f, false, 0},
                  {0, "Rabbit", 351.23f, 350.03f, -0.5f, 0.5f, false, 2}})
        .sounds({{"snd_donkey_walk.mp3", {1.0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.7}}})
        .walk(1.5, 4.7)
        .held({{"Ch_Walk.mp3", 1.5, 4.7}})
        .bubbles({{5.0, 6.3, "Emoji_15.png", nullptr, "Emoji_12.png"}}),
    opening("MarketView_18_Sculptor")
        .order({"MV_bg_18.png", "New_Prince_R", "MV_Thumb_18_1.png", "MV_Thumb_18_2.png", "MV_Stone_1.png",
                "MV_Stone_Broke_1.png", "MV_Stone_2.png", "MV_Stone_Broke_2.png", "MV_Stone_3.png",
                "MV_Stone_Broke_3.png", "Sculptor", "New_HammerEffect6.png"})
        .spots({{0, "MV_bg_18.png", 384, 512, 1, 1},
                {0, "hero", -150, 362, 0.55f, 0.45f},
                {0, "MV_Thumb_18_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_18_2.png", 467, 183, 0, 0, false},
                {0, "MV_Stone_1.png", 372, 572.39f, 1, 1},
                {0, "MV_Stone_Broke_1.png", 345.6f, 465.13f, 1, 1, false},
                {0, "MV_Stone_2.png", 355.2f, 667.94f, 1, 1},
                {0, "MV_Stone_Broke_2.png", 338.4f, 461.52f, 1, 1, false},
                {0, "MV_Stone_3.png", 357.6f, 666.14f, 1, 1, false},
                {0, "MV_Stone_Broke_3.png", 342, 462.42f, 1, 1, false},
                {0, "Sculptor", 510, 399, 1, 1},
                {0, "New_HammerEffect6.png", 358.8f, 619.27f, 1, 1, false},
                {10.9, "MV_Thumb_18_1.png", 301, 185, 1, 1},
                {10.9, "MV_Thumb_18_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 127, 362, 0.55f, 0.45f},
                  {0, "Sculptor", 510, 399, 1, 1},
                  {0, "MV_Stone_2.png", 355.2f, 667.94f, 1, 1},
                  {0, "MV_Stone_3.png", 357.6f, 666.14f, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.8}}})
        .walk(1.5, 4.8)
        .held({{"Ch_Walk.mp3", 1.5, 4.8}})
        .bubbles({{5.0, 10.5, nullptr, "?"}}),
    opening("MarketView_19_Garbage")
        .order({"MV_bg_19.png", "MV_Thumb_19_1.png", "MV_Thumb_19_2.png", "Garbage", "New_Prince_R",
                "MV_smoke.plist", "MV_Fire_Anim_1.png", "MV_smoke.plist", "MV_Fire_Anim_1.png",
                "MV_smoke.plist", "MV_Fire_Anim_1.png"})
        .spots({{0, "MV_bg_19.png", 384, 512, 1, 1},
                {0, "MV_Thumb_19_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_19_2.png", 467, 183, 0, 0, false},
                {0, "Garbage", 352.8f, 390.31f, 0.5f, 0.5f},
                {0, "hero", 0, 380, 0.55f, 0.45f},
                {0, "MV_smoke.plist", 661.2f, 557.97f, 1, 1, true, 0},
                {0, "MV_Fire_Anim_1.png", 655.2f, 389.41f, 0, 0, false, 0, false, {0.5f, 0}},
                {0, "MV_smoke.plist", 462, 523.72f, 1, 1, true, 1},
                {0, "MV_Fire_Anim_1.png", 470.4f, 381.3f, 0, 0, false, 1, false, {0.5f, 0}},
                {0, "MV_smoke.plist", 267.6f, 514.7f, 1, 1, false, 2},
                {0, "MV_Fire_Anim_1.png", 280.8f, 375.89f, 0, 0, false, 2, false, {0.5f, 0}},
                {10.4, "MV_Thumb_19_1.png", 301, 185, 1, 1},
                {10.4, "MV_Thumb_19_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 280, 380, 0.55f, 0.45f}, {0, "Garbage", 352.8f, 390.31f, 0.5f, 0.5f}})
        .sounds({{"Ch_Walk.mp3", {0.12}}, {"Ch_Upset_Boy_Sfx.mp3", {4.7}}})
        .walk(0.12, 4.7)
        .held({{"Ch_Walk.mp3", 0.12, 4.7}})
        .bubbles({{4.5, 10.0, nullptr, "so messy  \n \t I have to \n \t \t clean"}}),
    opening("MarketView_20_Fire")
        .order({"MV_bg_20.png",       "MV_Thumb_20_1.png",    "MV_Apple.png",       "MV_Thumb_20_2.png",
                "MV_Apple.png",       "MV_Fruit_Box.png",     "MV_Shop.png",        "MV_Shop_Up.png",
                "MV_smoke.plist",     "MV_smoke.plist",       "MV_smoke.plist",     "MV_Fire_Anim_1.png",
                "MV_Fire_Anim_1.png", "MV_Fire_Anim_1.png",   "MV_Fire_Anim_1.png", "MV_Fire_Anim_1.png",
                "MV_Fire_Anim_1.png", "MV_Fire_Anim_1.png",   "MV_Fire_Anim_1.png", "MV_Fire_Anim_1.png",
                "MV_Fire_Anim_1.png", "River_5_1_Rain.plist", "New_Prince_R"})
        .spots({{0, "MV_bg_20.png", 384, 512, 1, 1},
                {0, "MV_Thumb_20_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_20_2.png", 467, 183, 0, 0, false},
                {0, "MV_Apple.png", 462, 505.69f, 1, 1, true, 0},
                {0, "MV_Apple.png", 501.6f, 500.28f, 1, 1, true, 1},
                {0, "MV_Fruit_Box.png", 618, 507.49f, 1, 1},
                {0, "MV_Shop.png", 405.6f, 603.04f, 1, 1},
                Spot{0, "MV_Shop_Up.png", 363.6f, 586.82f, 1, 1}.turned(-20),
                {0, "MV_smoke.plist", 686, 738, 1, 1, true, 0},
                {0, "MV_smoke.plist", 456, 689, 1, 1, true, 1},
                {0, "MV_smoke.plist", 282, 670, 1, 1, true, 2},
                {0, "MV_Fire_Anim_1.png", 681.6f, 721.18f, 0.5f, 0.5f, true, 0, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 456, 620, 1, 1, true, 1, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 288, 585, 1, 1, true, 2, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 226.8f, 416.56f, 1, 1, false, 3, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 394.8f, 404.85f, 1, 1, false, 4, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 576, 452.62f, 1, 1, false, 5, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 717.6f, 435.49f, 1, 1, false, 6, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 304.8f, 341.75f, 1, 1, false, 7, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 458.4f, 336.34f, 1, 1, false, 8, false, {0.5f, 0}},
                {0, "MV_Fire_Anim_1.png", 639.6f, 342.65f, 1, 1, false, 9, false, {0.5f, 0}},
                {0, "River_5_1_Rain.plist", 384, 1135, 1, 1},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {8.0, "MV_Thumb_20_1.png", 301, 185, 1, 1},
                {8.0, "MV_Thumb_20_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f},
                  {0, "MV_Fire_Anim_*", 681.6f, 721.18f, 0.5f, 0.5f, true, 0},
                  {0, "MV_Fire_Anim_*", 456, 620, 1, 1, true, 1},
                  {0, "MV_Fire_Anim_*", 288, 585, 1, 1, true, 2},
                  {0, "MV_Fire_Anim_*", 226.8f, 416.56f, 1, 1, false, 3},
                  {0, "MV_Fire_Anim_*", 639.6f, 342.65f, 1, 1, false, 9}})
        .sounds({{"Fire_On_wood.mp3", {0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.6}}})
        .walk(1.5, 4.6)
        .held({{"Ch_Walk.mp3", 1.5, 4.6}})
        .loops({{0, "MV_Fire_Anim_*", 7.0, nullptr, 0},
                {0, "MV_Fire_Anim_*", 7.0, nullptr, 1},
                {0, "MV_Fire_Anim_*", 7.0, nullptr, 2}})
        .bubbles({{4.7, 8.0, nullptr, "Oh No!\nThere's fire"}}),
    opening("MarketView_21_Cat")
        .order({"MV_bg_21.png", "MV_Thumb_21_1.png", "MV_Thumb_21_2.png", "MV_Tree_Part_2.png",
                "MV_Tree_Part_1.png", "MV_Tree_Part_3.png", "MV_jump_trampoline.png", "Cat", "New_Prince_R",
                "Bee21"})
        .spots({{0, "MV_bg_21.png", 384, 512, 1, 1},
                {0, "MV_Thumb_21_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_21_2.png", 467, 183, 0, 0, false},
                {0, "MV_Tree_Part_1.png", 558, 744, 1, 1},
                {0, "MV_Tree_Part_2.png", 541, 758, 1, 1},
                {0, "MV_Tree_Part_3.png", 537, 743, 1, 1},
                {0, "Cat", 415, 260, 1, 1},
                {0, "Bee21", 600, 318, 1, 1, false},
                {0, "MV_jump_trampoline.png", 358.8f, 380, 1, 1, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {11.9, "MV_Thumb_21_1.png", 301, 185, 1, 1},
                {11.9, "MV_Thumb_21_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f},
                  {0, "Cat", 415, 260, 1, 1},
                  {0, "Bee21", 600, 318, 1, 1, false},
                  {0, "MV_jump_trampoline.png", 358.8f, 380, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Cat_SFX.mp3", {1.5}}, {"Ch_Upset_Boy_Sfx.mp3", {4.5}}})
        .walk(1.5, 4.5)
        // the cat cries from 1.5 s to 1.0 s after the tools
        .held({{"Ch_Walk.mp3", 1.5, 4.5}, {"Cat_SFX.mp3", 1.5, 12.6}})
        .bubbles({{4.7, 10.2, nullptr, "  Oh!! \n the cat stuck \n \t \t on the tree"},
                  {10.3, 11.6, nullptr, " \t I have to \n  \t \t help."}}),
    opening("MarketView_22_Sleeping_Dog")
        .order({"MV_bg_22.png", "MV_Thumb_22_1.png", "MV_Thumb_22_2.png", "MV_22_Speaker.png",
                "MV_Music.plist", "MV_22_Gramophone.png", "Dog", "New_Prince_R"})
        .spots({{0, "MV_bg_22.png", 384, 512, 1, 1},
                {0, "MV_Thumb_22_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_22_2.png", 467, 185, 0, 0, false},
                {0, "MV_22_Speaker.png", 331.2f, 463.32f, 1, 1, false, 0, false, {0.72f, 0.3f}},
                {0, "MV_Music.plist", 333, 529},
                {0, "MV_22_Gramophone.png", 286.8f, 503.89f, 1, 1, false, 0, false, {0.2f, 0.3f}},
                {0, "Dog", 532, 427, 1, 1},
                {0, "hero", -150, 360, 0.55f, 0.45f},
                {11.9, "MV_Thumb_22_1.png", 301, 185, 1, 1},
                {11.9, "MV_Thumb_22_2.png", 467, 185, 1, 1}})
        .atTools({{0, "hero", 123, 360, 0.55f, 0.45f}, {0, "Dog", 532, 427, 1, 1}})
        .sounds({{"snd_dog_sleep.mp3", {0}}, {"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 10.2, nullptr, "  \t \t \t shhhh,\nDangerous Dog \n \t \t is sleeping"},
                  {10.3, 11.6, nullptr, " I have to \n sneak out!"}}),
    opening("MarketView_23_FireCraker")
        .order({"MV_bg_23.png", "MV_Fire_Craker.png", "MV_Thumb_23_1.png", "MV_Thumb_23_2.png", "Box",
                "New_Prince_R", "MV_11_fire.png", "MV_fire.plist"})
        .spots({{0, "MV_bg_23.png", 384, 512, 1, 1},
                {0, "MV_Fire_Craker.png", 376.8f, 438.99f, 1, 1},
                {0, "hero", -150, 324, 0.55f, 0.45f},
                {0, "MV_Thumb_23_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_23_2.png", 467, 183, 0, 0, false},
                {0, "Box", 195.63f, 320.24f, 0.63f, 0.48f, false},
                Spot{0, "MV_11_fire.png", 364, 507, 1, 1, false}.turned(-20),
                {0, "MV_fire.plist", 358.8f, 507, 1, 1},
                {8.0, "MV_Thumb_23_1.png", 301, 185, 1, 1},
                {8.0, "MV_Thumb_23_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 324, 0.55f, 0.45f}, {0, "Box", 195.63f, 320.24f, 0.63f, 0.48f, false}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_Scare.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 7.0, nullptr, "Oh No!\nThere's fire"}}),
    opening("MarketView_24_Witch")
        .order({"MV_bg_24.png", "MV_Thumb_24_1.png", "MV_Thumb_24_2.png", "MV_24_Pot.png",
                "MV_24_Pot_Flower.png", "Witch", "New_Prince_R"})
        .spots({{0, "MV_bg_24.png", 384, 512, 1, 1},
                {0, "MV_Thumb_24_1.png", 301, 185, 0, 0, false},
                {0, "MV_Thumb_24_2.png", 467, 183, 0, 0, false},
                {0, "MV_24_Pot.png", 520, 505.69f, 1, 1},
                {0, "Witch", 1000, 388, 1, 1},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {3.55, "Witch", 660, 388, 1, 1},
                {10.6, "MV_Thumb_24_1.png", 301, 185, 1, 1},
                {10.6, "MV_Thumb_24_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Witch", 660, 388, 1, 1}, {0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.5}}, {"Ch_hmm.mp3", {4.5}}})
        .walk(1.5, 4.5)
        .held({{"Ch_Walk.mp3", 1.5, 4.5}})
        .bubbles({{4.7, 10.2, nullptr, "?"}}),
};

}  // namespace markettest
