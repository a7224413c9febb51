// The road's two tables, typed from its scenes: every tool path and every
// opening. The tests of paths, openings and resumes share them.
#pragma once
#include <vector>

#include "tests/common/level_harness.h"

namespace roadtest {

using scenetest::FrameLoop;
using scenetest::kForEver;
using scenetest::opening;
using scenetest::OpeningRow;
using scenetest::Over;
using scenetest::path;
using scenetest::PathRow;
using scenetest::Pose;
using scenetest::Sound;
using scenetest::Spot;

// Goes in the two scale columns of a `Spot` row when the row states no size. The ants' smokes are
// such a case: they pulse from the set-up on, so the opening rows at 0 s and the spray's rows at
// 3.75 s give their place and that they are unseen, but put this in place of both scales. The same
// goes for pictures that are gone by the time of the look, such as the burnt-out
// `RV_3_1_Fire_1.png` at 3.5 s.
constexpr float kAny = scenetest::kAny;
// The tolerance, in seconds, for the time of an event that can only fall on a frame. The road
// tests compare sound times with the same harness value: the entry sound `Button_Scale.mp3` is
// expected 3.3 s after the fire-wood touch give or take this much, not exactly. Being `constexpr`
// at namespace scope, it has internal linkage, so several test files can include this header
// without clashing.
constexpr double kSlack = scenetest::kFrameSlack;
// Scene time of `Road_5_3`'s tools in its opening, played touching each piece
// of scenery as soon as it counts (its frame row touches them later): the
// stick as the scroll ends (6.0 s), the fire wood 1.5 s later, the tools 3.3 s
// after it.
constexpr double kCampTools = 10.87;

using scenetest::kLost;
using scenetest::kRight;
using scenetest::kWrong;
// What `ends` expects on a winning path of a level's last scene, such as `Road_View_1`,
// `Road_View_2_2` or `Road_6_1`. Winning paths of earlier scenes in a level name the next scene
// instead, as in "Road_View_2_2 crossfade 0.500". The text has the form of the harness's screen
// log: the screen, the transition, then its seconds with three decimals. Keep the spacing and the
// decimals, since `road_scenery_test.cpp` compares such an entry as a whole string.
constexpr const char* kDone = "Level_Complete_View crossfade 1.000";

// The sky's two clouds of families D and F, in scene times: cloud 1 waits at
// (-500, 955) 2 s and crosses to 1500 in 15 s, over and over; cloud 2 waits
// at (-1500, 955) (`Road_10_3`'s at -150) 3 s and crosses to 2500 in 20 s.
inline Spot cloud1(double at, float x) {
  // `inSceneTime` makes `at` count from the scene's start; the plain spots of a path count from
  // the tap that uses the tool. The cloud has been moving since the set-up, so its place depends
  // on the scene's age and not on the tap. One round lasts 2 + 15 = 17 s at 2000 / 15 = 133.33
  // points a second. At 14 s it has moved for 12 s: -500 + 1600 = 1100. At 18 s it is 1 s into its
  // second round and waits at -500 again. At 26 s it has moved 7 s of that round: -500 + 933.33 =
  // 433.33.
  return Spot{at, "Road_9_1_Cloud_1.png", x, 955, 1, 1}.inSceneTime();
}
// The caller works out `x`; nothing here derives it from `at`, so whoever changes one must change
// the other. One round lasts 3 + 20 = 23 s at 4000 / 20 = 200 points a second. At 14 s the cloud
// has moved for 11 s: -1500 + 2200 = 700. At 24.5 s it is 1.5 s into its second round and waits at
// -1500. At 30 s it has moved 4 s of that round: -700. In `Road_10_3` it covers only 2650 points,
// 132.5 a second, so at 12 s it is at -150 + 9 * 132.5 = 1042.5.
inline Spot cloud2(double at, float x) {
  // The height of 955 and the scale of 1 are the same for both clouds and in each scene that uses
  // them, so only the time and `x` are passed in. A look after 23 s, such as the one at 24.5 s in
  // `kWallSky`, falls in the second round and so shows that the crossing starts over. As the time
  // is the scene's, a path can share one list of clouds with the other path of its scene, though
  // their tools run for different lengths.
  return Spot{at, "Road_9_1_Cloud_2.png", x, 955, 1, 1}.inSceneTime();
}

// The ants' smokes 2 and 3 pulse from the set-up on, in scene times: to 0.9
// (smoke 3: 1.1) in 0.4 s and back to 1 in 0.4 s; they are seen only while
// the spray's smoke is out.
constexpr bool kSeen = true;
inline Spot antSmoke2(double at, float scale, bool seen = false) {
  // The one scale fills both columns, since the smoke grows and shrinks evenly. `seen` is the
  // visibility column: an unseen smoke still has its place and scale written down, as its pulse
  // runs on while it is hidden. The place (701, 389) is also typed in the opening row of
  // `Road_6_3` and in the spray's row at 3.75 s, so a change here must be made there too.
  Spot s{at, "Road_6_3_Smoke_2.png", 701, 389, scale, scale, seen};
  // Opacity is stated only for a seen smoke, which must then be fully opaque at 255; an unseen row
  // leaves opacity out. The brackets matter: without them `inSceneTime` would bind to the unseen
  // branch alone, and a seen row at 18.0 would be taken as 18 s after the tap, long past the spray
  // path's end at 5.4 s.
  return (seen ? s.faded(255) : s).inSceneTime();
}
// Pulses in step with smoke 2 but outwards, to 1.1 where smoke 2 shrinks to 0.9. The same sum
// gives the scale: 18.0 s is 22.5 pulses of 0.8 s, so the smoke is at its largest, 1.1; 20.0 s is
// 25 whole pulses, so it is back at 1. Pass `kSeen` only for times at which the spray's smoke is
// out, as the spray path does from 18.0 to 19.2 s.
inline Spot antSmoke3(double at, float scale, bool seen = false) {
  // The place (529, 423) stands again in the opening row of `Road_6_3` and in the spray's row at
  // 3.75 s, where the smoke is hidden and its scale is left open. Those rows do not go through
  // this helper, so moving the smoke means changing all three.
  Spot s{at, "Road_6_3_Smoke_3.png", 529, 423, scale, scale, seen};
  // On the paths where the smoke stays hidden, through `kAntsSky`, the row asks for place, scale
  // and being unseen, and says nothing of opacity. Both branches go through `inSceneTime`, because
  // the pulse starts with the set-up and so keeps the scene's clock whichever tool is used.
  return (seen ? s.faded(255) : s).inSceneTime();
}


// On every path of `Road_5_3` (tapped at 11.8 s): the hint arrow bounces on,
// shrunk at (512, 539) (each path looks once more before it ends), and the
// campfire burns on from its set-up, looked at up to `to`.
inline const std::vector<Spot> kCampArrow = {
    Spot{12.0, "Road_5_3_Arrow.png", 512, 539, 0, 0, false}.inSceneTime(),
    Spot{14.0, "Road_5_3_Arrow.png", 512, 539, 0, 0, false}.inSceneTime()};
// `to` is a scene time, not a time after the tap, and each path passes the moment its scene ends.
// With the tap at 11.8 s, the roar and lion paths end 5.0 s later and pass 11.8 + 5.0 = 16.8; the
// bomb path ends 4.0 s later and passes 15.8. If a path's end or its tap time changes, this
// argument and the arrow's scene times have to move with it.
inline FrameLoop campFire(double to) {
  // The pattern `Road_5_3_fire_*` also matches the two `Road_5_3_fire_wood.png` sprites, so the
  // flame is the third match, index 2 counted from 0; with 0 the row would look at the fire wood
  // lying in the landscape. The star is needed because the flame's picture changes every 0.1 s.
  // Its three frames make a round of 0.3 s, repeated for ever. `nullptr` stands where one-run
  // rows, such as the bomb blast's, name their last picture. The start of 0 is the set-up, hence
  // `inSceneTime`: the frames run before the tap too.
  return FrameLoop{0, "Road_5_3_fire_*", to, nullptr, 2, 3, 0.1, kForEver}.inSceneTime();
}

// What pulses and crosses on the right paths of `Road_6_3`, the ants' smokes unseen.
inline const std::vector<Spot> kAntsSky = {antSmoke2(18.0, 0.9f), antSmoke2(20.0, 1), antSmoke3(18.0, 1.1f),
                                           antSmoke3(20.0, 1),    cloud1(18.0, -500), cloud2(20.0, 1900)};

// The clouds on both paths of `Road_9_1`.
inline const std::vector<Spot> kWallSky = {cloud1(16.0, 1366.67f), cloud1(18.0, -500),  cloud1(26.0, 433.33f),
                                           cloud2(20.0, 1900),     cloud2(24.5, -1500), cloud2(30.0, -700)};

// The clouds on both paths of `Road_9_3`.
inline const std::vector<Spot> kWaterHoleSky = {cloud1(15.0, 1233.33f), cloud1(18.0, -500),
                                                cloud1(21.0, -233.33f), cloud2(15.0, 900),
                                                cloud2(20.0, 1900)};

// The water in the hole ripples on both paths, while it is moved too.
inline const std::vector<scenetest::Waves> kHoleWaves = {
    {1.0, "Road_9_3_water_in_hole.png", 3.0, 7, 7, 3, 5, true, true},
    {5.0, "Road_9_3_water_in_hole.png", 3.0, 7, 7, 3, 5, true, true}};

// The clouds on both paths of `Road_9_4`.
inline const std::vector<Spot> kRainSky = {cloud1(12.0, 833.33f), cloud1(15.0, 1233.33f), cloud2(12.0, 300),
                                           cloud2(15.0, 900)};

// The clouds on both paths of `Road_10_4`.
inline const std::vector<Spot> kWizardSky = {cloud1(12.0, 833.33f), cloud1(18.0, -500), cloud2(12.0, 300),
                                             cloud2(18.0, 1500)};

// Typed from the scenes' tool timelines; times from the tap that uses the
// tool (a gated tool's second tap). `Road_5_3`'s tools come 3.3 s after the
// fire wood is touched, touched as soon as it counts.
inline const PathRow kPaths[] = {
    // ------------------------------------------------------------ level 41
    path("Axe", "Road_View_1")
        .tool(1)
        .sounds({{"Axe.mp3", {0.15, 0.65, 1.15, 1.65, 2.15, 2.65, 3.15}},
                 {"Ch_Yay.mp3", {4.0}},
                 {"Ch_Walk.mp3", {4.0}}})
        .verdict(4.0, kRight)
        .ends(9.0, kDone)
        .spots({{6.5, "hero", 480, 300, 0.55f, 0.45f}, {9.0, "hero", 890, 300, 0.55f, 0.45f}})
        .poses({{0.5, "Road_View_1_Tool_Anim", "Cut_Axe", false},
                {0.5, "Road_View_1_Tool_Anim", "Cut_Idle", true},
                {4.5, "hero", "Walk1", false},
                {4.5, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 4.0, 9.0}}),
    path("Fire", "Road_View_1")
        .tool(2)
        .sounds({{"Fire_On_wood.mp3", {0}}, {"Ch_Upset_Boy_Sfx.mp3", {0.3}}})
        .verdict(2.3, kWrong)
        .ends(4.3, kLost)
        .spots({{3.0, "hero", 70, 300, 0.55f, 0.45f}})
        .poses({{0.5, "Road_View_1_Tool_Anim", "Fire1", false},
                {0.5, "Road_View_1_Tool_Anim", "Fire2_Loop", true},
                {0.5, "hero", "Rain_Scared_After_Fire_Tree1", false},
                {0.5, "hero", "Rain_Scared_After_Fire_Tree2_Loop", true}}),
    // ------------------------------------------------------------ level 42
    path("Water", "Road_View_2_1")
        .tool(2)
        .sounds({{"Throw_Object.mp3", {0}},
                 {"Water_Bottle_Water.mp3", {0.5}},
                 {"Cow_Sfx.mp3", {2.2}},
                 {"Ch_AHHAN.mp3", {5.2}},
                 {"Ch_Walk.mp3", {5.2}}})
        .verdict(5.2, kRight)
        .ends(9.2, "Road_View_2_2 crossfade 0.500")
        .spots({{3.7, "Cow", 1287, 325, -1, 1, true, 0},
                {4.5, "Cow", 1102, 352, -1, 1, true, 1},
                {4.9, "Cow", 1265, 246, -1, 1, true, 2},
                {8.2, "hero", 900, 260, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Cow_Water1", false},
                {1.0, "Cow", "Look_At_Water_Scared", false, 0},
                {0.3, "hero", "Cow_Water2", false},
                {0.3, "hero", "Cow_Water3", false},
                {1.0, "Cow", "Cow2_Up", false, 1},
                {1.0, "Cow", "Look_At_Water_Scared", false, 1},
                {1.0, "Cow", "Cow3_Up", false, 2},
                {1.0, "Cow", "Look_At_Water_Scared", false, 2},
                {2.5, "Cow", "Run1", true, 0},
                {2.5, "Cow", "Run2", true, 1},
                {2.5, "Cow", "Run3", true, 2},
                {5.3, "hero", "Walk1", false},
                {6.0, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 5.2, 9.2}}),
    path("Stick", "Road_View_2_1")
        .tool(1)
        .sounds({{"Throw_Object.mp3", {0, 2.0}}, {"Cow_angry_1.mp3", {3.0}}, {"Ch_Stuck_1.mp3", {4.2}}})
        .verdict(3.0, kWrong)
        .ends(6.0, kLost)
        .spots({{4.2, "hero", 200, 260, 0.55f, 0.45f},
                {4.3, "Cow", 379, 325, 0.75f, 0.75f, true, 1},
                {4.5, "Cow", 176, 340, 0.75f, 0.75f, true, 0},
                {4.8, "Cow", 286, 270, 1, 1, true, 2},
                {4.3, "RV_2_1_Smoke_*", 83, 418, 1, 1, true, 0},
                {4.3, "RV_2_1_Smoke_*", 268, 415, 1, 1, true, 1},
                {4.3, "RV_2_1_Smoke_*", 368, 339, 1, 1, true, 2},
                {4.3, "RV_2_1_Smoke_*", 229, 325, 1, 1, true, 3},
                {4.3, "RV_2_1_Smoke_*", 128, 284, 1, 1, true, 4},
                {4.3, "RV_2_1_Smoke_*", 319, 259, 1, 1, true, 5}})
        .poses({{0.3, "hero", "Cow_Throw_Stick", false},
                {0.3, "hero", "Cow_Throw_Stick_Fall", false},
                {0.3, "hero", "Cow_Throw_Stick_Fall_Idle", false},
                {3.2, "Cow", "Angry", false, 0},
                {3.2, "Cow", "Run1", true, 0},
                {3.2, "Cow", "Cow2_Up", false, 1},
                {3.2, "Cow", "Run2", true, 1},
                {3.2, "Cow", "Cow3_Up", false, 2},
                {3.2, "Cow", "Run3", true, 2}})
        .overs({{2.9, "hero", "Cow"}, {3.1, "Cow", "hero"}, {3.1, "Cow", "hero", 2}})
        .loops({{4.2, "RV_2_1_Smoke_1.png", 5.0, nullptr, 0, 5, 0.15, kForEver}}),
    path("Stone", "Road_View_2_2")
        .tool(2)
        .sounds({{"Net_Trash_Sfx.mp3", {0}}, {"Ch_Yay.mp3", {0.5}}, {"Ch_Walk.mp3", {0.5}}})
        .verdict(0, kRight)
        .ends(10.0, kDone)
        .spots({{0.35, "RV_2_2_Stone.png", 404, 201, 1, 1},
                {0.3, "RV_2_2_Bg_Up.png", 478, 77, 1, 1},
                {5.55, "hero", 1070, 300, 0.55f, 0.45f}})
        .poses({{1.0, "hero", "Walk1", false}, {1.0, "hero", "Walk2", true}})
        .overs({{0.5, "RV_2_2_Bg_Up.png", "hero"}}),
    path("Cement", "Road_View_2_2")
        .tool(1)
        .sounds({{"Panel_Entry.mp3", {0}},
                 {"Cement_Mixture.mp3", {0.7}},
                 {"Ch_Walk.mp3", {6.0}},
                 {"FALL_INTO_Cement.mp3", {7.5}},
                 {"Ch_Stuck_1.mp3", {8.2}},
                 {"Ch_Stuck_2.mp3", {8.2}}})
        .verdict(12.5, kWrong)
        .ends(12.7, kLost)
        .spots({{0.55, "RV_2_2_Cement_Machine_1.png", 580, 454, 1, 1},
                {1.0, "RV_2_2_Cement_Machine_2.png", 580, 454, 1, 1},
                {2.85, "RV_2_2_Cement_Up.png", 399, 305, 1, 1},
                {2.85, "RV_2_2_Cement_Back.png", 401, 333, 1, 1},
                {3.0, "RV_2_2_Bg_Up.png", 478, 77, 1, 1},
                {7.5, "hero", 385, 300, 0.55f, 0.45f},
                {7.6, "RV_2_2_Cement_Anim_*", 350, 360, 1.2f, 1, true, 0},
                {7.6, "RV_2_2_Cement_Anim_*", 370, 320, 1.2f, 1, true, 1},
                {9.25, "RV_2_2_Cement_Anim_*", 0, 0, kAny, kAny, false, 0, true},
                {12.5, "hero", 435, -700, 0.55f, 0.45f}})
        .poses({{6.5, "hero", "Walk1", false},
                {6.5, "hero", "Walk2", false},
                {6.5, "hero", "Walk3", false},
                {6.5, "hero", "Road2_2_Walk3", false},
                {7.6, "hero", "Road2_2_Stuck_Idle", true}})
        .overs({{5.9, "hero", "RV_2_2_Cement_Up.png"}, {6.1, "RV_2_2_Cement_Up.png", "hero"}})
        .loops({{7.5, "RV_2_2_Cement_Anim_1.png", 9.1, nullptr, 0, 8, 0.2, 1}}),
    // ------------------------------------------------------------ level 43
    path("Fire", "Road_View_3_1")
        .tool(2)
        .sounds({{"Fire_Lamp.mp3", {0}}, {"Ch_Yay.mp3", {5.1}}, {"Ch_Walk.mp3", {5.1}}})
        .verdict(5.1, kRight)
        .ends(15.1, "Road_View_3_2 crossfade 0.500")
        .spots({{0.1, "RV_3_1_Fire_1.png", 430, 480, 1, 1},
                Spot{1.0, "RV_3_1_Trash_3.png", 426, 405, 1, 1}.tinted(100, 100, 100),
                {2.3, "RV_3_1_Trash_3.png", 426, 405, 1, 1, false},
                Spot{3.0, "RV_3_1_Trash_4.png", 393, 360, 1, 1}.faded(255),
                {3.5, "RV_3_1_Fire_1.png", 430, 480, kAny, kAny, false, 0, true},
                {8.1, "hero", 1100, 260, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Smile", true}, {5.5, "hero", "Walk1", false}, {5.5, "hero", "Walk2", true}})
        .overs({{0.1, "RV_3_1_Fire_1.png", "hero"}})
        .loops(
            {{0, "RV_3_1_Fire_1.png", 3.45, nullptr, 0, 0, 0.15, 1, {1,  2,  3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                                     11, 10, 9, 8, 7, 6, 5, 4, 3, 2,  1}}}),
    path("Dustbin", "Road_View_3_1")
        .tool(1)
        .sounds({{"Tool_Exit.mp3", {0}},
                 {"Dustbin_Open.mp3", {1.0}},
                 {"Dustbin_Object_Dump.mp3", {3.0}},
                 {"Ch_Scare.mp3", {3.0}}})
        .verdict(6.0, kWrong)
        .ends(6.0, kLost)
        .spots({{1.0, "RV_3_1_Dustbin_Front.png", 639, 700, 1, 1},
                {1.0, "RV_3_1_Dustbin_Back.png", 639, 700, 1, 1},
                {1.0, "RV_3_1_Dustbin_Cap.png", 752, 948, 1, 1},
                Spot{2.0, "RV_3_1_Dustbin_Cap.png", 432, 548, 1, 1}.turned(220),
                Spot{3.0, "RV_3_1_Dustbin_Front.png", 639, 950, 1, 1}.turned(-90),
                Spot{3.0, "RV_3_1_Dustbin_Back.png", 639, 950, 1, 1}.turned(-90)})
        .poses({{2.3, "hero", "Road3_1_Smell1", false}, {2.3, "hero", "Road3_1_Smell2_Loop", true}}),
    path("Wire", "Road_View_3_2")
        .tool(1)
        .sounds({{"ShortCircuit_Tool.mp3", {0, 1.7}}, {"Ch_Walk.mp3", {1.7}}, {"Ch_Yay.mp3", {2.0}}})
        .verdict(0, kRight)
        .ends(10.0, "Road_View_3_3 crossfade 0.500")
        .spots({{0.1, "Battery", 301, 232, -1, 1}, {5.7, "hero", 1070, 300, 0.55f, 0.45f}})
        .poses({{0.3, "Battery", "Wire_Up", false},
                {0.3, "Battery", "Wire_Up_Idle", false},
                {0.3, "Battery", "Wire_Up_Idle_Blink", true},
                {0.3, "hero", "Road3_2_Wire_Up", false},
                {2.0, "Road_3_2_Eagle_2", "Stuck_Current", true, 0},
                {2.0, "Road_3_2_Eagle_2", "Stuck_Current", true, 1},
                {2.0, "hero", "Walk1", false},
                {2.0, "hero", "Walk2", true}})
        .held({{"Bird_Fly.mp3", 0, 0, 2.0}}),
    path("Bread", "Road_View_3_2")
        .tool(3)
        .sounds({{"Eagle_Sfx.mp3", {1.05}},
                 {"Ch_Yay.mp3", {2.0}},
                 {"Ch_Yahoo_Sfx.mp3", {2.05}},
                 {"Ch_Walk.mp3", {4.05}}})
        .verdict(0, kRight)
        .ends(10.0, "Road_View_3_3 crossfade 0.500")
        .spots({{1.0, "Road_3_2_Eagle_2", 320, 260, -0.45f, 0.45f, true, 1},
                {8.05, "hero", 1070, 300, 0.55f, 0.45f}})
        .poses({{0.4, "Road_3_2_Eagle_2", "Take_Bread", false, 1},
                {0.7, "hero", "Road3_2_Bread1", false},
                {0.7, "hero", "Road3_2_Bread2", false},
                {1.2, "Road_3_2_Eagle_2", "Take_Bread", false, 0},
                {4.5, "hero", "Walk1", false},
                {4.5, "hero", "Walk2", true}})
        .held({{"Bird_Fly.mp3", 0, 0, 2.0}}),
    path("Rope", "Road_View_3_2")
        .tool(2)
        .sounds({{"Rope_Swoosh.mp3", {0}},
                 {"Eagle_Sfx.mp3", {0.4667}},
                 {"Ch_Stuck_1.mp3", {0.4667}},
                 {"Ch_Stuck_2.mp3", {1.4667}}})
        .verdict(2.4667, kWrong)
        .ends(2.6667, kLost)
        .spots({{2.5, "hero", 304.5f, 234.5f, -0.55f, 0.45f}, {2.8, "hero", 295, 225, -0.55f, 0.45f}})
        .poses({{0.2, "hero", "Road3_2_Fly1", false},
                {0.6, "hero", "Road3_2_Fly2", false},
                {0.6, "Road_3_2_Eagle_2", "Fly_With_Prince", false, 0},
                {0.6, "Road_3_2_Eagle_2", "Fly_With_Prince", false, 1}})
        .overs({{0.1, "hero", "Road_3_2_Eagle_2"}, {0.1, "hero", "Road_3_2_Eagle_2", 0, 1}})
        .held({{"Bird_Fly.mp3", 0, 2.6667}}),
    path("Fist", "Road_View_3_3")
        .tool(2)
        .sounds({{"Punch_To_Door.mp3", {0.6}},
                 {"Metal_Door_Fall.mp3", {1.15}},
                 {"Ch_Yay.mp3", {1.3}},
                 {"Ch_Walk.mp3", {1.3}}})
        .verdict(5.1, kRight)
        .ends(15.1, kDone)
        .spots({{1.05, "Road_3_3_2_1.png", 388, 450, 1, 1},
                {1.3, "Road_3_3_2_2.png", 388, 450, 1, 1},
                {5.3, "hero", 980, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road3_3_Aron_Fist1", false},
                {0.3, "hero", "Road3_3_Aron_Fist2_To_Walk", false},
                {1.5, "hero", "Walk1", false},
                {1.5, "hero", "Walk2", true}})
        .overs({{1.8, "Road_3_3_2_2.png", "hero"}, {2.1, "hero", "Road_3_3_2_2.png"}}),
    path("Key", "Road_View_3_3")
        .tool(3)
        .sounds({{"Key_Unlock_Door.mp3", {0}},
                 {"Metal_Door_Sfx.mp3", {3.36}},
                 {"Ch_Yay.mp3", {3.8}},
                 {"Ch_Walk.mp3", {3.8}}})
        .verdict(5.1, kRight)
        .ends(15.1, kDone)
        .spots({{0.1, "Road_3_3_Lock_Up.png", 376, 481, 1, 1},
                {3.4, "Road_3_3_Lock_Up.png", 376, 481, 1, 1, false},
                {3.4, "Road_3_3_3_1.png", 388, 450, 1, 1},
                {3.5, "Road_3_3_Key.png", 400, 478, kAny, kAny, false, 0, true},
                {3.6, "Road_3_3_3_2.png", 388, 450, 1, 1},
                {7.8, "hero", 980, 247, 0.55f, 0.45f}})
        .poses({{4.0, "hero", "Walk1", false}, {4.0, "hero", "Walk2", true}})
        .overs({{0.1, "Road_3_3_Key.png", "Road_3_3_Cage_Front.png"},
                {0.1, "Road_3_3_Lock_Up.png", "Road_3_3_Cage_Front.png"},
                {4.2, "Road_3_3_3_2.png", "hero"},
                {4.4, "hero", "Road_3_3_3_2.png"}}),
    path("Current", "Road_View_3_3")
        .tool(1)
        .sounds({{"ShortCircuit_Tool.mp3", {0.35}}, {"Ch_Fear_Sfx.mp3", {0.35}}})
        .verdict(1.35, kWrong)
        .ends(2.65, kLost)
        .spots({{2.0, "hero", 280, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road3_3_Current_1", false}, {0.3, "hero", "Road3_3_Current_2", true}})
        .overs({{2.0, "Road_3_3_Cage_Front.png", "hero"}}),
    // ------------------------------------------------------------ level 44
    path("Knife", "Road_View_4_1")
        .tool(1)
        .sounds({{"Throw_Object.mp3", {0.5}}, {"Ch_Stuck_1.mp3", {0.75}}, {"Ch_Yay.mp3", {0.75}}})
        .verdict(0.75, kRight)
        .ends(2.75, "Road_4_3 crossfade 0.500")
        .spots({{2.5, "hero", 220, 247, 0.55f, 0.45f}, {2.5, "Knight", 678, 250, 1, 1}})
        .poses({{0.3, "hero", "Road4_1_Knife", false},
                {0.3, "Knight", "Knife_Hit1", false},
                {0.3, "Knight", "Knife_Hit2_Idle", true}}),
    path("Arrow", "Road_View_4_1")
        .tool(2)
        .sounds({{"Gun_Sfx.mp3", {0.5}}, {"Arrow_Sfx.mp3", {3.9}}, {"Ch_Stuck_1.mp3", {3.9}}})
        .verdict(4.9, kWrong)
        .ends(5.9, kLost)
        .spots({{5.0, "Knight", 678, 250, 1, 1}, {5.0, "hero", 220, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road4_1_Arrow1", false},
                {0.3, "Knight", "Arrow1", false},
                {0.3, "Knight", "Arrow2_Idle", true}}),
    path("Gun", "Road_4_3")
        .tool(2)
        .sounds({{"Gun_Sfx.mp3", {1.0}},
                 {"Stone_Fall.mp3", {1.6}},
                 {"snd_drink_syrup.mp3", {4.6}},
                 {"Ch_Yay.mp3", {7.6}},
                 {"Ch_Walk.mp3", {9.6}}})
        .verdict(4.6, kRight)
        .ends(15.6, "Road_5_1 crossfade 0.500")
        .spots({{9.5, "hero", 920, 347, 0.55f, 0.45f}, {14.65, "hero", 1820, 197, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Road4_3_Gun", false},
                {2.0, "Road_4_3Tree", "Tool_Fall_Gun", false},
                {2.0, "Road_4_3Tree", "Tool2_Fall_Idle", false},
                {5.0, "Road_4_3Tree", "Tool2_Fall_Idle2", true},
                {5.0, "hero", "Road4_3_Drink1", false},
                {5.0, "hero", "Road4_3_Drink2", false},
                {5.0, "hero", "Road4_3_Drink3", false},
                {5.0, "hero", "Happy", false},
                {10.0, "hero", "Walk1", false},
                {10.0, "hero", "Walk2", true}})
        .overs({{0.1, "hero", "Road_4_3Tree"}}),
    path("Knock", "Road_4_3")
        .tool(3)
        .sounds({{"snd_HammerTap.mp3", {0.4, 0.8, 1.2, 1.6}},
                 {"snd_PanelEntry.mp3", {2.1}},
                 {"snd_drink_syrup.mp3", {3.1}},
                 {"Ch_Yay.mp3", {6.1}},
                 {"Ch_Walk.mp3", {8.1}}})
        .verdict(3.1, kRight)
        .ends(14.1, "Road_5_1 crossfade 0.500")
        .spots({{8.0, "hero", 920, 347, 0.55f, 0.45f}, {13.15, "hero", 1820, 197, 0.55f, 0.45f}})
        .poses({{0.3, "Road_4_3Tree", "Tool2_Loop", false, 0, 3},
                {0.3, "Road_4_3Tree", "Tool2_Fall", false},
                {0.3, "Road_4_3Tree", "Tool2_Fall_Idle", true},
                {3.5, "Road_4_3Tree", "Tool2_Fall_Idle2", true},
                {3.5, "hero", "Road4_3_Drink1", false},
                {3.5, "hero", "Road4_3_Drink2", false},
                {3.5, "hero", "Road4_3_Drink3", false},
                {3.5, "hero", "Happy", false},
                {8.5, "hero", "Walk1", false},
                {8.5, "hero", "Walk2", true}})
        .overs({{0.1, "Road_4_3Tree", "hero"}, {6.2, "hero", "Road_4_3Tree"}}),
    path("Axe", "Road_4_3")
        .tool(1)
        .sounds({{"Tree_Falling.mp3", {0}},
                 {"snd_HammerTap.mp3", {0.4, 0.8, 1.2, 1.6, 2.4}},
                 {"Ch_Stuck_1.mp3", {3.2}}})
        .verdict(2.5, kWrong)
        .ends(5.2, kLost)
        .spots({{3.0, "hero", 920, 347, 0.55f, 0.45f}, {3.0, "Road_4_3Tree", 1364, 336, 1, 1}})
        .poses({{0.3, "Road_4_3Tree", "Axe1", false, 0, 4},
                {2.2, "Road_4_3Tree", "Axe2", false},
                {2.2, "Road_4_3Tree", "Axe3_Idle", true},
                {2.7, "hero", "Road4_3_TreeFall1", false},
                {2.7, "hero", "Road4_3_TreeFall2", true}}),
    path("Dart", "Road_5_1")
        .tool(2)
        .sounds({{"snd_throwknife.mp3", {0.5}},
                 {"snd_MagicalCartoonSpell.mp3", {1.5}},
                 {"Ch_Yay.mp3", {3.0}},
                 {"Ch_Walk.mp3", {4.0}}})
        .verdict(3.0, kRight)
        .ends(10.0, kDone)
        .spots({{2.05, "Road_5_1_Fox", 586, 259, 0.6f, 0.6f, true, 2},
                {6.05, "Road_5_1_Fox", 1200, 239, -0.6f, 0.6f, true, 2},
                {7.0, "hero", 550, 247, 0.55f, 0.45f},
                {10.0, "hero", 950, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road5_1_Dart", false},
                {0.7, "Road_5_1_Fox", "Dart_Hit", false, 2},
                {0.7, "Road_5_1_Fox", "Idle", true, 2},
                {3.2, "hero", "Happy", false},
                {3.2, "hero", "Walk1", false},
                {3.2, "Road_5_1_Fox", "Walk2", true, 2},
                {4.2, "hero", "Walk2_2", true}})
        .held({{"Ch_Walk.mp3", 4.0, 10.0}}),
    // Raised to draw order 2 in turn: fox 1, fox 2, fox 3.
    path("Meat", "Road_5_1")
        .tool(1)
        .sounds({{"snd_eatting.mp3", {2.0}}, {"snd_fox_fight.mp3", {2.5}}, {"Ch_Stuck_2.mp3", {6.8}}})
        .verdict(5.0, kWrong)
        .ends(8.8, kLost)
        .spots({{2.05, "Road_5_1_Fox", 556, 259, 1, 1, true, 2},
                {2.05, "Road_5_1_EarDust_*", 374, 334, 1, 1},
                {3.05, "Road_5_1_Fox", 700, 296, 1, 1, true, 1},
                {3.05, "Road_5_1_Fox", 505, 321, 1, 1, true, 0},
                {7.05, "Road_5_1_Fox", 306, 300, 1, 1, true, 0},
                {7.05, "Road_5_1_Fox", 420, 337, 1, 1, true, 1},
                {7.05, "Road_5_1_Fox", 225, 362, 1, 1, true, 2},
                {7.05, "Road_5_1_PrinceDust_*", 251, 423, 1, 1},
                {7.95, "hero", 250, 247, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Road5_1_Meat1", false},
                {2.2, "Road_5_1_Fox", "Eat1", false, 2},
                {2.2, "Road_5_1_Fox", "Eat1", false, 1},
                {2.2, "Road_5_1_Fox", "Eat1", false, 0},
                {2.2, "Road_5_1_Fox", "Eat3", false, 0},
                {2.2, "Road_5_1_Fox", "Idle", true, 0},
                {2.2, "Road_5_1_Fox", "Idle", true, 1},
                {2.2, "Road_5_1_Fox", "Idle", true, 2},
                {5.2, "Road_5_1_Fox", "Walk2", true, 0},
                {5.2, "Road_5_1_Fox", "Walk2", true, 1},
                {5.2, "Road_5_1_Fox", "Walk2", true, 2},
                {7.0, "hero", "Road5_1_Meat3_Fall", true},
                {7.0, "hero", "Road5_1_Meat3_Fall_Idle", true},
                {7.2, "Road_5_1_Fox", "Eat2", true, 0},
                {7.2, "Road_5_1_Fox", "Eat2", true, 1},
                {7.2, "Road_5_1_Fox", "Eat2", true, 2},
                {8.2, "Road_5_1_Fox", "Walk3", true, 0},
                {8.2, "Road_5_1_Fox", "Walk3", true, 1},
                {8.2, "Road_5_1_Fox", "Walk3", true, 2}})
        .overs({{4.9, "hero", "Road_5_1_Fox", 0, 2},
                {5.1, "Road_5_1_Fox", "hero", 2},
                {5.1, "Road_5_1_Fox", "hero", 0}})
        .loops({{2.0, "Road_5_1_EarDust_1.png", 4.2, "Road_5_1_EarDust_5.png", 0, 5, 0.2, 2},
                {7.0, "Road_5_1_PrinceDust_1.png", 8.2, "Road_5_1_PrinceDust_5.png", 0, 5, 0.1, 2}}),
    // ------------------------------------------------------------ level 45
    path("Stones", "Road_5_2")
        .tool(2)
        .sounds({{"Stone_mortar.mp3", {0.2, 1.09, 1.98}},
                 {"snd_Fire.mp3", {2.67}},
                 {"Ch_Yay.mp3", {5.2}},
                 {"Ch_Walk.mp3", {7.2}}})
        .verdict(4.0, kRight)
        .ends(8.0, "Road_5_3 crossfade 0.500")
        .spots({{0.1, "Json_Stone", 1344, 291, 1, 1},
                Spot{5.2, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(100),
                {7.2, "hero", 200, 247, 0.55f, 0.45f},
                {8.0, "hero", 375, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Idle", true},
                {0.3, "Json_Stone", "Stone1", false},
                {0.3, "Json_Stone", "Fire", true},
                {5.5, "hero", "Happy", false},
                {7.8, "hero", "Walk2_2", true},
                {7.8, "hero", "Walk2_1", false}})
        .held({{"Ch_Walk.mp3", 7.2, 8.0}}),
    path("Lamp", "Road_5_2")
        .tool(1)
        .sounds({{"snd_Lighter.mp3", {0}}, {"snd_wind.mp3", {1.0}}, {"Ch_sad.mp3", {3.5}}})
        .verdict(2.0, kWrong)
        .ends(5.0, kLost)
        .spots({Spot{1.5, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(140),
                Spot{4.0, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(220),
                {4.05, "Road_5_2_wind_1.png", -300, 342, 1, 1},
                {4.05, "Road_5_2_wind_2.png", -100, 340, 1, 1},
                {4.5, "hero", 200, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road5_2_Lamp1", false},
                {0.3, "hero", "Road5_2_Lamp2", true},
                {2.7, "hero", "Road5_2_Lamp3_Wind", false},
                {2.7, "hero", "Road5_2_Lamp4_Angry", true}}),
    path("Roar", "Road_5_3")
        .tool(2)
        .sounds({{"snd_roar_1.mp3", {0}}, {"Ch_Yay.mp3", {3.9333}}})
        .verdict(2.0, kRight)
        .ends(5.0, "Road_6_1 crossfade 1.000")
        .spots(kCampArrow +
               std::vector<Spot>{Spot{16.0, "Road_5_3_Arrow.png", 512, 539, 0, 0, false}.inSceneTime(),
                                 {1.9, "Json_Dog", 596, 249, 1, 1},
                                 {3.8, "Road_5_3_chicken_1.png", 342, 410, 1, 1},
                                 {4.0, "Road_5_3_chicken_1.png", 342, 410, 1, 1, false},
                                 {4.5, "Json_Dog", 1099.3f, 249, -1, 1},
                                 {5.0, "Json_Dog", 1200, 249, -1, 1}})
        .poses({{0.3, "hero", "Road5_3_Roar1", false},
                {0.3, "hero", "Road5_3_Roar2", false},
                {0.3, "hero", "Road5_3_Roar3", false},
                {0.3, "hero", "Road5_3_Idle_With_Meat", true},
                {2.1, "Json_Dog", "Walk2", true}})
        .loops({campFire(16.8)})
        .held({{"Fire_SFX.mp3", 0, 5.0}}),
    path("Lion", "Road_5_3")
        .tool(3)
        .sounds({{"snd_roar_1.mp3", {0}}, {"Ch_Yay.mp3", {2.333}}})
        .verdict(2.0, kRight)
        .ends(5.0, "Road_6_1 crossfade 1.000")
        .spots(kCampArrow +
               std::vector<Spot>{Spot{16.0, "Road_5_3_Arrow.png", 512, 539, 0, 0, false}.inSceneTime(),
                                 {1.9, "Json_Dog", 596, 249, 1, 1},
                                 {2.25, "Road_5_3_chicken_1.png", 342, 410, 1, 1},
                                 {2.4, "Road_5_3_chicken_1.png", 342, 410, 1, 1, false},
                                 {4.5, "Json_Dog", 1099.3f, 249, -1, 1},
                                 {5.0, "Json_Dog", 1200, 249, -1, 1}})
        .poses({{0.3, "hero", "Road5_3_Lion1", false},
                {0.3, "hero", "Road5_3_Lion2", false},
                {0.3, "hero", "Road5_3_Lion3", false},
                {0.3, "hero", "Road5_3_Idle_With_Meat", true},
                {2.1, "Json_Dog", "Walk2", true}})
        .loops({campFire(16.8)})
        .held({{"Fire_SFX.mp3", 0, 5.0}}),
    path("Bomb", "Road_5_3")
        .tool(1)
        .sounds({{"snd_Bomb_Blast.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {2.0}}})
        .verdict(2.0, kWrong)
        .ends(4.0, kLost)
        .spots(kCampArrow +
               std::vector<Spot>{Spot{15.0, "Road_5_3_Arrow.png", 512, 539, 0, 0, false}.inSceneTime(),
                                 {0.45, "Road_5_3_Bomb_Blast_Ani_4.png", 113, 452, 1, 1, false},
                                 {0.6, "Road_5_3_Bomb_Blast_Ani_*", 113, 452, 1, 1},
                                 {2.0, "hero", 112, 262, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road5_3_Bomb1", false}, {0.3, "hero", "Road5_3_Bomb2", true}})
        .overs({{0.54, "Road_5_3_Bomb_Blast_Ani_1.png", "Road_5_2_Dark_BG.png"}})
        .loops({{0.5, "Road_5_3_Bomb_Blast_Ani_1.png", 1.6, "Road_5_3_Bomb_Blast_Ani_9.png", 0, 9, 0.1, 1},
                campFire(15.8)})
        .held({{"Fire_SFX.mp3", 0, 4.0}}),
    path("Carriage", "Road_6_1")
        .tool(1)
        .sounds({{"Ch_Yay.mp3", {7.0}}})
        .verdict(6.0, kRight)
        .ends(10.0, kDone)
        .spots({{0.1, "hero", 400, 477, 0.55f, 0.45f},
                {0.1, "Road_6_1_carriage.png", 222, 583, 1, 1},
                {0.1, "Road_6_1_carriage_back.png", 222, 583, 1, 1},
                {4.1, "json_Tent", 272, 266, 1, 1, false, 0},
                {4.1, "json_Tent", -500, 248, 1, 1, true, 1},
                {4.1, "Road_5_2_Dark_BG.png", 384, 512, 1, 1, false},
                {4.1, "Road_6_1_moon.png", 385, 896, 1, 1, false},
                {6.1, "Road_6_1_sun.png", 188, 879, 1, 1},
                {6.1, "hero", 276, 262, 0.55f, 0.45f},
                {7.1, "hero", 276, 262, 0.55f, 0.45f},
                {9.9, "hero", 478.2f, 262, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road6_1_Idle_To_Sleep", false},
                {0.3, "hero", "Road6_1_Sleep_Idle", true},
                {6.1, "hero", "Idle_EB", true},
                {7.1, "hero", "Happy", false},
                {9.5, "hero", "Walk2_2", true}})
        .overs({{0.1, "Road_6_1_carriage.png", "hero"},
                {0.1, "hero", "Road_6_1_carriage_back.png"},
                {6.1, "hero", "Road_6_1_carriage.png"}}),
    path("Tent", "Road_6_1")
        .tool(2)
        .verdict(4.1, kWrong)
        .ends(6.1, kLost)
        .spots({{0.1, "hero", 276, 262, 0.55f, 0.45f, false}, {0.1, "json_Tent", 334, 248, 1, 1, false, 1}})
        .poses({{0.3, "json_Tent", "Tornado_Tent", false, 0}}),
    // ------------------------------------------------------------ level 46
    path("Umbrella", "Road_6_2")
        .tool(2)
        .sounds({{"Stone_Fall.mp3", {0}},
                 {"sfx_Umbrella_Open.mp3", {0}},
                 {"Ch_Walk.mp3", {0}},
                 {"Ch_Yay.mp3", {2.0}}})
        .verdict(2.0, kRight)
        .ends(4.0, "Road_6_3 crossfade 1.000")
        .spots({cloud1(14.0, 1100),
                cloud2(14.0, 700),
                {0.1, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 7},
                {2.0, "hero", 525, 247, 0.55f, 0.45f},
                {4.0, "hero", 950, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road6_2_Umbrella_1", false},
                {0.3, "hero", "Road6_2_Umbrella_2", true},
                {0.3, "json_6_2Stone", "Stone_Down_Umbrella", false, 7},
                {0.3, "json_6_2Stone", "Stone_Down_Umbrella_Idle", true, 7}})
        .held({{"Ch_Walk.mp3", 0, 4.0}}),
    path("Shield", "Road_6_2")
        .tool(1)
        .sounds({{"Stone_Fall.mp3", {0}}, {"Ch_Huh_Sfx.mp3", {2.23}}})
        .verdict(4.1, kWrong)
        .ends(6.1, kLost)
        .spots({cloud1(14.0, 1100),
                cloud2(14.0, 700),
                cloud1(18.0, -500),
                cloud2(18.0, 1500),
                {0.1, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 7},
                {2.25, "hero", 300, 247, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road6_2_Shield_1", false},
                {0.3, "hero", "Road6_2_Shield_2", true},
                {0.3, "json_6_2Stone", "Stone_Down_Shield_Idle", true, 7},
                {0.3, "json_6_2Stone", "Stone_Down_Shield", false, 7}}),
    path("Spray", "Road_6_3")
        .tool(1)
        .sounds({{"snd_spray.mp3", {0.2}}, {"Ch_Ouch_Boy_Sfx.mp3", {3.6}}})
        .verdict(3.4, kWrong)
        .ends(5.4, kLost)
        .spots({antSmoke2(18.0, 0.9f, kSeen),
                antSmoke2(18.4, 1, kSeen),
                antSmoke2(18.8, 0.9f, kSeen),
                antSmoke2(19.2, 1, kSeen),
                antSmoke3(18.0, 1.1f, kSeen),
                antSmoke3(18.4, 1, kSeen),
                antSmoke3(18.8, 1.1f, kSeen),
                antSmoke3(19.2, 1, kSeen),
                cloud1(18.0, -500),
                cloud2(20.0, 1900),
                {0.3, "Road_6_3_KillerSpray_1.png", 217, 407, 1, 1},
                Spot{1.25, "Road_6_3_Smoke_1_*", 526, 362, 1, 1}.faded(255),
                Spot{3.25, "Road_6_3_Smoke_4_*", -100, 572, 1, 1}.faded(255),
                {3.65, "Road_6_3_Smoke_1_*", 526, 362, 1, 1, false},
                {3.75, "Road_6_3_Smoke_2.png", 701, 389, kAny, kAny, false},
                {3.75, "Road_6_3_Smoke_3.png", 529, 423, kAny, kAny, false},
                {3.85, "Road_6_3_KillerSpray_1.png", 217, 407, 0, 0, false},
                {4.15, "hero", 300, 247, 0.55f, 0.45f}})
        .poses({{3.5, "hero", "Road6_3_Fall1", false}, {3.5, "hero", "Road6_3_Fall2", true}})
        .loops({{0.2, "Road_6_3_Spray_Smoke_1.png", 1.0, nullptr, 0, 3, 0.1, kForEver},
                {0.3, "Road_6_3_Smoke_1_*", 1.0, nullptr, 0, 2, 0.1, kForEver},
                {0.3, "Road_6_3_Smoke_4_*", 1.0, nullptr, 0, 2, 0.1, kForEver}})
        .held({{"snd_spray.mp3", 0.2, 3.6}}),
    path("Glass", "Road_6_3")
        .tool(2)
        .sounds({{"snd_Sun_Particle.mp3", {0.4}},
                 {"snd_Fire.mp3", {1.0}},
                 {"Ch_Yay.mp3", {3.0}},
                 {"Ch_Walk.mp3", {}}})
        .verdict(1.5, kRight)
        .ends(5.0, "Road_View_7_1 crossfade 1.000")
        .spots(kAntsSky + std::vector<Spot>{{0.3, "Road_6_3_Glass_3.png", 432, 633, 1, 1},
                                            Spot{1.75, "Road_6_3_FireBlack.png", 565, 343, 1, 1}.faded(255),
                                            {2.5, "Road_6_3_Fire_*", 581, 379, 1, 1},
                                            {4.9, "hero", 355, 247, 0.55f, 0.45f}})
        .poses(
            {{2.7, "hero", "Happy", false}, {4.9, "hero", "Walk2_1", false}, {4.9, "hero", "Walk2_2", true}})
        .overs({{1.8, "Road_6_3_FireBlack.png", "json_Ant", 0, 12}})
        .loops({{0.4, "Road_6_3_Glass_1.png", 2.6, "Road_6_3_Glass_4.png", 0, 4, 0.5, 1},
                {1.0, "Road_6_3_Fire_1.png", 2.6, "Road_6_3_Fire_7.png", 0, 7, 0.2, 1}}),
    path("Matchbox", "Road_6_3")
        .tool(3)
        .sounds({{"snd_Lighter.mp3", {1.5}},
                 {"snd_Fire.mp3", {3.83}},
                 {"Ch_Yay.mp3", {5.23}},
                 {"Ch_Walk.mp3", {7.0}}})
        .verdict(3.83, kRight)
        .ends(11.83, "Road_View_7_1 crossfade 1.000")
        .spots(kAntsSky + std::vector<Spot>{antSmoke2(24.0, 1),
                                            antSmoke3(24.0, 1),
                                            cloud1(26.0, 433.33f),
                                            cloud2(24.5, -1500),
                                            {0.1, "json_Matchbox", 239, 364, 1, 1},
                                            {4.1, "json_Matchbox", 239, 364, 1, 1, false},
                                            Spot{4.25, "Road_6_3_FireBlack.png", 565, 343, 1, 1}.faded(255),
                                            {5.5, "Road_6_3_Fire_*", 581, 379, 1, 1},
                                            {10.05, "hero", 1100, 247, 0.55f, 0.45f}})
        .poses({{0.3, "json_Matchbox", "Fire", false},
                {0.3, "json_Matchbox", "Fire_End_Idle", true},
                {5.1, "hero", "Happy", false},
                {7.5, "hero", "Walk2_2", true},
                {10.2, "hero", "Walk2_3", false},
                {10.2, "hero", "Idle_EB", true},
                {7.5, "hero", "Walk2_1", false}})
        .loops({{3.83, "Road_6_3_Fire_1.png", 5.4, "Road_6_3_Fire_7.png", 0, 7, 0.2, 1}})
        .held({{"Ch_Walk.mp3", 7.0, 10.0, 11.8}}),
    path("Pills", "Road_View_7_1")
        .tool(2)
        .sounds({{"Pill_Eat.mp3", {0.5}}, {"Ch_Yahoo_Sfx.mp3", {1.2}}, {"Ch_Walk.mp3", {3.2}}})
        .verdict(4.2, kRight)
        .ends(8.2, kDone)
        .spots({{2.0, "hero", -75, 300, 0.55f, 0.45f}, {2.0, "7_1_Stone", 72, 319, 0.4f, 0.35f}})
        .poses({{0.3, "hero", "Road7_1_Eat_Pills", false}})
        .overs({{0.1, "hero", "7_1_Stone"}, {0.1, "RV_7_1_Bg_Bottom_Up.png", "hero"}}),
    path("Rope", "Road_View_7_1")
        .tool(1)
        .sounds({{"Rope_Swoosh.mp3", {0, 1.0}},
                 {"Ch_Stuck_2.mp3", {2.0}},
                 {"Single_Stone_Fall.mp3", {2.5}},
                 {"Ch_Stuck_1.mp3", {3.0}}})
        .verdict(5.0, kWrong)
        .ends(5.2, kLost)
        .spots({{2.0, "hero", -75, 300, 0.55f, 0.45f}, {2.0, "7_1_Stone", 72, 319, 0.4f, 0.35f}})
        .poses({{0.3, "hero", "Road7_1_Stones1", false},
                {0.3, "hero", "Road7_1_Stones2", true},
                {0.3, "7_1_Stone", "Stone_Fall", false},
                {0.3, "7_1_Stone", "Stone_Fall_Idle", true}})
        .overs({{0.1, "7_1_Stone", "hero"}}),
    path("Broomstick", "Road_View_7_2")
        .tool(1)
        .sounds({{"Fly_BroomStick_2.mp3", {0}}, {"Ch_Yay.mp3", {3.0}}})
        .verdict(3.0, kRight)
        .ends(6.0, "Road_View_7_3 crossfade 1.000")
        .spots({{5.0, "hero", 600, 580, 0.55f, 0.45f},
                {5.35, "RV_7_2_Bg_Up_1.png", -816, 424, 1, 1},
                {5.35, "RV_7_2_Bg_Up_2.png", -48, 424, 1, 1},
                {6.0, "hero", 725, 642.5f, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road7_2_Fly_Broom1", false}, {0.3, "hero", "Road7_2_Fly_Broom2_Idle", true}}),
    path("Glider", "Road_View_7_2")
        .tool(2)
        .sounds({{"Run_Sfx.mp3", {0}}, {"Ch_Fear_Sfx.mp3", {4.0}}})
        .verdict(4.3, kWrong)
        .ends(9.3, kLost)
        .spots({{1.55, "hero", 250, 330, 0.55f, 0.45f},
                {4.35, "RV_7_2_Bg_Up_1.png", -816, 424, 1, 1},
                {4.35, "RV_7_2_Bg_Up_2.png", -48, 424, 1, 1}})
        .poses({{0.3, "hero", "Road7_2_Fly_Glyder1", false},
                {0.3, "hero", "Road7_2_Fly_Glyder2_Fall", false},
                {0.3, "hero", "Road7_2_Fly_Glyder2_Idle", false}}),
    path("Cannon", "Road_View_7_3")
        .tool(1)
        .sounds({{"snd_PanelEntry.mp3", {0}},
                 {"Snd_Match_Box_Ignite.mp3", {2.0}},
                 {"snd_gun.mp3", {6.0}},
                 {"Ch_Yay.mp3", {9.0}},
                 {"Ch_Walk.mp3", {9.0}}})
        .verdict(5.1, kRight)
        .ends(13.6, "Road_View_8_1 crossfade 0.500")
        .spots({{2.05, "Cannon", 140, 265, 1, 1},
                {13.5, "hero", 1035, 300, 0.45f, 0.35f},
                {14.0, "hero", 1135, 300, 0.45f, 0.35f}})
        .poses({{2.2, "Cannon", "Move_Stop", false},
                {2.2, "Cannon", "Idle", false},
                {2.2, "Cannon", "Fire", false},
                {7.2, "Crow2", "Fly1", false},
                {9.2, "hero", "Walk1", false},
                {2.2, "Cannon", "Idle_After_Fire", true},
                {2.2, "hero", "Road7_3_Fire", false},
                {2.2, "hero", "Smile", true},
                {7.2, "B1", "Runaway2", true},
                {7.2, "B2", "Runaway2", true},
                {7.2, "Crow2", "Fly2", true},
                {8.2, "B3", "Runaway2", true},
                {9.2, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 9.0, 13.6}}),
    path("Gun", "Road_View_7_3")
        .tool(3)
        .sounds({{"Gun_Sfx.mp3", {1.0}}, {"Ch_Yay.mp3", {5.0}}, {"Ch_Walk.mp3", {5.0}}})
        .verdict(5.1, kRight)
        .ends(13.6, "Road_View_8_1 crossfade 0.500")
        .spots({{2.0, "Cannon", -260, 265, 1, 1}, {10.05, "hero", 1135, 300, 0.45f, 0.35f}})
        .poses({{0.3, "hero", "Road7_3_Gun", false},
                {0.3, "hero", "Smile", false},
                {2.7, "B1", "Runaway2", true},
                {2.7, "B2", "Runaway2", true},
                {2.7, "Crow2", "Fly2", true},
                {5.2, "hero", "Walk1", false},
                {2.7, "Crow2", "Fly1", false},
                {3.7, "B3", "Runaway2", true},
                {5.2, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 5.0, 13.6}}),
    path("Coins", "Road_View_7_3")
        .tool(2)
        .sounds({{"Ch_Scare.mp3", {0.7}}})
        .verdict(1.5, kWrong)
        .ends(2.5, kLost)
        .spots({{0.5, "hero", 135, 300, 0.45f, 0.35f},
                {0.8, "RV_2_1_Smoke_*", 83, 493, 1, 1, true, 0},
                {0.8, "RV_2_1_Smoke_*", 268, 490, 1, 1, true, 1},
                {0.8, "RV_2_1_Smoke_*", 368, 414, 1, 1, true, 2},
                {0.8, "RV_2_1_Smoke_*", 229, 400, 1, 1, true, 3},
                {0.8, "RV_2_1_Smoke_*", 128, 359, 1, 1, true, 4},
                {0.8, "RV_2_1_Smoke_*", 319, 334, 1, 1, true, 5}})
        .poses({{0.2, "B1", "Runaway2", true},
                {0.2, "B2", "Runaway2", true},
                {0.2, "B3", "Runaway2", true},
                {0.3, "hero", "Road7_3_Idle_Coins_Scared1", false},
                {0.3, "hero", "Road7_3_Idle_Coins_Scared2", true},
                {0.9, "hero", "Cow_Throw_Stick_Fall_Idle", false},
                {0.3, "hero", "Road7_3_Idle_Coins1", false},
                {0.9, "hero", "Cow_Throw_Stick_Fall", false}})
        .loops({{0.7, "RV_2_1_Smoke_1.png", 1.5, nullptr, 0, 5, 0.15, kForEver}}),
    path("Fan", "Road_View_8_1")
        .tool(1)
        .sounds({{"fan_start_sfx.mp3", {0.5}}, {"Ch_Walk.mp3", {5.0}}, {"Ch_Yay.mp3", {6.5}}})
        .verdict(5.0, kRight)
        .ends(9.5, kDone)
        .spots({{0.6, "Fan", 70, 218, 1, 1},
                {9.0, "hero", 740, 300, 0.55f, 0.45f},
                {9.5, "hero", 810, 300, 0.55f, 0.45f}})
        .poses({{0.3, "Fan", "Idle_On", false},
                {0.3, "Fan", "Idle_Off", true},
                {5.2, "hero", "Walk1", false},
                {0.3, "Fan", "Idle_On_Wind1", false, 0, 3},
                {1.2, "Glass", "Wind1", false},
                {1.2, "Glass", "Wind2_Idle", false},
                {5.2, "hero", "Walk2", true}})
        .overs({{0.6, "Fan", "hero"}})
        .held({{"Ch_Walk.mp3", 5.0, 9.5}}),
    path("Broom", "Road_View_8_1")
        .tool(2)
        .sounds({{"Magic_Stick_1.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {0.4}}})
        .verdict(3.0, kWrong)
        .ends(6.0, kLost)
        .spots({{0.45, "hero", 430, 300, 0.55f, 0.45f}, {0.5, "Fan", -630, 218, 1, 1}})
        .poses({{0.3, "hero", "Road8_1_Fly_Broom3_Fall", false},
                {0.3, "hero", "Road8_1_Fly_Broom3_Fall_Idle", false}}),
    path("Plank", "Road_View_8_1")
        .tool(3)
        .sounds({{"Ch_Walk.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {2.3}}})
        .verdict(3.0, kWrong)
        .ends(6.0, kLost)
        .spots({{1.15, "hero", 305, 300, 0.55f, 0.45f}, {2.35, "hero", 430, 300, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road8_1_WoodWalk1", false},
                {0.3, "hero", "Road8_1_WoodWalk3_Fall", false},
                {0.3, "hero", "Road8_1_WoodWalk2", false},
                {0.3, "hero", "Road8_1_WoodWalk3_Fall_Idle", false}}),
    path("Water", "Road_View_8_2")
        .tool(2)
        .sounds({{"Tube_Water.mp3", {0}}, {"Ch_Yay.mp3", {4.0}}, {"Ch_Walk.mp3", {7.0}}})
        .verdict(7.0, kRight)
        .ends(14.0, "Road_View_8_3 crossfade 0.500")
        .spots({{13.0, "hero", 1027.1f, 300, 0.55f, 0.45f}, {14.0, "hero", 1170, 300, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road8_2_Water1", false},
                {0.3, "hero", "Road8_2_Water2", false},
                {0.3, "hero", "Smile", false},
                {0.3, "hero", "Walk1", false},
                {0.3, "hero", "Walk2", true},
                {0.3, "Sand", "Water", false},
                {0.3, "Sand", "Water_Idle", false}})
        .held({{"Ch_Walk.mp3", 7.0, 14.0}}),
    path("Shovel", "Road_View_8_2")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}, {"snd_shovel.mp3", {2.2}}, {"Ch_Upset_Boy_Sfx.mp3", {7.2}}})
        .verdict(7.2, kWrong)
        .ends(11.2, kLost)
        .spots({{1.25, "hero", 300, 275, 0.55f, 0.45f}, {7.3, "Sand", 535, 234, 1, 1}})
        .poses({{0.3, "hero", "Road8_2_Shovel1", false},
                {2.4, "Sand", "Crack1", false},
                {0.3, "hero", "Walk1", false},
                {0.3, "hero", "Walk2", false},
                {0.3, "hero", "Walk3", false},
                {0.3, "hero", "Road8_2_Shovel2", false, 0, 6},
                {0.3, "hero", "Road8_2_Shovel3", false},
                {0.3, "hero", "Road8_2_Shovel4", false},
                {2.4, "Sand", "Crack2_Sand_on_Prince1", false},
                {2.4, "Sand", "Crack2_Sand_on_Prince2_Idle", false}})
        .overs({{7.0, "hero", "Sand"}, {7.3, "Sand", "hero"}})
        .held({{"snd_shovel.mp3", 2.2, 7.2}}),
    path("Burp", "Road_View_8_3")
        .tool(1)
        .sounds({{"snd_eatting.mp3", {1.0}},
                 {"Windy swish.mp3", {2.15}},
                 {"Ch_Yay.mp3", {6.0}},
                 {"Ch_Walk.mp3", {8.9333}}})
        .verdict(6.0, kRight)
        .ends(16.9333, "Road_View_8_4 crossfade 0.500")
        .spots({Spot{18.0, "RV_8_3_Popup_Big.png", 150, 585, 1, 1, false}.inSceneTime(),
                Spot{18.45, "RV_8_3_Popup_Big.png", 150, 585, 1.12f, 1.12f, false}.inSceneTime(),
                Spot{27.0, "RV_8_3_Popup_Big.png", 150, 585, 1, 1, false}.inSceneTime(),
                {10.15, "P1", 1490, 297, -1, 1},
                {10.25, "P2", 1590, 307, -1, 1},
                {10.35, "P3", 1690, 244, -1, 1},
                {12.9333f, "hero", 650, 300, 0.55f, 0.45f},
                {16.9333f, "hero", 1150, 300, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road8_3_Eat_Burp", false},
                {0.3, "hero", "Idle", true},
                {5.5, "P2", "Run_Sad", true},
                {6.2, "hero", "Walk1", false},
                {5.5, "P1", "Run_Sad", true},
                {5.5, "P3", "Run_Sad", true},
                {6.2, "hero", "Happy", false},
                {6.2, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 8.9333, 16.9333}}),
    path("Perfume", "Road_View_8_3")
        .tool(2)
        .sounds({{"snd_spray.mp3", {1.0, 1.3}},
                 {"Kiss.mp3", {4.3, 4.4, 4.5}},
                 {"Ch_Stuck_2.mp3", {4.6}},
                 {"Ch_Scare.mp3", {5.0}}})
        .verdict(3.0, kWrong)
        .ends(6.0, kLost)
        .spots({Spot{19.8, "RV_8_3_Popup_Big.png", 150, 585, 1, 1}.inSceneTime(),
                Spot{20.25, "RV_8_3_Popup_Big.png", 150, 585, 1.12f, 1.12f}.inSceneTime(),
                Spot{20.7, "RV_8_3_Popup_Big.png", 150, 585, 1, 1}.inSceneTime(),
                {4.35, "P1", 240, 297, 1, 1},
                {4.45, "P2", 240, 307, 1, 1},
                {4.55, "P3", 240, 244, 1, 1},
                {4.7, "RV_8_3_Popup_Big.png", 150, 585},
                {4.7, "hero", 150, 300, 0.55f, 0.45f},
                {5.1, "RV_2_1_Smoke_*", 83, 493, 1, 1, true, 0},
                {5.1, "RV_2_1_Smoke_*", 268, 490, 1, 1, true, 1},
                {5.1, "RV_2_1_Smoke_*", 368, 414, 1, 1, true, 2},
                {5.1, "RV_2_1_Smoke_*", 229, 400, 1, 1, true, 3},
                {5.1, "RV_2_1_Smoke_*", 128, 359, 1, 1, true, 4},
                {5.1, "RV_2_1_Smoke_*", 319, 334, 1, 1, true, 5}})
        .poses({{0.3, "hero", "Road8_3_Perfume1", false},
                {0.3, "hero", "Road8_3_Perfume2", false},
                {1.7, "P1", "Walk", true},
                {1.7, "P2", "Walk", true},
                {1.7, "P3", "Walk", true},
                {4.7, "P2", "With_Prince", true},
                {0.3, "hero", "Road8_3_Perfume3", true},
                {4.7, "P1", "With_Prince", true},
                {4.7, "P3", "With_Prince", true}})
        .loops({{5.0, "RV_2_1_Smoke_1.png", 5.9, nullptr, 0, 5, 0.15, kForEver}}),
    path("Banana", "Road_View_8_4")
        .tool(1)
        .sounds({{"Water_Bottle_Water.mp3", {0}},
                 {"snd_flower_take.mp3", {1.0, 4.3}},
                 {"Ch_Walk.mp3", {5.5}},
                 {"Ch_Yay.mp3", {7.0}}})
        .verdict(7.0, kRight)
        .ends(12.0, kDone)
        .spots({{0.1, "Ele_Sit", 1300, 490, 1, 1, false},
                {1.05, "Elephant", 1250, 490, 1, 1},
                {3.05, "Fire_Frame_*", 1100, 523, 1, 1, false},
                {4.05, "Elephant", 980, 490, 1, 1},
                Spot{4.55, "Fire_Ash.png", 1100, 520, 1, 1}.faded(255),
                {10.55, "Elephant", 1980, 490, -1, 1},
                {10.55, "hero", 1080, 230, 0.55f, 0.45f}})
        .poses({{0.3, "Elephant", "Water", false},
                {0.3, "Elephant", "Take_Banana", false},
                {1.2, "hero", "Road8_4_Banana2_Give", false},
                {1.2, "hero", "Walk1", false},
                {1.2, "hero", "Walk2", true},
                {1.2, "hero", "Road8_4_Banana1_Idle", false},
                {5.7, "Elephant", "Walk", true}})
        .overs({{0.5, "hero", "Elephant"}, {4.5, "Elephant", "hero"}})
        // Its fire's frames run on from the set-up as it fades; tapped at 10.7 s, the scene changes at 22.7
        // s.
        .loops({FrameLoop{0, "Fire_Frame_*", 22.7, nullptr, 0, 0, 0.15, kForEver, {1, 2, 3, 4, 3, 2}}
                    .inSceneTime()})
        .held({{"Water_Bottle_Water.mp3", 0, 4.3}, {"Fire_SFX.mp3", 0, 5.5}, {"Ch_Walk.mp3", 5.5, 12.0}}),
    path("Tube", "Road_View_8_4")
        .tool(3)
        .sounds({{"Tube_Water.mp3", {0}}, {"Ch_Walk.mp3", {4.0}}, {"Ch_Yay.mp3", {7.0}}})
        .verdict(7.0, kRight)
        .ends(12.0, kDone)
        .spots({Spot{3.05, "Fire_Ash.png", 1100, 520, 1, 1}.faded(255),
                {3.05, "Fire_Frame_*", 1100, 523, 1, 1, false},
                {3.9, "Elephant", 1300, 490, 1, 1, false},
                {4.1, "Ele_Sit", 1300, 490, 1, 1, false},
                {9.05, "Elephant", 2300, 490, -1, 1},
                {9.05, "hero", 1080, 230, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road8_4_Water1", false},
                {0.3, "hero", "Walk2", true},
                {4.2, "Elephant", "Walk", true},
                {0.3, "hero", "Road8_4_Water2", false},
                {0.3, "hero", "Walk1", false}})
        .loops({FrameLoop{0, "Fire_Frame_*", 22.7, nullptr, 0, 0, 0.15, kForEver, {1, 2, 3, 4, 3, 2}}
                    .inSceneTime()})
        .held({{"Tube_Water.mp3", 0, 4.0}, {"Fire_SFX.mp3", 0, 4.0}, {"Ch_Walk.mp3", 4.0, 12.0}}),
    path("Fan", "Road_View_8_4")
        .tool(2)
        .sounds({{"fan_start_sfx.mp3", {0.5}},
                 {"Ch_Scare.mp3", {5.5}},
                 {"Elephant_Sfx.mp3", {5.5}},
                 {"Ch_Stuck_2.mp3", {6.1}}})
        .verdict(1.0, kWrong)
        .ends(11.0, kLost)
        .spots({{0.55, "Fan", 150, 218, 1, 1},
                {5.4, "Ele_Sit", 1300, 490, 1, 1},
                {5.6, "Ele_Sit", 1300, 490, 1, 1, false},
                {6.05, "Fan", -550, 218, 1, 1},
                {7.05, "Elephant", 300, 290, 1, 1},
                {7.05, "hero", 80, 230, 0.55f, 0.45f}})
        .poses({{0.3, "Fan", "Idle_On", false},
                {0.3, "Fan", "Idle_On_Wind1", false, 0, 3},
                {0.3, "Fan", "Idle_Off", true},
                {5.6, "Elephant", "Run_Over_Prince", true},
                {6.2, "hero", "Road8_4_Elephant_Hit1", false},
                {6.2, "hero", "Road8_4_Elephant_Hit2_Idle", true}})
        .overs({{5.4, "hero", "Ele_Sit"}, {5.6, "Elephant", "hero"}})
        .loops({FrameLoop{0, "Fire_Frame_*", 21.7, nullptr, 0, 0, 0.15, kForEver, {1, 2, 3, 4, 3, 2}}
                    .inSceneTime()})
        .held({{"Fire_SFX.mp3", 0, 11.0}}),
    path("Ant", "Road_9_1")
        .tool(2)
        .sounds({{"Spider_Walk.mp3", {0}},
                 {"wall_crack.mp3", {3.4, 4.91, 6.42, 7.93}},
                 {"Stone_Fall.mp3", {9.9}},
                 {"Ch_Yay.mp3", {10.4}},
                 {"Ch_Walk.mp3", {10.4}}})
        .verdict(10.4, kRight)
        .ends(17.4, "Road_9_2 crossfade 0.500")
        .spots(kWallSky + std::vector<Spot>{{14.0, "hero", 622.3f, 240, 0.55f, 0.45f},
                                            {14.0, "Elephant", 634.3f, 350, -1, 1},
                                            {17.4, "hero", 1108, 240, 0.55f, 0.45f},
                                            {17.4, "Elephant", 1120, 350, -1, 1}})
        .poses({{0.3, "Elephant", "Ant", false},
                {0.3, "Elephant", "Idle", true},
                {10.6, "hero", "Walk1", false},
                {0.3, "Elephant", "Hit_Wall", false, 0, 4},
                {3.5, "Wall", "Elephant_Hit1", false},
                {3.5, "Wall", "Elephant_Hit2_Idle", true},
                {10.6, "Elephant", "Walk", true},
                {10.6, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 10.4, 17.4}}),
    path("Cannon", "Road_9_1")
        .tool(1)
        .sounds({{"Panel_Entry.mp3", {0}},
                 {"Snd_Match_Box_Ignite.mp3", {2.0}},
                 {"snd_gun.mp3", {6.0}},
                 {"Ch_sad.mp3", {7.0}}})
        .verdict(7.0, kWrong)
        .ends(17.0, kLost)
        .spots(kWallSky +
               std::vector<Spot>{{2.05, "Cannon", 90, 230, 1, 1}, {7.0, "hero", 108, 240, 0.55f, 0.45f}})
        .poses({{2.2, "Cannon", "Move_Stop", false},
                {2.2, "Cannon", "Idle", false},
                {2.2, "Cannon", "Fire", false},
                {2.2, "hero", "Smile", true},
                {2.2, "Cannon", "Idle_After_Fire", true},
                {2.2, "hero", "Road7_3_Fire", false},
                {3.2, "Wall", "Cannon_Fire1", false},
                {3.2, "Wall", "Cannon_Fire2_Idle", true},
                {7.2, "hero", "Side_Sad", true}}),
    path("Shield", "Road_9_2")
        .tool(1)
        .sounds({{"Gun_Sfx.mp3", {0}}, {"Ch_Walk.mp3", {1.666}}, {"Ch_Yay.mp3", {3.666}}})
        .verdict(8.666, kRight)
        .ends(15.666, "Road_9_3 crossfade 0.500")
        .spots({cloud1(11.0, 700),
                cloud1(18.0, -500),
                cloud1(23.0, 33.33f),
                cloud2(11.0, 100),
                cloud2(20.0, 1900),
                cloud2(24.5, -1500),
                {8.7, "hero", 1200, 260, 0.55f, 0.45f},
                {8.7, "Elephant", 1200, 350, -1, 1}})
        .poses({{0.3, "hero", "Road9_2_Shield_Idle", true},
                {0.3, "Elephant", "Idle_Shield", true},
                {0.3, "Knight", "Gun_Fire_Shield2", false, 0},
                {0.3, "Knight", "Gun_Fire_Shield", false, 1},
                {0.3, "Knight", "Idle_Gun", false, 0},
                {0.3, "Knight", "Idle_Gun", false, 1},
                {0.3, "Knight", "Knife_Hit_9_1", false, 0},
                {0.3, "Knight", "Knife_Hit_9_1", false, 1},
                {0.3, "Knight", "Knife_Hit_9_2", true, 1},
                {1.9, "hero", "Road9_2_Shield_Walk1", false},
                {0.3, "Knight", "Knife_Hit_9_2", true, 0},
                {1.9, "Elephant", "Walk_Shield", true},
                {1.9, "hero", "Road9_2_Shield_Walk2", true}})
        .overs({{1.5, "Knight", "hero"}, {1.8, "hero", "Knight"}, {1.8, "Elephant", "Knight", 0, 1}})
        .held({{"Ch_Walk.mp3", 1.666, 15.666}}),
    path("Hit", "Road_9_2")
        .tool(2)
        .sounds({{"Gun_Sfx.mp3", {0}}, {"Ch_Stuck_2.mp3", {1.0}}})
        .verdict(4.0, kWrong)
        .ends(4.0, kLost)
        .spots({cloud1(12.0, 833.33f),
                cloud2(12.0, 300),
                {0.9, "Ele_Sit", 200, 350, -1, 1, false},
                {1.1, "Ele_Sit", 200, 350, -1, 1, true},
                {1.1, "Elephant", 200, 350, -1, 1, false},
                {3.9, "hero", 200, 260, 0.55f, 0.45f}})
        .poses({{0.3, "Knight", "Gun_Fire_Shield", false, 0},
                {0.3, "Knight", "Gun_Fire_Shield", false, 1},
                {0.3, "hero", "Road9_2_Gun_Hit1", false},
                {0.3, "hero", "Road9_2_Gun_Hit2_Idle", true},
                {0.3, "Knight", "Idle_Gun", false, 0},
                {0.3, "Knight", "Idle_Gun", false, 1},
                {1.2, "Ele_Sit", "Injury2", true},
                {1.2, "Ele_Sit", "Injury1", false}}),
    path("Blast", "Road_9_3")
        .tool(1)
        .sounds({{"snd_Bomb_Blast.mp3", {0}},
                 {"Elephant_Sfx.mp3", {1.5}},
                 {"Ch_Jump_In_Water_Sfx.mp3", {2.0}},
                 {"Ch_AHHAN.mp3", {3.0}}})
        .verdict(7.0, kRight)
        .ends(9.0, "Road_9_4 crossfade 0.500")
        .spots(kWaterHoleSky + std::vector<Spot>{{0.05, "Palace_8_1_Bomb_Blast_1.png", 160, 330, 0.7f, 0.7f},
                                                 {3.05, "Elephant", -30, 350, -1, 1},
                                                 {3.05, "Road_9_3_BG.png", 0, 512, 1, 1},
                                                 {3.05, "Road_9_1_Sky.png", 0, 512, 1, 1},
                                                 {3.05, "Road_9_3_BGUp.png", 343, 130, 1, 1},
                                                 {3.05, "Road_9_3_water_in_hole.png", 338, 238, 1, 1},
                                                 {3.05, "hero", 100, 300, 0.55f, 0.45f}})
        .poses({{1.7, "Elephant", "Jump_In_Water1", false},
                {1.7, "Elephant", "Jump_In_Water2", true},
                {1.7, "hero", "Road9_3_Fall3_Out", false}})
        .overs({{0.1, "Road_9_3_BGUp.png", "hero"}})
        .loops({{0, "Palace_8_1_Bomb_Blast_1.png", 1.0, "Palace_8_1_Bomb_Blast_9.png", 0, 9, 0.1, 1}})
        .waves(kHoleWaves),
    path("Plank", "Road_9_3")
        .tool(2)
        .sounds({{"Ch_Ouch_Boy_Sfx.mp3", {3.5}}, {"Ch_Jump_In_Water_Sfx.mp3", {4.0}}})
        .verdict(6.0, kWrong)
        .ends(9.0, kLost)
        .spots(kWaterHoleSky + std::vector<Spot>{{0.1, "hero", 512, 310, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road9_3_Wood_Idle", false},
                {0.3, "hero", "Road9_3_Wood_Walk_Fall", false},
                {0.3, "hero", "Road9_3_Wood_Walk_Fall_Idle", true}})
        .overs({{0.1, "Road_9_3_BGUp.png", "hero"}})
        .waves(kHoleWaves),
    path("Hat", "Road_9_4")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0}}, {"Ch_Yay.mp3", {2.0}}})
        .verdict(6.0, kRight)
        .ends(6.0, kDone)
        .spots(kRainSky + std::vector<Spot>{{3.0, "hero", 608, 260, 0.55f, 0.45f},
                                            {6.0, "hero", 1108, 260, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road9_4_Walk1_Hat", false}, {0.3, "hero", "Road9_4_Walk2_Hat", true}})
        // The lightning and the rain run on from the set-up; tapped at 9.7 s, the scene changes at 15.7 s.
        .loops({FrameLoop{0, "River_6_1_Thunder_*", 15.7, nullptr, 0, 2, 0.15, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_2_Rain_*", 15.7, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()})
        .held({{"Ch_Walk.mp3", 0, 6.0}, {"snd_rain.mp3", 0, 6.0}}),
    path("Metal", "Road_9_4")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}, {"snd_Thunder_Sound.mp3", {4.8}}, {"Ch_Scare.mp3", {4.8}}})
        .verdict(4.0, kWrong)
        .ends(7.0, kLost)
        .spots(kRainSky + std::vector<Spot>{{0.1, "Metal_Cloth", 117, 240, 1, 1},
                                            {0.1, "hero", 108, 260, 0.55f, 0.45f, false},
                                            Spot{4.85, "River_6_1_Thunder_*", 500, 500, -1, 1}.faded(255),
                                            {5.05, "Metal_Cloth", 558, 240, 1, 1}})
        .poses({{5.2, "Metal_Cloth", "Current", true}})
        .loops({FrameLoop{0, "River_6_1_Thunder_*", 16.7, nullptr, 0, 2, 0.15, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_2_Rain_*", 16.7, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()})
        .held({{"Ch_Walk.mp3", 0, 5.0, 6.9}, {"snd_rain.mp3", 0, 7.0}}),
    path("Food", "Road_10_1")
        .tool(2)
        .sounds({{"snd_eatting.mp3", {3.0}}, {"Ch_Yay.mp3", {6.0}}, {"Ch_Walk.mp3", {6.0}}})
        .verdict(6.0, kRight)
        .ends(11.0, "Road_10_2 crossfade 0.500")
        .spots({cloud1(8.0, 300),
                cloud1(16.0, 1366.67f),
                cloud2(8.0, -500),
                cloud2(16.0, 1100),
                {0.75, "River_10_1_Heap.png", 450, 284, 1, 1, true, 0, false, {0.5f, 0}},
                {2.35, "PigD", 350, 270, 1, 1, true, 0},
                {3.05, "PigD", 550, 270, -1, 1, true, 1},
                {8.5, "hero", 800, 285, 0.55f, 0.45f},
                {11.0, "hero", 1300, 285, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road10_1_PFood1", false},
                {0.3, "hero", "Road10_1_PFood2", false},
                {1.2, "PigD", "Walk1", false, 0},
                {1.2, "PigD", "Walk2", true, 0},
                {1.2, "PigD", "Walk1", false, 1},
                {1.2, "PigD", "Walk2", true, 1},
                {2.4, "PigD", "Walk3", false, 0},
                {3.1, "PigD", "Walk3", false, 1},
                {6.2, "hero", "Walk1", false},
                {0.3, "hero", "Road10_1_PFood3", false},
                {3.2, "PigD", "Eat", true, 0},
                {3.2, "PigD", "Eat", true, 1},
                {6.2, "hero", "Walk2", true}})
        .held({{"snd_eatting.mp3", 3.0, 11.0}, {"Ch_Walk.mp3", 6.0, 11.0}}),
    path("Shoes", "Road_10_1")
        .tool(1)
        .sounds({{"Ch_Upset_Boy_Sfx.mp3", {1.3}}})
        .verdict(3.0, kWrong)
        .ends(5.0, kLost)
        .spots({cloud1(8.0, 300),
                cloud1(11.0, 700),
                cloud2(8.0, -500),
                cloud2(11.0, 100),
                {3.0, "PigD", 503, 383, 1, 1, true, 0},
                {3.0, "PigD", 720, 388, -1, 1, true, 1},
                {3.0, "River_10_1_Heap.png", 450, 284, 1, 0, false},
                {3.0, "hero", 300, 285, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road10_1_Walk3_Stuck3", false},
                {0.3, "hero", "Road10_1_Walk3_Stuck4_Shoes", true}}),
    path("Wand", "Road_10_3")
        .tool(1)
        .sounds({{"Magic_Stick_1.mp3", {0}},
                 {"Magic_Stick_2.mp3", {1.88}},
                 {"Ch_Yay.mp3", {6.0}},
                 {"Ch_Walk.mp3", {6.0}}})
        .verdict(6.0, kRight)
        .ends(11.0, "Road_10_4 crossfade 0.500")
        .spots({cloud1(12.0, 833.33f),
                cloud1(18.0, -500),
                cloud2(12.0, 1042.5f),
                cloud2(20.0, 2102.5f),
                {0.8, "Road_10_3_BG_1.png", 768, 512, 1, 1},
                {0.8, "Road_10_3_BG_2.png", 768, 512, 1, 1},
                {0.8, "Road_10_3_BG_4.png", 365, 521, 1, 1},
                {0.8, "Road_10_3_BG_3.png", 768, 512, 1, 1, false},
                {4.1, "hero", 450, 270, 0.55f, 0.45f},
                {4.1, "Road_10_3_BG_1.png", 0, 512, 1, 1},
                {4.1, "Road_10_3_Sky.png", 0, 512, 1, 1},
                {4.1, "Road_10_3_BG_2.png", 0, 512, 1, 1},
                {4.1, "Road_10_3_BG_4.png", 365, 521, -1, 1},
                {8.5, "hero", 950, 270, 0.55f, 0.45f},
                {11.0, "hero", 1450, 270, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road10_3_Magicwand1", false},
                {6.2, "hero", "Walk1", false},
                {0.3, "hero", "Road10_3_In", false},
                {0.3, "hero", "Road10_3_Out", false},
                {6.2, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 6.0, 11.0}}),
    path("Bomb", "Road_10_3")
        .tool(2)
        .sounds({{"Puzzle Put.mp3", {0}}, {"Small_Blast.mp3", {0.3}}, {"Ch_Stuck_2.mp3", {0.8}}})
        .verdict(3.8, kWrong)
        .ends(5.8, kLost)
        .spots({cloud1(12.0, 833.33f),
                cloud1(15.0, 1233.33f),
                cloud2(12.0, 1042.5f),
                cloud2(15.0, 1440),
                {0.1, "Blast", 368, 193, 1, 1},
                {0.4, "Road_10_3_BG_3.png", 768, 512, 1, 1},
                {3.8, "hero", 100, 270, 0.55f, 0.45f}})
        .poses({{0.3, "Blast", "Blast", false},
                {0.3, "Blast", "Blast_Idle", true},
                {0.3, "hero", "Road10_3_Blast", false},
                {0.3, "hero", "Road10_3_Blast2", true}}),
    path("Hypnosis", "Road_10_4")
        .tool(2)
        .sounds({{"item_move.mp3", {0}},
                 {"snd_MagicalCartoonSpell.mp3", {0}},
                 {"Ch_Yay.mp3", {5.5}},
                 {"Ch_Walk.mp3", {5.5}}})
        .verdict(5.5, kRight)
        .ends(10.5, kDone)
        .spots(kWizardSky + std::vector<Spot>{{4.1, "MagicWizard", 620, 250, -1, 1},
                                              {8.0, "hero", 688, 270, 0.55f, 0.45f},
                                              {9.05, "MagicWizard", 1600, 250, -1, 1},
                                              {10.5, "hero", 1188, 270, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Road10_4_Hypnotize1", false},
                {0.3, "hero", "Smile", false},
                {0.3, "MagicWizard", "Hypnotize2", false},
                {0.3, "MagicWizard", "Hypnotize3_Walk1", false},
                {5.7, "hero", "Walk1", false},
                {0.3, "MagicWizard", "Hypnotize1", false},
                {0.3, "MagicWizard", "Hypnotize3_Walk2", true},
                {5.7, "hero", "Walk2", true}})
        .held({{"Ch_Walk.mp3", 5.5, 10.5}}),
    path("Wand", "Road_10_4")
        .tool(1)
        .sounds({{"Magic_Stick_1.mp3", {0.3, 3.03}},
                 {"Magic_Stick_2.mp3", {2.18}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {3.53}},
                 {"Cat_SFX.mp3", {4.53}}})
        .verdict(7.53, kWrong)
        .ends(9.53, kLost)
        .spots(kWizardSky + std::vector<Spot>{{3.6, "MagicCat", 188, 270, 1, 1},
                                              {4.6, "hero", 188, 270, 0.55f, 0.45f, false},
                                              {7.5, "MagicWizard", 600, 250, 1, 1}})
        .poses({{0.3, "hero", "Road10_3_Magicwand1", false},
                {0.3, "hero", "Road10_3_Magicwand2", false},
                {0.3, "MagicWizard", "Wand2_Use", false},
                {0.3, "hero", "Side_Sad", true},
                {0.3, "MagicWizard", "Wand1_Take", false},
                {0.3, "MagicWizard", "Idle_Wand", true},
                {3.6, "MagicCat", "Magic", false},
                {3.6, "MagicCat", "Idle_Cat", true}}),
    // Either tool: no tool animation, the hero stands where he stopped as the scene fades.
    path("Tool1", "Road_10_2")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {}}})
        .verdict(0, kRight)
        .ends(0, "Road_10_3 crossfade 0.500")
        .spots({{0.3, "hero", 108, 260, 0.55f, 0.45f}, {0.3, "Road_10_2_BG.png", 0, 512, 1, 1}}),
    path("Tool2", "Road_10_2")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {}}})
        .verdict(0, kRight)
        .ends(0, "Road_10_3 crossfade 0.500")
        .spots({{0.3, "hero", 108, 260, 0.55f, 0.45f}, {0.3, "Road_10_2_BG.png", 0, 512, 1, 1}}),
};

using scenetest::walk;

// Typed from the scenes' set-up and opening timelines; scene times.
inline const OpeningRow kOpenings[] = {
    opening("Road_View_1")
        .bubbles({{3.5, 9.0, nullptr, "\t \t Should I \n \t Cut it \n \t or Fire it?"}})
        .order({"RV_1_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_1_Bg_Up.png", "Road_View_1_Tool_Anim", "New_Prince_R",
                "RV_1_Icon_1.png", "RV_1_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "RV_1_Sky.png", 384, 760, 1, 1},
                {0, "RV_1_Bg_Up.png", 600, 512, 1, 1},
                {0, "Road_View_1_Tool_Anim", 430, 221, 1, 1},
                {0, "hero", -200, 300, 0.55f, 0.45f},
                {0, "RV_1_Icon_1.png", 264, 183, 0, 0, false},
                {0, "RV_1_Icon_2.png", 504, 183, 0, 0, false},
                {1.5, "hero", -65, 300, 0.55f, 0.45f},
                {3.0, "hero", 70, 300, 0.55f, 0.45f},
                {9.35, "RV_1_Icon_1.png", 264, 183, 1, 1},
                {9.35, "RV_1_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 70, 300, 0.55f, 0.45f}, {0, "Road_View_1_Tool_Anim", 430, 221, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_hmm.mp3", {3.5}}})
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}})
        .walk(1.0, 3.3)
        .held({{"Ch_Walk.mp3", 1.0, 3.3, 9.1}}),
    opening("Road_View_2_1")
        .bubbles({{3.5, 5.8, nullptr, "\t Be a \n Smart Guy."}})
        .order({"RV_2_1_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_2_1_Bg_Up.png", "Crow2", "Man2", "Cow", "Cow", "Cow",
                "New_Prince_R", "RV_2_1_Icon_1.png", "RV_2_1_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "RV_2_1_Sky.png", 384, 760, 1, 1},
                {0, "RV_2_1_Bg_Up.png", 384, 512, 1, 1},
                {0, "Crow2", 331, 861, 1, 1},
                {0, "Man2", 623, 411, 1, 1},
                {0, "Cow", 587, 325, 0.75f, 0.75f, true, 0},
                {0, "Cow", 402, 352, 0.75f, 0.75f, true, 1},
                {0, "Cow", 565, 246, 1, 1, true, 2},
                {0, "hero", -200, 260, 0.55f, 0.45f},
                {0, "RV_2_1_Icon_1.png", 264, 183, 0, 0, false},
                {0, "RV_2_1_Icon_2.png", 504, 183, 0, 0, false},
                {3.0, "hero", 100, 260, 0.55f, 0.45f},
                {6.75, "RV_2_1_Icon_1.png", 264, 183, 1, 1},
                {6.75, "RV_2_1_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 100, 260, 0.55f, 0.45f}})
        .sounds({{"Cow_Sfx.mp3", {1.0}}, {"Ch_Walk.mp3", {1.0}}, {"Ch_Upset_Boy_Sfx.mp3", {3.55}}})
        .walk(1.0, 3.3)
        .held({{"Ch_Walk.mp3", 1.0, 3.3, 6.5}}),
    opening("Road_View_2_2")
        .bubbles({{6.1, 11.6, nullptr, "\t \t choose \n \t Wisely to \n \t Cross Path"}})
        .order({"RV_2_1_Sky.png",
                "River_32_Sky_Particle.plist",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "RV_2_2_Bg.png",
                "Crow2",
                "Man2",
                "RV_2_2_Stone.png",
                "RV_2_2_Cement_Up.png",
                "RV_2_2_Cement_Back.png",
                "RV_2_2_Cement_Machine_1.png",
                "RV_2_2_Cement_Particle.plist",
                "New_Prince_R",
                "RV_2_2_Bg_Up.png",
                "RV_2_2_Icon_1.png",
                "RV_2_2_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "RV_2_1_Sky.png", 384, 760, 1, 1},
                {0, "RV_2_2_Bg.png", 730, 512, 1, 1},
                {0, "Crow2", 481, 1012, 1, 1},
                {0, "Man2", 732, 550, 0.7f, 0.7f},
                {0, "RV_2_2_Stone.png", 404, 71, 1, 1, false},
                {0, "RV_2_2_Cement_Up.png", 399, 175, 1, 1, false},
                {0, "RV_2_2_Cement_Back.png", 401, 203, 1, 1, false},
                {0, "RV_2_2_Cement_Machine_1.png", 1080, 454, 1, 1},
                {0, "RV_2_2_Cement_Particle.plist", 570, 500},
                {0, "RV_2_2_Bg_Up.png", 478, 77, 1, 1, false},
                {0, "hero", -200, 300, 0.55f, 0.45f},
                {0, "RV_2_2_Icon_1.png", 264, 183, 0, 0, false},
                {0, "RV_2_2_Icon_2.png", 504, 183, 0, 0, false},
                {2.5, "hero", 70, 300, 0.55f, 0.45f},
                {4.25, "RV_2_2_Bg.png", 365, 512, 1, 1},
                {6.05, "RV_2_2_Bg.png", 0, 512, 1, 1},
                {11.95, "RV_2_2_Icon_1.png", 264, 183, 1, 1},
                {11.95, "RV_2_2_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 70, 300, 0.55f, 0.45f},
                  {0, "Crow2", 481, 1012},
                  {0, "RV_2_2_Stone.png", 404, 71, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_hmm.mp3", {6.0}}})
        .walk(1.0, 6.0)
        .held({{"Ch_Walk.mp3", 1.0, 6.0, 11.7}}),
    opening("Road_View_3_1")
        .bubbles({{4.7, 7.0, nullptr, "\t \t \t Ahh!! \n \t Messed up,\n \t What should \n \t \t I do?"}})
        .order({"RV_1_Sky.png",           "River_32_Sky_Particle.plist", "River_31_Cloud.png",
                "River_31_Cloud.png",     "River_31_Cloud.png",          "River_31_Cloud.png",
                "River_31_Cloud.png",     "River_31_Cloud.png",          "River_31_Cloud.png",
                "RV_3_1_Bg.png",          "RV_3_1_Trash_4.png",          "RV_3_1_Trash_3.png",
                "New_Prince_R",           "RV_3_1_Dustbin_Back.png",     "RV_3_1_Trash_1.png",
                "RV_3_1_Trash_1.png",     "RV_3_1_Trash_1.png",          "RV_3_1_Trash_1.png",
                "RV_3_1_Trash_1.png",     "RV_3_1_Trash_1.png",          "RV_3_1_Dustbin_Front.png",
                "RV_3_1_Dustbin_Cap.png", "RV_3_1_Icon_1.png",           "RV_3_1_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "RV_1_Sky.png", 384, 530, 1, 1},
                {0, "RV_3_1_Bg.png", 384, 512, 1, 1},
                {0, "RV_3_1_Trash_4.png", 393, 360, 1, 1, false},
                {0, "RV_3_1_Trash_3.png", 426, 405, 1, 1},
                {0, "RV_3_1_Dustbin_Back.png", 1139, 700, 1, 1, true, 0, false, {0.5f, 0}},
                {0, "RV_3_1_Dustbin_Front.png", 1139, 700, 1, 1, true, 0, false, {0.5f, 0}},
                {0, "RV_3_1_Dustbin_Cap.png", 1252, 948, 1, 1, true, 0, false, {1, 0}},
                {0, "RV_3_1_Trash_1.png", 125, 196, 0.5f, 0.5f, true, 0, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 130, 193, 0.5f, 0.5f, true, 1, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 123, 198, 0.5f, 0.5f, true, 2, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 125, 196, 0.5f, 0.5f, true, 3, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 130, 193, 0.5f, 0.5f, true, 4, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 123, 198, 0.5f, 0.5f, true, 5, false, {0.5f, 0}},
                {0, "RV_3_1_Trash_1.png", 125, 196, 0.5f, 0.5f, true, 0},
                {0, "RV_3_1_Trash_1.png", 130, 193, 0.5f, 0.5f, true, 1},
                {0, "RV_3_1_Trash_1.png", 123, 198, 0.5f, 0.5f, true, 2},
                {0, "RV_3_1_Trash_1.png", 125, 196, 0.5f, 0.5f, true, 3},
                {0, "RV_3_1_Trash_1.png", 130, 193, 0.5f, 0.5f, true, 4},
                {0, "RV_3_1_Trash_1.png", 123, 198, 0.5f, 0.5f, true, 5},
                {0, "hero", -200, 260, 0.55f, 0.45f},
                {0, "RV_3_1_Icon_1.png", 264, 183, 0, 0, false},
                {0, "RV_3_1_Icon_2.png", 504, 183, 0, 0, false},
                {2.0, "hero", -50, 260, 0.55f, 0.45f},
                {4.0, "hero", 100, 260, 0.55f, 0.45f},
                {7.95, "RV_3_1_Icon_1.png", 264, 183, 1, 1},
                {7.95, "RV_3_1_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 100, 260, 0.55f, 0.45f}, {0, "RV_3_1_Dustbin_Front.png", 1139, 700, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_Scare.mp3", {4.8}}})
        .walk(1.0, 4.3)
        .held({{"Ch_Walk.mp3", 1.0, 4.3, 7.7}}),
    opening("Road_View_3_2")
        .bubbles({{9.8, 12.1, nullptr, "\t \t Oh no! \n \t Please \n \t Save me."}})
        .order({"RV_1_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_3_2_Bg.png", "New_Prince_R", "Road_3_2_Eagle_2", "Road_3_2_Eagle_2",
                "Battery", "RV_3_2_Icon_1.png", "RV_3_2_Icon_2.png", "Road_6_3_Icon_3.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "RV_1_Sky.png", 384, 530, 1, 1},
                {0, "RV_3_2_Bg.png", 750, 512, 1, 1},
                {0, "Road_3_2_Eagle_2", -200, 1000, -0.45f, 0.45f, true, 0},
                {0, "Road_3_2_Eagle_2", -250, 1000, -0.45f, 0.45f, true, 1},
                {0, "hero", -200, 300, 0.55f, 0.45f},
                {0, "Battery", 301, 232, -1, 1, false},
                {0, "RV_3_2_Icon_1.png", 189, 183, 0, 0, false},
                {0, "RV_3_2_Icon_2.png", 378, 183, 0, 0, false},
                {0, "Road_6_3_Icon_3.png", 567, 183, 0, 0, false},
                {3.0, "hero", 180, 300, 0.55f, 0.45f},
                {4.0, "hero", 180, 300, 0.55f, 0.45f},
                {8.3, "hero", 364, 300, 0.55f, 0.45f},
                {8.8, "hero", 370, 300, 0.55f, 0.45f},
                {13.05, "RV_3_2_Icon_1.png", 189, 183, 1, 1},
                {13.05, "RV_3_2_Icon_2.png", 378, 183, 1, 1},
                {13.05, "Road_6_3_Icon_3.png", 567, 183, 1, 1},
                {9.0, "RV_3_2_Bg.png", 0, 512},
                {9.0, "hero", 370, 300, 0.55f, 0.45f},
                {10.0, "Road_3_2_Eagle_2", 376, 280, -0.45f, 0.45f, true, 0},
                {10.0, "hero", 370, 300, -0.55f, 0.45f},
                {13.05, "Road_3_2_Eagle_2", 210, 230, -0.45f, 0.45f, true, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0}},
                 {"Bird_Fly.mp3", {3.0}},
                 {"Eagle_Sfx.mp3", {3.0, 3.0, 8.77}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {9.57}}})
        .walk(1.0, 8.3)
        .held({{"Ch_Walk.mp3", 1.0, 8.3, 12.8}}),
    opening("Road_View_3_3")
        .bubbles({{7.3, 9.6, nullptr, "\t \t Escape Me \n \t from this \n \t Cage."}})
        .order({"Road_3_3_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "Road_3_3_BG.png", "Road_3_3_Cage_Back.png", "New_Prince_R",
                "Road_3_3_Door_Extra_Part.png", "Road_3_3_Cage_Up.png", "Road_3_3_Cage_Front.png",
                "Road_3_3_Cage_Smoke.png", "Road_3_3_Icon_1.png", "Road_3_3_Icon_2.png",
                "Road_3_3_Icon_3.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_3_3_Sky.png", 768, 512, 1, 1},
                {0, "Road_3_3_BG.png", 768, 512, 1, 1},
                {0, "Road_3_3_Cage_Back.png", 300, 1512, 1, 1},
                {0, "Road_3_3_Door_Extra_Part.png", 440, 1755, 1, 1},
                {0, "Road_3_3_Cage_Up.png", 300, 1512, 1, 1},
                {0, "Road_3_3_Cage_Front.png", 388, 1450, 1, 1},
                {0, "Road_3_3_Cage_Smoke.png", 287, 313, 1, 1, false},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_3_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "Road_3_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_3_3_Icon_3.png", 553, 186, 0, 0, false},
                {3.1, "hero", 280, 247, 0.55f, 0.45f},
                {6.6, "Road_3_3_BG.png", 0, 512, 1, 1},
                {6.55, "Road_3_3_Cage_Front.png", 388, 1450, 1, 1},
                {7.15, "Road_3_3_Cage_Back.png", 300, 512, 1, 1},
                {7.15, "Road_3_3_Cage_Up.png", 300, 512, 1, 1},
                {7.15, "Road_3_3_Cage_Front.png", 388, 450, 1, 1},
                {7.15, "Road_3_3_Door_Extra_Part.png", 440, 755, 1, 1},
                {7.3, "Road_3_3_Cage_Smoke.png", 287, 313, 1, 1},
                {8.2, "Road_3_3_Cage_Smoke.png", 287, 313, 1, 1, false},
                {10.55, "Road_3_3_Icon_1.png", 224, 186, 1, 1},
                {10.55, "Road_3_3_Icon_2.png", 391, 186, 1, 1},
                {10.55, "Road_3_3_Icon_3.png", 553, 186, 1, 1}})
        .atTools({{0, "Road_3_3_Cage_Smoke.png", 287, 313, 1, 1, false}, {0, "hero", 280, 247, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Cage_Enter.mp3", {6.6}}, {"Ch_Scare.mp3", {7.2}}})
        .walk(1.0, 6.2)
        .held({{"Ch_Walk.mp3", 1.0, 6.2, 10.3}}),
    opening("Road_View_4_1")
        .bubbles({{3.9, 6.2, nullptr, "\t \t I have \n \t to kill \n \t this enemy."}})
        .order({"Road_4_1_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "Road_4_1_BG.png", "Knight", "New_Prince_R", "Road_4_1_Icon_1.png",
                "Road_4_1_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_4_1_Sky.png", 384, 512, 1, 1},
                {0, "Road_4_1_BG.png", 384, 512, 1, 1},
                {0, "Knight", 1078, 250, 1, 1},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_4_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_4_1_Icon_2.png", 467, 183, 0, 0, false},
                {3.95, "Knight", 1078, 250, 1, 1},
                {4.0, "hero", 220, 247, 0.55f, 0.45f},
                {4.55, "Knight", 678, 250, 1, 1},
                {7.15, "Road_4_1_Icon_1.png", 301, 185, 1, 1},
                {7.15, "Road_4_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 220, 247, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Tool_Exit.mp3", {4.0}}})
        .walk(1.0, 4.3)
        .held({{"Ch_Walk.mp3", 1.0, 4.3, 6.9}}),
    opening("Road_4_3")
        .bubbles({{6.3, 11.8, nullptr, "\t \t Help me \n \t to get those \n \t Coconut."}})
        .order({"Road_4_3_Sky.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "Road_4_3_Bg.png", "Road_4_3_Tree.png", "New_Prince_R", "Road_4_3Tree", "Road_4_3_Icon_1.png",
                "Road_4_3_Icon_2.png", "Road_4_3_Icon_3.png"})
        .spots({{0, "Road_4_3_Sky.png", 768, 512, 1, 1},
                {0, "Road_4_3_Bg.png", 768, 512, 1, 1},
                {0, "Road_4_3_Tree.png", 1276, 735, 1, 1},
                {0, "Road_4_3Tree", 1364, 336, 1, 1},
                {0, "hero", -300, 347, 0.55f, 0.45f},
                {0, "Road_4_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "Road_4_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_4_3_Icon_3.png", 553, 186, 0, 0, false},
                {3.0, "hero", 200, 347, 0.55f, 0.45f},
                {6.05, "hero", 920, 347, 0.55f, 0.45f},
                {12.15, "Road_4_3_Icon_1.png", 224, 186, 1, 1},
                {12.15, "Road_4_3_Icon_2.png", 391, 186, 1, 1},
                {12.15, "Road_4_3_Icon_3.png", 553, 186, 1, 1}})
        .atTools({{0, "Road_4_3Tree", 1364, 336, 1, 1}, {0, "Road_4_3_Tree.png", 1276, 735, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_hmm.mp3", {6.3}}})
        .walk(1.0, 6.3)
        .held({{"Ch_Walk.mp3", 1.0, 6.3, 11.9}}),
    opening("Road_5_1")
        .bubbles({{4.2, 6.5, nullptr, "\t \t Choose \n \t Smart, \n \t Save Life."}})
        .order({"Road_5_1_BG.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "Road_5_1_Fox", "Road_5_1_Fox", "Road_5_1_Fox", "New_Prince_R", "Road_5_1_EarDust_1.png",
                "Road_5_1_Icon_1.png", "Road_5_1_Icon_2.png", "Road_5_1_PrinceDust_1.png"})
        .spots({{0, "Road_5_1_BG.png", 384, 512, 1, 1},
                {0, "Road_5_1_Fox", 586, 259, 1, 1, false, 0},
                {0, "Road_5_1_Fox", 586, 259, 1, 1, false, 1},
                {0, "Road_5_1_Fox", 1200, 259, 1, 1, true, 2},
                {0, "Road_5_1_EarDust_1.png", 374, 334, 1, 1, false},
                {0, "Road_5_1_PrinceDust_1.png", 251, 423, 1, 1, false},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_5_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_5_1_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "Road_5_1_Fox", 586, 259, 1, 1, true, 2},
                {4.0, "hero", 150, 247, 0.55f, 0.45f},
                {7.45, "Road_5_1_Icon_1.png", 301, 185, 1, 1},
                {7.45, "Road_5_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 150, 247, 0.55f, 0.45f}, {0, "Road_5_1_Fox", 586, 259, 1, 1, false, 0}})
        .sounds({{"snd_fox_comesound.mp3", {0}}, {"Ch_Walk.mp3", {1.0}}, {"Ch_Scare.mp3", {5.2}}})
        .walk(1.0, 5.2)
        .held({{"Ch_Walk.mp3", 1.0, 5.2, 7.2}}),
    opening("Road_5_2")
        .bubbles({{6.3, 8.6, nullptr, "\t \t Let's \n \t Bright \n \t this place."}})
        .order({"Road_5_2_BG.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "Json_Stone", "New_Prince_R", "Road_5_2_Dark_BG.png", "Road_5_2_wind_1.png",
                "Road_5_2_wind_2.png", "Road_5_2_Icon_1.png", "Road_5_2_Icon_2.png"})
        .spots({{0, "Road_5_2_BG.png", 768, 512, 1, 1},
                {0, "Json_Stone", 1344, 291, 1, 1, false},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_5_2_Dark_BG.png", 384, 512, 1, 1, false},
                {0, "Road_5_2_wind_1.png", 1200, 342, 1, 1},
                {0, "Road_5_2_wind_2.png", 1300, 340, 1, 1},
                {0, "Road_5_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_5_2_Icon_2.png", 467, 183, 0, 0, false},
                {3.0, "hero", 200, 247, 0.55f, 0.45f},
                {5.75, "Road_5_2_Dark_BG.png", 384, 512, 1, 1, false},
                Spot{6.4, "Road_5_2_Dark_BG.png", 384, 512, 1, 1, true}.faded(220),
                {9.55, "Road_5_2_Icon_1.png", 301, 185, 1, 1},
                {9.55, "Road_5_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 200, 247, 0.55f, 0.45f},
                  {0, "Road_5_2_wind_1.png", 1200, 342, 1, 1},
                  {0, "Road_5_2_wind_2.png", 1300, 340, 1, 1},
                  {0, "Json_Stone", 1344, 291, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_Scare.mp3", {6.3}}})
        .walk(1.0, 6.3)
        .held({{"Ch_Walk.mp3", 1.0, 6.3, 9.3}}),
    // The fire's frames begin as the fire wood's name does: it is the third of that name.
    opening("Road_5_3")
        // The magic puff plays its four pictures at the stick's touch and again at the fire wood's.
        .loops({{0, "Road_5_3_fire_1.png", 6.0, nullptr, 0, 3, 0.1, kForEver},
                {6.03, "Road_5_3_Blast_Ani_*", 6.9, "Road_5_3_Blast_Ani_4.png", 0, 4, 0.2, 1},
                {7.55, "Road_5_3_Blast_Ani_*", 8.4, "Road_5_3_Blast_Ani_4.png", 0, 4, 0.2, 1}})
        // The fire wood is touched at 7.55 s; its bubble pops in 0.3 s later and is held 2.0 s.
        .bubbles({{7.85, 10.15, nullptr, "\t \t Get the \n \t rid from \n \t dog."}})
        .toolsAt(kCampTools)
        .order({"Road_5_3_BG.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "Road_5_3_stick.png",
                "Road_5_3_fire_wood.png",
                "Json_Dog",
                "Road_5_3_fire_wood.png",
                "Road_5_3_stick_stand.png",
                "Road_5_3_chicken_1.png",
                "Road_5_3_Blast_Ani_1.png",
                "Road_5_3_Arrow.png",
                "Road_5_3_Icon_1.png",
                "Road_5_3_Icon_2.png",
                "Road_5_3_Icon_3.png",
                "New_Prince_R",
                "Road_5_2_Dark_BG.png",
                "Road_5_3_Bomb_Blast_Ani_4.png"})
        .spots({{0, "Road_5_3_BG.png", 768, 512, 1, 1},
                {0, "Road_5_3_stick.png", 1081, 442, 1, 1},
                {0, "Road_5_3_fire_wood.png", 1285, 478, 1, 1, true, 0},
                {0, "Road_5_3_fire_wood.png", 344, 315, 1, 1, false, 1},
                {0, "Json_Dog", 1200, 249, 1, 1},
                {0, "Road_5_3_stick_stand.png", 341, 343, 1, 1, false},
                {0, "Road_5_3_chicken_1.png", 342, 410, 1, 1, false},
                {0, "Road_5_3_Blast_Ani_1.png", 334, 405, 1, 1, false},
                {0, "Road_5_3_Bomb_Blast_Ani_4.png", 113, 452, 1, 1, false},
                Spot{0, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(160),
                {0, "hero", -300, 262, 0.55f, 0.45f},
                {0, "Road_5_3_fire_*", 342, 316, 0, 0, false, 2},
                {0, "Road_5_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "Road_5_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_5_3_Icon_3.png", 553, 186, 0, 0, false},
                {3.0, "hero", 112, 262, 0.55f, 0.45f},
                {6.0, "hero", 112, 262, 0.55f, 0.45f},
                {7.0, "Road_5_3_stick.png", 1081, 442, 1, 1, false},
                {7.0, "Road_5_3_stick_stand.png", 341, 343, 1, 1, true},
                {7.0, "Road_5_3_Blast_Ani_*", 334, 405, 1, 1},
                {kCampTools + 0.25, "Road_5_3_Icon_1.png", 224, 186, 1, 1},
                {kCampTools + 0.25, "Road_5_3_Icon_2.png", 391, 186, 1, 1},
                {kCampTools + 0.25, "Road_5_3_Icon_3.png", 553, 186, 1, 1}})
        .atTools({{0, "Road_5_3_Blast_Ani_*", 324, 320, 1, 1},
                  {0, "Road_5_3_fire_*", 342, 316, 1, 1, true, 2},
                  Spot{0, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(160),
                  {0, "Road_5_3_fire_wood.png", 1285, 478, 1, 1, false, 0},
                  {0, "Road_5_3_fire_wood.png", 344, 315, 1, 1, true, 1},
                  {0, "Road_5_3_chicken_1.png", 342, 410, 1, 1, true},
                  {0, "Json_Dog", 596, 249, 1, 1},
                  {0, "hero", 112, 262, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.0}},
                 {"snd_magicSound.mp3", {6.03, 7.55}},
                 {"Ch_Scare.mp3", {7.85}},
                 {"snd_Dog.mp3", {7.95}},
                 {"Fire_SFX.mp3", {7.95}}})
        .walk(1.0, 6.3)
        .held({{"Ch_Walk.mp3", 1.0, 6.3, kCampTools}}),
    opening("Road_6_1")
        .bubbles({{3.3, 5.6, nullptr, "\t Take Shelter \n \t to Survive."}})
        .order({"Road_6_1_BG.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "Road_6_1_sun.png", "Road_6_1_carriage_back.png", "New_Prince_R", "Road_6_1_carriage.png",
                "json_Tent", "json_Tent", "Road_5_2_Dark_BG.png", "Road_6_1_moon.png", "Road_6_1_Icon_1.png",
                "Road_6_1_Icon_2.png"})
        .spots({{0, "Road_6_1_BG.png", 384, 512, 1, 1},
                {0, "Road_6_1_sun.png", 95, 664, 0, 0, false},
                {0, "Road_6_1_carriage_back.png", 222, 583, 0, 0, false},
                {0, "Road_6_1_carriage.png", 222, 583, 0, 0, false},
                {0, "json_Tent", 272, 266, 1, 1, true, 0},
                {0, "json_Tent", 1200, 248, 1, 1, true, 1},
                Spot{0, "Road_5_2_Dark_BG.png", 384, 512, 1, 1}.faded(100),
                {0, "Road_6_1_moon.png", 385, 896, 1, 1},
                {0, "hero", -300, 262, 0.55f, 0.45f},
                {0, "Road_6_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_6_1_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 276, 262, 0.55f, 0.45f},
                {3.05, "json_Tent", 334, 248, 1, 1, true, 1},
                {6.55, "Road_6_1_Icon_1.png", 301, 185, 1, 1},
                {6.55, "Road_6_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 276, 262, 0.55f, 0.45f}, {0, "json_Tent", 334, 248, 1, 1, true, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"snd_wind.mp3", {3.0}}, {"Ch_Scare.mp3", {3.3}}})
        .walk(1.0, 3.3)
        .held({{"Ch_Walk.mp3", 1.0, 3.3, 6.3}}),
    opening("Road_6_2")
        .bubbles({{6.1, 11.6, nullptr, "\t \t Alert! \n \t Be Careful \n \t to cross."}})
        .order({"Road_6_2_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_6_1_sun.png",
                "Road_6_2_BG.png", "json_6_2Stone", "json_6_2Stone", "json_6_2Stone", "json_6_2Stone",
                "json_6_2Stone", "json_6_2Stone", "json_6_2Stone", "New_Prince_R", "json_6_2Stone",
                "Road_6_2_Icon_1.png", "Road_6_2_Icon_2.png"})
        .spots({{0, "Road_6_2_Sky.png", 384, 512, 1, 1},
                {0, "Road_6_1_sun.png", -200, 664, 1, 1},
                {0, "Road_6_2_BG.png", 384, 512, 1, 1},
                {0.1, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {0.1, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 0},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 1},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 2},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 3},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 4},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 5},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 6},
                {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, false, 7},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_6_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_6_2_Icon_2.png", 467, 183, 0, 0, false},
                {2.05, "Road_6_1_sun.png", 188, 879, 1, 1},
                {3.0, "hero", 100, 247, 0.55f, 0.45f},
                {11.95, "Road_6_2_Icon_1.png", 301, 185, 1, 1},
                {11.95, "Road_6_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 100, 247, 0.55f, 0.45f},
                  {0, "Road_6_2_BG.png", 384, 512, 1, 1},
                  {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 0},
                  {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, true, 6},
                  {0, "json_6_2Stone", 450, 229, 0.5f, 0.5f, false, 7}})
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_hmm.mp3", {6.1}}, {"Stone_Fall.mp3", {7.0}}})
        .walk(1.0, 6.1)
        .held({{"Ch_Walk.mp3", 1.0, 6.1, 11.7}}),
    // The buttons grow from 15.9 s, a second after their entry sound.
    opening("Road_6_3")
        .bubbles({{9.3, 14.8, nullptr, "\t \t How to \n \t get rid \n \t of these \n \t \t ants?"}})
        .order({"Road_6_3_Sky.png",
                "Road_9_1_Cloud_1.png",
                "Road_9_1_Cloud_2.png",
                "Road_6_1_sun.png",
                "Road_6_3_BG.png",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "json_Ant",
                "Road_6_3_FireBlack.png",
                "New_Prince_R",
                "json_Matchbox",
                "Road_6_3_KillerSpray_1.png",
                "Road_6_3_Spray_Smoke_1.png",
                "Road_6_3_Smoke_1.png",
                "Road_6_3_Smoke_2.png",
                "Road_6_3_Smoke_3.png",
                "Road_6_3_Smoke_4.png",
                "Road_6_3_Glass_3.png",
                "Road_6_3_Fire_5.png",
                "Road_6_3_Icon_1.png",
                "Road_6_3_Icon_2.png",
                "Road_6_3_Icon_3.png"})
        .spots({{0, "Road_6_3_BG.png", 384, 512, 1, 1},
                {0, "Road_6_3_Sky.png", 384, 512, 1, 1},
                {0.1, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {0.1, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "Road_6_1_sun.png", -200, 664, 1, 1},
                {0, "json_Ant", 1462, 387, 1, 1, true, 0},
                {0, "json_Ant", 1463, 340, 1, 1, true, 1},
                {0, "json_Ant", 1484, 296, 1, 1, true, 2},
                {0, "json_Ant", 1478, 243, 1, 1, true, 3},
                {0, "json_Ant", 1542, 391, 1, 1, true, 4},
                {0, "json_Ant", 1545, 331, 1, 1, true, 5},
                {0, "json_Ant", 1562, 250, 1, 1, true, 6},
                {0, "json_Ant", 1606, 366, 1, 1, true, 7},
                {0, "json_Ant", 1644, 325, 1, 1, true, 8},
                {0, "json_Ant", 1600, 288, 1, 1, true, 9},
                {0, "json_Ant", 1721, 305, 1, 1, true, 10},
                {0, "json_Ant", 1727, 270, 1, 1, true, 11},
                {0, "json_Ant", 1671, 247, 1, 1, true, 12},
                {0, "Road_6_3_Smoke_2.png", 701, 389, kAny, kAny, false},
                {0, "Road_6_3_Smoke_3.png", 529, 423, kAny, kAny, false},
                {0, "Road_6_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "Road_6_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_6_3_Icon_3.png", 553, 186, 0, 0, false},
                {2.05, "Road_6_1_sun.png", 188, 879, 1, 1},
                {0, "Road_6_3_FireBlack.png", 565, 343, 1, 1, false},
                {0, "json_Matchbox", 239, 364, 1, 1, false},
                {0, "Road_6_3_KillerSpray_1.png", 217, 407, 0, 0, false},
                {0, "Road_6_3_Spray_Smoke_1.png", 156, 73, 1, 1, false},
                {0, "Road_6_3_Smoke_1.png", 526, 362, 1, 1, false},
                {0, "Road_6_3_Smoke_4.png", 275, 379, 1, 1, false},
                {0, "Road_6_3_Glass_3.png", 432, 633, 0, 0, false},
                {0, "Road_6_3_Fire_5.png", 581, 379, 1, 1, false},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {2.9, "hero", 100, 247, 0.55f, 0.45f},
                {14.9, "json_Ant", 462, 387, 1, 1, true, 0},
                {14.9, "json_Ant", 463, 340, 1, 1, true, 1},
                {14.9, "json_Ant", 484, 296, 1, 1, true, 2},
                {14.9, "json_Ant", 478, 243, 1, 1, true, 3},
                {14.9, "json_Ant", 542, 391, 1, 1, true, 4},
                {14.9, "json_Ant", 545, 331, 1, 1, true, 5},
                {14.9, "json_Ant", 562, 250, 1, 1, true, 6},
                {14.9, "json_Ant", 606, 366, 1, 1, true, 7},
                {14.9, "json_Ant", 644, 325, 1, 1, true, 8},
                {14.9, "json_Ant", 600, 288, 1, 1, true, 9},
                {14.9, "json_Ant", 721, 305, 1, 1, true, 10},
                {14.9, "json_Ant", 727, 270, 1, 1, true, 11},
                {14.9, "json_Ant", 671, 247, 1, 1, true, 12},
                {14.9, "hero", 100, 247, 0.55f, 0.45f},
                {14.9, "Road_6_3_BG.png", 384, 512, 1, 1},
                {16.15, "Road_6_3_Icon_1.png", 224, 186, 1, 1},
                {16.15, "Road_6_3_Icon_2.png", 391, 186, 1, 1},
                {16.15, "Road_6_3_Icon_3.png", 553, 186, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.0, 6.0}}, {"Ch_hmm.mp3", {9.0}}})
        // Its entry sound, then each button waits a second before it grows.
        .soundsAtTools({{"Button_Scale.mp3", {-1.0}}})
        .walkLoops({{0.95, 0}, {1.05, 1}, {3.95, 1}, {4.05, 0}, {5.95, 0}, {6.05, 1}, {8.95, 1}, {9.05, 0}})
        .held({{"Ch_Walk.mp3", 1.0, 4.0, 6.0}, {"Ch_Walk.mp3", 6.0, 9.0, 15.9}}),
    opening("Road_View_7_1")
        .loops({{2.2, "Smoke_Anim_*", 4.6, nullptr, 0, 24, 0.1, 1}})
        .bubbles({{4.5, 6.8, nullptr, "\t \t oh no! \n \t I'm Stuck,\n \t Please Get \n \t me out."}})
        .order({"Road_4_1_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_7_1_Bg_Up.png", "New_Prince_R", "7_1_Stone",
                "RV_7_1_Bg_Bottom_Up.png", "RV_7_1_Icon_1.png", "RV_7_1_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_4_1_Sky.png", 384, 512, 1, 1},
                {0, "RV_7_1_Bg_Up.png", 384, 512, 1, 1},
                {0, "hero", -75, 300, 0.55f, 0.45f},
                {0, "7_1_Stone", 72, 319, 0.4f, 0.35f},
                {0, "RV_7_1_Bg_Bottom_Up.png", 231, 160, 1, 1},
                {0, "RV_7_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "RV_7_1_Icon_2.png", 467, 183, 0, 0, false},
                {2.25, "Smoke_Anim_1.png", 290, 400, 0.5f, 0.5f},
                {4.7, "Smoke_Anim_*", 0, 0, kAny, kAny, false, 0, true},
                {7.05, "RV_7_1_Icon_1.png", 301, 185, 1, 1},
                {7.05, "RV_7_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", -75, 300, 0.55f, 0.45f}, {0, "7_1_Stone", 72, 319, 0.4f, 0.35f}})
        .sounds({{"Ch_Scare.mp3", {0.5}},
                 {"Ch_Stuck_1.mp3", {1.5}},
                 {"Small_Blast.mp3", {2.2}},
                 {"Ch_Upset_Boy_Sfx.mp3", {2.4}},
                 {"Ch_Walk.mp3", {}}}),
    opening("Road_View_7_2")
        .bubbles({{9.0, 14.5, nullptr, "\t Next!! \n \t I have to \n Fly,\n \t Help Me."}})
        .order({"River_32_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_7_2_Bg_Up_1.png", "RV_7_2_Bg_Up_2.png", "New_Prince_R",
                "RV_7_2_Icon_1.png", "RV_7_2_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "River_32_Sky.png", 384, 512, 1, 1},
                {0, "RV_7_2_Bg_Up_1.png", 384, 424, 1, 1},
                {0, "RV_7_2_Bg_Up_2.png", 1152, 424, 1, 1},
                {0, "hero", -300, 330, 0.55f, 0.45f},
                {0, "RV_7_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "RV_7_2_Icon_2.png", 467, 183, 0, 0, false},
                {3.6, "hero", 100, 330, 0.55f, 0.45f},
                {3.6, "RV_7_2_Bg_Up_1.png", 384, 424, 1, 1},
                {6.1, "RV_7_2_Bg_Up_1.png", 84, 424, 1, 1},
                {8.65, "RV_7_2_Bg_Up_1.png", -216, 424, 1, 1},
                {8.65, "RV_7_2_Bg_Up_2.png", 552, 424, 1, 1},
                {14.85, "RV_7_2_Icon_1.png", 301, 185, 1, 1},
                {14.85, "RV_7_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 100, 330, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {9.0}}})
        .walk(1.3, 8.4)
        .held({{"Ch_Walk.mp3", 1.3, 8.4, 14.6}}),
    opening("Road_View_7_3")
        .bubbles({{10.2, 15.7, nullptr, "\t Need Help, \n \t Choose \n \t Smartly."}})
        .order({"Road_3_3_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_7_3_Bg.png", "Crow2", "New_Prince_R", "B1", "B2", "B3", "Cannon",
                "RV_7_3_Icon_1.png", "RV_7_3_Icon_2.png", "Road_3_3_Icon_3.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_3_3_Sky.png", 768, 512, 1, 1},
                {0, "RV_7_3_Bg.png", 768, 512, 1, 1},
                {0, "Crow2", 1244, 840, 1, 1},
                {0, "hero", -200, 1000, 0.45f, 0.35f},
                {0, "B1", 1000, 294, 1, 1},
                {0, "B2", 1050, 289, 1, 1},
                {0, "B3", 1000, 257, 1, 1},
                {0, "Cannon", -260, 265, 1, 1},
                {0, "RV_7_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "RV_7_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_3_3_Icon_3.png", 553, 186, 0, 0, false},
                {5.0, "hero", 135, 300, 0.45f, 0.35f},
                {7.5, "RV_7_3_Bg.png", 393, 512, 1, 1},
                {10.05, "RV_7_3_Bg.png", 18, 512, 1, 1},
                {16.05, "RV_7_3_Icon_1.png", 224, 186, 1, 1},
                {16.05, "RV_7_3_Icon_2.png", 391, 186, 1, 1},
                {16.05, "Road_3_3_Icon_3.png", 553, 186, 1, 1}})
        .atTools({{0, "hero", 135, 300, 0.45f, 0.35f},
                  {0, "Crow2", 1244, 840, 1, 1},
                  {0, "Cannon", -260, 265, 1, 1}})
        .sounds({{"Fly_BroomStick_2.mp3", {0.5}}, {"Ch_Walk.mp3", {5.0}}, {"Ch_hmm.mp3", {10.2}}})
        .walk(5.0, 10.0)
        .held({{"Ch_Walk.mp3", 5.0, 10.0, 15.8}}),
    opening("Road_View_8_1")
        .bubbles({{5.5, 11.0, nullptr, "\t help me \n \t cross this \n \t path."}})
        .order({"Road_3_3_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_8_1_Bg.png", "Glass", "New_Prince_R", "RV_8_1_Icon_1.png",
                "RV_8_1_Icon_2.png", "Road_3_3_Icon_3.png", "Fan"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_3_3_Sky.png", 768, 512, 1, 1},
                {0, "RV_8_1_Bg.png", 384, 512, 1, 1},
                {0, "Glass", 437, 218, 1, 1},
                {0, "Fan", -630, 218, 1, 1},
                {0, "hero", -300, 300, 0.55f, 0.45f},
                {0, "RV_8_1_Icon_1.png", 224, 186, 0, 0, false},
                {0, "RV_8_1_Icon_2.png", 391, 186, 0, 0, false},
                {0, "Road_3_3_Icon_3.png", 553, 186, 0, 0, false},
                {2.5, "hero", -60, 300, 0.55f, 0.45f},
                {5.0, "hero", 180, 300, 0.55f, 0.45f},
                {11.35, "RV_8_1_Icon_1.png", 224, 186, 1, 1},
                {11.35, "RV_8_1_Icon_2.png", 391, 186, 1, 1},
                {11.35, "Road_3_3_Icon_3.png", 553, 186, 1, 1}})
        .atTools(
            {{0, "hero", 180, 300, 0.55f, 0.45f}, {0, "Fan", -630, 218, 1, 1}, {0, "Glass", 437, 218, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {5.2}}})
        .walk(1.3, 5.2)
        .held({{"Ch_Walk.mp3", 1.3, 5.2, 11.1}}),
    opening("Road_View_8_2")
        .bubbles({{8.8, 14.3, nullptr, "\t help me \n \t cross this \n \t path."}})
        .order({"River_32_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_8_2_Bg_Up.png", "Sand", "New_Prince_R", "RV_8_2_Icon_1.png",
                "RV_8_2_Icon_2.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "River_32_Sky.png", 384, 512, 1, 1},
                {0, "RV_8_2_Bg_Up.png", 684, 512, 1, 1},
                {0, "Sand", 1300, 372, 1, 1},
                {0, "hero", -300, 330, 0.55f, 0.45f},
                {0, "RV_8_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "RV_8_2_Icon_2.png", 467, 183, 0, 0, false},
                {3.6, "hero", 170, 300, 0.55f, 0.45f},
                {6.1, "RV_8_2_Bg_Up.png", 344, 512, 1, 1},
                {8.65, "RV_8_2_Bg_Up.png", 4, 512, 1, 1},
                {14.65, "RV_8_2_Icon_1.png", 301, 185, 1, 1},
                {14.65, "RV_8_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Sand", 1300, 372, 1, 1}, {0, "hero", 170, 300, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {8.6}}})
        .walk(1.3, 8.6)
        .held({{"Ch_Walk.mp3", 1.3, 8.6, 14.4}}),
    opening("Road_View_8_3")
        .bubbles({{8.8, 14.3, nullptr, "\t Get rid \n \t of these \n \t girls."}})
        .order({"River_32_Sky.png",
                "River_32_Sky_Particle.plist",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "RV_8_3_Bg_Up.png",
                "P1",
                "RV_8_3_Popup_Small.png",
                "RV_8_3_Icon_1.png",
                "RV_8_3_Icon_2.png",
                "New_Prince_R",
                "P2",
                "RV_8_3_Popup_Small.png",
                "P3",
                "RV_8_3_Popup_Small.png",
                "RV_8_3_Popup_Big.png"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "River_32_Sky.png", 384, 512, 1, 1},
                {0, "RV_8_3_Bg_Up.png", 684, 512, 1, 1},
                {0, "P1", 1190, 297, 1, 1},
                {0, "P2", 1290, 307, 1, 1},
                {0, "P3", 1390, 244, 1, 1},
                {0, "RV_8_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "RV_8_3_Icon_2.png", 467, 183, 0, 0, false},
                {0, "RV_8_3_Popup_Small.png", 30, 370, 1, 1, true, 0},
                {0, "RV_8_3_Popup_Small.png", 30, 330, 1, 1, true, 1},
                {0, "RV_8_3_Popup_Small.png", 30, 370, 1, 1, true, 2},
                {0, "RV_8_3_Popup_Big.png", 150, 585, kAny, kAny, false},
                {0, "hero", -300, 300, 0.55f, 0.45f},
                {3.6, "hero", 150, 300, 0.55f, 0.45f},
                {7.45, "P1", 1190, 297, 1, 1},
                {8.65, "RV_8_3_Bg_Up.png", 4, 512, 1, 1},
                {9.5, "P1", 840, 297, 1, 1},
                {11.55, "P1", 490, 297, 1, 1},
                {12.05, "P2", 590, 307, 1, 1},
                {12.55, "P3", 690, 244, 1, 1},
                {14.65, "RV_8_3_Icon_1.png", 301, 185, 1, 1},
                {14.65, "RV_8_3_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "P2", 590, 307, 1, 1},
                  {0, "P3", 690, 244, 1, 1},
                  {0, "RV_8_3_Bg_Up.png", 4, 512, 1, 1},
                  {0, "hero", 150, 300, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {8.5}}})
        .walk(1.3, 8.5)
        .held({{"Ch_Walk.mp3", 1.3, 8.5, 14.4}}),
    opening("Road_View_8_4")
        .loops({{0, "Fire_Frame_*", 6.0, nullptr, 0, 0, 0.15, kForEver, {1, 2, 3, 4, 3, 2}}})
        .bubbles({{7.2, 9.5, nullptr, "\t Need Help, \n \t Choose \n \t Smartly."}})
        .order({"Road_3_3_Sky.png", "River_32_Sky_Particle.plist", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "RV_8_4_Bg.png", "Elephant", "Ele_Sit", "Fire_Ash.png", "New_Prince_R",
                "RV_8_4_Icon_1.png", "RV_8_4_Icon_2.png", "RV_3_2_Icon_3.png", "Fan"})
        .spots({{0, "River_32_Sky_Particle.plist", 384, 300},
                {0, "Road_3_3_Sky.png", 768, 512, 1, 1},
                {0, "RV_8_4_Bg.png", 768, 512, 1, 1},
                {0, "Elephant", 1300, 490, 1, 1, false},
                {0, "Ele_Sit", 1300, 490, 1, 1},
                {0.1, "Fire_Frame_*", 1100, 523, 1, 1},
                {0, "Fire_Ash.png", 1100, 520, 1, 1, false},
                {0, "Fan", -550, 218, 1, 1},
                {0, "hero", -300, 230, 0.55f, 0.45f},
                {0, "RV_8_4_Icon_1.png", 224, 186, 0, 0, false},
                {0, "RV_8_4_Icon_2.png", 391, 186, 0, 0, false},
                {0, "RV_3_2_Icon_3.png", 553, 186, 0, 0, false},
                {4.0, "hero", 80, 230, 0.55f, 0.45f},
                {5.5, "RV_8_4_Bg.png", 468, 512, 1, 1},
                {7.05, "RV_8_4_Bg.png", 168, 512, 1, 1},
                {10.45, "RV_8_4_Icon_1.png", 224, 186, 1, 1},
                {10.45, "RV_8_4_Icon_2.png", 391, 186, 1, 1},
                {10.45, "RV_3_2_Icon_3.png", 553, 186, 1, 1}})
        .atTools({{0, "hero", 80, 230, 0.55f, 0.45f},
                  {0, "Ele_Sit", 1300, 490, 1, 1},
                  {0, "Fire_Frame_*", 1100, 523, 1, 1},
                  {0, "Fan", -550, 218, 1, 1},
                  {0, "Fire_Ash.png", 1100, 520, 1, 1, false}})
        .sounds({{"Fire_SFX.mp3", {0}}, {"Ch_Walk.mp3", {1.3}}, {"Ch_Scare.mp3", {7.2}}})
        .walk(1.3, 7.2)
        .held({{"Ch_Walk.mp3", 1.3, 7.2, 10.2}}),
    opening("Road_9_1")
        .bubbles({{9.2, 14.7, nullptr, "\t help me \n \t to Break \n \t the wall."}})
        .order({"Road_9_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_9_1_BG.png", "Wall",
                "Elephant", "New_Prince_R", "Cannon", "Road_9_1_Wall_Extra_Part_1.png",
                "Road_9_1_Wall_Extra_Part_2.png", "Road_9_1_Icon_1.png", "Road_9_1_Icon_2.png"})
        .spots({{0, "Road_9_1_Sky.png", 768, 512, 1, 1},
                {0, "Road_9_1_BG.png", 768, 512, 1, 1},
                {0, "Wall", 1300, 330, 1, 1},
                {0, "Elephant", -200, 350, -1, 1},
                {0, "Cannon", -260, 230, 1, 1},
                {0, "Road_9_1_Wall_Extra_Part_1.png", 482, 699, 1, 1, false},
                {0, "Road_9_1_Wall_Extra_Part_2.png", 510, 693, 1, 1, false},
                {0, "Road_9_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_9_1_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.5, "hero", -96, 250, 0.55f, 0.45f},
                {3.0, "Elephant", 120, 350, -1, 1},
                {3.0, "hero", 108, 240, 0.55f, 0.45f},
                {6.0, "Road_9_1_BG.png", 384, 512, 1, 1},
                {9.05, "Road_9_1_Sky.png", 0, 512, 1, 1},
                {9.05, "Road_9_1_BG.png", 0, 512, 1, 1},
                {9.05, "Road_9_1_Wall_Extra_Part_1.png", 482, 699, 1, 1},
                {9.05, "Road_9_1_Wall_Extra_Part_2.png", 510, 693, 1, 1},
                {15.05, "Road_9_1_Icon_1.png", 301, 185, 1, 1},
                {15.05, "Road_9_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 108, 240, 0.55f, 0.45f},
                  {0, "Wall", 1300, 330, 1, 1},
                  {0, "Cannon", -260, 230, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {9.0}}})
        .walk(1.3, 9.0)
        .held({{"Ch_Walk.mp3", 1.3, 9.0, 14.8}}),
    opening("Road_9_2")
        .bubbles({{6.2, 8.5, nullptr, " Choose \n \t Smartly or You \n \t will Die."}})
        .order({"Road_9_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_9_2_BG.png",
                "Elephant", "Ele_Sit", "New_Prince_R", "Road_9_2_Icon_1.png", "Road_9_2_Icon_2.png", "Knight",
                "Knight"})
        .spots({{0, "Road_9_1_Sky.png", 768, 512, 1, 1},
                {0, "Road_9_2_BG.png", 768, 512, 1, 1},
                {0, "Knight", 1120, 350, 1, 1, true, 0},
                {0, "Knight", 1120, 250, 1, 1, true, 1},
                {0, "Elephant", -200, 350, -1, 1},
                {0, "Ele_Sit", 200, 350, -1, 1, false},
                {0, "Road_9_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_9_2_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.5, "hero", -50, 260, 0.55f, 0.45f},
                {3.05, "hero", 200, 260, 0.55f, 0.45f},
                {3.05, "Elephant", 200, 350, -1, 1},
                {5.75, "Knight", 1120, 350, 1, 1, true, 0},
                {6.05, "Road_9_1_Sky.png", 0, 512, 1, 1},
                {6.05, "Road_9_2_BG.png", 130, 512, 1, 1},
                {6.85, "Knight", 720, 350, 1, 1, true, 0},
                {6.85, "Knight", 720, 250, 1, 1, true, 1},
                {9.45, "Road_9_2_Icon_1.png", 301, 185, 1, 1},
                {9.45, "Road_9_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 200, 260, 0.55f, 0.45f}, {0, "Elephant", 200, 350, -1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_Upset_Boy_Sfx.mp3", {6.0}}})
        .walk(1.3, 6.0)
        .held({{"Ch_Walk.mp3", 1.3, 6.0, 9.2}}),
    opening("Road_9_3")
        .bubbles({{10.0, 12.3, nullptr, "\t  Oh no! \n \t Help me to \n \t Get out \n \t from this"}})
        // The water in the hole waves for ever: 3 s runs, 7 x 7, 3 waves of 5, both ways.
        .waves({{0.1, "Road_9_3_water_in_hole.png", 3.0, 7, 7, 3, 5, true, true}})
        .order({"Road_9_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_9_3_BG.png",
                "Road_9_3_water_in_hole.png", "Elephant", "Road_9_3_BGUp.png", "New_Prince_R",
                "Road_9_3_Icon_1.png", "Road_9_3_Icon_2.png", "Palace_8_1_UseTool_2.png"})
        .spots({{0, "Road_9_1_Sky.png", 768, 512, 1, 1},
                {0, "Road_9_3_BG.png", 768, 512, 1, 1},
                {0, "Road_9_3_water_in_hole.png", 1106, 238, 1, 1},
                {0, "Road_9_3_BGUp.png", 1111, 130, 1, 1},
                {0, "Elephant", -200, 350, -1, 1},
                {0, "hero", -300, 310, 0.55f, 0.45f},
                {0, "Palace_8_1_UseTool_2.png", 160, 330, 0.7f, 0.7f, false},
                {0, "Road_9_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_9_3_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {2.0, "Elephant", 150, 260, -1, 1},
                {2.0, "hero", 150, 260, 0.55f, 0.45f},
                {6.05, "Road_9_1_Sky.png", 100, 512, 1, 1},
                {6.05, "Road_9_3_BG.png", 100, 512, 1, 1},
                {6.05, "Road_9_3_BGUp.png", 443, 130, 1, 1},
                {6.05, "Road_9_3_water_in_hole.png", 438, 238, 1, 1},
                {6.05, "Elephant", 70, 350, -1, 1},
                {6.05, "hero", -40, 310, 0.55f, 0.45f},
                {7.85, "hero", 100, 300, 0.55f, 0.45f},
                {13.25, "Road_9_3_Icon_1.png", 301, 185, 1, 1},
                {13.25, "Road_9_3_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 100, 300, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.3}},
                 {"Ch_Fear_Sfx.mp3", {6.0}},
                 {"Ch_Jump_In_Water_Sfx.mp3", {7.7}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {7.7}}})
        .walk(1.3, 6.0)
        .held({{"Ch_Walk.mp3", 1.3, 6.0, 13.0}}),
    opening("Road_9_4")
        .loops({{0, "River_6_1_Thunder_*", 6.0, nullptr, 0, 2, 0.15, kForEver},
                {0, "River_2_2_Rain_*", 6.0, nullptr, 0, 3, 0.1, kForEver}})
        .bubbles({{6.2, 8.5, nullptr, "\t  Ahhh! \n \t It's Raning, \n \t What should \n \t I do?"}})
        .order({"Road_9_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_9_4_BG.png",
                "New_Prince_R", "Metal_Cloth", "River_6_1_Thunder_1.png", "River_2_2_Rain_1.png",
                "Road_9_4_Icon_1.png", "Road_9_4_Icon_2.png"})
        .spots({{0, "Road_9_1_Sky.png", 768, 512, 1, 1},
                {0, "Road_9_4_BG.png", 758, 512, 1, 1},
                {0, "Metal_Cloth", 108, 240, 1, 1, false},
                {0, "River_6_1_Thunder_1.png", 500, 500, -1, 1, false},
                {0, "River_2_2_Rain_1.png", 384, 512, 0, 0, false},
                {0, "Road_9_4_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_9_4_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.5, "hero", -96, 260, 0.55f, 0.45f},
                {1.6, "River_2_2_Rain_*", 384, 512, 1, 1},
                {3.05, "hero", 108, 260, 0.55f, 0.45f},
                {6.05, "Road_9_1_Sky.png", 10, 512, 1, 1},
                {6.05, "Road_9_4_BG.png", 10, 512, 1, 1},
                {9.45, "Road_9_4_Icon_1.png", 301, 185, 1, 1},
                {9.45, "Road_9_4_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 108, 260, 0.55f, 0.45f},
                  {0, "Metal_Cloth", 108, 240, 1, 1, false},
                  {0, "River_6_1_Thunder_*", 500, 500, -1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"snd_rain.mp3", {1.5}}, {"Ch_Scare.mp3", {6.0}}})
        .walk(1.3, 6.0)
        .held({{"Ch_Walk.mp3", 1.3, 6.0, 9.2}}),
    opening("Road_10_1")
        .bubbles({{3.2, 5.5, nullptr, "\t Take a \n \t Smart step \n \t to Cross."}})
        .order({"Road_10_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_10_1_BG.png",
                "Road_10_1_BGUp.png", "New_Prince_R", "PigD", "PigD", "River_10_1_Heap.png",
                "Road_10_1_Icon_1.png", "Road_10_1_Icon_2.png"})
        .spots({{0, "Road_10_1_Sky.png", 384, 512, 1, 1},
                {0, "Road_10_1_BG.png", 384, 512, 1, 1},
                {0, "Road_10_1_BGUp.png", 296, 140, 1, 1},
                {0, "PigD", 503, 383, 1, 1, true, 0},
                {0, "PigD", 720, 388, -1, 1, true, 1},
                {0, "River_10_1_Heap.png", 450, 284, 1, 0, false},
                {0, "hero", -300, 285, 0.55f, 0.45f},
                {0, "Road_10_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_10_1_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.5, "hero", 0, 285, 0.55f, 0.45f},
                {3.0, "hero", 300, 285, 0.55f, 0.45f},
                {6.45, "Road_10_1_Icon_1.png", 301, 185, 1, 1},
                {6.45, "Road_10_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 300, 285, 0.55f, 0.45f},
                  {0, "River_10_1_Heap.png", 450, 284, 1, 0, false},
                  {0, "PigD", 503, 383, 1, 1, true, 0},
                  {0, "PigD", 720, 388, -1, 1, true, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_Stuck_1.mp3", {3.5}}})
        .walk(1.3, 3.3)
        .held({{"Ch_Walk.mp3", 1.3, 3.3, 6.2}}),
    opening("Road_10_2")
        .bubbles({{6.3, 11.8, nullptr, " Get a \n \t ride from  \n \t This People."}})
        .order({"Road_9_1_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_10_2_BG.png",
                "New_Prince_R", "Road_10_2_Icon_1.png", "Road_10_2_Icon_2.png"})
        .spots({{0, "Road_9_1_Sky.png", 768, 512, 1, 1},
                {0, "Road_10_2_BG.png", 768, 512, 1, 1},
                {0, "hero", -300, 260, 0.55f, 0.45f},
                {0, "Road_10_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_10_2_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.5, "hero", -96, 260, 0.55f, 0.45f},
                {3.05, "hero", 108, 260, 0.55f, 0.45f},
                {4.5, "Road_10_2_BG.png", 384, 512, 1, 1},
                {6.05, "Road_9_1_Sky.png", 0, 512, 1, 1},
                {6.05, "Road_10_2_BG.png", 0, 512, 1, 1},
                {12.15, "Road_10_2_Icon_1.png", 301, 185, 1, 1},
                {12.15, "Road_10_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 108, 260, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {6.3}}})
        .walk(1.3, 6.3)
        .held({{"Ch_Walk.mp3", 1.3, 6.3, 11.9}}),
    opening("Road_10_3")
        .bubbles({{3.5, 9.0, nullptr, "\t Choose \n \t  wisely for \n \t cross path."}})
        .order({"Road_10_3_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_10_3_BG.png",
                "Road_10_3_BG_3.png", "New_Prince_R", "Blast", "Road_10_3_Icon_1.png", "Road_10_3_Icon_2.png",
                "Road_10_3_BG_4.png", "Road_10_3_BG_2.png"})
        .spots({{0, "Road_10_3_Sky.png", 768, 512, 1, 1},
                {0, "Road_10_3_BG.png", 768, 512, 1, 1},
                {0, "Road_10_3_BG_4.png", 365, 521, 1, 1, false},
                {0, "Road_10_3_BG_2.png", 768, 512, 1, 1, false},
                {0, "Road_10_3_BG_3.png", 768, 512, 1, 1, false},
                {0, "Blast", 368, 193, 1, 1, false},
                {0, "hero", -300, 247, 0.55f, 0.45f},
                {0, "Road_10_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_10_3_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -150, 955, 1, 1},
                {3.2, "hero", 100, 270, 0.55f, 0.45f},
                {9.35, "Road_10_3_Icon_1.png", 301, 185, 1, 1},
                {9.35, "Road_10_3_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 100, 270, 0.55f, 0.45f}, {0, "Road_10_3_BG.png", 768, 512, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {3.7}}})
        .walk(1.3, 3.2)
        .held({{"Ch_Walk.mp3", 1.3, 3.2, 9.1}}),
    opening("Road_10_4")
        .bubbles({{3.5, 9.0, nullptr, "\t Be a \n \t Smart and \n \t Careful"}})
        .order({"Road_10_4_Sky.png", "Road_9_1_Cloud_1.png", "Road_9_1_Cloud_2.png", "Road_10_4_BG.png",
                "New_Prince_R", "MagicCat", "MagicWizard", "Road_10_4_Icon_1.png", "Road_10_4_Icon_2.png"})
        .spots({{0, "Road_10_4_Sky.png", 384, 512, 1, 1},
                {0, "Road_10_4_BG.png", 384, 512, 1, 1},
                {0, "MagicCat", 188, 270, 1, 1, false},
                {0, "MagicWizard", 1100, 250, 1, 1},
                {0, "hero", -300, 270, 0.55f, 0.45f},
                {0, "Road_10_4_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Road_10_4_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "Road_9_1_Cloud_1.png", -500, 955, 1, 1},
                {1.0, "Road_9_1_Cloud_2.png", -1500, 955, 1, 1},
                {1.8, "MagicWizard", 850, 250, 1, 1},
                {3.2, "hero", 188, 270, 0.55f, 0.45f},
                {3.65, "MagicWizard", 600, 250, 1, 1},
                {9.35, "Road_10_4_Icon_1.png", 301, 185, 1, 1},
                {9.35, "Road_10_4_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 188, 270, 0.55f, 0.45f},
                  {0, "MagicCat", 188, 270, 1, 1, false},
                  {0, "MagicWizard", 600, 250, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {1.3}}, {"Ch_hmm.mp3", {3.7}}})
        .walk(1.3, 3.2)
        .held({{"Ch_Walk.mp3", 1.3, 3.2, 9.1}}),
};

}  // namespace roadtest
