// The tunnel's two tables, typed from its scenes: every tool path with what
// it shows, and every opening. The tests of paths, openings and resumes
// share them.
#pragma once
#include "tests/common/level_harness.h"

namespace tunneltest {

using scenetest::Bubble;
using scenetest::FrameLoop;
using scenetest::Held;
using scenetest::kAny;
using scenetest::kForEver;
using scenetest::kFrameSlack;
using scenetest::OpeningRow;
using scenetest::opening;
using scenetest::Over;
using scenetest::PathRow;
using scenetest::path;
using scenetest::Pose;
using scenetest::Shows;
using scenetest::Sound;
using scenetest::Spot;
using scenetest::walk;

using scenetest::kLost;
using scenetest::kRight;
using scenetest::kWrong;
using scenetest::kDone;
// The black cover over the dark scenes, 34's two and the hanging lamp's. Rows expect it at the
// middle of the screen, (384, 512), and the flag after the scales says whether it shows: in
// Bat_5_View either tool takes it off by 0.1 s, while the match in TNTDynamic_6_View leaves it on
// at 3.9 s and off at 4.1 s, once the blast has come at 4.0. Some rows of overs spell the file
// name out, so a change here must be made there too. Being constexpr, it has internal linkage and
// may stand in a header that several tests include.
constexpr const char* kDark = "CM_Black_Screen.png";

// Typed from the scenes' tool timelines; times from the tap.
inline const PathRow kPaths[] = {
    // Level 31: the snake pit.
    path("Bowl", "Snake_1_View")
        .tool(1)
        .sounds({{"button_press.mp3", {0}},
                 {"snd_PanelEntry.mp3", {1.0}},
                 {"Ch_Walk.mp3", {2.0}},
                 {"Ch_Yay.mp3", {4.1}}})
        .verdict(1.1, kRight)
        .ends(7.1, kDone)
        .spots({{1.3, "Snake_Big_Face.png", 470, 331, kAny, kAny, false},
                {1.8, "Snake_Bowl_Back.png", 492, 434, 1, 1},
                {1.8, "Snake_Bowl_Front.png", 492, 434, 1, 1},
                {1.8, "Snake_Bowl_Top.png", 492, 434, 1, 1},
                {5.2, "hero", 750, 330, 0.55f, 0.45f},
                {1.35, "Snake_Bowl_Top.png", 492, 374, 1, 1},
                // The tap (5.8) stops the big snake's sway where it is, 0.8 of the way back to full height.
                Spot{6.3, "Snake_Big_Face.png", 470, 331, 1, 0.98f}.inSceneTime(),
                // Out of sight on the right, the small snakes sway on: narrow at odd seconds, full at even.
                Spot{7.0, "Snake_Smallsnake.png", 1171, 369, 0.9f, 1, true, 0}.inSceneTime(),
                Spot{7.0, "Snake_Smallsnake.png", 1436, 393, 0.9f, 1, true, 1}.inSceneTime(),
                Spot{7.0, "Snake_Smallsnake.png", 1509, 323, 0.9f, 1, true, 2}.inSceneTime(),
                Spot{12.0, "Snake_Smallsnake.png", 1171, 369, 1, 1, true, 0}.inSceneTime(),
                Spot{12.0, "Snake_Smallsnake.png", 1436, 393, 1, 1, true, 1}.inSceneTime(),
                Spot{12.0, "Snake_Smallsnake.png", 1509, 323, 1, 1, true, 2}.inSceneTime()})
        .poses(
            {{3.5, "hero", "Walk_2", true}, {5.2, "hero", "Walk_3", false}, {5.2, "hero", "Idle_EB", true}})
        .overs({{0.1, "Snake_Bowl_Front.png", "Snake_Big_Face.png"},
                {0.1, "Snake_Big_Face.png", "Snake_Bowl_Back.png"},
                {0.1, "Snake_Bowl_Top.png", "Snake_Bowl_Front.png"},
                {0.1, "hero", "Snake_Bowl_Top.png"}})
        .held({{"Ch_Walk.mp3", 2.1, 7.1}}),
    path("Flute", "Snake_1_View")
        .tool(2)
        .sounds({{"Snake_Attack.mp3", {0}},
                 {"Snake_Flute.mp3", {0.5}},
                 {"Ch_Scare.mp3", {2.5}},
                 {"ch_Cry.mp3", {2.7}}})
        .verdict(2.7, kWrong)
        .ends(4.2, kLost)
        .spots({{2.1, "Snake_Smallsnake.png", 371, 369, kAny, kAny, true, 0, false, {0.5f, 0}},
                {2.1, "Snake_Smallsnake.png", 636, 393, kAny, kAny, true, 1, false, {0.5f, 0}},
                {2.1, "Snake_Smallsnake.png", 709, 323, kAny, kAny, true, 2, false, {0.5f, 0}},
                {3.0, "hero", 83, 330, 0.55f, 0.45f},
                {3.0, "Snake_Big_snake.png", 470, 331, kAny, kAny, true, 0, false, {0.5f, 0}},
                // Both kinds of snake sway from the scene's start: the big one low at odd seconds,
                // the small ones, back in the pit, narrow at odd seconds; full at even.
                Spot{7.0, "Snake_Big_snake.png", 470, 331, 1, 0.9f}.inSceneTime(),
                Spot{8.0, "Snake_Big_snake.png", 470, 331, 1, 1}.inSceneTime(),
                Spot{9.0, "Snake_Big_snake.png", 470, 331, 1, 0.9f}.inSceneTime(),
                Spot{8.0, "Snake_Smallsnake.png", 371, 369, 1, 1, true, 0}.inSceneTime(),
                Spot{8.0, "Snake_Smallsnake.png", 636, 393, 1, 1, true, 1}.inSceneTime(),
                Spot{8.0, "Snake_Smallsnake.png", 709, 323, 1, 1, true, 2}.inSceneTime(),
                Spot{9.0, "Snake_Smallsnake.png", 371, 369, 0.9f, 1, true, 0}.inSceneTime(),
                Spot{9.0, "Snake_Smallsnake.png", 636, 393, 0.9f, 1, true, 1}.inSceneTime(),
                Spot{9.0, "Snake_Smallsnake.png", 709, 323, 0.9f, 1, true, 2}.inSceneTime()})
        .poses({{0.0, "hero", "Bin", false}, {2.7, "hero", "Tap7Cry", false}}),
    // Level 32: the mud pool.
    path("Boots", "Kichad_2_View")
        .tool(2)
        .sounds({{"Ch_Yay.mp3", {1.5}}, {"Ch_Walk.mp3", {2.0}}})
        .verdict(2.0, kRight)
        .ends(6.0, kDone)
        .spots({{1.9, "hero", 83, 350, 0.55f, 0.45f}, {5.2, "hero", 750, 350, 0.55f, 0.45f}})
        .poses(
            {{2.2, "hero", "Walk_2", true}, {5.2, "hero", "Walk_3", false}, {5.2, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 2.1, 6.0}})
        .slots({{0.1, "hero", "Shoes1_1", 0},
                {0.1, "hero", "Shoes1_4", 0},
                {0.1, "hero", "Shoes2_1", 1},
                {0.1, "hero", "Shoes2_4", 1}}),
    path("Water", "Kichad_2_View")
        .tool(1)
        .sounds({{"snd_waterpourlite_snd.mp3", {0.7}}, {"Ch_Scare.mp3", {2.7}}})
        .verdict(2.7, kWrong)
        .ends(4.4, kLost)
        .spots({{0.3, "Kichad_UseTool_1.png", 604, 481, 1, 1},
                Spot{1.8, "Kichad_UseTool_1.png", 604, 481, 1, 1}.turned(-50),
                {1.8, "Kichad_Water.png", 467, 373, 0.5f, 0.5f},
                Spot{3.5, "Kichad_UseTool_1.png", 604, 481, kAny, kAny, false}.turned(0),
                {3.5, "Kichad_Water.png", 467, 373, 0.5f, 0.5f},
                {3.5, "hero", 83, 350, 0.55f, 0.45f}})
        .poses({{2.7, "hero", "Sad_EB", false}})
        .overs({{0.3, "Kichad_UseTool_1.png", "Kichad_Water.png"}}),
    // Level 33: the door with the diamond lock, then the gas cloud.
    path("Diamond", "PuzzleDoor_3_View")
        .tool(1)
        .sounds({{"snd_PanelEntry.mp3", {0.2}},
                 {"snd_DoorUp.mp3", {2.0}},
                 {"Ch_Yay.mp3", {2.0}},
                 {"Ch_Walk.mp3", {4.0}}})
        .verdict(2.7, kRight)
        .ends(7.7, "GasSmoke_4_View crossfade 0.500")
        .spots({{0.2, "PuzzleDoor_UseTool_1.png", 532, 553, 1, 1},
                {0.8, "PuzzleDoor_Dimon.png", 46, 239, 1, 1},
                {0.8, "PuzzleDoor_UseTool_1.png", 612, 553, 1, 1, false},
                {6.1, "PuzzleDoor_Door.png", 642, 1126, 1, 1},
                {6.1, "PuzzleDoor_DimonShap.png", 46, 239, 1, 1},
                {7.2, "hero", 983, 350, 0.55f, 0.45f},
                // The magnet drifts on unseen, at scale 0 (scene times, as on the wrong road).
                Spot{10.0, "PuzzleDoor_UseTool_2.png", 626, 432, 0, 0, false}.inSceneTime(),
                Spot{11.0, "PuzzleDoor_UseTool_2.png", 634, 590, 0, 0, false}.inSceneTime(),
                Spot{12.0, "PuzzleDoor_UseTool_2.png", 576, 514, 0, 0, false}.inSceneTime(),
                Spot{16.0, "PuzzleDoor_UseTool_2.png", 626, 432, 0, 0, false}.inSceneTime()})
        .poses(
            {{2.1, "hero", "Happy_EB", false}, {2.1, "hero", "Walk_1", false}, {2.1, "hero", "Walk_2", true}})
        .overs({{6.1, "PuzzleDoor_3_ViewBGUp.png", "PuzzleDoor_Door.png"},
                {6.1, "hero", "PuzzleDoor_3_ViewBGUp.png"}}),
    // The magnet has drifted since the scene's start, through (626, 432),
    // (634, 590) and (576, 514) at scene times 1, 2 and 3 and every 3 s
    // after; tapped at 8.4 it grows in and drifts on.
    path("Magnet", "PuzzleDoor_3_View")
        .tool(2)
        .sounds({{"Ch_sad.mp3", {0}}, {"snd_Magnatic.mp3", {0.2}}, {"ch_Cry.mp3", {2.2}}})
        .verdict(2.2, kWrong)
        .ends(4.2, kLost)
        .spots({Spot{9.0, "PuzzleDoor_UseTool_2.png", 576, 514, 1, 1}.inSceneTime(),
                Spot{10.0, "PuzzleDoor_UseTool_2.png", 626, 432, 1, 1}.inSceneTime(),
                Spot{11.0, "PuzzleDoor_UseTool_2.png", 634, 590, 1, 1}.inSceneTime(),
                Spot{12.0, "PuzzleDoor_UseTool_2.png", 576, 514, 1, 1}.inSceneTime(),
                {3.0, "PuzzleDoor_Door.png", 642, 526, 1, 1},
                {3.0, "PuzzleDoor_Dimon.png", 46, 239, 1, 1, false}})
        .poses({{2.2, "hero", "Tap7Cry", false}})
        .overs({{0.3, "hero", "PuzzleDoor_UseTool_2.png"}})
        .held({{"snd_Magnatic.mp3", 0.3, 4.2}}),
    // The fan has turned since the scene's start, unseen at scale 0, and the
    // gas has pulsed (180 at odd seconds, 255 at even): both are judged in
    // scene times on either road.
    path("Towel", "GasSmoke_4_View")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {2.0}}})
        .verdict(2.0, kRight)
        .ends(6.0, kDone)
        .spots({{1.9, "hero", 83, 350, 0.55f, 0.45f},
                {5.2, "hero", 750, 350, 0.55f, 0.45f},
                Spot{9.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180).inSceneTime(),
                Spot{10.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(255).inSceneTime(),
                Spot{11.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180).inSceneTime(),
                Spot{12.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(255).inSceneTime(),
                Spot{13.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180).inSceneTime(),
                Spot{14.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(255).inSceneTime()})
        .poses(
            {{2.2, "hero", "Walk_2", true}, {5.2, "hero", "Walk_3", false}, {5.2, "hero", "Idle_EB", true}})
        .loops({FrameLoop{0, "GasSmoke_Fan_*", 14.3, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()})
        .held({{"Ch_Walk.mp3", 2.1, 6.0}})
        .slots({{0.1, "hero", "Towal", 1}}),
    path("Fan", "GasSmoke_4_View")
        .tool(1)
        .sounds({{"Ceiling_Fan.mp3", {0}}, {"snd_PanelEntry.mp3", {0.2}}, {"Ch_sad.mp3", {2.0}}})
        .verdict(2.0, kWrong)
        .ends(3.2, kLost)
        .spots({{1.0, "GasSmoke_Fan_*", 252, 339, kAny, kAny, true, 0, false, {0.5f, 0}},
                {3.0, "hero", 83, 350, 0.55f, 0.45f},
                Spot{3.25, "GasSmoke_Fan_*", 252, 339, kAny, kAny, false, 0, false, {0.5f, 0}}.turned(0),
                Spot{9.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180).inSceneTime(),
                Spot{10.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(255).inSceneTime(),
                Spot{11.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180).inSceneTime()})
        .poses({{2.0, "hero", "Tap1Sad", false}})
        .loops({FrameLoop{0, "GasSmoke_Fan_*", 11.5, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()}),
    // Level 34: the bat in the dark cave, then the dynamite in the dark.
    path("Fire", "Bat_5_View")
        .tool(1)
        .sounds(
            {{"Small_Fire.mp3", {0}}, {"Ch_Yay.mp3", {4.0}}, {"snd_bat.mp3", {4.0}}, {"Ch_Walk.mp3", {8.0}}})
        .verdict(7.2, kRight)
        .ends(11.2, "TNTDynamic_6_View crossfade 0.500")
        .spots({{0.1, kDark, 384, 512, 1, 1, false},
                {7.3, "Bat", 900, 677, 0.55f, 0.55f},
                {7.9, "hero", 83, 350, 0.55f, 0.45f},
                {11.1, "hero", 750, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Fire_Bat", false},
                {0.1, "hero", "Happy_EB", false},
                {4.1, "Bat", "Tap", true},
                {9.0, "hero", "Walk_2", true},
                {11.1, "hero", "Walk_3", false},
                {11.1, "hero", "Idle_EB", true}})
        .held({{"Small_Fire.mp3", 0.1, 4.0}}),
    path("Torch", "Bat_5_View")
        .tool(2)
        .sounds({{"snd_TourchOn.mp3", {0}},
                 {"snd_Vampire.mp3", {2.0}},
                 {"Ch_Scare.mp3", {2.0}},
                 {"ch_Cry.mp3", {3.2}}})
        .verdict(6.2, kWrong)
        .ends(7.2, kLost)
        .spots({{0.1, kDark, 384, 512, 1, 1, false},
                {3.3, "Bat", 301, 677, -0.55f, 0.55f},
                {6.3, "Bat", -200, 690, -0.55f, 0.55f}})
        .poses({{0.0, "hero", "Tourch", false},
                {2.1, "Bat", "Idle_to_Tap", false},
                {2.1, "Bat", "Tap", true},
                {3.3, "hero", "Tap8Cry", false},
                {3.3, "hero", "Sad_EB", true}}),
    path("Torch", "TNTDynamic_6_View")
        .tool(1)
        .sounds({{"snd_TourchOn.mp3", {0}}, {"Ch_Yay.mp3", {2.0}}, {"Ch_Walk.mp3", {2.0}}})
        .verdict(2.0, kRight)
        .ends(6.0, kDone)
        .spots({{0.1, kDark, 384, 512, 1, 1, false}, {5.1, "hero", 900, 350, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Tourch", false},
                {3.0, "hero", "Walk_2", true},
                {5.1, "hero", "Walk_3", false},
                {5.1, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 2.1, 6.0}}),
    path("Match", "TNTDynamic_6_View")
        .tool(2)
        .sounds({{"snd_Bomb_Blast.mp3", {4.0}}})
        .verdict(4.0, kWrong)
        .ends(5.0, kLost)
        .spots({{3.9, kDark, 384, 512, 1, 1, true},
                {3.9, "hero", 83, 350, 0.55f, 0.45f},
                {4.1, kDark, 384, 512, 1, 1, false},
                {4.8, "TNTDynamic_Bomb_Ani_6.png", 288, 472, 1, 1, true, 0},
                {4.8, "TNTDynamic_Bomb_Ani_6.png", 452, 416, 0.5f, 0.5f, true, 1}})
        .poses({{0.0, "hero", "MatchBox", false}, {4.1, "hero", "Tap4Bomeblast", true}})
        .overs({{3.9, "CM_Black_Screen.png", "hero"}, {4.8, "hero", "TNTDynamic_Bomb_Ani_6.png"}})
        .loops({{4.0, "TNTDynamic_Bomb_Ani_1.png", 4.9, "TNTDynamic_Bomb_Ani_6.png", 0, 6, 0.1, 1},
                {4.0, "TNTDynamic_Bomb_Ani_1.png", 4.9, "TNTDynamic_Bomb_Ani_6.png", 1, 6, 0.1, 1}}),
    // Level 35: the spilt oil, then the ghost.
    path("Suck", "Drop_oil_7_View")
        .tool(2)
        .sounds({{"Ch_Yay.mp3", {0.2}}, {"snd_liquidsuck.mp3", {0.2}}, {"Ch_Walk.mp3", {2.2}}})
        .verdict(2.2, kRight)
        .ends(6.2, "Gost_8_View crossfade 0.500")
        .spots({{0.3, "DropOil_UseTool_2.png", 425, 386, 1, 1},
                {0.3, "DropOil_DrumOil.png", 462, 404, 1, 1, false},
                {2.3, "DropOil_Oil.png", 425, 367, 0, 0, false},
                {5.3, "hero", 750, 330, 0.55f, 0.45f}})
        .poses({{0.3, "hero", "Happy_EB", false},
                {3.5, "hero", "Walk_2", true},
                {5.3, "hero", "Walk_3", false},
                {5.3, "hero", "Idle_EB", true}})
        .overs({{0.3, "DropOil_UseTool_2.png", "DropOil_Oil.png"}, {0.3, "hero", "DropOil_UseTool_2.png"}})
        .held({{"snd_liquidsuck.mp3", 0.3, 2.2}, {"Ch_Walk.mp3", 2.3, 6.2}}),
    path("Match", "Drop_oil_7_View")
        .tool(1)
        .sounds({{"snd_Fire.mp3", {4.0}}, {"Ch_Stuck_1.mp3", {4.0}}})
        .verdict(4.0, kWrong)
        .ends(5.0, kLost)
        .spots({{3.9, "json_Phase_7", 432, 326, 1, 1, false},
                {4.1, "json_Phase_7", 432, 326, 1, 1, true},
                {4.5, "DropOil_Oil.png", 425, 367, 1, 1},
                {4.5, "DropOil_DrumOil.png", 462, 404, 1, 1}})
        .poses({{0.0, "hero", "MatchBox", false},
                {4.0, "hero", "Tap6Bomeblast", false},
                {4.1, "json_Phase_7", "Tap", true}})
        .overs({{4.1, "json_Phase_7", "DropOil_Oil.png"}, {4.1, "hero", "json_Phase_7"}}),
    path("Catch", "Gost_8_View")
        .tool(1)
        .sounds({{"Ch_Yay.mp3", {4.8}}, {"Ch_Walk.mp3", {6.0}}})
        .verdict(4.8, kRight)
        .ends(11.3, kDone)
        .spots({{4.0, "json_Ghost", 55, 348, 0.9f, 0.9f}, {10.1, "hero", 900, 350, 0.55f, 0.45f}})
        .poses({{0.1, "json_Ghost", "Tap", false},
                {4.9, "hero", "Happy_EB", false},
                {7.0, "hero", "Walk_2", true},
                {10.1, "hero", "Walk_3", false},
                {10.1, "hero", "Idle_EB", true}})
        .held({{"snd_ghost.mp3", 0.1, 4.8}, {"Ch_Walk.mp3", 6.1, 11.3}}),
    path("Cage", "Gost_8_View")
        .tool(2)
        .sounds({{"Ch_Upset_Boy_Sfx.mp3", {2.0}}})
        .verdict(2.0, kWrong)
        .ends(3.0, kLost)
        .spots({{0.1, "Gost_cage_Back.png", 538, 625, 1, 1}, {0.1, "Gost_cage_up.png", 538, 625, 1, 1}})
        .poses({{0.1, "json_Ghost", "Idle", true}, {2.0, "hero", "Sad_EB", false}})
        .overs({{0.1, "Gost_cage_up.png", "json_Ghost"},
                {0.1, "json_Ghost", "Gost_cage_Back.png"},
                {0.1, "hero", "Gost_cage_up.png"}})
        .held({{"snd_ghost.mp3", 0.1, 3.0}}),
    // Level 36: the leaking pipe, then the hanging lamp.
    path("Mend", "WaterDrop_9_View")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {2}}, {"Ch_AHHAN.mp3", {3}}, {"snd_drop.mp3", {}}})
        .verdict(2, kRight)
        .ends(6, "UpLight_Lamp_10_View crossfade 0.500")
        .spots({{0.1, "WaterDrop_water_pipe2.png", 442, 717, 1, 1},
                {2.1, "WaterDrop_water.png", 433, 361, 0, 0, false},
                {5.1, "hero", 750, 350, 0.55f, 0.45f},
                // A drop falls from (442, 717) to (433, 381) in each second from the scene's
                // start; the tap at 8.6 stops this one 0.6 of the way down, hidden.
                Spot{9.0, "WaterDrop_Drope.png", 436.6f, 515.4f, 1, 1, false}.inSceneTime(),
                Spot{14.0, "WaterDrop_Drope.png", 436.6f, 515.4f, 1, 1, false}.inSceneTime()})
        .poses(
            {{2.1, "hero", "Walk_2", true}, {5.1, "hero", "Walk_3", false}, {5.1, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 2.1, 6.0}}),
    path("Mop", "WaterDrop_9_View")
        .tool(2)
        .sounds({{"snd_WaterClean.mp3", {0}}, {"Ch_sad.mp3", {4}}})
        .verdict(4, kWrong)
        .ends(5, kLost)
        .spots({{0.1, "WaterDrop_mob_use.png", 533, 556, 1, 1, true, 0, false, {0.5f, 1}},
                Spot{0.5, "WaterDrop_mob_use.png", 533, 556, 1, 1, true, 0, false, {0.5f, 1}}.turned(10),
                Spot{1.0, "WaterDrop_mob_use.png", 533, 556, 1, 1}.turned(0),
                {1.0, "WaterDrop_water.png", 433, 361},
                {4.5, "WaterDrop_water_pipe1.png", 442, 717, 1, 1},
                Spot{4.5, "WaterDrop_mob_use.png", 533, 556, 1, 1, true, 0, false, {0.5f, 1}}.turned(10),
                {4.5, "hero", 83, 350, 0.55f, 0.45f},
                // The drops fall on: each second a new one at the pipe, half way down at the half.
                Spot{9.0, "WaterDrop_Drope.png", 442, 717, 1, 1}.inSceneTime(),
                Spot{10.5, "WaterDrop_Drope.png", 437.5f, 549, 1, 1}.inSceneTime(),
                Spot{11.0, "WaterDrop_Drope.png", 442, 717, 1, 1}.inSceneTime(),
                Spot{12.5, "WaterDrop_Drope.png", 437.5f, 549, 1, 1}.inSceneTime(),
                Spot{13.0, "WaterDrop_Drope.png", 442, 717, 1, 1}.inSceneTime()})
        .poses({{4.0, "hero", "Tap3Sad", false}}),
    // The lamp has swung since the scene's start (10 degrees at 1 s, 0 at 2,
    // -10 at 3, 0 at 4, round after round) and swings on either road to the
    // end: its turns are in scene times.
    path("Light", "UpLight_Lamp_10_View")
        .tool(1)
        .sounds({{"snd_TourchOn.mp3", {0}}, {"Ch_Walk.mp3", {1}}, {"Ch_Yay.mp3", {2}}})
        .verdict(0, kRight)
        .ends(4, kDone)
        .spots({{0.1, "UpLight_Lamp_Lamp_2.png", 388, 786, 1, 1},
                {0.1, kDark, 384, 512, 1, 1, false},
                {0.9, "hero", 153, 350, 0.55f, 0.45f},
                {4.1, "hero", 750, 350, 0.55f, 0.45f},
                Spot{10.0, "UpLight_Lamp_Lamp_2.png", 388, 786, 1, 1}.turned(0).inSceneTime(),
                Spot{11.0, "UpLight_Lamp_Lamp_2.png", 388, 786, 1, 1}.turned(-10).inSceneTime(),
                Spot{12.0, "UpLight_Lamp_Lamp_2.png", 388, 786, 1, 1}.turned(0).inSceneTime(),
                Spot{13.0, "UpLight_Lamp_Lamp_2.png", 388, 786, 1, 1}.turned(10).inSceneTime()})
        .poses(
            {{1.1, "hero", "Walk_2", true}, {4.1, "hero", "Walk_3", false}, {4.1, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 1.1, 4.0}}),
    path("Rod", "UpLight_Lamp_10_View")
        .tool(2)
        .sounds({{"snd_shortcircuit.mp3", {1}}})
        .verdict(3, kWrong)
        .ends(4, kLost)
        .spots({{3.5, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1, true, 0, false, {0.5f, 1}},
                {3.5, kDark, 384, 512, 1, 1, true},
                {3.5, "hero", 153, 350, 0.55f, 0.45f},
                Spot{10.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(0).inSceneTime(),
                Spot{11.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(-10).inSceneTime(),
                Spot{12.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(0).inSceneTime(),
                Spot{13.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(10).inSceneTime()})
        .poses({{0.0, "hero", "Rod", false}})
        .overs({{3.5, "CM_Black_Screen.png", "hero"}}),
    // Level 37: the wooden door, the lava, the big stone.
    path("Axe", "WoodDoor_11_View")
        .tool(1)
        .sounds({{"snd_woodDoorCut.mp3", {0}}, {"Ch_Yay.mp3", {4}}, {"Ch_Walk.mp3", {6}}})
        .verdict(4, kRight)
        .ends(8, "Lawa_12_View crossfade 0.500")
        .spots({{0.1, "WoodDoor_DoorAni_0.png", 641, 529, 1, 1},
                {3.9, "WoodDoor_DoorAni_6.png", 641, 529, 1, 1},
                {5.9, "hero", 400, 350, 0.55f, 0.45f},
                {8.1, "hero", 900, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Axe_1", false},
                {0.1, "hero", "Axe_2", true},
                {4.1, "hero", "Happy_EB", false},
                {6.1, "hero", "Walk_2", true},
                {8.1, "hero", "Walk_3", false},
                {8.1, "hero", "Idle_EB", true}})
        .overs({{5.0, "WoodDoor_DoorAni_0.png", "hero"}})
        .loops({{0.2, "WoodDoor_DoorAni_1.png", 7.5, "WoodDoor_DoorAni_6.png", 0, 6, 0.6, 1}})
        .held({{"Ch_Walk.mp3", 6.1, 8.0}}),
    path("Bat", "WoodDoor_11_View")
        .tool(2)
        .sounds({{"snd_HitDoor.mp3", {0.2, 0.86, 1.52, 2.18, 2.84}}, {"ch_Cry.mp3", {3.8}}})
        .verdict(3, kWrong)
        .ends(5, kLost)
        .spots({{4.5, "WoodDoor_DoorAni_1.png", 641, 529, 1, 1}, {4.5, "hero", 400, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Bat_1", false}, {0.1, "hero", "Bat_2", false}, {0.1, "hero", "Bat_3", true}}),
    path("Cross", "Lawa_12_View")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {2}}, {"Ch_AHHAN.mp3", {3}}})
        .verdict(2, kRight)
        .ends(7, "Bigstone_13_View crossfade 0.500")
        .spots({{0.3, "Lawa_UseTool_2.png", 530, 346, 1, 1},
                {5.1, "hero", 800, 350, 0.55f, 0.45f},
                {5.1, "Lawa_UseTool_1.png", 532, 368, 0, 0, false}})
        .poses(
            {{2.1, "hero", "Walk_2", true}, {5.1, "hero", "Walk_3", false}, {5.1, "hero", "Idle_EB", true}})
        .overs({{0.3, "hero", "Lawa_UseTool_2.png"}})
        .held({{"Ch_Walk.mp3", 2.1, 7.0}}),
    path("Burn", "Lawa_12_View")
        .tool(1)
        .sounds({{"snd_Fire.mp3", {0.7}}, {"Ch_Scare.mp3", {1.7}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{0.3, "Lawa_UseTool_1.png", 532, 368, 1, 1},
                {0.6, "json_Phase_7", 518, 336, 1, 1, false},
                {0.8, "json_Phase_7", 518, 336, 1, 1, true},
                {2.5, "Lawa_UseTool_2.png", 530, 346, 0, 0, false},
                {2.5, "hero", 120, 350, 0.55f, 0.45f}})
        .poses({{1.8, "hero", "scared", true}, {1.8, "json_Phase_7", "Tap", true}})
        .overs({{0.8, "hero", "json_Phase_7"}}),
    path("Shovel", "Bigstone_13_View")
        .tool(2)
        .sounds(
            {{"snd_shovel.mp3", {0.1, 0.9, 1.7, 2.5, 3.3}}, {"Ch_Yay.mp3", {13.1}}, {"Ch_Walk.mp3", {13.1}}})
        .verdict(11.6, kRight)
        .ends(15.6, kDone)
        .spots({{4.1, "Bigstone_13sand.png", 373, 379, 1, 1, true, 0},
                {4.1, "Bigstone_13_UpBG.png", 384, 512, 1, 1, true},
                {5.55, "hero", 229, 352, 0.55f, 0.45f},
                {7.7, "hero", 229, -500, 0.55f, 0.45f},
                {8.0, "Bigstone_13_UpBG.png", 384, 512, 1, 1, false},
                {10.7, "Bigstone_13sand.png", -227, 379, 1, 1, true, 0},
                {10.7, "Bigstone_13sand.png", 373, 379, 1, 1, true, 1},
                {10.7, "Bigstone_13_Stone.png", 30, 468, 1, 1},
                {10.7, "Snake_BG.png", 552, 512, 1, 1},
                {10.7, "Bigstone_13_ViewBG.png", -216, 512, 1, 1},
                {10.7, "Bigstone_13_UpBG2.png", 384, 512, 1, 1},
                {10.7, "Bigstone_13_UpBG.png", 384, 512, 1, 1, true},
                {10.7, "Bigstone_13_UseTool_1.png", 488, 367, 0, 0, false},
                {10.7, "TNTDynamic_Bomb_Ani_1.png", 493, 379, 1, 1, false},
                {11.0, "hero", 229, -500, 0.55f, 0.45f},
                {13.1, "hero", 229, 352, 0.55f, 0.45f},
                {13.1, "Bigstone_13_UpBG.png", 384, 512, 1, 1, true}})
        .poses({{0.0, "hero", "Sovel", false},
                {5.0, "hero", "Walk_2", true},
                {5.55, "hero", "Walk_3", false},
                {5.55, "hero", "Idle_EB", true},
                {14.0, "hero", "Walk_2", true}})
        .overs({{4.1, "Bigstone_13_UpBG.png", "hero"}})
        .held({{"Ch_Walk.mp3", 13.2, 15.6}}),
    path("Bomb", "Bigstone_13_View")
        .tool(1)
        .sounds({{"snd_Bomb_Blast.mp3", {1}}, {"Ch_Scare.mp3", {2}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{0.3, "Bigstone_13_UseTool_1.png", 488, 367, 1, 1},
                {1.5, "Bigstone_13_UseTool_1.png", 488, 367, 1, 1, false},
                {1.8, "TNTDynamic_Bomb_Ani_7.png", 493, 379, 1, 1},
                {2.5, "hero", 61, 352, 0.55f, 0.45f}})
        .poses({{2.1, "hero", "scared", true}})
        .overs({{0.3, "Bigstone_13_UseTool_1.png", "hero"}})
        .loops({{1.0, "TNTDynamic_Bomb_Ani_1.png", 1.95, "TNTDynamic_Bomb_Ani_7.png", 0, 7, 0.1, 1}}),
    // Level 38: the spider web, the fox, the locked metal door.
    path("Fly", "Spider_14_View")
        .tool(1)
        .sounds({{"snd_Mosquito.mp3", {0}}, {"Ch_Yay.mp3", {4}}, {"Ch_Walk.mp3", {6}}})
        .verdict(4, kRight)
        .ends(12, "Jungle_Animals_15_View crossfade 1.000")
        .spots({{0.1, "Spider_14_Fly", 384, 512, 1, 1}, {9.1, "hero", 750, 352, 0.55f, 0.45f}})
        .poses({{0.1, "Spider_14_Fly", "Start", false},
                {0.1, "Spider_14_Fly", "End", true},
                {4.1, "spider14_Spider", "Tap1_step1", false},
                {4.1, "spider14_Spider", "Tap1_step2", true},
                {4.1, "hero", "Happy_EB", false},
                {7.0, "hero", "Walk_2", true},
                {9.1, "hero", "Walk_3", false},
                {9.1, "hero", "Idle_EB", true}})
        .overs({{0.1, "CM_BG_Top.png", "hero"}, {0.1, "spider14_Spider", "Spider_14_Fly"}})
        .held({{"snd_Mosquito.mp3", 0.1, 4.0}, {"Ch_Walk.mp3", 6.1, 12.0}}),
    path("Spray", "Spider_14_View")
        .tool(2)
        .sounds({{"snd_spray.mp3", {0.2}}, {"ch_Cry.mp3", {2}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{0.3, "Spider_14_UseTool_2.png", 400, 587, 1, 1},
                {0.3, "sprayParticles.plist", 23, 80, -1, 1},
                {2.3, "Spider_14_UseTool_2.png", 400, 587, 1, 1, false}})
        .poses({{2.1, "hero", "Tap7Cry", true},
                {2.3, "spider14_Spider", "Tap2_step1", false},
                {2.3, "spider14_Spider", "Tap2_step2", true}})
        .overs({{0.3, "Spider_14_UseTool_2.png", "CM_BG_Top.png"}})
        .held({{"snd_spray.mp3", 0.3, 2.2}}),
    path("Lamp", "Jungle_Animals_15_View")
        .tool(1)
        .sounds({{"Fire_Lamp.mp3", {0}}, {"Ch_AHHAN.mp3", {6}}, {"Ch_Walk.mp3", {8}}})
        .verdict(4, kRight)
        .ends(12, "Key_Door_16_View crossfade 0.500")
        .spots({{0.4, "Fox", 700, 350, 0.6f, 0.6f},
                {6.6, "Fox", 1700, 350, 0.6f, 0.6f},
                {7.9, "hero", 100, 350, 0.55f, 0.45f},
                {12.05, "hero", 900, 350, 0.55f, 0.45f}})
        .poses({{0.1, "Fox", "Walk_2", true},
                {0.1, "hero", "Fire_Bat", false},
                {6.1, "hero", "Happy_EB", false},
                {6.1, "hero", "Walk_1", false},
                {6.1, "hero", "Walk_2", true}}),
    // Ch_Stuck_2.mp3 comes with the end at T = 5.05.
    path("Gun", "Jungle_Animals_15_View")
        .tool(2)
        .sounds({{"Gun_Sfx.mp3", {0}},
                 {"Fox_Walk.mp3", {0}},
                 {"Ch_Scare.mp3", {2.7}},
                 {"Wolf_Roar.mp3", {3.2}},
                 {"Ch_Stuck_1.mp3", {4.45}}})
        .verdict(5.05, kWrong)
        .ends(5.05, kLost)
        .spots({{2.8, "Fox", 550, 350, 0.6f, 0.6f},
                {4.7, "Fox", 200, 350, 0.6f, 0.6f},
                {4.8, "hero", 250, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "GunA", false},
                {0.1, "hero", "FallDown", false},
                {0.1, "hero", "Death", false},
                {0.1, "Fox", "Tap", false},
                {0.1, "Fox", "Walk_2", false},
                {0.1, "Fox", "Walk_3", false},
                {0.1, "Fox", "Attack", false},
                {0.1, "Fox", "Idal", true}})
        .overs({{0.1, "Fox", "hero"}})
        .held({{"Wolf_Roar.mp3", 3.3, 5.05}}),
    path("Key", "Key_Door_16_View")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0, 5}},
                 {"Key_For_Door.mp3", {3.6}},
                 {"Ch_Yay.mp3", {3.86}},
                 {"Metal_Door_Sfx.mp3", {5}}})
        .verdict(7.2, kRight)
        .ends(12, kDone)
        .spots({{2.1, "hero", 310, 350, 0.55f, 0.45f},
                {3.1, "KD_16_Lock_Front.png", 586, 543, 1, 1, true},
                {4.0, "KD_16_Lock_Front.png", 586, 543, 1, 1, false},
                {5.1, "KD_16_Door_Open.png", 718, 527, 1, 1, true},
                {5.1, "KD_16_Door_Open_Up.png", 718, 527, 1, 1, true},
                {7.1, "hero", 810, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Walk_2", false},
                {0.1, "hero", "Walk_3", false},
                {2.1, "hero", "Key", false},
                {5.1, "hero", "Walk_2", true}})
        .overs({{6.0, "KD_16_Door_Open_Up.png", "hero"}, {3.1, "KD_16_Lock_Front.png", "hero"}}),
    path("Hammer", "Key_Door_16_View")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}, {"Saw_uSE_For_DOOR.mp3", {6}}, {"Ch_Upset_Boy_Sfx.mp3", {10}}})
        .verdict(11, kWrong)
        .ends(11.5, kLost)
        .spots({{3.1, "hero", 360, 350, 0.55f, 0.45f},
                {6.1, "KD_16_Spark.plist", 578, 543},
                {11.2, "KD_16_Door_Close.png", 718, 527, 1, 1, true},
                {11.2, "hero", 360, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Walk_2", false, 0, 2},
                {0.1, "hero", "Walk_3", false},
                {3.1, "hero", "Hammer", false}}),
    // Level 39: the tree, the mice, the sand heaps, the magic wall door.
    path("Scissors", "TreeCut_17_View")
        .tool(1)
        .sounds({{"Tree_Cutter.mp3", {0.2, 0.9, 1.6, 2.3, 3.0, 3.7}},
                 {"Ch_Yay.mp3", {4.4}},
                 {"Ch_Walk.mp3", {4.6}}})
        .verdict(8.8, kRight)
        .ends(13.6, "Mouse_18_View crossfade 0.500")
        .spots({{4.5, "hero", 80, 350, 0.55f, 0.45f}, {8.7, "hero", 880, 350, 0.55f, 0.45f}})
        .poses({{0.1, "TreeCut_17", "Sciccors", false}, {4.7, "hero", "Walk_2", true}})
        .overs({{0.1, "TreeCut_17", "hero"}, {0.1, "Fire_21_Bg_Up.png", "TreeCut_17"}}),
    path("Jug", "TreeCut_17_View")
        .tool(2)
        .sounds({{"Water_Jug_Sfx.mp3", {0.15}}, {"Ch_Upset_Boy_Sfx.mp3", {4.35}}})
        .verdict(5.3, kWrong)
        .ends(9.3, kLost)
        .spots({{0.1, "TC_17_Jug_Use.png", 600, 580, 1, 1, true, 0, false, {0.5f, 0}},
                {0.1, "TC_17_Jug_Particle.plist", 15, 60},
                {0.85, "TC_17_Jug_Use.png", 450, 580, 1, 1, true, 0, false, {0.5f, 0}},
                {1.55, "TC_17_Jug_Use.png", 600, 580, 1, 1, true, 0, false, {0.5f, 0}},
                {4.5, "TC_17_Jug_Use.png", 600, 580, 1, 1, false, 0, true},
                {5.0, "hero", 80, 350, 0.55f, 0.45f}})
        .poses({{0.2, "TreeCut_17", "Water", false}, {4.4, "hero", "Sad_EB", true}})
        .overs({{0.1, "TC_17_Jug_Use.png", "Fire_21_Bg_Up.png"}}),
    path("Cat", "Mouse_18_View")
        .tool(1)
        .sounds({{"Mouse_sFX.mp3", {0}},
                 {"Cat_SFX.mp3", {0, 2, 4, 6, 8}},
                 {"Ch_Yay.mp3", {7.5}},
                 {"Ch_Walk.mp3", {9.5}}})
        .verdict(13.5, kRight)
        .ends(13.5, "TreeSand_19_View crossfade 0.500")
        .spots({{7.1, "Cat_1", 900, 350, 0.55f, 0.55f},
                {9.4, "hero", 120, 350, 0.55f, 0.45f},
                {10.1, "Mouse", 1211, 387, 1, 1, true, 0},
                {13.55, "hero", 920, 350, 0.55f, 0.45f},
                // The two runners go their rounds from the scene's start (mouse 6 in 10 s,
                // mouse 7 in 13.5 s), in scene times.
                Spot{15.0, "Mouse", 560, -50, 0.75f, 0.75f, true, 6}.turned(-60).inSceneTime(),
                Spot{20.0, "Mouse", 645, 246, -0.75f, 0.75f, true, 6}.turned(-60).inSceneTime(),
                Spot{11.0, "Mouse", 170, 120, 0.75f, 0.75f, true, 7}.turned(-180).inSceneTime(),
                Spot{13.0, "Mouse", 70, 246, 0.75f, 0.75f, true, 7}.turned(-110).inSceneTime(),
                Spot{13.5, "Mouse", 70, 246, 0.75f, 0.75f, true, 7}.turned(60).inSceneTime(),
                Spot{15.5, "Mouse", 170, 94, 0.75f, 0.75f, true, 7}.turned(60).inSceneTime(),
                Spot{17.5, "Mouse", 350, 94, 0.75f, 0.75f, true, 7}.turned(0).inSceneTime(),
                Spot{19.5, "Mouse", 350, 210, 0.75f, 0.75f, true, 7}.turned(-90).inSceneTime(),
                Spot{20.5, "Mouse", 315, 210, 0.75f, 0.75f, true, 7}.turned(-270).inSceneTime(),
                Spot{22.5, "Mouse", 320, 94, 0.75f, 0.75f, true, 7}.turned(-270).inSceneTime()})
        .poses({{0.1, "Cat_1", "Walk_2", true},
                {0.1, "Mouse", "Tap", false, 0},
                {0.1, "Mouse", "Walk", true, 0},
                {7.6, "hero", "Happy_EB", false},
                {7.6, "hero", "Walk_1", false},
                {9.6, "hero", "Walk_2", true}})
        .overs({{1.0, "Cat_1", "hero"}})
        .held({{"Ch_Walk.mp3", 9.6, 13.5}}),
    // After the tap the eaters are drawn over the main mouse and it over
    // mouse 3, so the mice come in this order: 6, 7, 3, the main one, 1, 2, 4, 5.
    // The runners 6 and 7 go their rounds on, in scene times.
    path("Cheese", "Mouse_18_View")
        .tool(2)
        .sounds({{"Mouse_sFX.mp3", {0}}, {"Ch_sad.mp3", {2.7}}})
        .verdict(6, kWrong)
        .ends(8, kLost)
        .spots({{0.6, "Mouse_18_Cheese.png", 420, 376, 1, 1},
                {0.8, "Mouse", 486, 372, -1, 1, true, 3},
                {3.0, "hero", 120, 350, 0.55f, 0.45f},
                {3.1, "Mouse", 484, 358, -1, 1, true, 4},
                Spot{4.1, "Mouse", 447, 339, -1, 1, true, 5}.turned(25),
                Spot{5.1, "Mouse", 440, 403, -1, 1, true, 2}.turned(-25),
                {6.1, "Mouse", 367, 388, 1, 1, true, 6},
                {7.1, "Mouse", 371, 355, 1, 1, true, 7},
                Spot{15.0, "Mouse", 560, -50, 0.75f, 0.75f, true, 0}.turned(-60).inSceneTime(),
                Spot{11.0, "Mouse", 170, 120, 0.75f, 0.75f, true, 1}.turned(-180).inSceneTime(),
                Spot{13.0, "Mouse", 70, 246, 0.75f, 0.75f, true, 1}.turned(-110).inSceneTime(),
                Spot{13.5, "Mouse", 70, 246, 0.75f, 0.75f, true, 1}.turned(60).inSceneTime(),
                Spot{15.5, "Mouse", 170, 94, 0.75f, 0.75f, true, 1}.turned(60).inSceneTime(),
                Spot{17.5, "Mouse", 350, 94, 0.75f, 0.75f, true, 1}.turned(0).inSceneTime()})
        .poses({{0.1, "Mouse", "Setting_Eating", true, 3},
                {1.1, "Mouse", "Eating", true, 4},
                {2.1, "Mouse", "Eating", true, 5},
                {3.1, "Mouse", "Eating", true, 2},
                {4.1, "Mouse", "Eating", true, 6},
                {5.1, "Mouse", "Eating", true, 7},
                {2.8, "hero", "Sad_EB", true}})
        .overs({{1.0, "Mouse", "Mouse_18_Cheese.png", 4}}),
    path("Shovel", "TreeSand_19_View")
        .tool(1)
        .sounds({{"Shovel_1.mp3", {0.63, 1.83, 3.03, 4.23, 5.43}},
                 {"Shovel_2.mp3", {0.85, 2.0, 3.15, 4.3, 5.45}},
                 {"Ch_Yay.mp3", {7.5}},
                 {"Ch_Walk.mp3", {9.5}}})
        .verdict(13.5, kRight)
        .ends(13.5, "MagicDoor_20_View crossfade 0.500")
        .spots({{1.4, "TS_19_Sand_Up.png", 534, 362, 0.8f, 0.8f},
                {1.4, "TS_19_Sand_Back.png", 335, 383, 0.8f, 0.8f},
                {4.7, "TS_19_Sand_Back.png", 335, 383, 0.2f, 0.2f},
                {5.0, "TS_19_Sand_Up.png", 534, 362, 0.2f, 0.2f},
                {9.4, "hero", 75, 350, 0.55f, 0.45f},
                {13.55, "hero", 875, 350, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Turnal_View_19_Sovel", false},
                {7.6, "hero", "Happy_EB", false},
                {9.6, "hero", "Walk_1", false},
                {9.6, "hero", "Walk_2", true}}),
    path("Jug", "TreeSand_19_View")
        .tool(2)
        .sounds({{"Water_Jug_Sfx.mp3", {0.5}}, {"Plant_Growing.mp3", {0.5}}, {"Ch_sad.mp3", {6}}})
        .verdict(8, kWrong)
        .ends(10, kLost)
        .spots({{0.1, "TC_17_Jug_Use.png", 650, 580, 1, 1, true, 0, false, {0.5f, 0}},
                {1.0, "TC_17_Jug_Use.png", 620, 600, 1, 1, true, 0, false, {0.5f, 0}},
                {1.5, "TC_17_Jug_Use.png", 650, 580, 1, 1, true, 0, false, {0.5f, 0}},
                {6.5, "hero", 75, 350, 0.55f, 0.45f},
                {0.6, "TS_19_Tree", 543, 328, 1, 1, true},
                {0.6, "TS_19_Sand_Up.png", 534, 362, 1, 1, false},
                {3.6, "TC_17_Jug_Use.png", 650, 580, 1, 1, false, 0, true}})
        .poses({{0.6, "TS_19_Tree", "Start", false},
                {0.6, "TS_19_Tree", "End", true},
                {6.1, "hero", "Sad_EB", true}})
        .overs({{0.1, "TC_17_Jug_Use.png", "TS_19_Bg_Up.png"},
                {0.6, "TS_19_Tree", "hero"},
                {0.6, "TS_19_Sand_Back.png", "hero"}}),
    path("Stick", "MagicDoor_20_View")
        .tool(1)
        .sounds({{"Magic_Stick_1.mp3", {0}},
                 {"Magic_Stick_3.mp3", {0.5}},
                 {"Ch_Walk.mp3", {3.5, 11.35}},
                 {"Magic_Stick_2.mp3", {5.5, 7.5}},
                 {"Ch_Yay.mp3", {7.5}}})
        .verdict(13.05, kRight)
        .ends(12.85, kDone)
        .spots({{0.1, "MD_20_Magic_Stick.png", 155, 300, 1, 1, true},
                {0.1, "MD_20_Particle_1.plist", 620, 555, 1, 1},
                {2.8, "MD_20_Wall_3_1.png", 649, 527, 1, 1, true},
                {2.8, "MD_20_Wall_3_2.png", 671, 528, 1, 1, true},
                {2.8, "MD_20_Wall_3.png", 649, 527, 1, 1, false},
                {3.6, "MD_20_Magic_Stick.png", 155, 300, 1, 1, false},
                {7.6, "hero", 685, 330, 0.55f, 0.45f},
                {12.9, "hero", 885, 330, 0.55f, 0.45f}})
        .poses({{3.6, "hero", "Turnal_View_20_Magica", false}, {3.6, "hero", "Walk_2", true}})
        .overs({{6.0, "MD_20_Wall_3_2.png", "hero"}, {6.0, "Fire_21_Bg_Up.png", "hero"}})
        .loops({{0.15, "MD_20_Wall_1.png", 2.7, "MD_20_Wall_3.png", 0, 3, 0.85, 1}}),
    path("Joystick", "MagicDoor_20_View")
        .tool(2)
        .sounds({{"Hydrolic_Joystick.mp3", {0}}, {"Ch_Scare.mp3", {1.5}}})
        .verdict(4.5, kWrong)
        .ends(5, kLost)
        .spots({{0.1, "MD_20_Joystick_2.png", 343, 472, 1, 1},
                {4.6, "MD_20_Wall_1.png", 649, 527, 1, 1, true},
                {4.6, "hero", 85, 330, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Phase_10_3_Diamond", false}})
        .overs({{0.1, "hero", "MD_20_Joystick_2.png"}}),
    // Level 40: the burning logs, the falling stones, the worm, the roots.
    path("Extinguisher", "Fire_21_View")
        .tool(1)
        .sounds({{"Fire_Ext_sfx.mp3", {0}}, {"Ch_Yay.mp3", {7}}, {"Ch_Walk.mp3", {9}}})
        .verdict(14.2, kRight)
        .ends(14.5, "Earthquake_22_View crossfade 0.500")
        .spots({{0.1, "Fire_21_Ex_Particle.plist", 150, 100},
                {0.5, "Fire_21_Use_1.png", 519, 446, 1, 1},
                {1.0, "Fire_21_Use_1.png", 269, 421, 1, 1},
                {3.1, "Fiew_21_Wood_2.plist", 541, 362, 0, 0, false},
                Spot{3.1, "Fire_21_Wood_1.png", 18, 8, 1, 1}.tinted(255, 255, 255),
                Spot{3.1, "Fire_21_Wood_2.png", 120, 0, 1, 1}.tinted(255, 255, 255),
                Spot{3.1, "Fire_21_Wood_3.png", 290, -5, 1, 1}.tinted(255, 255, 255),
                {5.1, "Fire_21_Use_1.png", 269, 421, 1, 1, false, 0, true},
                {8.9, "hero", 85, 330, 0.55f, 0.45f},
                {14.1, "hero", 1085, 330, 0.55f, 0.45f}})
        .poses(
            {{7.1, "hero", "Happy_EB", false}, {7.1, "hero", "Walk_1", false}, {7.1, "hero", "Walk_2", true}})
        .overs({{0.5, "Fire_21_Use_1.png", "hero"}, {0.5, "Fire_21_Use_1.png", "Fire_21_Ex_Particle.plist"}})
        .held({{"Fire_On_wood.mp3", 0.1, 3.0}, {"Ch_Walk.mp3", 9.1, 14.5}}),
    path("Bucket", "Fire_21_View")
        .tool(2)
        .sounds({{"Water_Bucket.mp3", {0.15}}, {"Ch_Upset_Boy_Sfx.mp3", {3.155}}})
        .verdict(5, kWrong)
        .ends(5.5, kLost)
        .spots({Spot{0.2, "Fire_21_Use_2.png", 600, 550, 1, 1, true, 0, false, {0.5f, 0}}.turned(-90),
                {3.1, "Fiew_21_Wood_2.plist", 341, 362},
                {3.4, "Fire_21_Use_2.png", 600, 550, 1, 1, false, 0, true},
                {3.2, "Fire_21_Use_2_2.png", 10, 115, 0, 0, false, 0, false, {0, 0.5f}},
                {5.2, "Fiew_21_Wood_2.plist", 541, 362},
                {5.2, "hero", 85, 330, 0.55f, 0.45f}})
        .overs({{0.65, "New_Water_Flow_3.png", "New_Water1Animation2.png"},
                {0.1, "Fiew_21_Wood_2.plist", "hero"},
                {0.1, "Fire_21_Stone.png", "hero"}})
        .loops({{0.155, "New_Water_Flow_1.png", 2.155, "New_Water_Flow_10.png", 0, 10, 0.2, 1},
                {0.5, "New_Water1Animation1.png", 2.9, "New_Water1Animation6.png", 0, 6, 0.1, 4}})
        .held({{"Fire_On_wood.mp3", 0.1, 3.155}}),
    // The stones drawn over the rest come in the order they fell, 1 to 7.
    path("Helmet", "Earthquake_22_View")
        .tool(2)
        .sounds({{"Helment_Wear.mp3", {0}},
                 {"Single_Stone_Fall.mp3", {0.7, 1.4, 2.1, 2.8, 3.5, 4.2, 4.9}},
                 {"Ch_Walk.mp3", {1}},
                 {"Ch_Yay.mp3", {1}}})
        .verdict(7.4, kRight)
        .ends(7.7, "Worm_Monster_23_View crossfade 0.500")
        .spots({{2.05, "Fire_21_Stone.png", 300, 772, kAny, kAny, true, 4},
                {6.0, "Fire_21_Stone.png", 100, 342, kAny, kAny, true, 0},
                {6.0, "Fire_21_Stone.png", 200, 342, kAny, kAny, true, 1},
                {6.0, "Fire_21_Stone.png", 300, 342, kAny, kAny, true, 2},
                {6.0, "Fire_21_Stone.png", 400, 342, kAny, kAny, true, 3},
                {6.0, "Fire_21_Stone.png", 500, 342, kAny, kAny, true, 4},
                {6.0, "Fire_21_Stone.png", 600, 342, kAny, kAny, true, 5},
                {6.0, "Fire_21_Stone.png", 700, 342, kAny, kAny, true, 6},
                {7.3, "hero", 885, 330, 0.55f, 0.45f}})
        .poses({{1.1, "hero", "Walk_2", true}})
        .overs({{6.0, "Fire_21_Stone.png", "hero", 0, 0}})
        .slots({{0.1, "hero", "Helmet", 1}}),
    path("Quake", "Earthquake_22_View")
        .tool(1)
        .sounds({{"Helment_Wear.mp3", {0}},
                 {"Stone_Fall.mp3", {0}},
                 {"Ch_Walk.mp3", {1.5}},
                 {"Single_Stone_Fall.mp3", {3}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {3.7}},
                 {"Ch_Stuck_1.mp3", {5.5}},
                 {"Ch_Stuck_2.mp3", {6.1}}})
        .verdict(9.5, kWrong)
        .ends(10, kLost)
        .spots({{9.4, "hero", 85, 330, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Turnal_22_Earthquake", false}})
        .held({{"Stone_Fall.mp3", 0.1, 6.5}, {"Ch_Walk.mp3", 1.6, 3.7}}),
    path("Shoes", "Worm_Monster_23_View")
        .tool(1)
        .sounds({{"Shoes_Smell_Sfx.mp3", {0}}, {"Ch_Yay.mp3", {8}}, {"Ch_Walk.mp3", {10}}})
        .verdict(14.2, kRight)
        .ends(19, "TreeRoot_24_View crossfade 0.500")
        .spots({{9.9, "hero", 0, 297, 0.55f, 0.45f}, {14.1, "hero", 800, 297, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Turnal_View_23_Shoes", false},
                {5.1, "Phase_23_Worm_Monster", "Shoes", false},
                {5.1, "Phase_23_Worm_Monster", "In", false},
                {8.1, "hero", "Happy", false},
                {8.1, "hero", "Walk_1", false},
                {8.1, "hero", "Walk_2", true}})
        .overs({{0.1, "hero", "Phase_23_Worm_Monster"}})
        .held({{"Monster_Animal_Sfx.mp3", 0.1, 8.0}}),
    path("Spear", "Worm_Monster_23_View")
        .tool(2)
        .sounds({{"Spear_Throw.mp3", {0.3}}, {"Ch_Upset_Boy_Sfx.mp3", {2.3}}})
        .verdict(4.3, kWrong)
        .ends(6.3, kLost)
        .spots({{4.4, "Phase_23_Worm_Monster", 242, 263, 0.8f, 0.8f}, {4.4, "hero", 0, 297, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Turnal_View_23_Arrow", false}})
        .held({{"Monster_Animal_Sfx.mp3", 0.1, 4.3}}),
    path("Sword", "TreeRoot_24_View")
        .tool(1)
        .sounds(
            {{"Sword_Sfx.mp3", {0, 0.75, 1.5, 2.25, 3.0}}, {"Ch_Yay.mp3", {3.33}}, {"Ch_Walk.mp3", {4.33}}})
        .verdict(9.53, kRight)
        .ends(9.33, kDone)
        .spots({{0.8, "hero", 175, 330, 0.55f, 0.45f},
                {1.2, "TR_24_Root.png", 358, -262, 1, 1, true, 0, false, {0.5f, 1}},
                {1.55, "hero", 250, 330, 0.55f, 0.45f},
                {1.7, "TR_24_Root.png", 409, -257, 1, 1, true, 1, false, {0.5f, 1}},
                {2.25, "TR_24_Root.png", 538, 751, 1, 1, true, 3, false, {0.5f, 1}},
                {2.3, "TR_24_Root.png", 465, -249, 1, 1, true, 2, false, {0.5f, 1}},
                {2.3, "hero", 325, 330, 0.55f, 0.45f},
                {2.85, "TR_24_Root.png", 538, -249, 1, 1, true, 3, false, {0.5f, 1}},
                {3.4, "TR_42_Big_Root.png", 497, 551, 1, 1, false},
                {3.5, "TR_24_Root.png", 600, -247, 1, 1, true, 4, false, {0.5f, 1}},
                {3.8, "hero", 400, 330, 0.55f, 0.45f},
                {9.4, "hero", 1200, 330, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Turnal_View_24_Sword", true},
                {3.4, "hero", "Happy", false},
                {4.4, "hero", "Walk_1", false},
                {4.4, "hero", "Walk_2", true}})
        .overs({{0.1, "hero", "TR_24_Bg_up.png"}}),
    path("Bat", "TreeRoot_24_View")
        .tool(2)
        .sounds({{"Throw_Object.mp3", {0, 0.75, 1.5, 2.25, 3.0}}, {"Ch_Upset_Boy_Sfx.mp3", {3.33}}})
        .verdict(3.33, kWrong)
        .ends(5.33, kLost)
        .spots({{3.4, "hero", 400, 330, 0.55f, 0.45f}, {3.4, "TR_42_Big_Root.png", 497, 551, 1, 1, true}})
        .poses({{0.1, "hero", "Turnal_View_24_Bat", false}})
        .overs({{0.1, "hero", "TR_24_Bg_up.png"}, {0.1, "TR_24_Bg_up.png", "TR_24_Root.png"}}),
};

// Typed from the scenes' node tables and openings; scene times. Form A walks
// in under a looped walk sound; form B plays it once. At scene time 0 the
// nodes stand where set-up put them (the hero at her start); the actions
// they were given run from the next frame on. The bubble, a child of the
// hero's skeleton, stands where the hero's operations put it, on its left
// middle; it shows the scene's text from its delay d to d + 5.5 (grow 0.15,
// wait 5.2, shrink 0.15), or with a hold h without the thinking, to d + h + 0.3.
inline const OpeningRow kOpenings[] = {
    // The small snakes' jump out of sight is an action: it runs a frame in.
    opening("Snake_1_View")
        .order({"Snake_1_ViewBG.png", "Snake_Smallsnake.png", "Snake_Smallsnake.png", "Snake_Smallsnake.png",
                "Snake_Bowl_Back.png", "Snake_Big_snake.png", "Snake_Bowl_Front.png", "Snake_Bowl_Top.png",
                "Princess", "Snake_Icon_1.png", "Snake_Icon_2.png"})
        .spots({{0, "Snake_1_ViewBG.png", 384, 512, 1, 1},
                {0, "Snake_Bowl_Back.png", 492, 374, 1, 1, false},
                {0, "Snake_Big_snake.png", 470, 331, 0.8f, 0.8f, true, 0, false, {0.5f, 0}},
                {0, "Snake_Bowl_Front.png", 492, 374, 1, 1, false},
                {0, "Snake_Bowl_Top.png", 492, 414, 1, 1, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "Snake_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Snake_Icon_2.png", 467, 183, 0, 0, false},
                {0.02, "Snake_Smallsnake.png", 1171, 369, kAny, kAny, true, 0, false, {0.5f, 0}},
                {0.02, "Snake_Smallsnake.png", 1436, 393, kAny, kAny, true, 1, false, {0.5f, 0}},
                {0.02, "Snake_Smallsnake.png", 1509, 323, kAny, kAny, true, 2, false, {0.5f, 0}},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {5.6, "Snake_Icon_1.png", 301, 185, 1, 1},
                {5.6, "Snake_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 330, 0.55f, 0.45f}})
        .sounds({{"Snake_Attack.mp3", {0}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Ch_Scare.mp3", {2.3}},
                 {"Ch_hmm.mp3", {}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 5.6, nullptr, "\t \t Ahh!! \n \t Please \n \t Save Me."}}),
    opening("Kichad_2_View")
        .order({"Kichad_2_ViewBG.png", "Kichad_2_Kichad.png", "Kichad_Water.png", "Kichad_UseTool_1.png",
                "Water_Particle.plist", "Princess", "Kichad_Icon_1.png", "Kichad_Icon_2.png"})
        .spots({{0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "Kichad_2_ViewBG.png", 384, 512, 1, 1},
                {0, "Kichad_2_Kichad.png", 467, 368, 1, 1},
                {0, "Kichad_Water.png", 467, 373, 0, 0, false},
                {0, "Kichad_UseTool_1.png", 604, 481, 0, 0, false},
                {0, "Water_Particle.plist", 547, 460, 1, 1},
                {0, "Kichad_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Kichad_Icon_2.png", 467, 183, 0, 0, false},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.4, "Kichad_Icon_1.png", 301, 185, 1, 1},
                {8.4, "Kichad_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0}})
        .bubbles({{2.5, 8.0, nullptr, "\t Choose the \n \t right object \n \t to cross \n \t the path."}}),
    opening("PuzzleDoor_3_View")
        .order({"PuzzleDoor_3_ViewBG.png", "PuzzleDoor_Door.png", "PuzzleDoor_DimonShap.png",
                "PuzzleDoor_Dimon.png", "PuzzleDoor_3_ViewBGUp.png", "PuzzleDoor_UseTool_1.png",
                "PuzzleDoor_UseTool_2.png", "Princess", "PuzzleDoor_Icon_1.png", "PuzzleDoor_Icon_2.png"})
        .spots({{0, "PuzzleDoor_3_ViewBG.png", 384, 512, 1, 1},
                {0, "PuzzleDoor_Icon_1.png", 301, 185, 0, 0, false},
                {0, "PuzzleDoor_Icon_2.png", 467, 183, 0, 0, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "PuzzleDoor_Door.png", 642, 526, 1, 1},
                {0, "PuzzleDoor_DimonShap.png", 46, 239, 1, 1},
                {0, "PuzzleDoor_Dimon.png", 46, 239, 1, 1, false},
                {0, "PuzzleDoor_3_ViewBGUp.png", 384, 512, 1, 1},
                {0, "PuzzleDoor_UseTool_1.png", 532, 553, 0, 0, false},
                {0.5, "PuzzleDoor_UseTool_2.png", 626, 432, 0, 0, false},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "PuzzleDoor_Icon_1.png", 301, 185, 1, 1},
                {8.2, "PuzzleDoor_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 7.8, nullptr, "\t Smart \n \t Move to \n \t Open door."}}),
    opening("GasSmoke_4_View")
        .order({"GasSmoke_4_ViewBG.png", "GasSmoke_gus.png", "Princess", "GasSmoke_UseTool_1.png",
                "GasSmoke_Icon_1.png", "GasSmoke_Icon_2.png"})
        .spots({{0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "GasSmoke_4_ViewBG.png", 384, 512, 1, 1},
                {0, "GasSmoke_UseTool_1.png", 252, 339, 0, 0, false},
                {0, "GasSmoke_gus.png", 491, 544, 1, 1},
                Spot{1.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180),
                Spot{2.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(255),
                Spot{7.0, "GasSmoke_gus.png", 491, 544, 1, 1}.faded(180),
                {0, "GasSmoke_Icon_1.png", 301, 185, 0, 0, false},
                {0, "GasSmoke_Icon_2.png", 467, 183, 0, 0, false},
                {1.0, "GasSmoke_Fan_*", 252, 339, 0, 0, false, 0, false, {0.5f, 0}},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "GasSmoke_Icon_1.png", 301, 185, 1, 1},
                {8.2, "GasSmoke_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 7.8, nullptr, "\t Warning!\n \t There is \n poison smoke"}})
        .loops({{0, "GasSmoke_Fan_*", 7.9, nullptr, 0, 3, 0.1, kForEver}}),
    opening("Bat_5_View")
        .order({"Bat_5_ViewBG.png", "Princess", "Bat", kDark, "Bat_Icon_1.png", "Bat_Icon_2.png"})
        .spots({{0, "Bat_5_ViewBG.png", 384, 512, 1, 1},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "Bat", 461, 677, 0.55f, 0.55f},
                {0, kDark, 384, 512, 1, 1},
                {0, "Bat_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Bat_Icon_2.png", 467, 183, 0, 0, false},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "Bat_Icon_1.png", 301, 185, 1, 1},
                {8.2, "Bat_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}, {0, kDark, 384, 512, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 7.8, nullptr, "\t Help me \n \t brighten \n \t it up."}}),
    opening("TNTDynamic_6_View")
        .order({"TNTDynamic_6_ViewBG.png", "TNTDynamic_dynamite.png", "TNTDynamic_Bomb_Ani_1.png",
                "TNTDynamic_Bomb_Ani_1.png", "Princess", kDark, "TNTDynamic_Icon_1.png",
                "TNTDynamic_Icon_2.png"})
        .spots({{0, "TNTDynamic_6_ViewBG.png", 384, 512, 1, 1},
                {0, "TNTDynamic_Icon_1.png", 301, 185, 0, 0, false},
                {0, "TNTDynamic_Icon_2.png", 467, 183, 0, 0, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "TNTDynamic_dynamite.png", 372, 455, 1, 1},
                {0, "TNTDynamic_Bomb_Ani_1.png", 288, 472, 1, 1, false, 0},
                {0, "TNTDynamic_Bomb_Ani_1.png", 452, 416, 0.5f, 0.5f, false, 1},
                {0, kDark, 384, 512, 1, 1},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "TNTDynamic_Icon_1.png", 301, 185, 1, 1},
                {8.2, "TNTDynamic_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 7.8, nullptr, "\t Again! \n \t Dark Place, \n \t Be Careful."}}),
    opening("Drop_oil_7_View")
        .order({"Drop_oil_7_ViewBG.png", "DropOil_Drum1.png", "DropOil_Drum2.png", "DropOil_DrumOil.png",
                "DropOil_Oil.png", "json_Phase_7", "DropOil_UseTool_2.png", "Princess", "DropOil_Icon_1.png",
                "DropOil_Icon_2.png"})
        .spots({{0, "Drop_oil_7_ViewBG.png", 384, 512, 1, 1},
                {0, "DropOil_Icon_1.png", 301, 185, 0, 0, false},
                {0, "DropOil_Icon_2.png", 467, 183, 0, 0, false},
                {0, "DropOil_Drum1.png", 659, 478, 1, 1},
                {0, "DropOil_Drum2.png", 550, 447, 1, 1},
                {0, "DropOil_DrumOil.png", 462, 404, 1, 1},
                {0, "DropOil_Oil.png", 425, 367, 1, 1},
                {0, "json_Phase_7", 432, 326, 1, 1, false},
                {0, "DropOil_UseTool_2.png", 425, 386, 0, 0, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "DropOil_Icon_1.png", 301, 185, 1, 1},
                {8.2, "DropOil_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 330, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.3, 7.8, nullptr, "\t Be careful \n \t otherwise \n \t you lose it"}}),
    opening("Gost_8_View")
        .order({"Gost_8_ViewBG.png", "Gost_cage_Back.png", "json_Ghost", "Gost_cage_up.png", "Princess",
                "Gost_Icon_1.png", "Gost_Icon_2.png"})
        .spots({{0, "Gost_8_ViewBG.png", 384, 512, 1, 1},
                {0, "Gost_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Gost_Icon_2.png", 467, 183, 0, 0, false},
                {0, "Gost_cage_Back.png", 538, 625, 1, 1, false},
                {0, "json_Ghost", 55, 348, 0.9f, 0.9f},
                {0, "Gost_cage_up.png", 538, 625, 1, 1, false},
                {0, "hero", -150, 350, 0.55f, 0.45f},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.4, "Gost_Icon_1.png", 301, 185, 1, 1},
                {8.4, "Gost_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"snd_ghost.mp3", {0}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.5, 8.0, nullptr, "\t Let's \n \t catch \n \t the ghost."}}),
    opening("WaterDrop_9_View")
        .order({"WaterDrop_9_ViewBG.png", "WaterDrop_water.png", "WaterDrop_Drope.png",
                "Baby_Water_Splash.plist", "WaterDrop_water_pipe1.png", "WaterDrop_mob_use.png",
                "WaterDrop_9_ViewBGUp.png", "Princess", "WaterDrop_Icon_1.png", "WaterDrop_Icon_2.png"})
        .spots({{0, "WaterDrop_Icon_1.png", 301, 185, 0, 0, false},
                {0, "WaterDrop_Icon_2.png", 467, 183, 0, 0, false},
                {0, "WaterDrop_9_ViewBG.png", 384, 512, 1, 1},
                {0, "WaterDrop_water.png", 433, 361, 1, 1},
                {0, "WaterDrop_Drope.png", 442, 717, 1, 1, true, 0, false, {0.5f, 1}},
                {0.5, "WaterDrop_Drope.png", 437.5, 549, 1, 1, true, 0, false, {0.5f, 1}},
                {0, "Baby_Water_Splash.plist", 433, 381},
                {0, "WaterDrop_water_pipe1.png", 442, 717, 1, 1},
                {0, "WaterDrop_mob_use.png", 533, 556, 1, 1, false, 0, false, {0.5f, 1}},
                {0, "WaterDrop_9_ViewBGUp.png", 384, 512, 1, 1},
                {0, "hero", -150, 350, 0.55f, 0.45f},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.4, "WaterDrop_Icon_1.png", 301, 185, 1, 1},
                {8.4, "WaterDrop_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 83, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles({{2.5, 8.0, nullptr, "\t Save \n the Water."}}),
    opening("UpLight_Lamp_10_View")
        .order({"Kichad_2_ViewBG.png", "UpLight_Lamp_Lamp_1.png", "CM_BG_Top.png", "Princess", kDark,
                "UpLight_Lamp_Icon_1.png", "UpLight_Lamp_Icon_2.png"})
        .spots({{0, "UpLight_Lamp_Icon_1.png", 301, 185, 0, 0, false},
                {0, "UpLight_Lamp_Icon_2.png", 467, 183, 0, 0, false},
                {0, "Kichad_2_ViewBG.png", 384, 512, 1, 1},
                Spot{0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1, true, 0, false, {0.5f, 1}}.turned(0),
                Spot{1.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(10),
                Spot{2.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(0),
                Spot{3.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(-10),
                Spot{9.0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1}.turned(10),
                {0, "CM_BG_Top.png", 384, 512, 1, 1},
                {0, kDark, 384, 512, 1, 1},
                {0, "hero", -150, 350, 0.55f, 0.45f},
                {4.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {9.4, "UpLight_Lamp_Icon_1.png", 301, 185, 1, 1},
                {9.4, "UpLight_Lamp_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 153, 350, 0.55f, 0.45f},
                  {0, "UpLight_Lamp_Lamp_1.png", 388, 786, 1, 1, true, 0, false, {0.5f, 1}}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 3.3)
        .held({{"Ch_Walk.mp3", 0.5, 3.3}})
        .bubbles({{3.5, 9.0, nullptr, "\t \t Let's \n \t Bright \n \t this place."}}),
    opening("WoodDoor_11_View")
        .order({"Kichad_2_ViewBG.png", "WoodDoor_DoorAni_1.png", "Princess", "WoodDoor_DoorAni_0.png",
                "WoodDoor_Icon_1.png", "WoodDoor_Icon_2.png"})
        .spots({{0, "Kichad_2_ViewBG.png", 384, 512, 1, 1},
                {0, "WoodDoor_Icon_1.png", 301, 185, 0, 0, false},
                {0, "WoodDoor_Icon_2.png", 467, 183, 0, 0, false},
                {0, "WoodDoor_DoorAni_1.png", 641, 529, 1, 1},
                {0, "WoodDoor_DoorAni_0.png", 641, 529, 1, 1, false},
                {0, "hero", -150, 350, 0.55f, 0.45f},
                {4.7, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {9.6, "WoodDoor_Icon_1.png", 301, 185, 1, 1},
                {9.6, "WoodDoor_Icon_2.png", 467, 183, 1, 1}})
        // The door overlay shows as the tools come.
        .atTools({{0, "hero", 400, 350, 0.55f, 0.45f},
                  {-0.05, "WoodDoor_DoorAni_0.png", 641, 529, 1, 1, false},
                  {0, "WoodDoor_DoorAni_0.png", 641, 529, 1, 1, true}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.7}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 3.7)
        .held({{"Ch_Walk.mp3", 0.5, 3.7}})
        .bubbles({{3.7, 9.2, nullptr, "\t The door \n \t is locked \n \t Let's \n \t destroy it."}}),
    opening("Lawa_12_View")
        .order({"Lawa_12_ViewBG.png", "Lawa_lava.png", "Lawa_UseTool_1.png", "Lawa_UseTool_2.png",
                "json_Phase_7", "Princess", "Lawa_Icon_1.png", "Lawa_Icon_2.png"})
        .spots({{0, "Lawa_12_ViewBG.png", 384, 512, 1, 1},
                {0, "Lawa_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Lawa_Icon_2.png", 467, 183, 0, 0, false},
                {0, "Lawa_lava.png", 539, 361, 1, 1},
                {0, "Lawa_UseTool_1.png", 532, 368, 0, 0, false},
                {0, "Lawa_UseTool_2.png", 530, 346, 0, 0, false},
                {0, "json_Phase_7", 518, 336, 1, 1, false},
                {0, "hero", -150, 350, 0.55f, 0.45f},
                {4.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {9.2, "Lawa_Icon_1.png", 301, 185, 1, 1},
                {9.2, "Lawa_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 120, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 3.3)
        .held({{"Ch_Walk.mp3", 0.5, 3.3}})
        .bubbles({{3.3, 8.8, nullptr, "\t Choose Right \n \t item to \n \t cross the path"}}),
    opening("Bigstone_13_View")
        .order({"Bigstone_13_ViewBG.png", "Snake_BG.png", "Bigstone_13_Stone.png", "Bigstone_13sand.png",
                "Bigstone_13sand.png", "Bigstone_13_UpBG2.png", "Princess", "Bigstone_13_UpBG.png",
                "Bigstone_13_UseTool_1.png", "TNTDynamic_Bomb_Ani_1.png", "Bigstone_13Icon_1.png",
                "Bigstone_13Icon_2.png"})
        .spots({{0, "Bigstone_13_ViewBG.png", 384, 512, 1, 1},
                {0, "Bigstone_13Icon_1.png", 301, 185, 0, 0, false},
                {0, "Bigstone_13Icon_2.png", 467, 183, 0, 0, false},
                {0, "Snake_BG.png", 1152, 512, 1, 1},
                {0, "Bigstone_13_Stone.png", 630, 468, 1, 1},
                {0, "Bigstone_13sand.png", 373, 379, 1, 1, false, 0},
                {0, "Bigstone_13sand.png", 973, 379, 1, 1, true, 1},
                {0, "Bigstone_13_UpBG2.png", 384, 512, 1, 1},
                {0, "Bigstone_13_UpBG.png", 384, 512, 1, 1, false},
                {0, "Bigstone_13_UseTool_1.png", 488, 367, 0, 0, false},
                {0, "TNTDynamic_Bomb_Ani_1.png", 493, 379, 1, 1, false},
                {0, "hero", -150, 352, 0.55f, 0.45f},
                {3.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.2, "Bigstone_13Icon_1.png", 301, 185, 1, 1},
                {8.2, "Bigstone_13Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 61, 352, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 2.3)
        .held({{"Ch_Walk.mp3", 0.5, 2.3}})
        .bubbles(
            {{2.3, 7.8, nullptr, "\t \t   Ahh !! \n \t My path is \n \t blocked,help \n \t me pass it."}}),
    opening("Spider_14_View")
        .order({"Spider_14_ViewBG.png", "Spider_14Web.png", "Spider_14_Fly", "spider14_Spider", "Princess",
                "CM_BG_Top.png", "Spider_14_UseTool_2.png", "sprayParticles.plist", "Spider_14Icon_1.png",
                "Spider_14Icon_2.png"})
        .spots({{0, "Spider_14_ViewBG.png", 384, 512, 1, 1},
                {0, "Spider_14Icon_1.png", 301, 185, 0, 0, false},
                {0, "Spider_14Icon_2.png", 467, 183, 0, 0, false},
                {0, "Spider_14Web.png", 714, 656, 1, 1},
                {0, "Spider_14_Fly", 384, 512, 1, 1, false},
                {0, "spider14_Spider", 384, 512, 1, 1},
                {0, "CM_BG_Top.png", 384, 512, 1, 1},
                {0, "Spider_14_UseTool_2.png", 400, 587, 0, 0, false},
                {0, "sprayParticles.plist", 23, 80, -1, 1, false},
                {0, "hero", -150, 352, 0.55f, 0.45f},
                {4.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {9.2, "Spider_14Icon_1.png", 301, 185, 1, 1},
                {9.2, "Spider_14Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "hero", 61, 352, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walk(0.5, 3.3)
        .held({{"Ch_Walk.mp3", 0.5, 3.3}})
        .bubbles({{3.3, 8.8, nullptr, "\t  Help me \n \t get rid of \n \t this terrible \n \t spider."}}),
    opening("Jungle_Animals_15_View")
        .order({"JA_15_Bg.png", "Princess", "Fox", "JA_15_Icon_1.png", "JA_15_Icon_2.png"})
        .spots({{0, "JA_15_Bg.png", 384, 512, 1, 1},
                {0, "hero", -280, 350, 0.55f, 0.45f},
                {0, "Fox", 1200, 305, 0.6f, 0.6f},
                {0, "JA_15_Icon_1.png", 264, 183, 0, 0, false},
                {0, "JA_15_Icon_2.png", 504, 183, 0, 0, false},
                {3.6, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.5, "JA_15_Icon_1.png", 264, 183, 1, 1},
                {8.5, "JA_15_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 100, 350, 0.55f, 0.45f}, {0, "Fox", 700, 350, 0.6f, 0.6f}})
        .sounds({{"Fox_Scream_Sfx.mp3", {0.5}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Ch_hmm.mp3", {2.6}},
                 {"Button_Scale.mp3", {}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{2.6, 8.1, nullptr, "\t  Ahh! \n \t Scary wolf, \n \t please,\n \t save me."}}),
    opening("Key_Door_16_View")
        .order({"KD_16_Bg.png", "KD_16_Door_Open.png", "KD_16_Door_Close.png", "Princess",
                "KD_16_Lock_Front.png", "KD_16_Spark.plist", "KD_16_Icon_1.png", "KD_16_Icon_2.png"})
        .spots({{0, "KD_16_Bg.png", 384, 512, 1, 1},
                {0, "KD_16_Icon_1.png", 264, 183, 0, 0, false},
                {0, "KD_16_Icon_2.png", 504, 183, 0, 0, false},
                {0, "KD_16_Door_Open.png", 718, 527, 1, 1, false},
                {0, "KD_16_Door_Close.png", 718, 527, 1, 1},
                {0, "KD_16_Lock_Front.png", 586, 543, 1, 1, false},
                {0, "KD_16_Spark.plist", 578, 543},
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {4, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.9, "KD_16_Icon_1.png", 264, 183, 1, 1},
                {8.9, "KD_16_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 100, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.7}}, {"Button_Scale.mp3", {}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{3, 8.5, nullptr, "\t    Use the \n \t Right object \n \t to open \n \t the door."}}),
    opening("TreeCut_17_View")
        .order({"TC_17_Bg.png", "Princess", "TreeCut_17", "Fire_21_Bg_Up.png", "TC_17_Icon_1.png",
                "TC_17_Icon_2.png"})
        .spots({{0, "TC_17_Bg.png", 384, 512, 1, 1},
                {0, "TC_17_Icon_1.png", 264, 183, 0, 0, false},
                {0, "TC_17_Icon_2.png", 504, 183, 0, 0, false},
                {0, "TreeCut_17", 176, 238, 1, 1},
                {0, "Fire_21_Bg_Up.png", 384, 512, 1, 1},
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {5.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {10.4, "TC_17_Icon_1.png", 264, 183, 1, 1},
                {10.4, "TC_17_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 80, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {4.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {3.0, 0}})
        .bubbles({{4.5, 10.0, nullptr, "\t Clear the \n \t blocked path."}}),
    opening("Mouse_18_View")
        .order({"Mouse_18_Bg.png", "Mouse", "Mouse_18_Sand.png", "Princess", "Cat_1", "Mouse_18_Cheese.png",
                "Mouse", "Mouse", "Mouse", "Mouse", "Mouse", "Mouse", "Mouse", "Mouse_18_Icon_1.png",
                "Mouse_18_Icon_2.png"})
        .spots({{0, "Mouse_18_Bg.png", 384, 512, 1, 1},
                {0, "Mouse_18_Icon_1.png", 264, 183, 0, 0, false},
                {0, "Mouse_18_Icon_2.png", 504, 183, 0, 0, false},
                {0, "Mouse", 524, 342, -1, 1, true, 0},
                {0, "Mouse_18_Sand.png", 498, 374, 1, 1},
                {0, "Cat_1", -200, 350, 0.55f, 0.55f, false},
                {0, "Mouse_18_Cheese.png", 170, 476, 0.3f, 0.3f, false},
                {0, "Mouse", 850, 358, -1, 1, true, 1},
                {0, "Mouse", 850, 339, -1, 1, true, 2},
                {0, "Mouse", 850, 403, -1, 1, true, 3},
                {0, "Mouse", -50, 388, 1, 1, true, 4},
                {0, "Mouse", -50, 355, 1, 1, true, 5},
                Spot{0, "Mouse", 645, 246, -0.75f, 0.75f, true, 6}.turned(-60),
                Spot{0, "Mouse", 70, 246, 0.75f, 0.75f, true, 7}.turned(60),
                Spot{2.0, "Mouse", 170, 94, 0.75f, 0.75f, true, 7}.turned(60),
                Spot{5.0, "Mouse", 560, -50, 0.75f, 0.75f, true, 6}.turned(-60),
                Spot{4.0, "Mouse", 350, 94, 0.75f, 0.75f, true, 7}.turned(0),
                Spot{6.0, "Mouse", 350, 210, 0.75f, 0.75f, true, 7}.turned(-90),
                Spot{7.0, "Mouse", 315, 210, 0.75f, 0.75f, true, 7}.turned(-270),
                Spot{9.0, "Mouse", 320, 94, 0.75f, 0.75f, true, 7}.turned(-270),
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {5.3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {10.2, "Mouse_18_Icon_1.png", 264, 183, 1, 1},
                {10.2, "Mouse_18_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "Mouse", 511, 387, -1, 1, true, 0}, {0, "hero", 120, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {4.0}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {3.0, 0}})
        .bubbles({{4.3, 9.8, nullptr, "\t How to \n \t get rid of \n \t this mouse."}}),
    opening("TreeSand_19_View")
        .order({"TC_17_Bg.png", "TS_19_Tree_3.png", "TS_19_Tree_2.png", "TS_19_Tree_1.png",
                "TS_19_Tree_1.png", "TS_19_Tree_1.png", "TS_19_Sand_Up.png", "Princess",
                "TS_19_Sand_Back.png", "TS_19_Tree", "TS_19_Bg_Up.png", "TS_19_Icon_1.png",
                "TS_19_Icon_2.png"})
        .spots({{0, "TC_17_Bg.png", 384, 512, 1, 1},
                {0, "TS_19_Icon_1.png", 264, 183, 0, 0, false},
                {0, "TS_19_Icon_2.png", 504, 183, 0, 0, false},
                {0, "TS_19_Tree_3.png", 674, 616, 1, 1},
                {0, "TS_19_Tree_2.png", 313, 614, 1, 1},
                {0, "TS_19_Tree_1.png", 376, 621, 1, 1, true, 0},
                {0, "TS_19_Tree_1.png", 419, 626, 1, 1, true, 1},
                {0, "TS_19_Tree_1.png", 392, 600, 1, 1, true, 2},
                {0, "TS_19_Sand_Up.png", 534, 362, 1, 1},
                {0, "TS_19_Sand_Back.png", 335, 383, 1, 1},
                {0, "TS_19_Tree", 543, 328, 1, 1, false},
                {0, "TS_19_Bg_Up.png", 384, 512, 1, 1},
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {5.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {10.4, "TS_19_Icon_1.png", 264, 183, 1, 1},
                {10.4, "TS_19_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 75, 350, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {4.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {3.0, 0}})
        .bubbles({{4.5, 10.0, nullptr, "\t Help me \n \t clear the way"}}),
    // The open wall's right half and the sparkles stand at draw order 2,
    // over every node of order 0.
    opening("MagicDoor_20_View")
        .order({"MD_20_Bg.png", "MD_20_Joystick_1.png", "MD_20_Wall_3_1.png", "Princess",
                "MD_20_Magic_Stick.png", "Fire_21_Bg_Up.png", "MD_20_Wall_1.png", "MD_20_Icon_1.png",
                "MD_20_Icon_2.png", "MD_20_Wall_3_2.png", "MD_20_Particle_1.plist"})
        .spots({{0, "MD_20_Bg.png", 384, 512, 1, 1},
                {0, "MD_20_Icon_1.png", 264, 183, 0, 0, false},
                {0, "MD_20_Icon_2.png", 504, 183, 0, 0, false},
                {0, "MD_20_Joystick_1.png", 343, 472, 1, 1},
                {0, "MD_20_Wall_3_1.png", 649, 527, 1, 1, false},
                {0, "MD_20_Wall_3_2.png", 671, 528, 1, 1, false},
                {0, "MD_20_Magic_Stick.png", 155, 300, 1, 1, false},
                {0, "MD_20_Particle_1.plist", 620, 555, 1, 1},
                {0, "Fire_21_Bg_Up.png", 384, 512, 1, 1},
                {0, "MD_20_Wall_1.png", 649, 527, 1, 1},
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.4, "MD_20_Icon_1.png", 264, 183, 1, 1},
                {8.4, "MD_20_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 85, 330, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.3}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{2.5, 8.0, nullptr, "\t  Take a \n \t careful step \n \t to save \n \t your life."}}),
    // The stones' places and scales are random (the specials look at them).
    opening("Fire_21_View")
        .order({"Fire_21_Bg.png",
                "Fire_21_Smoke_Blast.plist",
                "Fire_21_Wood_3.png",
                "Fire_21_Wood_2.png",
                "Fire_21_Wood_1.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Stone.png",
                "Fire_21_Bg_Up.png",
                "Princess",
                "Fire_21_Wood_Spark_1.plist",
                "Fire_21_Stone.png",
                "Fire_21_Smoke.plist",
                "Fiew_21_Wood_2.plist",
                "Fire_21_Icon_1.png",
                "Fire_21_Icon_2.png"})
        .spots({{0, "Fire_21_Bg.png", 384, 512, 1, 1},
                {0, "Fire_21_Icon_1.png", 264, 183, 0, 0, false},
                {0, "Fire_21_Icon_2.png", 504, 183, 0, 0, false},
                {0, "Fire_21_Smoke_Blast.plist", 430, 700, 1, 1},
                {0, "Fire_21_Wood_1.png", 68, 8, 1, 1},
                {0, "Fire_21_Wood_2.png", 120, 0, 1, 1},
                {0, "Fire_21_Wood_3.png", 220, -5, 1, 1},
                {0, "Fire_21_Stone.png", 543, 362, 2, 2, false, 7},
                {0, "Fire_21_Bg_Up.png", 384, 512, 1, 1},
                // The logs have darkened by 2.8 s, a second after the fire started.
                Spot{2.8, "Fire_21_Wood_1.png", 18, 8, 1, 1}.tinted(70, 70, 70),
                Spot{2.8, "Fire_21_Wood_2.png", 120, 0, 1, 1}.tinted(70, 70, 70),
                Spot{2.8, "Fire_21_Wood_3.png", 290, -5, 1, 1}.tinted(70, 70, 70),
                {0, "Fire_21_Wood_Spark_1.plist", 541, 362, 1.7f, 1.7f},
                {0, "Fire_21_Smoke.plist", 556, 362, 1, 1},
                Spot{0, "Fiew_21_Wood_2.plist", 541, 362, 1, 1}.turned(5),
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {5.8, "Fire_21_Icon_1.png", 264, 183, 1, 1},
                {5.8, "Fire_21_Icon_2.png", 504, 183, 1, 1}})
        .atTools({Spot{0, "Fire_21_Wood_1.png", 18, 8, 1, 1}.tinted(70, 70, 70),
                  Spot{0, "Fire_21_Wood_2.png", 120, 0, 1, 1}.tinted(70, 70, 70),
                  Spot{0, "Fire_21_Wood_3.png", 290, -5, 1, 1}.tinted(70, 70, 70),
                  {0, "Fire_21_Stone.png", 568, 342, 2, 2, true, 7},
                  {0, "hero", 85, 330, 0.55f, 0.45f}})
        .sounds({{"Wood_Fall.mp3", {0}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Stone_Fall.mp3", {1.3}},
                 {"Stone_mortar.mp3", {1.6}},
                 {"Fire_On_wood.mp3", {1.8}},
                 {"Ch_Huh_Sfx.mp3", {2.3}},
                 {"Ch_hmm.mp3", {}},
                 {"Ch_sad.mp3", {4.9666}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{2.5, 4.8, nullptr, "\t  Help me \n \t overcome \n \t this fire."}}),
    opening("Earthquake_22_View")
        .order({"Fire_21_Bg.png", "Fire_21_Wood_3.png", "Fire_21_Wood_2.png", "Fire_21_Wood_1.png",
                "Fire_21_Stone.png", "Fire_21_Stone.png", "Fire_21_Stone.png", "Fire_21_Stone.png",
                "Fire_21_Stone.png", "Fire_21_Stone.png", "Fire_21_Stone.png", "Fire_21_Smoke_Blast.plist",
                "Fire_21_Bg_Up.png", "Princess", "Earthquake_22_Icon_1.png", "Earthquake_22_Icon_2.png"})
        .spots({{0, "Fire_21_Bg.png", 384, 512, 1, 1},
                {0, "Earthquake_22_Icon_1.png", 264, 183, 0, 0, false},
                {0, "Earthquake_22_Icon_2.png", 504, 183, 0, 0, false},
                {0, "Fire_21_Stone.png", 700, 772, kAny, kAny, true, 0},
                {0, "Fire_21_Stone.png", 600, 772, kAny, kAny, true, 1},
                {0, "Fire_21_Stone.png", 500, 772, kAny, kAny, true, 2},
                {0, "Fire_21_Stone.png", 400, 772, kAny, kAny, true, 3},
                {0, "Fire_21_Stone.png", 300, 772, kAny, kAny, true, 4},
                {0, "Fire_21_Stone.png", 200, 772, kAny, kAny, true, 5},
                {0, "Fire_21_Stone.png", 100, 772, kAny, kAny, true, 6},
                {0, "Fire_21_Wood_1.png", 68, 8, 1, 1},
                {0, "Fire_21_Wood_2.png", 120, 0, 1, 1},
                {0, "Fire_21_Wood_3.png", 220, -5, 1, 1},
                {0, "Fire_21_Smoke_Blast.plist", 399, 759, 1, 1},
                {0, "Fire_21_Bg_Up.png", 384, 512, 1, 1},
                {0, "hero", -300, 350, 0.55f, 0.45f},
                {3.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {8.4, "Earthquake_22_Icon_1.png", 264, 183, 1, 1},
                {8.4, "Earthquake_22_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 85, 330, 0.55f, 0.45f}})
        .sounds({{"Wood_Fall.mp3", {0}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Ch_hmm.mp3", {2.3}},
                 {"Stone_Fall.mp3", {}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{2.5, 8.0, nullptr, "\t  Alert! \n \t Be Careful \n \t to cross."}}),
    opening("Worm_Monster_23_View")
        .order({"WM_23_Bg.png", "Phase_23_Worm_Monster", "Princess", "WM_23_Icon_1.png", "WM_23_Icon_2.png"})
        .spots({{0, "WM_23_Bg.png", 384, 512, 1, 1},
                {0, "WM_23_Icon_1.png", 264, 183, 0, 0, false},
                {0, "WM_23_Icon_2.png", 504, 183, 0, 0, false},
                {0, "Phase_23_Worm_Monster", 242, 263, 0.8f, 0.8f},
                {0, "hero", -200, 297, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {7.9, "WM_23_Icon_1.png", 264, 183, 1, 1},
                {7.9, "WM_23_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 0, 297, 0.55f, 0.45f}})
        .sounds({{"Monster_Animal_Sfx.mp3", {0}},
                 {"Ch_Walk.mp3", {0.5}},
                 {"Ch_hmm.mp3", {2.0}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {1.5, 0}})
        .bubbles({{2.0, 7.5, nullptr, "\t  Save me \n \t from this \n \t Terrible \n \t creature."}}),
    opening("TreeRoot_24_View")
        .order({"TR_24_Bg.png", "TR_42_Big_Root.png", "TR_24_Root.png", "TR_24_Root.png", "TR_24_Root.png",
                "TR_24_Root.png", "TR_24_Root.png", "TR_24_Bg_up.png", "Princess", "TR_24_Icon_1.png",
                "TR_24_Icon_2.png"})
        .spots({{0, "TR_24_Bg.png", 384, 512, 1, 1},
                {0, "TR_24_Icon_1.png", 264, 183, 0, 0, false},
                {0, "TR_24_Icon_2.png", 504, 183, 0, 0, false},
                {0, "TR_42_Big_Root.png", 497, 551, 1, 1},
                {0, "TR_24_Root.png", 358, 738, 1, 1, true, 0, false, {0.5f, 1}},
                {0, "TR_24_Root.png", 409, 743, 1, 1, true, 1, false, {0.5f, 1}},
                {0, "TR_24_Root.png", 465, 751, 1, 1, true, 2, false, {0.5f, 1}},
                {0, "TR_24_Root.png", 538, 751, 1, 1, true, 3, false, {0.5f, 1}},
                {0, "TR_24_Root.png", 600, 753, 1, 1, true, 4, false, {0.5f, 1}},
                {0, "TR_24_Bg_up.png", 384, 512, 1, 1},
                {0, "hero", -300, 330, 0.55f, 0.45f},
                {4.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {9.4, "TR_24_Icon_1.png", 264, 183, 1, 1},
                {9.4, "TR_24_Icon_2.png", 504, 183, 1, 1}})
        .atTools({{0, "hero", 100, 330, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.2}}})
        .soundsAtTools({{"Button_Scale.mp3", {0}}})
        .walkLoops({{0.6, 0}, {2.0, 0}})
        .bubbles({{3.5, 9.0, nullptr, "\t  Clear the \n \t Blocked Way."}}),
};

}  // namespace tunneltest
