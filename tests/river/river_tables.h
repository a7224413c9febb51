// The river's two tables, typed from its scenes: every tool path and every
// opening. The tests of paths, openings and resumes share them.
#pragma once
#include <vector>

#include "tests/common/level_harness.h"

namespace rivertest {

using scenetest::FrameLoop;
using scenetest::Over;
using scenetest::PathRow;
using scenetest::path;
using scenetest::Pose;
using scenetest::Shows;
using scenetest::Sound;
using scenetest::Spot;
using scenetest::kAny;
using scenetest::kForEver;

using scenetest::kLost;
using scenetest::kRight;
using scenetest::kWrong;
using scenetest::kDone;
// Takes its value from the harness, so the tolerance is set in one place and a change there
// reaches the river's tests too. Being constexpr at namespace scope, it is private to each source
// file that includes this header, so several tests can include it without clashing at link time;
// the tables below need the word inline to be shared as one object.
constexpr double kSlack = scenetest::kFrameSlack;

// Typed from the scenes' tool timelines; times from the tap.
inline const PathRow kPaths[] = {
    path("FanBoat", "River_1_1")
        .tool(2)
        .sounds({{"snd_WaterPut.mp3", {}}})
        .verdict(2.0, kRight)
        .ends(6.0, kDone)
        .spots({Spot{11.0, "River_1_1_Cloud_1.png", 700, 955}.inSceneTime(),
                Spot{12.0, "River_1_1_Cloud_2.png", 300, 955}.inSceneTime(),
                {0.3, "River_1_1_UseTool_2.png", 450, 471, 1, 1},
                {1.9, "hero", 403, 465, 0.55f, 0.45f},
                {2.6, "River_1_1_UseTool_2.png", 450, 471, 1, 1},
                {5.7, "River_1_1_UseTool_2.png", 1250, 471, 1, 1}})
        .poses({{0.0, "hero", "Jump", false}})
        .overs({{2.0, "hero", "River_1_1_UseTool_2.png"}})
        .loops({FrameLoop{0, "River_1_1_Fan_*", 14.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_FanAnimation_*", 14.0, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 14.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Up_*", 14.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Sinks", "River_1_1")
        .tool(1)
        .sounds({{"snd_WaterPut.mp3", {2.0}}})
        .verdict(2.0, kWrong)
        .ends(4.0, kLost)
        .spots({Spot{11.0, "River_1_1_Cloud_1.png", 700, 955}.inSceneTime(),
                Spot{10.0, "River_1_1_Cloud_2.png", -100, 955}.inSceneTime(),
                {3.9, "hero", 0, 480, 0.55f, 0.45f}, {3.9, "River_1_1_UseTool_2.png", 450, 471, 0, 0, false}})
        .poses({{0.0, "hero", "River_View_1_1", false}})
        .overs({{2.1, "River_1_1_BG_4.png", "hero"}, {2.1, "River_1_1_BG_6.png", "hero"}})
        .loops({FrameLoop{0, "River_1_1_Fan_*", 12.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Up_*", 12.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Screwdriver", "River_1_2")
        .tool(1)
        .sounds({{"snd_screwdriver.mp3", {0.2}}})
        .verdict(4.4, kRight)
        .ends(8.4, kDone)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {6.5, "River_1_1_UseTool_2.png", 1500, 469, 1, 1},
                Spot{0.3, "River_1_2_UseTool_1_*", 235, 612, 1, 1}.turned(40),
                {2.5, "River_1_2_UseTool_1_*", 235, 612, 0, 0, false},
                {2.5, "River_1_1_FanAnimation_*", -40, 128, 1, 1}})
        // Tapped at 10.1: the screwdriver, the fan air, the tree and the shimmer turn from 0 on.
        .loops({{2.4, "River_1_1_Fan_1.png", 6.0, nullptr, 0, 2, 0.1, kForEver},
                FrameLoop{0, "River_1_2_UseTool_1_*", 12.3, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_FanAnimation_*", 18.4, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_2_Tree_*", 18.4, nullptr, 0, 4, 0.2, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 18.4, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"snd_screwdriver.mp3", 0.2, 2.2}}),
    path("FanStaysStopped", "River_1_2")
        .tool(2)
        .sounds({{"snd_screwdriver.mp3", {}}})
        .verdict(2.0, kWrong)
        .ends(4.0, kLost)
        .spots({Spot{11.0, "River_1_1_Cloud_1.png", 700, 955}.inSceneTime(),
                Spot{12.0, "River_1_1_Cloud_2.png", 300, 955}.inSceneTime(),
                {3.9, "River_1_1_UseTool_2.png", 316, 469, 1, 1},
                {3.9, "River_1_1_FanAnimation_*", -40, 128, 0, 0, false}})
        .poses({{0.0, "hero", "River_View_1_2", false}})
        .loops({FrameLoop{0, "River_1_1_FanAnimation_*", 14.0, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_2_Tree_*", 14.0, nullptr, 0, 4, 0.2, kForEver}.inSceneTime()}),
    path("Battery", "River_2_1")
        .tool(2)
        .sounds({{"snd_BatterySpark.mp3", {2.0}}, {"snd_WaterPut.mp3", {}}})
        .verdict(6.8333, kRight)
        .ends(7.8333, "River_2_2 crossfade 0.500")
        .spots({Spot{14.0, "River_1_1_Cloud_1.png", 1100, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {4.8, "hero", 218, 476, 0.55f, 0.45f}, {7.85, "hero", 1050, 476, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Piranha_Look2_Battery", false}})
        // Tapped at 7.5: the fan, its air and the shimmer turn from 0 on.
        .loops({FrameLoop{0, "River_1_1_Fan_*", 15.2, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_FanAnimation_*", 15.2, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_1_WaterWave_*", 15.2, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Net", "River_2_1")
        .tool(1)
        .sounds({{"snd_WaterPut.mp3", {0.0}}})
        .verdict(4.0, kWrong)
        .ends(5.0, kLost)
        .spots({Spot{11.0, "River_1_1_Cloud_1.png", 700, 955}.inSceneTime(),
                Spot{10.0, "River_1_1_Cloud_2.png", -100, 955}.inSceneTime(),
                {4.9, "hero", 218, 476, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Piranha_Look2_Net", false}})
        .loops({FrameLoop{0, "River_1_1_Fan_*", 12.4, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_1_WaterWave_*", 12.4, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Rain", "River_2_2")
        .tool(2)
        .sounds({{"snd_rain.mp3", {0.5}}})
        .verdict(6.0, kRight)
        .ends(10.0, kDone)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{20.0, "River_1_1_Cloud_2.png", 1900, 955}.inSceneTime(),
                {2.0, "River_2_2_RainDark.png", 384, 512, 1, 1},
                {0.55, "River_2_2_RainDark.png", 384, 512, 1, 1},
                {2.1, "River_2_2_BG_4_1.png", 384, 512, 1, 1},
                {2.1, "River_2_2_BG_3_1.png", 384, 512, 1, 1},
                {2.7, "River_2_2_Stone_6.png", 656, 493, 1, 1},
                {5.1, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {9.1, "River_1_1_UseTool_2.png", 1500, 469, 1, 1},
                {0.6, "River_2_2_Rain_*", 384, 512, 1, 1},
                {4.6, "River_2_2_Rain_*", 384, 512, 0, 0, false}})
        .poses({{5.1, "hero", "Happy_EB", true}})
        .loops({{2.0, "River_2_2_Stone_1.png", 2.7, "River_2_2_Stone_6.png", 0, 6, 0.1, 1},
                // Tapped at 11.1: the rain, the fan, its air and the shimmer turn from 0 on.
                FrameLoop{0, "River_2_2_Rain_*", 21.0, nullptr, 0, 3, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_Fan_*", 21.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_FanAnimation_*", 21.0, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 21.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Sun", "River_2_2")
        .tool(1)
        .sounds({{"snd_Sun_Particle.mp3", {0.0}}})
        .verdict(4.0, kWrong)
        .ends(5.0, kLost)
        .spots({Spot{14.0, "River_1_1_Cloud_1.png", 1100, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {0.1, "River_2_2_BG_1_1.png", 384, 512, 1, 1}, {0.6, "River_2_2_Steam_*", 384, 512, 1, 1}})
        .poses({{0.5, "hero", "Tap3Sad", false}})
        .loops({FrameLoop{0, "River_2_2_Steam_*", 16.0, nullptr, 0, 4, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_Fan_*", 16.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime()}),
    path("Hammer", "River_2_2")
        .tool(3)
        .sounds({{"snd_HammerTap.mp3", {4, 5, 6, 7, 8}}})
        .verdict(10.0, kWrong)
        .ends(12.0, kLost)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{22.0, "River_1_1_Cloud_2.png", 2300, 955}.inSceneTime(),
                {11.9, "River_1_1_UseTool_2.png", 300, 469, 1, 1}})
        .poses({{0.0, "hero", "River_View_2_2", false}})
        .loops({FrameLoop{0, "River_1_1_Fan_*", 23.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_2_Rain_*", 23.0, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()}),
    path("Parachute", "River_3_1")
        .tool(3)
        .sounds({{"Parachute_Close_Sfx.mp3", {0.0}},
                 {"Ch_Yahoo_Sfx.mp3", {3.0}},
                 {"Ch_Jump_In_Water_Sfx.mp3", {6.15}}})
        .verdict(7.15, kRight)
        .ends(10.0, "River_3_2 crossfade 0.500")
        // The fan and the raft tip to 45 degrees and turn on by a full turn, to 405.
        .spots({{6.1, "River_31_Fan_1.png", 445, 400, 1, 1},
                {6.1, "River_31_Wood.png", 400, 360, 1, 1},
                Spot{6.15, "River_31_Fan_1.png", 445, 400, 1, 1}.turned(45),
                Spot{6.15, "River_31_Wood.png", 400, 360, 1, 1}.turned(45),
                Spot{7.2, "River_31_Fan_1.png", 445, -100, 1, 1}.turned(405),
                Spot{7.2, "River_31_Wood.png", 445, -500, 1, 1}.turned(405),
                {8.1, "hero", 1000, 1000, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "River_View_3_1_Perashoot", false},
                {0.1, "hero", "River_View_3_2_Perashoot", true}})
        .overs({{0.1, "hero", "River_31_Stone_2.png"}})
        // Tapped at 12.1; the front strip's sprite turns from the set-up on.
        .loops({FrameLoop{0, "River_31_Wave_*", 22.0, nullptr, 1, 0, 0.2, kForEver, {2, 1}}.inSceneTime()}),
    // The test hero has no rope animation: the tip-over starts at the tap.
    path("Rope", "River_3_1")
        .tool(1)
        .sounds({{"Rope_Swoosh.mp3", {2.2}},
                 {"Pond_Water.mp3", {3.2}},
                 {"Ch_Scare.mp3", {3.5}},
                 {"Ch_Jump_In_Water_Sfx.mp3", {2.15}}})
        .verdict(3.15, kWrong)
        .ends(4.15, kLost)
        .spots({{2.1, "River_31_Fan_1.png", 445, 400, 1, 1},
                {2.1, "River_31_Wood.png", 400, 360, 1, 1},
                {2.1, "hero", 445, 340, 0.55f, 0.45f},
                Spot{2.15, "River_31_Fan_1.png", 445, 400, 1, 1}.turned(45),
                Spot{2.15, "River_31_Wood.png", 400, 360, 1, 1}.turned(45),
                Spot{2.15, "hero", 445, 340, 0.55f, 0.45f}.turned(45),
                Spot{3.2, "River_31_Fan_1.png", 445, -100, 1, 1}.turned(405),
                Spot{3.2, "River_31_Wood.png", 445, -500, 1, 1}.turned(405),
                Spot{3.2, "hero", 445, -500, 0.55f, 0.45f}.turned(405),
                Spot{3.6, "River_31_Water_Stone_2.png", 559, 570, 1, 1}.turned(405)})
        .poses({{0.1, "hero", "River_View_3_1 _Rope", false}})
        .overs({{0.1, "River_31_Stone_2.png", "hero"}})
        .loops({FrameLoop{0, "River_31_Wave_*", 16.2, nullptr, 1, 0, 0.2, kForEver, {2, 1}}.inSceneTime()}),
    path("CeilingFan", "River_3_1")
        .tool(2)
        .sounds(
            {{"Switch_On_Off.mp3", {0.0}}, {"Ceiling_Fan.mp3", {0.0}}, {"Ch_Jump_In_Water_Sfx.mp3", {3.15}}})
        .verdict(4.15, kWrong)
        .ends(5.15, kLost)
        .spots({{0.1, "River_3_1_Fan_Air_*", 0, 110},
                {3.1, "River_31_Fan_*", 445, 400, 1, 1},
                {3.1, "River_31_Wood.png", 400, 360, 1, 1},
                {3.1, "hero", 445, 340, 0.55f, 0.45f},
                Spot{3.15, "River_31_Fan_*", 445, 400, 1, 1}.turned(45),
                Spot{3.15, "River_31_Wood.png", 400, 360, 1, 1}.turned(45),
                Spot{3.15, "hero", 445, 340, 0.55f, 0.45f}.turned(45),
                Spot{4.2, "River_31_Wood.png", 445, -500, 1, 1}.turned(405),
                Spot{4.2, "hero", 445, -500, 0.55f, 0.45f}.turned(405),
                {5.2, "River_3_1_Fan_Air_10.png", 0, 110, scenetest::kAny, scenetest::kAny, false, 0, true},
                Spot{4.2, "River_31_Fan_*", 445, -100, 1, 1}.turned(405)})
        .overs({{1.1, "River_31_Stone_2.png", "hero"}})
        .loops({{0, "River_31_Fan_1.png", 3.0, nullptr, 0, 2, 0.2, kForEver},
                {0, "River_3_1_Fan_Air_1.png", 5.0, nullptr, 0, 10, 0.05, 10},
                FrameLoop{0, "River_31_Wave_*", 17.2, nullptr, 1, 0, 0.2, kForEver, {2, 1}}.inSceneTime()}),
    path("Eagle", "River_3_2")
        .tool(3)
        .sounds({{"ButterFly_Sfx.mp3", {0.0}},
                 {"Eagle_Sfx.mp3", {0.0}},
                 {"Dove_Scream.mp3", {2.0}},
                 {"Ch_Yahoo_Sfx.mp3", {5.0}}})
        .verdict(6.0, kRight)
        .ends(10.0, kDone)
        .spots({{2.05, "River_View_3_2_Eagle", 250, 425, 1, 1},
                {2.05, "River_View_3_2_Birds", 200, 350, 1, 1},
                {3.95, "River_View_3_2_Eagle", 250, 425, 1, 1},
                {3.95, "River_View_3_2_Birds", 200, 350, 1, 1},
                {5.05, "River_View_3_2_Eagle", -200, 425, 1, 1},
                {5.05, "River_View_3_2_Birds", -200, 350, 1, 1},
                {10.05, "hero", 300, -700, 0.55f, 0.45f}})
        .poses({{2.1, "River_View_3_2_Eagle", "Flay_Attack", false},
                {2.1, "River_View_3_2_Eagle", "Flay_EC", false},
                {2.1, "River_View_3_2_Eagle", "Flay", true},
                {5.1, "hero", "River_View_3_2_Perashoot", true}})
        .held({{"Eagle_Sfx.mp3", 0, 5.0}, {"ButterFly_Sfx.mp3", 0, 2.0}, {"Dove_Scream.mp3", 2.0, 4.0}}),
    path("Stick", "River_3_2")
        .tool(1)
        .sounds({{"Throw_Object.mp3", {1.0}}, {"Eagle_Sfx.mp3", {1.0}}, {"Ch_Scare.mp3", {8.0}}})
        .verdict(8.0, kWrong)
        .ends(9.0, kLost)
        .spots({{5.05, "River_View_3_2_Eagle", 480, 800, 1, 1},
                {7.0, "River_View_3_2_Eagle", 480, 800, 1, 1},
                {7.9, "hero", 300, 300, 0.55f, 0.45f},
                // Half a second into its fall by 700 in 2 s, rocked to 2 degrees.
                Spot{8.5, "hero", 300, 125, 0.55f, 0.45f}.turned(2),
                {9.05, "River_View_3_2_Eagle", -200, 700, 1, 1},
                {0.1, "River_View_3_2_Birds", 1000, 200, 1, 1}})
        .poses({{0.1, "hero", "River_View_3_2_Stick", false},
                {0.1, "hero", "River_View_3_2_Perashoot_Attack", false},
                {5.1, "River_View_3_2_Eagle", "Flay_Attack", false, 0, 2},
                {5.1, "River_View_3_2_Eagle", "Flay", true}})
        .held({{"Eagle_Sfx.mp3", 1.0, 9.0}}),
    path("Eat", "River_3_2")
        .tool(2)
        .sounds({{"Throw_Object.mp3", {1.0}}, {"Eagle_Sfx.mp3", {1.0}}, {"Ch_Scare.mp3", {8.0}}})
        .verdict(8.0, kWrong)
        .ends(9.0, kLost)
        .spots({{5.05, "River_View_3_2_Eagle", 480, 800, 1, 1},
                {7.0, "River_View_3_2_Eagle", 480, 800, 1, 1},
                {7.9, "hero", 300, 300, 0.55f, 0.45f},
                // Half a second into its fall by 700 in 2 s, rocked to 2 degrees.
                Spot{8.5, "hero", 300, 125, 0.55f, 0.45f}.turned(2),
                {9.05, "River_View_3_2_Eagle", -200, 700, 1, 1},
                {8.9, "River_View_3_2_Birds", 1000, 200, 1, 1}})
        .poses({{0.1, "hero", "River_View_3_2_Eat", false},
                {0.1, "hero", "River_View_3_2_Perashoot_Attack", false},
                {5.1, "River_View_3_2_Eagle", "Flay_Attack", false, 0, 2},
                {5.1, "River_View_3_2_Eagle", "Flay", true}})
        .held({{"Eagle_Sfx.mp3", 1.0, 9.0}}),
    path("StickFish2", "River_4_1")
        .tool(2)
        .sounds({{"Crocodile_Move_In_Water.mp3", {0.0}},
                 {"Pond_Water.mp3", {0.0}},
                 {"Ch_Jump.mp3", {3.0}},
                 {"Ch_Yahoo_Sfx.mp3", {4.0}}})
        .verdict(3.0, kRight)
        .ends(9.0, "River_4_2 crossfade 0.500")
        // The verdict tints the tapped button, and only that one.
        .spots({{8.9, "hero", 300, 400, 0.55f, 0.45f},
                Spot{3.2, "River_41_Icon_2.png", 378, 183, 1, 1}.tinted(100, 100, 100),
                Spot{3.2, "River_41_Icon_3.png", 567, 183, 1, 1}.tinted(255, 255, 255)})
        .poses({{0.1, "hero", "River_View_4_1_Crocodial_Stick_Fish", false}})
        .held({{"Crocodile_Sfx.mp3", 0, 3.0}}),
    path("StickFish3", "River_4_1")
        .tool(3)
        .sounds({{"Crocodile_Move_In_Water.mp3", {0.0}},
                 {"Pond_Water.mp3", {0.0}},
                 {"Ch_Jump.mp3", {3.0}},
                 {"Ch_Yahoo_Sfx.mp3", {4.0}}})
        .verdict(3.0, kRight)
        .ends(9.0, "River_4_2 crossfade 0.500")
        .spots({{8.9, "hero", 300, 400, 0.55f, 0.45f},
                Spot{3.2, "River_41_Icon_3.png", 567, 183, 1, 1}.tinted(100, 100, 100),
                Spot{3.2, "River_41_Icon_2.png", 378, 183, 1, 1}.tinted(255, 255, 255)})
        .poses({{0.1, "hero", "River_View_4_1_Crocodial_Stick_Fish", false}})
        .held({{"Crocodile_Sfx.mp3", 0, 3.0}}),
    path("Arrow", "River_4_1")
        .tool(1)
        .sounds(
            {{"Spear_Tool_Sfx.mp3", {0.7}}, {"Ch_Upset_Boy_Sfx.mp3", {5.7}}, {"Crocodile_Attck.mp3", {5.7}}})
        .verdict(6.7, kWrong)
        .ends(7.7, kLost)
        .spots({{7.6, "hero", 300, 400, 0.55f, 0.45f},
                Spot{6.9, "River_41_Icon_1.png", 189, 183, 1, 1}.tinted(100, 100, 100)})
        .poses({{0.1, "hero", "River_View_4_1_Crocodial_Arrow", false}})
        .held({{"Crocodile_Sfx.mp3", 0, 6.7}}),
    path("BambooCutter", "River_4_2")
        .tool(2)
        .sounds({{"snd_HammerTap.mp3", {0.866, 1.598, 2.33, 3.062}},
                 {"snd_MagicalCartoonSpell.mp3", {5.1}},
                 {"snd_WaterPut.mp3", {8.3}},
                 {"Common_Rafting.mp3", {8.9}}})
        .verdict(12.3, kRight)
        .ends(15.3, "River_4_3 crossfade 0.500")
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{25.0, "River_1_1_Cloud_1.png", 300, 955}.inSceneTime(),
                Spot{24.5, "River_1_1_Cloud_2.png", -1500, 955}.inSceneTime(),
                Spot{28.0, "River_1_1_Cloud_2.png", -1100, 955}.inSceneTime(),
                {0.1, "RV_4_2_Full_Bamboo.png", 443, 809, 1.15f, 1, false},
                {0.1, "River_4_2_Bamboo_6.png", 565, 800, 1, 1},
                {3.7, "River_4_2_BambooDrop_1.png", 593, 557, 1, 1},
                {3.7, "River_4_2_BambooDrop_2.png", 593, 557, 1, 1},
                {3.7, "River_4_2_BambooDrop_3.png", 593, 557, 1, 1},
                {3.7, "River_4_2_BambooDrop_4.png", 593, 557, 1, 1},
                {4.7, "hero", 347, 469, 0.55f, 0.45f},
                {5.65, "River_4_2_Blast_*", 394, 508, 1, 1},
                {5.7, "River_4_2_BambooDrop_1.png", 593, 557, 1, 1, false},
                {5.7, "River_4_2_BambooDrop_2.png", 593, 557, 1, 1, false},
                {5.7, "River_4_2_BambooDrop_3.png", 593, 557, 1, 1, false},
                {5.7, "River_4_2_BambooDrop_4.png", 593, 557, 1, 1, false},
                {5.85, "River_4_2_Boat.png", 481, 487, 1, 1},
                {8.4, "River_4_2_Boat.png", 480, 342, 1, 1},
                {10.4, "hero", 372, 306, 0.55f, 0.45f},
                {10.4, "River_4_2_Boat.png", 480, 342, 1, 1, false},
                {15.35, "hero", 1050, 306, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Bamboo_Cutter", false},
                {0.1, "hero", "Bamboo_Cutter_Cut", false},
                {4.7, "hero", "Bamboo_Sit", false},
                {4.7, "hero", "Bamboo_Sit_Make_Boat", false, 0, 3},
                {4.7, "hero", "Bamboo_Stand", false},
                {4.7, "hero", "Idle", true},
                {12.4, "hero", "Paddle_Water1", false},
                {12.4, "hero", "Paddle_Water2", true}})
        .overs({{3.7, "hero", "River_4_2_BG_5.png"}, {8.4, "hero", "River_4_2_Boat.png"}})
        .loops({{5.1, "River_4_2_Blast_1.png", 7.6, "River_4_2_Blast_11.png", 0, 11, 0.2, 1},
                // Tapped at 13.1; the shimmers turn from 0 on.
                FrameLoop{0, "River_4_2_WaterWave_*", 28.3, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_4_2_WaterWaveFront_*", 28.3, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 8.9, 15.3, 15.3}})
        .slots({{10.4, "hero", "Wood3", 1}}),
    path("Axe", "River_4_2")
        .tool(1)
        .sounds({{"snd_HammerTap.mp3", {0.6993, 1.4313, 2.1633}}, {"snd_wrong_2.mp3", {2.8953}}})
        .verdict(4.5, kWrong)
        .ends(6.0, kLost)
        .spots({Spot{14.0, "River_1_1_Cloud_1.png", 1100, 955}.inSceneTime(),
                Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {0.1, "RV_4_2_Full_Bamboo.png", 443, 809, 1.15f, 1, false},
                {5.9, "River_4_2_Bamboo_6.png", 565, 800, 1, 1},
                {5.9, "hero", 277, 527, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "Bamboo_Axe", false},
                {0.1, "hero", "Bamboo_Axe_Cut_Loop", false, 0, 3},
                {0.1, "hero", "Bamboo_Axe_Break", false},
                {0.1, "hero", "Bamboo_Axe_Break_Loop", true}})
        .overs({{5.9, "River_4_2_BG_5.png", "hero"}})
        .loops({FrameLoop{0, "River_4_2_WaterWave_*", 19.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_4_2_WaterWaveFront_*", 19.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .slots({{5.9, "hero", "Wood3", 0}}),
    path("ArrowMeal", "River_4_3")
        .tool(2)
        .sounds({{"Spear_Tool_Sfx.mp3", {0.7}}, {"Chewing_Food.mp3", {3.3}}, {"Common_Rafting.mp3", {5.3}}})
        .verdict(8.0, kRight)
        .ends(8.3, kDone)
        .spots({{5.2, "hero", 300, 412, 0.55f, 0.45f}, {8.35, "hero", 1000, 412, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "River_View_4_3_Arrow", false}, {5.4, "hero", "River_View_5_1_Arrow", true}})
        .held({{"Common_Rafting.mp3", 5.3, 8.3, 8.3}}),
    path("Shoes", "River_4_3")
        .tool(1)
        .sounds({{"Fishing_Reel.mp3", {0.0}}, {"Pond_Water.mp3", {4.0}}, {"Ch_Upset_Boy_Sfx.mp3", {7.0}}})
        .verdict(7.0, kWrong)
        .ends(8.0, kLost)
        .spots({{7.9, "hero", 300, 412, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "River_View_4_3_Shoes", false}}),
    path("WayB", "River_5_1")
        .tool(2)
        .sounds({{"Common_Rafting.mp3", {0.0}}})
        .verdict(1.0, kRight)
        .ends(13.0, "River_5_2 crossfade 0.500")
        .spots({{5.0, "hero", 175, 100, 0.55f, 0.45f}, {13.05, "hero", 2175, 100, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "River_View_5_1_Arrow", true}})
        .overs({{0.1, "hero", "River_51_Land.png"},
                {0.1, "hero", "River_51_Board_2.png"},
                {0.1, "hero", "River_51_Garbage_Area1.png"}})
        .held({{"Common_Rafting.mp3", 0, 13.0, 13.0}})
        .slots({{12.9, "hero", "River_View_4/Wood", 1}}),
    path("WayA", "River_5_1")
        .tool(1)
        .sounds({{"Common_Rafting.mp3", {0.0}},
                 {"Ch_Huh_Sfx.mp3", {10.5}},
                 {"Turtle_Up_Sfx.mp3", {10.8}},
                 {"Ch_Stuck_1.mp3", {11.2, 13.1, 14.6}},
                 {"Ch_Stuck_2.mp3", {12.1, 13.6}}})
        .verdict(13.1, kWrong)
        .ends(16.1, kLost)
        .spots({{3.0, "hero", 215, 320, 0.55f, 0.45f},
                {10.1, "hero", 1045, 480, 0.55f, 0.45f},
                {11.3, "hero", 1345, 430, 0.55f, 0.45f},
                // Turned by 20 degrees as it jumps, and back by 20 from 11.2.
                Spot{11.2, "hero", 1345, 430, 0.55f, 0.45f}.turned(20),
                Spot{11.5, "hero", 1345, 430, 0.55f, 0.45f}.turned(0)})
        .poses({{0.1, "hero", "River_View_5_1_Arrow", false, 0, 10},
                {0.1, "hero", "River_View_5_1_Arrow_Hide", false},
                {0.1, "hero", "River_View_5_1_Arrow_Idal", false},
                {10.6, "hero", "Dig_out", false},
                {10.6, "hero", "FallDown", true}})
        .overs({{0.1, "River_51_Land.png", "hero"}, {12.0, "River_51_Garbage_Area1.png", "hero"}})
        .held({{"Common_Rafting.mp3", 0, 10.0}})
        .slots({{10.6, "hero", "River_View_4/Wood", 0}}),
    path("Slingshot", "River_5_2")
        .tool(2)
        .sounds({{"snd_PanelEntry.mp3", {0.0}}, {"Common_Rafting.mp3", {2.0}}})
        .verdict(4.0, kRight)
        .ends(10.0, "River_5_3 crossfade 0.500")
        .spots({Spot{11.0, "River_1_1_Cloud_1.png", 700, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {1.6, "River_5_2_Pole_WireDrop_3.png", 600, 626, 1, 1},
                {7.05, "hero", 1300, 391, 0.5f, 0.4f},
                {1.3, "River_5_2_WireWave_Light_*", 610, 395, 0, 0, false},
                {1.3, "River_5_2_WireDrop_Light_*", 600, 626, 0, 0, false},
                {1.3, "River_5_2_Pole_Light_*", 534, 914, 0, 0, false}})
        .poses({{0.1, "hero", "Current_Slingshot1", false},
                {2.1, "hero", "Paddle_Water2", true},
                {0.1, "hero", "Current_Slingshot2", false},
                {0.1, "hero", "Idle", true}})
        .loops({{1.2, "River_5_2_Pole_WireDrop_1.png", 1.6, "River_5_2_Pole_WireDrop_3.png", 0, 3, 0.1, 1},
                // Tapped at 6.8; the sparks and the lamp turn from 0 on, seen or not.
                FrameLoop{0, "River_5_2_WireWave_Light_*", 16.7, nullptr, 0, 2, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_2_WireDrop_Light_*", 16.7, nullptr, 0, 2, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_2_Pole_Light_*", 16.7, nullptr, 0, 5, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 16.7, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 2.0, 10.0, 10.0}}),
    path("Magnet", "River_5_2")
        .tool(1)
        .sounds({{"snd_BatterySpark.mp3", {0.7}}, {"Common_Rafting.mp3", {}}})
        .verdict(2.0, kWrong)
        .ends(3.0, kLost)
        .spots({Spot{8.0, "River_1_1_Cloud_1.png", 300, 955}.inSceneTime(),
                Spot{9.0, "River_1_1_Cloud_2.png", -300, 955}.inSceneTime(),
                {2.9, "hero", 284, 391, 0.5f, 0.4f},
                {2.9, "River_5_2_Pole_Wire_4.png", 600, 626, 1, 1},
                {2.9, "River_5_2_WireWave_Light_*", 610, 395, 1, 1},
                {2.9, "River_5_2_WireDrop_Light_*", 600, 626, 1, 1},
                {2.9, "River_5_2_Pole_Light_*", 534, 914, 1, 1}})
        .poses({{0.1, "hero", "Current_Magnet1", false}, {0.1, "hero", "Current_Magnet2_Loop", true}})
        .loops({FrameLoop{0, "River_5_2_WireWave_Light_*", 9.7, nullptr, 0, 2, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_2_WireDrop_Light_*", 9.7, nullptr, 0, 2, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_2_Pole_Light_*", 9.7, nullptr, 0, 5, 0.3, kForEver}.inSceneTime()}),
    path("Fire", "River_5_3")
        .tool(2)
        .sounds({{"snd_Fire.mp3", {1.0}}, {"Common_Rafting.mp3", {11.0}}})
        .verdict(13.0, kRight)
        .ends(14.0, kDone)
        // The plant's sway, a second long since 6.0, is at 5 degrees on each
        // half second and at -5 on each whole one (scene times; tapped at 12.1).
        .spots({Spot{12.5, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(5).inSceneTime(),
                Spot{13.0, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(-5).inSceneTime(),
                {7.1, "River_5_3_Plant.png", 581, 180, 0.5f, 0.5f, false},
                {11.1, "River_5_3_BG_5.png", 384, 512, 1, 1, false},
                {11.1, "River_5_3_BG_4.png", 384, 512, 1, 1},
                {14.05, "hero", 1050, 404, 0.5f, 0.4f},
                {1.1, "River_5_3_Fire_*", 581, 524, 1, 1},
                {7.1, "River_5_3_Fire_*", 581, 324, 0, 0, false},
                {11.1, "River_5_3_WaterWave_Front_*", 384, 512, 1, 1, false}})
        .poses({{0.1, "hero", "River_View_5_3_Bot_weal_Fire", false},
                {0.1, "hero", "River_View_5_3_Bot_weal_Deth", false},
                {11.1, "hero", "River_View_5_1_Arrow", true}})
        .overs({{1.1, "River_5_3_Fire_*", "River_5_3_Plant.png"},
                {1.1, "River_5_3_BG_5.png", "hero"},
                {11.1, "River_5_3_BG_4.png", "hero"}})
        .loops({FrameLoop{0, "River_5_3_Fire_*", 26.0, nullptr, 0, 9, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_3_WaterWave_Front_*", 26.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 26.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 11.0, 14.0, 14.0}})
        .slots({{5.9, "hero", "River_View_4/Wood", 0}, {6.1, "hero", "River_View_4/Wood", 1}}),
    path("Scissors", "River_5_3")
        .tool(1)
        .sounds({{"snd_Scissors.mp3", {0.0}}, {"snd_WaterPut.mp3", {2.5}}})
        .verdict(5.5, kWrong)
        .ends(5.5, kLost)
        .spots({{3.6, "River_5_3_Plant.png", 581, 380, 1, 1},
                Spot{12.5, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(5).inSceneTime(),
                Spot{16.5, "River_5_3_Plant.png", 581, 380, 1, 1}.turned(5).inSceneTime(),
                Spot{17.0, "River_5_3_Plant.png", 581, 380, 1, 1}.turned(-5).inSceneTime(),
                {5.4, "hero", 223, 404, 0.5f, 0.4f}})
        .poses({{0.0, "hero", "River_View_5_3_Bot_weal_Scissors", false}})
        .loops({FrameLoop{0, "River_5_3_Fire_*", 17.5, nullptr, 0, 9, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_5_3_WaterWave_Front_*", 17.5, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 17.5, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"snd_Scissors.mp3", 0, 2.5}})
        .slots({{5.4, "hero", "River_View_4/Wood", 0}}),
    path("Umbrella", "River_6_1")
        .tool(1)
        .sounds({{"sfx_Umbrella_Open.mp3", {0}}, {"Common_Rafting.mp3", {7.0267}}, {"snd_rain.mp3", {}}})
        .verdict(9.0267, kRight)
        .ends(10.0267, "River_6_3 crossfade 0.500")
        .spots({{2.9, "River_2_2_RainDark.png", 384, 512, 1, 1},
                {5.1, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {6.9, "hero", 220, 404, 0.5f, 0.4f},
                {10.05, "hero", 1050, 404, 0.5f, 0.4f},
                {5.1, "River_2_2_Rain_*", 384, 512, 0, 0, false}})
        // Tapped at 7.5; the rain, the thunder and the shimmer turn from 0 on, seen or not.
        .loops({FrameLoop{0, "River_2_2_Rain_*", 17.4, nullptr, 0, 3, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_6_1_Thunder_*", 17.4, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 17.4, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .poses({{0.1, "hero", "River6_1_Umbrella_1", false},
                {0.1, "hero", "River6_1_Umbrella_2_Loop", false, 0, 2},
                {0.1, "hero", "River6_1_Umbrella_3", false},
                {7.1, "hero", "Paddle_Water2", true}})
        .held({{"snd_rain.mp3", 0, 5.0}, {"Common_Rafting.mp3", 7.0267, 10.0267, 10.0267}}),
    path("Bamboo", "River_6_1")
        .tool(2)
        .sounds({{"snd_Thunder_Sound.mp3", {0}}})
        .verdict(5, kWrong)
        .ends(5, kLost)
        .spots({{0.6, "River_6_1_Tambu_1.png", 230, 664, 1, 1},
                {0.6, "River_6_1_Bamboo_1.png", 230, 664, 1, 1},
                {0.6, "River_6_1_Bamboo_3.png", 230, 664, 1, 1},
                {4.1, "River_6_1_Bamboo_3.png", 230, 664, 1, 1, false},
                {4.9, "hero", 220, 404, 0.5f, 0.4f},
                {2.05, "River_6_1_FireUp_*", 230, 664, 1, 1},
                {3.05, "River_6_1_FireDown_*", 230, 664, 1, 1},
                {1.1, "River_6_1_Thunder_*", 384, 512, 1, 1},
                {2.1, "River_6_1_Thunder_*", 384, 512, 0, 0, false},
                {4.9, "River_2_2_Rain_*", 384, 512, 1, 1}})
        .poses({{0.1, "hero", "Bamboo_Sit", false}, {0.1, "hero", "Bamboo_Sit_Make_Boat", true}})
        .loops({{2.0, "River_6_1_Tambu_1.png", 3.6, "River_6_1_Tambu_5.png", 0, 5, 0.3, 1},
                {2.0, "River_6_1_FireUp_1.png", 3.2, "River_6_1_FireUp_11.png", 0, 11, 0.1, 1},
                {3.0, "River_6_1_FireDown_1.png", 5.3, "River_6_1_FireDown_7.png", 0, 7, 0.1, 3},
                FrameLoop{0, "River_6_1_Thunder_*", 12.4, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_2_Rain_*", 12.4, nullptr, 0, 3, 0.1, kForEver}.inSceneTime()})
        .held({{"snd_rain.mp3", 0, 5.0}}),
    path("Eagle", "River_6_3")
        .tool(2)
        .sounds({{"Eagle_Sfx.mp3", {0}}, {"Snake_Repeat.mp3", {1}}, {"Common_Rafting.mp3", {2}}})
        .verdict(0, kRight)
        .ends(10, "River_6_4 crossfade 0.500")
        .spots({{1.05, "RV_6_3_Eagle", 490, 813, 1, 1},
                {2.05, "RV_6_3_Eagle", 1190, 813, 1, 1},
                {2.05, "RV_63_Snake", 768, 154, 0.7f, 0.7f},
                {9.1, "hero", 1080, 310, 0.55f, 0.45f}})
        .poses({{1.1, "RV_6_3_Eagle", "Idle", true},
                {2.1, "hero", "Paddle_Water1", false},
                {2.1, "hero", "Paddle_Water2", true}})
        .held({{"Common_Rafting.mp3", 2.0, 10.0, 10.0}}),
    path("Rat", "River_6_3")
        .tool(1)
        .sounds({{"Snake_Repeat.mp3", {0}}, {"Snake_Attack.mp3", {1.5}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{0.02, "Rat", 85, 300, 1, 1},
                {0.1, "RV_63_Snake", 68, 304, 0.7f, 0.7f},
                // Flipped, and turned to 130 degrees about z as it tumbles.
                Spot{1.3, "Rat", 85, 350, -1, 1}.turned(130)})
        .poses({{0.1, "hero", "Smile", false},
                {1.3, "hero", "Scared1_2_Sweat", false},
                {1.3, "hero", "Scared2_2_Sweat", true},
                {0.1, "RV_63_Snake", "Tree_To_Wood", false},
                {0.1, "RV_63_Snake", "Attack", false},
                {0.1, "RV_63_Snake", "Wood_Idle", true}}),
    path("Flute", "River_6_3")
        .tool(3)
        .sounds({{"Snake_Flute.mp3", {0.4}},
                 {"Snake_Repeat.mp3", {6.4}},
                 {"Snake_Attack.mp3", {7.9}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {8.9}}})
        .verdict(10.4, kWrong)
        .ends(11.4, kLost)
        .spots({{6.3, "RV_63_Snake", 68, 154, 0.7f, 0.7f}, {6.5, "RV_63_Snake", 68, 304, 0.7f, 0.7f}})
        .poses({{0.1, "hero", "Snake_Play_Flute1", false},
                {0.1, "hero", "Snake_Play_Flute2_Loop", false, 0, 2},
                {0.1, "hero", "Snake_Play_Flute_To_Pain", false},
                {0.1, "hero", "Snake_Bite_Pain_Loop", true},
                {6.5, "RV_63_Snake", "Tree_To_Wood", false},
                {6.5, "RV_63_Snake", "Attack", false},
                {6.5, "RV_63_Snake", "Wood_Idle", true}}),
    path("Rain", "River_6_4")
        .tool(2)
        .sounds({{"snd_rain.mp3", {0.5}}, {"Common_Rafting.mp3", {5}}})
        .verdict(7, kRight)
        .ends(8, kDone)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{20.0, "River_1_1_Cloud_2.png", 1900, 955}.inSceneTime(),
                {2.0, "River_2_2_RainDark.png", 384, 512, 1, 1},
                {5.1, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {4.9, "hero", 386, 405, 0.5f, 0.4f},
                {8.05, "hero", 1050, 405, 0.5f, 0.4f},
                {0.6, "River_2_2_Rain_*", 384, 512, 1, 1},
                {4.6, "River_2_2_Rain_*", 384, 512, 0, 0, false}})
        .poses({{5.1, "hero", "River_View_5_1_Arrow", true}})
        // Tapped at 12.1; the rain and the shimmer turn from 0 on, seen or not.
        .loops({FrameLoop{0, "River_2_2_Rain_*", 20.0, nullptr, 0, 3, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 20.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 5.0, 8.0, 8.0}})
        .slots({{1.9, "hero", "River_View_6/E_1_1", 1},
                {2.1, "hero", "River_View_6/E_1_1", 0},
                {2.1, "hero", "River_View_6/E_1_2", 0},
                {2.1, "hero", "River_View_6/E_1_3", 0},
                {2.1, "hero", "River_View_6/E_1_4", 0}}),
    path("Spray", "River_6_4")
        .tool(1)
        .sounds({{"snd_spray.mp3", {0.2}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({Spot{14.0, "River_1_1_Cloud_1.png", 1100, 955}.inSceneTime(),
                Spot{13.0, "River_1_1_Cloud_2.png", 500, 955}.inSceneTime(),
                {0.3, "River_6_4_UseTool_1.png", 582, 634, 1, 1},
                {0.3, "River_6_4_SpreyParticle_*", -46, 165, 1, 1}})
        .poses({{2.2, "hero", "River_View_6_4_Spray", false}})
        .overs({{0.3, "River_6_4_UseTool_1.png", "River_6_4_SpreyParticle_*"}})
        .loops({{0.2, "River_6_4_SpreyParticle_1.png", 2.9, nullptr, 0, 3, 0.1, kForEver},
                FrameLoop{0, "River_2_2_Rain_*", 15.0, nullptr, 0, 3, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 15.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"snd_spray.mp3", 0.2, 3.0}})
        .slots({{2.9, "hero", "River_View_6/E_1_1", 1}, {2.9, "hero", "River_View_6/E_1_4", 1}}),
    path("Soap", "River_6_4")
        .tool(3)
        .sounds({{"snd_Soap_Rub.mp3", {0}}, {"snd_PanelEntry.mp3", {3}}})
        .verdict(5, kWrong)
        .ends(7, kLost)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {6.9, "hero", 386, 405, 0.5f, 0.4f}, {6.9, "River_6_4_UseTool_1.png", 582, 634, 0, 0, false}})
        .poses({{0.0, "hero", "River_View_6_4_Shop", false}})
        .loops({FrameLoop{0, "River_2_2_Rain_*", 19.0, nullptr, 0, 3, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_WaterWave_Back_*", 19.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .slots({{6.9, "hero", "River_View_6/E_1_1", 1}, {6.9, "hero", "River_View_6/E_1_4", 1}}),
    path("Rockets", "River_7_3")
        .tool(2)
        .sounds({{"Common_Rafting.mp3", {}}})
        .verdict(5, kRight)
        .ends(11, "River_8_1 crossfade 0.500")
        .spots({{0.1, "River_7_3_Rocket_1.png", -286, 189, 2, 2},
                {0.1, "River_7_3_Rocket_2.png", -317, -27, 2, 2},
                {2.9, "hero", 198, 404, 0.55f, 0.45f},
                {9.05, "hero", 1050, 525, 0.55f, 0.45f},
                {0.1, "River_7_3_RocketAir_*", -435, 68, 2, 2}})
        .poses({{2.1, "hero", "River_View_5_1_Arrow", true}})
        .overs({{0.1, "hero", "River_7_3_Rocket_1.png"},
                {0.1, "River_7_3_Rocket_2.png", "hero"},
                {0.1, "hero", "River_7_3_RocketAir_*"}})
        // Tapped at 10.1; the flame, the waves and the storm turn from their set-up on.
        .loops({FrameLoop{0, "River_7_3_RocketAir_*", 21.0, nullptr, 0, 2, 0.2, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_Fan_*", 21.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_7_3_WaterWave_*", 21.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_7_3_WaterWaveFront_*", 21.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{1.8, "River_7_3_Storm_Back_*", 21.0, nullptr, 0, 2, 0.3, kForEver}.inSceneTime(),
                FrameLoop{1.8, "River_7_3_Storm_Front_*", 21.0, nullptr, 0, 2, 0.3, kForEver}.inSceneTime()}),
    path("Fan", "River_7_3")
        .tool(1)
        .sounds({{"Panel_Entry.mp3", {3}}})
        .verdict(5, kWrong)
        .ends(6, kLost)
        .spots({{1.6, "hero", 350, 404, 0.55f, 0.45f},
                // Turned to 60 degrees from 3 s to 5 s.
                Spot{5.65, "hero", 643, 195, 0.55f, 0.45f}.turned(60),
                {0.1, "River_7_3_Rocket_1.png", -286, 189, 0, 0, false},
                {0.1, "River_1_1_Fan_*", -286, 108, 1.55f, 1.55f},
                {1.6, "River_1_1_FanAnimation_*", -40, 128, 0, 0, false}})
        .poses({{0.1, "hero", "Scared1_2_Sweat", false}, {0.1, "hero", "Scared2_2_Sweat", true}})
        .loops({{1.5, "River_1_2_FanShort_1.png", 2.3, "River_1_2_FanShort_15.png", 0, 15, 0.05, 1},
                {2.0, "River_1_2_FanBlast_1.png", 2.6, "River_1_2_FanBlast_11.png", 0, 11, 0.05, 1},
                // The fan's air is not stopped with the fan: it turns on from the set-up.
                FrameLoop{0, "River_1_1_FanAnimation_*", 16.0, nullptr, 0, 11, 0.1, kForEver}.inSceneTime(),
                FrameLoop{1.8, "River_7_3_Storm_Back_*", 16.0, nullptr, 0, 2, 0.3, kForEver}.inSceneTime()}),
    path("Thunder", "River_7_3")
        .tool(3)
        .sounds({{"snd_Thunder_Sound.mp3", {0}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{2.9, "hero", 198, 404, 0.55f, 0.45f}, {0.1, "River_7_3_Thunder_*", 246, 973, 2, 2}})
        .poses({{0.1, "hero", "Whirlpool_Current_Loop", true}})
        .loops({FrameLoop{0, "River_7_3_Thunder_*", 13.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_1_1_Fan_*", 13.0, nullptr, 0, 2, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_7_3_RocketAir_*", 13.0, nullptr, 0, 2, 0.2, kForEver}.inSceneTime(),
                FrameLoop{1.8, "River_7_3_Storm_Front_*", 13.0, nullptr, 0, 2, 0.3, kForEver}.inSceneTime()}),
    path("Crow", "River_8_1")
        .tool(1)
        .sounds({{"snd_CrowSound.mp3", {0, 5.2}}, {"Common_Rafting.mp3", {7.4}}})
        .verdict(9.4, kRight)
        .ends(15.4, "River_8_2 crossfade 0.500")
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{24.0, "River_1_1_Cloud_2.png", -1500, 955}.inSceneTime(),
                {2.25, "json_River_View_8_Crow", 649, 500, 1, 1},
                {5.15, "json_River_View_8_Crow", 649, 500, 1, 1},
                {7.45, "json_River_View_8_Crow", 968, 890, 1, 1},
                {7.5, "River_8_1_BG_5.png", 384, 512, 1, 1, false},
                {7.35, "hero", 77, 407, 0.5f, 0.4f},
                {13.45, "hero", 1050, 405, 0.5f, 0.4f},
                {7.5, "River_8_1_WaterWave_Front_*", 384, 512, 1, 1, false}})
        .poses({{0.1, "json_River_View_8_Crow", "Flay_1", false},
                {0.1, "json_River_View_8_Crow", "Flay_2", false, 0, 2},
                {0.1, "json_River_View_8_Crow", "Flay_3", false},
                {0.1, "json_River_View_8_Crow", "Tap", true},
                {5.3, "json_River_View_8_Crow", "Flay_1", false},
                {5.3, "json_River_View_8_Crow", "Flay_2", true},
                {5.2, "hero", "River_View_8_1_Hippo_In_Water", false},
                {7.5, "hero", "River_View_5_1_Arrow", true}})
        // Tapped at 8.8; the waves turn from 0 on, the front ones hidden with the ride.
        .loops({FrameLoop{0, "River_8_1_WaterWave_Back_*", 24.1, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_8_1_WaterWave_Front_*", 24.1, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"snd_CrowSound.mp3", 0, 2.2}, {"Common_Rafting.mp3", 7.4, 15.4, 15.4}}),
    path("Rope", "River_8_1")
        .tool(2)
        .sounds({{"snd_WaterPut.mp3", {5}}})
        .verdict(10, kWrong)
        .ends(11, kLost)
        .spots({Spot{18.0, "River_1_1_Cloud_1.png", -500, 955}.inSceneTime(),
                Spot{12.0, "River_1_1_Cloud_2.png", 300, 955}.inSceneTime(),
                {10.9, "hero", 77, 407, 0.5f, 0.4f}, {10.9, "json_River_View_8_Crow", 83, 1200, 1, 1}})
        .poses({{0.0, "hero", "River_View_8_1_Rope", false}})
        .loops({FrameLoop{0, "River_8_1_WaterWave_Back_*", 19.7, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_8_1_WaterWave_Front_*", 19.7, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Wood", "River_8_1")
        .tool(3)
        .sounds({{"snd_PanelEntry.mp3", {0, 0}}, {"snd_WaterPut.mp3", {2}}})
        .verdict(5, kWrong)
        .ends(7, kLost)
        .spots({Spot{14.0, "River_1_1_Cloud_1.png", 1100, 955}.inSceneTime(),
                Spot{15.0, "River_1_1_Cloud_2.png", 900, 955}.inSceneTime(),
                {6.9, "hero", 77, 407, 0.5f, 0.4f}})
        .poses({{0.0, "hero", "River_View_8_1_Hippo_Wood", false}})
        .loops({FrameLoop{0, "River_8_1_WaterWave_Back_*", 15.7, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_8_1_WaterWave_Front_*", 15.7, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Clock", "River_8_2")
        .tool(1)
        .sounds({{"Watch_Sfx.mp3", {0.5}}, {"Bridge_Repair.mp3", {0.5}}, {"Common_Rafting.mp3", {3}}})
        .verdict(3, kRight)
        .ends(13, "River_8_3 crossfade 0.500")
        // It bobs at (100, 350), down by 25 over 2 s and back, from 5 s; it leaves at 3 s after the tap.
        .spots({Spot{13.0, "hero", 100, 350, 0.55f, 0.45f}.inSceneTime(),
                Spot{15.0, "hero", 100, 325, 0.55f, 0.45f}.inSceneTime(),
                {0.7, "River_82_Extra_Bridge.png", 490, 679, 1, 1, false},
                {1.4, "River_82_Blast_9.png", 500, 679, scenetest::kAny, scenetest::kAny, false, 0, true},
                {12.9, "River_82_Bridge_2.png", 490, 679, 1, 1}})
        .poses({{0.1, "hero", "River_View_8_2_Clock", false}, {3.1, "hero", "River_View_5_1_Arrow", true}})
        .loops({{0.5, "River_82_Bridge_9.png", 1.8, "River_82_Bridge_2.png", 0, 0, 0.15, 1, {9, 8, 7, 6, 5, 4, 3, 2}},
                {0.5, "River_82_Blast_1.png", 1.31, nullptr, 0, 9, 0.09, 1}})
        .held({{"Common_Rafting.mp3", 3.0, 13.0, 13.0}}),
    path("Mend", "River_8_2")
        .tool(2)
        .sounds({{"Bridge_Repair.mp3", {0}}, {"Bridge_Crash.mp3", {3}}})
        .verdict(7, kWrong)
        .ends(8, kLost)
        // It bobs from 5 s (down by 25 over 2 s and back); by 16.1 s it has moved by (100, -50) besides.
        .spots({Spot{13.0, "hero", 100, 350, 0.55f, 0.45f}.inSceneTime(),
                Spot{17.0, "hero", 200, 300, 0.55f, 0.45f}.inSceneTime(),
                Spot{19.0, "hero", 200, 275, 0.55f, 0.45f}.inSceneTime(),
                {0.2, "River_82_Extra_Bridge.png", 490, 679, 1, 1, false},
                {4.3, "River_82_Extra_Bridge.png", 490, 679, 1, 1},
                {4.6, "River_82_Water_1.png", 540, 430},
                {7.9, "River_82_Bridge_Single_Rope_7.png", 490, 679, 1, 1}})
        .poses({{1.1, "hero", "River_View_5_1_Arrow", false, 0, 2},
                {1.1, "hero", "Sad_EB", false},
                {1.1, "hero", "River_View_5_1_Arrow_Idal", false}})
        .overs(
            {{4.6, "hero", "River_82_Water_*"}, {4.6, "River_82_Water_*", "River_82_Bridge_Single_Rope_*"}})
        .loops({{0, "River_82_Bridge_Single_Rope_7.png", 1.1, "River_82_Bridge_Single_Rope_1.png", 0, 0, 0.15, 1,
                 {7, 6, 5, 4, 3, 2, 1}},
                {3.0, "River_82_Bridge_Single_Rope_1.png", 4.5, "River_82_Bridge_Single_Rope_7.png", 0, 7, 0.2, 1},
                {4.5, "River_82_Water_1.png", 6.1, nullptr, 0, 8, 0.2, 1}}),
    path("Axe", "River_8_3")
        .tool(1)
        .sounds({{"Axe.mp3", {0.84, 1.49, 2.14, 2.79, 3.44}}, {"Common_Rafting.mp3", {4.67}}})
        .verdict(4.67, kRight)
        .ends(14.67, kDone)
        .spots({{0.6, "River_83_Wood.png", 495, 172, 1, 1, false},
                {0.6, "River_83_Wood_Cut_1.png", 407, 427, 1, 1},
                {0.6, "River_83_Wood_Cut_2.png", 628, 513, 1, 1},
                {0.1, "River_83_Cut_Wood_Particle.plist", 555, 490},
                {2.7, "hero", 290, 333, 0.55f, 0.45f},
                // Piece 1 turns by 5 degrees a chop and piece 2 by -5, four chops; then by 100 and -30.
                Spot{1.2, "River_83_Wood_Cut_1.png", 407, 427, 1, 1}.turned(5),
                Spot{1.2, "River_83_Wood_Cut_2.png", 628, 513, 1, 1}.turned(-5),
                Spot{3.2, "River_83_Wood_Cut_1.png", 407, 427, 1, 1}.turned(20),
                Spot{3.2, "River_83_Wood_Cut_2.png", 628, 513, 1, 1}.turned(-20),
                Spot{3.8, "River_83_Wood_Cut_2.png", 628, 413, 1, 1}.turned(-50),
                Spot{3.8, "River_83_Wood_Cut_1.png", 407, 677, 1, 1}.turned(120),
                Spot{6.8, "River_83_Wood_Cut_1.png", -493, 677, 1, 1}.turned(120),
                {7.66, "hero", 340, 453, 0.55f, 0.45f},
                {14.7, "hero", 1840, 453, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "01_Idle_To_Axe", false},
                {0.1, "hero", "01_Axe_Cut_Loop", false, 0, 5},
                {0.1, "hero", "01_Axe_Cut_To_Idle", false},
                {4.7, "hero", "Paddle_Water2", true}})
        .held({{"Common_Rafting.mp3", 4.67, 14.67, 14.67}}),
    path("Saw", "River_8_3")
        .tool(2)
        .sounds({{"HandSaw.mp3", {0.6}}, {"Ch_Upset_Boy_Sfx.mp3", {8}}})
        .verdict(9, kWrong)
        .ends(10, kLost)
        .spots({{7.4, "River_83_HandSaw_Wood_Cut.png", 535, 494, 0.65f, 0.65f},
                {0.1, "River_83_Cut_Wood_Particle.plist", 555, 490},
                {9.9, "River_83_Wood.png", 495, 172, 1, 1},
                {9.9, "hero", 290, 345, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "01_Idle_To_Saw", false},
                {0.1, "hero", "01_Saw_Cut_Loop", false, 0, 10},
                {0.1, "hero", "01_Saw_Break", false},
                {0.1, "hero", "01_Saw_Angry", true}})
        .held({{"HandSaw.mp3", 0.6, 8.0}}),
    path("Cigar", "River_8_4")
        .tool(2)
        .sounds({{"Cigar.mp3", {0, 1}},
                 {"Panel_Entry.mp3", {3}},
                 {"Honey_Hive.mp3", {4}},
                 {"Common_Rafting.mp3", {5}}})
        .verdict(7, kRight)
        .ends(10, "River_9_1 crossfade 0.500")
        // The unseen hive swings to 3 degrees and to -3, a second each way, for ever.
        .spots({Spot{9.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(3).inSceneTime(),
                Spot{10.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(-3).inSceneTime(),
                Spot{17.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(3).inSceneTime(),
                {4.9, "hero", 250, 419, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "02_Idle_To_Cigar", false}, {0.1, "hero", "02_Idle_To_Cigar_Paddle", true}})
        .held({{"Fly_Bee.mp3", 0, 7.0}, {"Common_Rafting.mp3", 5.0, 10.0, 10.0}}),
    path("Lamp", "River_8_4")
        .tool(1)
        .sounds({{"Fire_Lamp.mp3", {0}}, {"Ch_Jump_In_Water_Sfx.mp3", {5.5}}})
        .verdict(6, kWrong)
        .ends(6.3, kLost)
        // The unseen hive swings to 3 degrees and to -3, a second each way, for ever.
        .spots({Spot{9.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(3).inSceneTime(),
                Spot{10.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(-3).inSceneTime(),
                Spot{14.0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false}.turned(-3).inSceneTime(),
                {6.2, "hero", 250, 419, 0.55f, 0.45f}})
        .poses({{0.1, "hero", "02_Idle_To_Fire", false}, {0.1, "hero", "02_Idle_To_Fire_Idle", true}})
        .held({{"Fly_Bee.mp3", 0, 6.3}}),
    path("Vacuum", "River_9_1")
        .tool(1)
        .sounds({{"Vaccume_Sfx.mp3", {0}}, {"Common_Rafting.mp3", {5}}})
        .verdict(0, kRight)
        .ends(10, "River_9_2 crossfade 0.500")
        // It bobs at (125, 370), up by 10 over 1 s and back, from 3 s; it leaves at 5 s after the tap.
        .spots({Spot{10.0, "hero", 125, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{11.0, "hero", 125, 370, 0.55f, 0.45f}.inSceneTime(),
                Spot{14.0, "hero", 125, 380, 0.55f, 0.45f}.inSceneTime(),
                {2.5, "River_91_Spider_Net_6.png", 334, 661, 0, 0, false},
                {4.1, "Spider", -20, 200, 0.5f, 0.5f}})
        .poses({{0.1, "Spider", "Vaccume", false},
                {0.1, "hero", "Spider_Machine", false},
                {5.1, "hero", "Paddle_Water2", false},
                {5.1, "hero", "Paddle_Water2", true}})
        .loops({{0.15, "River_91_Spider_Net_1.png", 1.95, "River_91_Spider_Net_6.png", 0, 6, 0.3, 1}})
        .held({{"Common_Rafting.mp3", 5.0, 10.0, 10.0}}),
    path("Butterfly", "River_9_1")
        .tool(2)
        .sounds({{"ButterFly_Sfx.mp3", {0}}, {"Spider_sfx.mp3", {5, 8}}, {"Ch_Huh_Sfx.mp3", {9.65}}})
        .verdict(5, kWrong)
        .ends(14, kLost)
        // It bobs at (125, 370), up by 10 over 1 s and back, from 3 s, to the end.
        .spots({Spot{10.0, "hero", 125, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{11.0, "hero", 125, 370, 0.55f, 0.45f}.inSceneTime(),
                Spot{22.0, "hero", 125, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{23.0, "hero", 125, 370, 0.55f, 0.45f}.inSceneTime(),
                {5.05, "River_91_Butterfly_4.png", 726, 748, 1, 1},
                {7.1, "River_91_Butterfly_4.png", 726, 748, 1, 1, false},
                {9.85, "Spider", 160, 400, 0.5f, 0.5f}})
        .poses({{5.1, "hero", "Spider_Attack", false},
                {5.1, "hero", "Spider_Attack_Idle", false},
                {5.1, "hero", "Spider_Attack_Idle_Traped", true},
                {5.1, "Spider", "Eat_And_Attack1", false},
                {5.1, "Spider", "Eat_And_Attack2", false, 0, 3},
                {5.1, "Spider", "Eat_And_Attack3", false},
                {5.1, "Spider", "End_Idle", true}})
        // Ten rounds, then it sits on picture 4.
        .loops({{0, "River_91_Butterfly_1.png", 5.0, "River_91_Butterfly_4.png", 0, 0, 0.1, 10, {1, 2, 3, 2, 1}}})
        .held({{"ButterFly_Sfx.mp3", 0, 5.0}}),
    path("Planks", "River_9_2")
        .tool(2)
        .sounds({{"Wood_Attach.mp3", {0}}, {"Common_Rafting.mp3", {0}}})
        .verdict(10, kRight)
        .ends(10, "River_9_3 crossfade 0.500")
        .spots({{0.1, "River_92_Wood_1.png", 350, 50, 2.22f, 2.22f},
                {0.1, "River_92_Wood_2.png", 350, 100, 2.22f, 2.22f},
                {5.1, "River_92_Trash_2.png", 320, 555, 1, 1},
                {8.1, "River_92_Trash_1.png", 1000, -2, 1, 1}})
        .poses({{0.1, "hero", "Paddle_Water2", false}, {0.1, "hero", "Paddle_Water2", true}})
        .overs({{0.1, "hero", "River_92_Wood_1.png"},
                {0.1, "River_92_Wood_2.png", "hero"},
                {0.1, "River_92_Trash_1.png", "hero"}})
        .held({{"Common_Rafting.mp3", 0, 10.0, 10.0}})
        .slots({{9.9, "hero", "Wood", 1}}),
    path("Net", "River_9_2")
        .tool(1)
        .sounds({{"Net_Trash_Sfx.mp3", {0.3}}, {"Ch_Huh_Sfx.mp3", {3.2}}})
        .verdict(4.2, kWrong)
        .ends(5.2, kLost)
        // It bobs at (180, 370), up by 10 over 1 s and back, from 3 s, to the end.
        .spots({Spot{11.0, "hero", 180, 370, 0.55f, 0.45f}.inSceneTime(),
                Spot{12.0, "hero", 180, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{15.0, "hero", 180, 370, 0.55f, 0.45f}.inSceneTime(),
                {5.1, "River_92_Wood_1.png", 350, 50, 2.22f, 2.22f, false}})
        .poses({{0.1, "hero", "Waste_Use_Net1", false}, {0.1, "hero", "Waste_Use_Net_Idle", true}})
        .overs({{0.1, "hero", "River_92_Trash_1.png"}}),
    // Shown, a tenth of a second into its 2 s move down by 400.
    path("Lift", "River_9_3")
        .tool(1)
        .sounds({{"Common_Rafting.mp3", {2}}})
        .verdict(5, kRight)
        .ends(6, kDone)
        .spots({{0.1, "River_9_3_Cage_1.png", 331, 797, 1, 1, false},
                {0.1, "River_9_3_Stone_5.png", 638, 1175, 1, 1},
                {2.1, "River_9_3_Stone_2.png", 638, 795, 1, 1},
                {2.1, "River_9_3_Stone_5.png", 638, 795, 1, 1},
                {2.1, "River_9_3_Stone_1.png", 638, 795, 1, 1},
                {2.1, "River_9_3_Cage_2.png", 331, 1500, 1, 1},
                {2.1, "River_9_3_Cage_3.png", 331, 1500, 1, 1},
                {2.05, "hero", 343, 407, 0.5f, 0.5f},
                {3.09, "hero", 343, 507, 0.5f, 0.5f},
                {6.15, "hero", 1050, 507, 0.5f, 0.5f}})
        .poses({{2.1, "hero", "Paddle_Water2", true}})
        // Tapped at 11.1; the shimmers turn from 0 on.
        .loops({FrameLoop{0, "River_9_3_WaterWave_*", 17.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_9_3_WaterWaveFront_*", 17.0, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 2.0, 6.0, 6.0}}),
    path("Dumbbell", "River_9_3")
        .tool(2)
        .sounds({{"Common_Rafting.mp3", {}}})
        .verdict(10.41, kWrong)
        .ends(11.91, kLost)
        .spots({{11.8, "River_9_3_Cage_1.png", 331, 797, 1, 1},
                {11.8, "River_9_3_Cage_3.png", 331, 797, 1, 1},
                {11.8, "hero", 343, 407, 0.5f, 0.5f}})
        .poses({{0.1, "hero", "Dumbbell1", false},
                {0.1, "hero", "Dumbbell2_1", false},
                {0.1, "hero", "Dumbbell2_2", false, 0, 2},
                {0.1, "hero", "Dumbbell_Walk1", false},
                {0.1, "hero", "Dumbbell_Try_To_Break", false},
                {0.1, "hero", "Dumbbell_Try_To_Break_Idle", true}})
        .loops({FrameLoop{0, "River_9_3_WaterWave_*", 22.9, nullptr, 0, 4, 0.3, kForEver}.inSceneTime(),
                FrameLoop{0, "River_9_3_WaterWaveFront_*", 22.9, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Coin", "River_10_1")
        .tool(1)
        .sounds({{"Coin_Sfx.mp3", {0}}, {"Metal_Door_Sfx.mp3", {5}}, {"Common_Rafting.mp3", {5}}})
        .verdict(7, kRight)
        .ends(13, "River_10_2 crossfade 0.500")
        // It bobs at (210, 370), up by 10 over 1 s and back, from 5.8 s; it leaves at 5 s after the tap.
        .spots({Spot{12.8, "hero", 210, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{13.8, "hero", 210, 370, 0.55f, 0.45f}.inSceneTime(),
                Spot{16.8, "hero", 210, 380, 0.55f, 0.45f}.inSceneTime(),
                {0.1, "River_10_1_Use_1.png", 411, 625, 0.75f, 0.75f},
                {4.95, "River_10_1_Use_1.png", 480, 625, 0.75f, 0.75f},
                {4.9, "River_10_1_Gate_Close_Lock.png", 484, 600, 1, 1},
                {5.1, "River_10_1_Gate_Close_Lock.png", 484, 600, 1, 1, false},
                {5.1, "River_10_1_Gate_Open.png", 484, 600, 1, 1},
                {5.1, "River_10_1_Use_1.png", 480, 625, scenetest::kAny, scenetest::kAny, false, 0, true}})
        .poses({{5.1, "hero", "River_View_5_1_Arrow", true}})
        .overs({{0.1, "River_10_1_Use_1.png", "River_10_1_Gate_Close.png"},
                {0.1, "River_10_1_Gate_Close_Lock.png", "River_10_1_Use_1.png"},
                {0.1, "hero", "River_10_1_Use_1.png"}})
        .held({{"Common_Rafting.mp3", 5.0, 13.0, 13.0}}),
    path("Key", "River_10_1")
        .tool(2)
        .sounds({{"Key_Unlock_Door.mp3", {0}},
                 {"Key_Drop_IN_Water1.mp3", {3.8}},
                 {"Key_Drop_IN_Water2.mp3", {4.3}},
                 {"Ch_Upset_Boy_Sfx.mp3", {4.3}}})
        .verdict(4.3, kWrong)
        .ends(7.3, kLost)
        // It bobs at (210, 370), up by 10 over 1 s and back, from 5.8 s, to the end.
        .spots({Spot{12.8, "hero", 210, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{13.8, "hero", 210, 370, 0.55f, 0.45f}.inSceneTime(),
                Spot{18.8, "hero", 210, 380, 0.55f, 0.45f}.inSceneTime(),
                Spot{19.8, "hero", 210, 370, 0.55f, 0.45f}.inSceneTime(),
                {3.4, "River_10_1_Use_2.png", 407, 615, 1, 1},
                {6.5, "River_10_1_Use_2.png", 407, -385, 1, 1},
                {7.2, "River_10_1_Gate_Close_Lock.png", 484, 600, 1, 1}})
        .poses({{3.9, "hero", "Angry", false}, {3.9, "hero", "Sad", true}})
        .overs({{0.1, "River_10_1_Gate_Close_Lock.png", "River_10_1_Use_2.png"},
                {0.1, "River_10_1_Use_2.png", "River_10_1_Gate_Close.png"}}),
    path("Jump", "River_10_2")
        .tool(1)
        .sounds({{"Ch_Jump.mp3", {0, 3.6933, 6.6933, 10.3866}},
                 {"Ch_Jump_On_Stone.mp3", {0, 3.6933, 6.6933, 10.3866}}})
        .verdict(0, kRight)
        .ends(12, "River_10_3 crossfade 0.500")
        // The grass bobs down by 6 and back, a second each way; stone k, from 0.2 k s, by (2, 4) and back.
        .spots({Spot{12.0, "River_82_Grass.png", 355, 460, 1, 1}.inSceneTime(),
                Spot{13.0, "River_82_Grass.png", 355, 454, 1, 1}.inSceneTime(),
                Spot{22.0, "River_82_Grass.png", 355, 460, 1, 1}.inSceneTime(),
                Spot{23.0, "River_82_Grass.png", 355, 454, 1, 1}.inSceneTime(),
                Spot{12.2, "River_10_2_Stone.png", 768, 454, 1, 1, true, 0}.inSceneTime(),
                Spot{13.2, "River_10_2_Stone.png", 770, 458, 1, 1, true, 0}.inSceneTime(),
                Spot{22.2, "River_10_2_Stone.png", 768, 454, 1, 1, true, 0}.inSceneTime(),
                Spot{23.2, "River_10_2_Stone.png", 770, 458, 1, 1, true, 0}.inSceneTime(),
                Spot{14.0, "River_10_2_Stone.png", 659, 52, 1, 1, true, 9}.inSceneTime(),
                Spot{15.0, "River_10_2_Stone.png", 661, 56, 1, 1, true, 9}.inSceneTime(),
                Spot{22.0, "River_10_2_Stone.png", 659, 52, 1, 1, true, 9}.inSceneTime(),
                Spot{23.0, "River_10_2_Stone.png", 661, 56, 1, 1, true, 9}.inSceneTime(),
                {0.1, "River_10_2_Wood.png", 207, 409, 0.85f, 0.85f}})
        .poses({{0.1, "hero", "Stone_Jump1", false},
                {0.1, "hero", "Stone_Jump3", false},
                {0.1, "hero", "Idle", false},
                {0.1, "hero", "Stone_Jump2", false}})
        .overs({{0.1, "hero", "River_10_2_Cave_Front.png"}, {0.1, "hero", "River_10_2_Stone.png", 0, 9}})
        .slots({{0.1, "hero", "Wood", 0}}),
    // The turtle, hidden wherever its bobbing (2 across, 4 up) has it.
    path("Turtle", "River_10_2")
        .tool(2)
        .sounds({{"Ch_Jump.mp3", {0}},
                 {"Turtle_Up_Sfx.mp3", {0.8}},
                 {"Ch_Scare.mp3", {1.2}},
                 {"Ch_Jump_In_Water_Sfx.mp3", {2.2}}})
        .verdict(7, kWrong)
        .ends(17, kLost)
        // The grass bobs down by 6 and back, a second each way; stone k, from 0.2 k s, by (2, 4) and back.
        .spots({Spot{14.0, "River_82_Grass.png", 355, 460, 1, 1}.inSceneTime(),
                Spot{15.0, "River_82_Grass.png", 355, 454, 1, 1}.inSceneTime(),
                Spot{27.0, "River_82_Grass.png", 355, 454, 1, 1}.inSceneTime(),
                Spot{28.0, "River_82_Grass.png", 355, 460, 1, 1}.inSceneTime(),
                Spot{14.2, "River_10_2_Stone.png", 768, 454, 1, 1, true, 0}.inSceneTime(),
                Spot{15.2, "River_10_2_Stone.png", 770, 458, 1, 1, true, 0}.inSceneTime(),
                Spot{27.2, "River_10_2_Stone.png", 770, 458, 1, 1, true, 0}.inSceneTime(),
                Spot{28.2, "River_10_2_Stone.png", 768, 454, 1, 1, true, 0}.inSceneTime(),
                Spot{12.8, "River_10_2_Stone.png", 471, 309, 1, 1, true, 3}.inSceneTime(),
                Spot{13.8, "River_10_2_Stone.png", 473, 313, 1, 1, false, 3}.inSceneTime(),
                Spot{27.8, "River_10_2_Stone.png", 473, 313, 1, 1, false, 3}.inSceneTime(),
                Spot{16.0, "River_10_2_Stone.png", 659, 52, 1, 1, true, 9}.inSceneTime(),
                Spot{17.0, "River_10_2_Stone.png", 661, 56, 1, 1, true, 9}.inSceneTime(),
                Spot{27.0, "River_10_2_Stone.png", 661, 56, 1, 1, true, 9}.inSceneTime(),
                Spot{28.0, "River_10_2_Stone.png", 659, 52, 1, 1, true, 9}.inSceneTime(),
                {0.1, "River_10_2_Wood.png", 207, 409, 0.85f, 0.85f},
                {1.4, "River_10_2_Stone.png", 472, 311, 1, 1, false, 3},
                {2.3, "River_82_Water_1.png", 450, 250, 1, 1},
                {3.6, "River_82_Water_*", 450, 250, kAny, kAny, false, 0, true}})
        .loops({{2.2, "River_82_Water_1.png", 3.4, nullptr, 0, 8, 0.15, 1}})
        .poses({{0.1, "hero", "Stone_Jump1", false},
                {0.1, "hero", "Stone_Turttle", false},
                {0.1, "hero", "Stone_Jump2", false},
                {0.1, "hero", "Stone_Jump3", false}})
        .overs({{0.1, "River_10_2_Cave_Front.png", "hero"},
                {0.1, "hero", "River_10_2_Stone.png", 0, 3},
                {0.1, "River_10_2_Stone.png", "hero", 4, 0}})
        .slots({{0.1, "hero", "Wood", 0}}),
    path("Ride", "River_10_3")
        .tool(2)
        .sounds({{"snd_WaterPut.mp3", {1}}, {"Common_Rafting.mp3", {4.9}}})
        .verdict(3.5, kRight)
        .ends(8.5, "River_10_4 crossfade 0.500")
        .spots({{0.1, "River_10_3_Splase_4.png", 425, 410, 0.65f, 0.65f, false},
                {1.05, "River_10_3_UseTool_2.png", 431, 384, 1, 1},
                {1.55, "River_10_3_UseTool_2.png", 431, 384, 1, 1},
                {4.85, "hero", 253, 443, 0.5f, 0.5f},
                {3.6, "River_10_3_UseTool_2.png", 431, 384, 1, 1, false},
                {2.1, "River_10_3_Splase_9.png", 425, 410, 0.65f, 0.65f}})
        .poses({{3.6, "hero", "Stone_Tube1", false}, {3.6, "hero", "Stone_Tube2", true}})
        // Tapped at 12.1; the water turns from 0 on.
        .loops({{1.0, "River_10_3_Splase_1.png", 2.1, "River_10_3_Splase_9.png", 0, 9, 0.1, 1},
                FrameLoop{0, "River_2_1_WaterWave_*", 20.5, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()})
        .held({{"Common_Rafting.mp3", 4.9, 8.5, 8.5}}),
    path("Paddle", "River_10_3")
        .tool(1)
        .sounds({{"snd_HitDoor.mp3", {0.5}}, {"snd_WaterPut.mp3", {1}}})
        .verdict(3, kWrong)
        .ends(4.5, kLost)
        .spots({{0.1, "River_10_3_Splase_4.png", 595, 298, 0.65f, 0.65f, false},
                {2.1, "River_10_3_Splase_9.png", 595, 298, 0.65f, 0.65f},
                {4.4, "hero", 253, 443, 0.5f, 0.5f},
                {4.4, "River_10_3_UseTool_2.png", 431, 1500, 0, 0, false}})
        .poses({{0.1, "hero", "Stone_Hit_Paddle1", false}, {0.1, "hero", "Stone_Hit_Paddle2", true}})
        .loops({{1.1, "River_10_3_Splase_1.png", 2.1, "River_10_3_Splase_9.png", 0, 9, 0.1, 1},
                FrameLoop{0, "River_2_1_WaterWave_*", 16.5, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("Magic", "River_10_4")
        .tool(2)
        .sounds({{"Common_Rafting.mp3", {}}})
        .verdict(2, kRight)
        .ends(5, "Level_Screen crossfade 0.500")
        .spots({{4.05, "hero", 1500, 410, 0.55f, 0.45f},
                {0.1, "River_10_4_MagicDoor_*", 546, 555, 1, 1},
                {0.1, "River_10_4_MagicDoorFront_*", 546, 555, 1, 1}})
        .overs({{0.1, "hero", "River_10_4_MagicDoor_*"}, {0.1, "River_10_4_MagicDoorFront_*", "hero"}})
        // Tapped at 7.0; the door's loops and the water turn since the set-up.
        .loops({FrameLoop{0, "River_10_4_MagicDoor_*", 11.9, nullptr, 0, 4, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_10_4_MagicDoorFront_*", 11.9, nullptr, 0, 4, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_1_WaterWave_*", 11.9, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
    path("ChainBall", "River_10_4")
        .tool(1)
        .sounds({{"Car_Accedent.mp3", {3}}, {"snd_WaterPut.mp3", {3.8}}})
        .verdict(4, kWrong)
        .ends(5.5, kLost)
        // The chain swings to 18 degrees, 0 and -18, and back to 0; the ball turns from -20 to -30.
        .spots({{0.1, "River_10_4_ChainBall_1.png", 94, 1700, 1, 1},
                Spot{1.0, "River_10_4_ChainBall_1.png", 94, 1700, 1, 1}.turned(18),
                Spot{2.0, "River_10_4_ChainBall_1.png", 94, 1700, 1, 1}.turned(0),
                Spot{3.0, "River_10_4_ChainBall_*", 94, 1700, 1, 1}.turned(-18),
                {3.1, "River_10_4_ChainBall_2.png", 94, 1700, 1, 1},
                Spot{4.05, "River_10_4_ChainBall_2.png", 94, 1700, 1, 1}.turned(0),
                Spot{3.0, "River_10_4_ChainBall_4.png", 484, 778, 1, 1}.turned(-20),
                {3.1, "River_10_4_ChainBall_4.png", 484, 778, 1, 1},
                Spot{3.2, "River_10_4_ChainBall_4.png", 484, 778, 1, 1}.turned(-30),
                Spot{3.9, "River_10_4_ChainBall_4.png", 475, 255, 1, 1, false}.turned(-30),
                {4.05, "River_10_4_Splase_*", 481, 263, 0.8f, 0.8f},
                {5.4, "hero", 94, 410, 0.55f, 0.45f}})
        // Tapped at 7.0; the unseen door and the water turn since the set-up.
        .loops({{4.0, "River_10_4_Splase_1.png", 4.9, "River_10_4_Splase_8.png", 0, 8, 0.1, 1},
                FrameLoop{0, "River_10_4_MagicDoor_*", 12.4, nullptr, 0, 4, 0.1, kForEver}.inSceneTime(),
                FrameLoop{0, "River_2_1_WaterWave_*", 12.4, nullptr, 0, 4, 0.3, kForEver}.inSceneTime()}),
};

using scenetest::OpeningRow;
using scenetest::opening;

// Typed from the scenes' node tables and openings; scene times.
inline const OpeningRow kOpenings[] = {
    opening("River_1_1")
        // Both strips wave for ever: 3 s runs, 3 x 3, 3 waves of 5, both ways.
        .waves({{0.1, "River_1_1_BG_3.png", 3.0, 3, 3, 3, 5, true, true, 1},
                {0.1, "River_1_1_BG_4.png", 3.0, 3, 3, 3, 5, true, true}})
        .bubbles({{2, 7.5, nullptr, "\t \t How can \n I cross the \n \t \t \t River?"}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_1_1_WaterWave_Up_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_1_1_Fan_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_FanAnimation_*", 4.0, nullptr, 0, 11, 0.1, kForEver}})
        .order({"River_1_1_BG_1.png", "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png", "River_1_1_BG_2.png",
                "River_1_1_BG_3.png", "River_1_1_BG_3.png", "River_1_1_WaterWave_Back_1.png",
                "River_1_1_BG_4.png", "River_1_1_WaterWave_Up_1.png", "River_1_1_BG_6.png",
                "River_1_1_UseTool_2.png", "River_1_1_Fan_1.png", "River_1_1_FanAnimation_8.png", "Princess",
                "River_1_1_Icon_1.png", "River_1_1_Icon_2.png"})
        .spots({{0, "hero", -150, 480, 0.55f, 0.45f},
                {0, "River_1_1_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_1_1_BG_2.png", 384, 512, 1, 1},
                {0, "River_1_1_BG_3.png", 384, 512, 1, 1, true, 0},
                {0, "River_1_1_BG_3.png", 384, 512, 1, 1, true, 1},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_1_1_UseTool_2.png", 450, 471, 0, 0, false},
                {0, "River_1_1_BG_6.png", 384, 512, 1, 1},
                {0, "River_1_1_BG_4.png", 384, 512, 1, 1},
                {0, "River_1_1_Fan_1.png", 110, 128, 1, 1, false},
                {0, "River_1_1_FanAnimation_8.png", -40, 128, 1, 1, false},
                {0, "River_1_1_WaterWave_Up_1.png", 384, 512, 1, 1},
                {0, "River_1_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_1_1_Icon_2.png", 467, 183, 0, 0, false},
                {0.5, "hero", 0, 480, 0.55f, 0.45f},
                {1.95, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {2.95, "River_1_1_Cloud_2.png", -1500, 955, 1, 1}})
        .atTools({{0, "hero", 0, 480, 0.55f, 0.45f}})
        .sounds({{"Ch_sad.mp3", {2.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_1_2")
        .waves({{0.1, "River_1_2_BG_3.png", 3.0, 3, 3, 3, 5, true, true, 1}})
        .bubbles({{4, 9.5, nullptr, "\t \t  Oh no! \nFan is Closed."}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_1_2_Tree_*", 4.0, nullptr, 0, 4, 0.2, kForEver},
                {0, "River_1_2_UseTool_1_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_Fan_*", 3.6, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_FanAnimation_*", 4.0, nullptr, 0, 11, 0.1, kForEver},
                {3.8, "River_1_2_FanShort_1.png", 5.6, "River_1_2_FanShort_15.png", 0, 15, 0.1, 1},
                {4.8, "River_1_2_FanBlast_1.png", 6.0, "River_1_2_FanBlast_11.png", 0, 11, 0.1, 1}})
        .order({"River_1_2_BG_1.png", "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png", "River_1_2_BG_2.png",
                "River_1_2_BG_3.png", "River_1_2_BG_3.png", "River_1_1_WaterWave_Back_1.png",
                "River_1_2_Tree_1.png", "River_1_2_UseTool_1_1.png", "River_1_1_UseTool_2.png",
                "River_1_2_FanBlast_1.png", "River_1_1_Fan_1.png", "River_1_1_FanAnimation_8.png",
                "River_1_2_FanShort_1.png", "Princess", "River_1_2_Icon_1.png", "River_1_2_Icon_2.png"})
        .spots({{0, "River_1_1_UseTool_2.png", -500, 469, 1, 1},
                {0, "hero", 0, 0, 0.55f, 0.45f},
                {0, "River_1_2_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_1_2_BG_2.png", 384, 512, 1, 1},
                {0, "River_1_2_BG_3.png", 384, 512, 1, 1, true, 0},
                {0, "River_1_2_BG_3.png", 384, 512, 1, 1, true, 1},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_1_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_1_2_Icon_2.png", 467, 183, 0, 0, false},
                {2.05, "River_1_1_UseTool_2.png", 316, 469, 1, 1},
                {3.65, "River_1_1_FanAnimation_*", -40, 128, 0, 0, false},
                {3.85, "River_1_2_FanShort_*", 55, 140, 1, 1},
                {4.85, "River_1_2_FanBlast_*", 95, 200, 1, 1},
                {0, "River_1_2_FanBlast_1.png", 95, 200, 1, 1, false},
                {0, "River_1_2_FanShort_1.png", 55, 140, 1, 1, false},
                {0, "River_1_2_Tree_1.png", 376, 915, 1, 1},
                Spot{0, "River_1_2_UseTool_1_1.png", 235, 612, 0, 0, false}.turned(40),
                // It rocks to 5 degrees and back, twice over, and rests at 0.
                Spot{2.2, "River_1_1_UseTool_2.png", 316, 469, 1, 1}.turned(5),
                Spot{2.4, "River_1_1_UseTool_2.png", 316, 469, 1, 1}.turned(0),
                Spot{3.4, "River_1_1_UseTool_2.png", 316, 469, 1, 1}.turned(5),
                Spot{3.6, "River_1_1_UseTool_2.png", 316, 469, 1, 1}.turned(0),
                {0, "River_1_1_Fan_1.png", 110, 128, 1, 1},
                {0, "River_1_1_FanAnimation_8.png", -40, 128, 1, 1}})
        .atTools({Spot{0, "River_1_1_UseTool_2.png", 316, 469, 1, 1}.turned(0),
                  {0, "River_1_2_FanShort_15.png", 55, 140, 1, 1},
                  {0, "River_1_2_FanBlast_11.png", 95, 200, 1, 1}})
        .sounds({{"Ch_Scare.mp3", {2.0}}, {"snd_cablejoint.mp3", {3.8}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_2_1")
        .bubbles({{4, 6.3, nullptr, "\t  Ahh! Scary \n \t \t \t Fishes."}})
        .loops({{0, "River_2_1_WaterWave_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_1_1_Fan_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_FanAnimation_*", 4.0, nullptr, 0, 11, 0.1, kForEver}})
        .order({"River_2_1_BG_1.png", "River_2_1_BG_4.png", "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png",
                "River_2_1_WaterWave_1.png", "River_1_1_UseTool_2.png", "River_2_1_Icon_1.png",
                "River_2_1_Icon_2.png", "River_2_1_BG_2.png", "River_2_1_BG_3.png", "json_Tree_1",
                "json_Tree_2", "json_Tree_2", "json_Tree_1", "json_Tree_2", "json_Tree_2", "New_Prince_R",
                "River_1_1_Fan_1.png", "River_1_1_FanAnimation_8.png"})
        .spots({{0, "hero", -100, 476, 0.55f, 0.45f},
                {0, "River_2_1_BG_1.png", 384, 512, 1, 1},
                {0, "River_2_1_BG_2.png", 384, 512, 1, 1},
                {0, "River_2_1_BG_3.png", 384, 512, 1, 1},
                {0, "River_2_1_BG_4.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_2_1_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_2_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_2_1_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 218, 476, 0.55f, 0.45f},
                {3.05, "River_1_1_UseTool_2.png", 302, 471, 1, 1, false},
                {0, "json_Tree_1", 108, 834, 0.6f, 0.6f, true, 0},
                {0, "json_Tree_2", 229, 876, 0.7f, 0.7f, true, 0},
                {0, "json_Tree_2", 376, 820, 0.8f, 0.8f, true, 1},
                {0, "json_Tree_1", 486, 878, 0.6f, 0.6f, true, 1},
                {0, "json_Tree_2", 598, 813, 0.7f, 0.7f, true, 2},
                {0, "json_Tree_2", 681, 900, 0.8f, 0.8f, true, 3},
                {0, "River_1_1_UseTool_2.png", -184, 471, 1, 1, false},
                {0, "River_1_1_Fan_1.png", -340, 158, 1.55f, 1.55f},
                {0, "River_1_1_FanAnimation_8.png", -40, 128, 1, 1}})
        .atTools({{0, "River_1_1_UseTool_2.png", 302, 471, 1, 1, false}, {0, "hero", 218, 476, 0.55f, 0.45f}})
        .sounds({{"Ch_Scare.mp3", {3.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_2_2")
        .waves({{0.1, "River_2_2_BG_5.png", 3.0, 3, 3, 3, 5, true, true}})
        .bubbles({{5, 10.5, nullptr, "Oh no! It's \n Blocked Path."}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_1_1_Fan_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_FanAnimation_*", 4.0, nullptr, 0, 11, 0.1, kForEver},
                {0, "River_2_2_Rain_*", 4.0, nullptr, 0, 3, 0.1, kForEver},
                {0, "River_2_2_Steam_*", 4.0, nullptr, 0, 4, 0.1, kForEver}})
        .order({"River_2_2_BG_1.png",
                "River_1_1_Cloud_1.png",
                "River_1_1_Cloud_2.png",
                "River_2_2_BG_2.png",
                "River_2_2_BG_5.png",
                "River_1_1_WaterWave_Back_1.png",
                "River_2_2_BG_3.png",
                "json_Tree_1",
                "json_Tree_2",
                "json_Tree_2",
                "River_2_2_BG_4.png",
                "River_2_2_Stone_1.png",
                "River_1_1_UseTool_2.png",
                "Princess",
                "River_1_1_Fan_1.png",
                "River_1_1_FanAnimation_8.png",
                "River_2_2_RainDark.png",
                "River_2_2_Rain_1.png",
                "River_2_2_Steam_1.png",
                "River_2_2_Icon_1.png",
                "River_2_2_Icon_2.png",
                "River_2_2_Icon_3.png"})
        .spots({{0, "River_1_1_UseTool_2.png", -500, 469, 1, 1},
                {0, "hero", 0, 0, 0.55f, 0.45f},
                {0, "json_Tree_1", 199, 727, 1, 1},
                {0, "json_Tree_2", 130, 740, 1, 1, true, 0},
                {0, "json_Tree_2", 768, 745, 0.8f, 0.8f, true, 1},
                {0, "River_2_2_Stone_1.png", 656, 493, 1, 1},
                {0, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {0, "River_1_1_Fan_1.png", 110, 128, 1, 1},
                {0, "River_1_1_FanAnimation_8.png", -40, 128, 1, 1},
                {0, "River_2_2_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_2_2_BG_2.png", 384, 512, 1, 1},
                {0, "River_2_2_BG_5.png", 384, 512, 1, 1},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_2_2_BG_3.png", 384, 512, 1, 1},
                {0, "River_2_2_BG_4.png", 384, 512, 1, 1},
                {0, "River_2_2_Icon_1.png", 224, 186, 0, 0, false},
                {0, "River_2_2_Icon_2.png", 391, 186, 0, 0, false},
                {0, "River_2_2_Icon_3.png", 553, 186, 0, 0, false},
                {4.05, "River_1_1_UseTool_2.png", 300, 469, 1, 1},
                {0, "River_2_2_Rain_1.png", 384, 512, 0, 0, false},
                {0, "River_2_2_Steam_1.png", 384, 512, 0, 0, false}})
        .atTools({{0, "River_1_1_UseTool_2.png", 300, 469, 1, 1}})
        .sounds({{"Ch_Scare.mp3", {4.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_3_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 4.0}})
        // The rear strip's water, and the front strip's, which turns its frames as it waves.
        .waves({{0.1, "River_31_Wave_0.png", 7.0, 10, 10, 5, 13, true, true},
                {0.1, "River_31_Wave_*", 7.0, 5, 5, 3, 10, true, false, 1}})
        .bubbles({{6, 11.5, nullptr, "\n I'm stuck! \n What can I \n \t \t \t \t do?"}})
        .loops({{0, "River_31_Wave_2.png", 4.0, nullptr, 0, 0, 0.2, kForEver, {2, 1}}})
        .order({"River_31_Bg_Sky.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Bg_Up.png",
                "River_31_Bg_Water.png",
                "River_31_Wave_0.png",
                "River_31_Wave_1.png",
                "River_31_Stone_1.png",
                "Tree_1",
                "Tree_2",
                "River_31_Tree_Stone.png",
                "River_31_Water_Stone_1.png",
                "River_31_Wood.png",
                "Princess",
                "River_31_Fan_1.png",
                "River_31_Water_Stone_2.png",
                "River_31_Stone_2.png",
                "River_31_Icon_1.png",
                "River_31_Icon_2.png",
                "River_31_Icon_3.png"})
        .spots({{0, "River_31_Wood.png", -200, 360, 1, 1},
                {0, "River_31_Bg_Sky.png", 384, 512, 1, 1},
                {0, "River_31_Bg_Up.png", 384, 512, 1, 1},
                {0, "River_31_Bg_Water.png", 384, 512, 1, 1},
                {0, "River_31_Wave_0.png", 384, 512, 1, 1},
                {0, "River_31_Stone_1.png", 369, 503, 1, 1},
                {0, "River_31_Tree_Stone.png", 43, 669, 1, 1},
                {0, "River_31_Water_Stone_1.png", 580, 668, 1, 1},
                {0, "River_31_Icon_1.png", 189, 183, 0, 0, false},
                {0, "River_31_Icon_2.png", 378, 183, 0, 0, false},
                {0, "River_31_Icon_3.png", 567, 183, 0, 0, false},
                {4.05, "River_31_Wood.png", 150, 360, 1, 1},
                {4.05, "hero", 185, 340, 0.55f, 0.45f},
                {4.05, "River_31_Fan_1.png", 100, 400, 1, 1},
                {0, "hero", -150, 340, 0.55f, 0.45f},
                {0, "River_31_Fan_1.png", -250, 400, 1, 1},
                {0, "River_31_Stone_2.png", 384, 512, 1, 1},
                {0, "River_31_Water_Stone_2.png", 559, 720, 1, 1},
                {0, "Tree_1", 57, 654, 1, 1},
                {0, "Tree_2", 768, 613, 1, 1},
                {0, "River_31_Wave_1.png", 384, 512, 1, 1}})
        .atTools({{0, "River_31_Wood.png", 150, 360, 1, 1},
                  {0, "hero", 185, 340, 0.55f, 0.45f},
                  {0, "River_31_Fan_1.png", 100, 400, 1, 1}})
        .sounds({{"Common_River_SFX.mp3", {0.0}}, {"Common_Rafting.mp3", {1.0}}, {"Ch_sad.mp3", {4.0}}}),
    // the 25 clouds of the sky
    opening("River_3_2")
        .bubbles({{11, 14.3, nullptr, "How to Get \n  a ride from \n \t \t Eagle?"}})
        .order({"River_32_Sky.png",
                "River_32_Sky_Particle.plist",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_32_Cloudy.png",
                "Princess",
                "River_View_3_2_Birds",
                "River_View_3_2_Eagle",
                "River_32_Icon_1.png",
                "River_32_Icon_2.png",
                "River_32_Icon_3.png"})
        .spots({{0, "hero", -100, 1500, 0.55f, 0.45f},
                {0, "River_View_3_2_Birds", 1000, 200, 1, 1},
                {0, "River_View_3_2_Eagle", 1000, 1000, 1, 1},
                {0, "River_32_Cloudy.png", 384, 238, 1, 1},
                {0, "River_32_Sky.png", 384, 512, 1, 1},
                {0, "River_32_Sky_Particle.plist", 384, 512, 1, 1},
                {0, "River_32_Icon_1.png", 189, 183, 0, 0, false},
                {0, "River_32_Icon_2.png", 378, 183, 0, 0, false},
                {0, "River_32_Icon_3.png", 567, 183, 0, 0, false},
                {10.05, "hero", 300, 300, 0.55f, 0.45f}})
        .atTools({{0, "hero", 300, 300, 0.55f, 0.45f},
                  {0, "River_View_3_2_Birds", 1000, 200, 1, 1},
                  {0, "River_View_3_2_Eagle", 1000, 1000, 1, 1}})
        .sounds({{"Ch_hmm.mp3", {10.0}}}),
    // Moved out of sight on the first frame, and grown there.
    opening("River_4_1")
        .waves({{0.1, "River_41_Bg_Water.png", 7.0, 10, 10, 5, 13, true, true, 1},
                {0.1, "River_43_Bg_Water_Up.png", 6.0, 5, 5, 4, 20, true, false}})
        .bubbles({{6, 8.3, nullptr, "\n Ah!! Scary  \n \t \tCrocodile..."}})
        .order({"River_41_Bg_Water.png", "River_41_Bg_Water.png", "River_41_Bg_Up.png",
                "River_41_Bg_Stone.png", "Princess", "River_43_Bg_Water.png", "River_43_Bg_Water_Up.png",
                "River_41_Icon_1.png", "River_41_Icon_2.png", "River_41_Icon_3.png", "RV_3_2_Icon_3.png"})
        .spots({{0, "hero", 300, 1000, 0.55f, 0.45f},
                Spot{0, "River_43_Bg_Water.png", 384, 300, 1, 1}.faded(160),
                {0, "River_43_Bg_Water_Up.png", 384, 300, 1, 1},
                {0, "River_41_Bg_Water.png", 384, 512, 1, 1, true, 0},
                {0, "River_41_Bg_Water.png", 384, 512, 1, 1, true, 1},
                {0, "River_41_Bg_Up.png", 384, 512, 1, 1},
                {0, "River_41_Bg_Stone.png", 384, 512, 1, 1},
                {0, "River_41_Icon_1.png", 189, 183, 0, 0, false},
                {0, "River_41_Icon_2.png", 378, 183, 0, 0, false},
                {0, "River_41_Icon_3.png", 567, 183, 0, 0, false},
                {0.05, "RV_3_2_Icon_3.png", 100000000, 100000000, 0, 0, false},
                {2.05, "hero", 300, 400, 0.55f, 0.45f},
                {9.3, "RV_3_2_Icon_3.png", 100000000, 100000000, 1, 1}})
        .atTools({{0, "hero", 300, 400, 0.55f, 0.45f}})
        .sounds({{"Common_River_SFX.mp3", {1.0}},
                 {"Parachute_Close_Sfx.mp3", {1.6}},
                 {"Ch_Jump_On_Stone.mp3", {2.6}},
                 {"Ch_Scare.mp3", {4.0}},
                 {"Crocodile_Sfx.mp3", {4.0}}}),
    opening("River_4_2")
        .bubbles({{7, 12.5, nullptr, "\t \t  I Need a \n \t \t \t Boat!"}})
        .loops({{0, "River_4_2_WaterWave_1.png", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_4_2_WaterWaveFront_*", 4.0, nullptr, 0, 4, 0.3, kForEver}})
        .order({"River_4_2_BG_1.png",         "River_1_1_Cloud_1.png",
                "River_1_1_Cloud_2.png",      "River_4_2_BG_2.png",
                "River_4_2_BG_3.png",         "River_4_2_WaterWave_1.png",
                "River_4_2_BG_4.png",         "River_4_2_Bamboo_6.png",
                "RV_4_2_Full_Bamboo.png",     "River_4_2_BambooDrop_1.png",
                "River_4_2_BambooDrop_2.png", "River_4_2_BambooDrop_3.png",
                "River_4_2_BambooDrop_4.png", "New_Prince_R",
                "River_4_2_BG_5.png",         "River_4_2_WaterWaveFront_1.png",
                "River_4_2_Icon_1.png",       "River_4_2_Icon_2.png",
                "River_4_2_Boat.png",         "River_4_2_Blast_1.png"})
        .spots({{0, "hero", -300, 280, 0.55f, 0.45f},
                {0, "River_4_2_Bamboo_6.png", 565, 800, 1, 1},
                {0, "RV_4_2_Full_Bamboo.png", 443, 809, 1.15f, 1},
                {0, "River_4_2_BambooDrop_1.png", 593, 557, 1, 1, false},
                {0, "River_4_2_Boat.png", 481, 487, 0, 0, false},
                {0, "River_4_2_Blast_1.png", 394, 508, 1, 1, false},
                {0, "River_4_2_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_4_2_BG_2.png", 384, 512, 1, 1},
                {0, "River_4_2_BG_3.png", 384, 512, 1, 1},
                {0, "River_4_2_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_4_2_BG_4.png", 384, 512, 1, 1},
                {0, "River_4_2_BambooDrop_2.png", 593, 557, 1, 1, false},
                {0, "River_4_2_BambooDrop_3.png", 593, 557, 1, 1, false},
                {0, "River_4_2_BambooDrop_4.png", 593, 557, 1, 1, false},
                {0, "River_4_2_BG_5.png", 384, 512, 1, 1},
                {0, "River_4_2_WaterWaveFront_1.png", 384, 512, 1, 1},
                {0, "River_4_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_4_2_Icon_2.png", 467, 183, 0, 0, false},
                {2.05, "hero", 124, 280, 0.55f, 0.45f},
                {5.5, "hero", 277, 527, 0.55f, 0.45f}})
        .atTools({{0, "hero", 277, 527, 0.55f, 0.45f}})
        .sounds({{"Ch_Upset_Boy_Sfx.mp3", {7.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_4_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 5.0}})
        .waves({{0.1, "River_43_Bg_Water_Up.png", 6.0, 5, 5, 4, 20, true, false, 0},
                {0.1, "River_43_Bg_Water_Up.png", 6.0, 5, 5, 4, 20, true, false, 1}})
        .bubbles({{6, 11.5, nullptr, "Feeling \n Hungry!"}})
        .order({"River_43_Bg_Water.png", "River_43_Bg_Up.png", "River_43_Bg_Water_Up.png", "Princess",
                "River_43_Bg_Water.png", "River_43_Bg_Water_Up.png", "River_43_Icon_1.png",
                "River_43_Icon_2.png"})
        .spots({{0, "hero", -200, 412, 0.55f, 0.45f},
                {0, "River_43_Bg_Water_Up.png", 384, 502, 1, 1, true, 0},
                Spot{0, "River_43_Bg_Water.png", 384, 350, 1, 1, true, 1}.faded(100),
                {0, "River_43_Bg_Water_Up.png", 384, 350, 1, 1, true, 1},
                {0, "River_43_Bg_Water.png", 384, 512, 1, 1, true, 0},
                {0, "River_43_Bg_Up.png", 384, 512, 1, 1},
                {0, "River_43_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_43_Icon_2.png", 504, 183, 0, 0, false},
                {5.05, "hero", 300, 412, 0.55f, 0.45f}})
        .atTools({{0, "hero", 300, 412, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {0.0}}, {"Common_River_SFX.mp3", {1.0}}, {"Ch_hmm.mp3", {5.0}}}),
    opening("River_5_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 5.5}})
        .waves({{0.1, "River_43_Bg_Water_Up.png", 6.0, 10, 10, 7, 22, true, false}})
        .bubbles({{7, 12.5, nullptr, "\n Where should \n \t \t  \t I go to \n \t \t \t  A or B?"}})
        .order({"River_43_Bg_Water.png", "River_43_Bg_Water_Up.png", "River_51_Bg_Up.png",
                "River_51_Garbage_Area.png", "River_5_1_Dust_Particle.plist", "River_51_Bg_Up.png",
                "River_51_Board_1.png", "Princess", "River_5_1_Dust_Particle.plist",
                "River_51_Garbage_Area1.png", "River_51_Side_Land_1.png", "River_51_Land.png",
                "River_51_Board_2.png", "River_5_1_Rain.plist", "River_51_Icon_1.png", "River_51_Icon_2.png"})
        .spots({{0, "River_43_Bg_Water.png", 768, 460, 2, 1},
                {0, "River_43_Bg_Water_Up.png", 768, 450, 2, 1},
                {0, "River_51_Bg_Up.png", 1152, 512, 1, 1, true, 1},
                {0, "River_51_Garbage_Area.png", 1300, 610, 1, 1},
                {0, "River_51_Land.png", 720, 240, 1, 1},
                {0, "River_51_Board_2.png", 680, 170, 1, 1, true, 0, false, {0.5f, 0}},
                {0, "hero", -300, 250, 0.55f, 0.45f},
                {0, "River_51_Bg_Up.png", 384, 512, 1, 1, true, 0},
                {0, "River_5_1_Dust_Particle.plist", 1450, 580, kAny, kAny, true, 0},
                {0, "River_5_1_Dust_Particle.plist", 1450, 580, kAny, kAny, true, 1},
                {0, "River_51_Board_1.png", 508, 709, 1, 1, true, 0, false, {0.5f, 0}},
                {0, "River_51_Garbage_Area1.png", 1300, 610, 1, 1},
                {0, "River_51_Side_Land_1.png", 1280, 350, 1, 1},
                {0, "River_5_1_Rain.plist", 384, 1300},
                {0, "River_51_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_51_Icon_2.png", 504, 183, 0, 0, false},
                {5.05, "hero", 145, 250, 0.55f, 0.45f}})
        .atTools({{0, "hero", 145, 250, 0.55f, 0.45f}})
        .sounds({{"Rain.mp3", {1.0}}, {"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {5.5}}}),
    opening("River_5_2")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 3.0}})
        .bubbles({{4, 6.3, nullptr, "\t \t \t Ahh! It's \n  \t \t Electric \n \t short-circuited", nullptr, 2.5f}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_5_2_WireWave_Light_*", 4.0, nullptr, 0, 2, 0.3, kForEver},
                {0, "River_5_2_WireDrop_Light_*", 4.0, nullptr, 0, 2, 0.3, kForEver},
                {0, "River_5_2_Pole_Light_*", 4.0, nullptr, 0, 5, 0.3, kForEver},
                {3.0, "River_5_2_Pole_Wire_1.png", 3.6, "River_5_2_Pole_Wire_4.png", 0, 4, 0.1, 1}})
        .order({"River_5_2_BG_1.png", "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png", "River_5_2_BG_2.png",
                "River_1_1_WaterWave_Back_1.png", "River_5_2_BG_3.png", "River_5_2_WireWave_Light_1.png",
                "River_5_2_Pole_Wire_1.png", "River_5_2_WireDrop_Light_1.png", "River_5_2_Pole_Light_1.png",
                "River_5_2_Icon_1.png", "River_5_2_Icon_2.png", "json_Tree_1", "json_Tree_2", "json_Tree_2",
                "json_Tree_2", "json_Tree_2", "json_Tree_1", "New_Prince_R"})
        .spots({{0, "hero", -300, 406, 0.5f, 0.4f},
                {0, "json_Tree_1", 87, 619, 0.6f, 0.6f, true, 0},
                {0, "json_Tree_1", 698, 598, 0.6f, 0.6f, true, 1},
                {0, "json_Tree_2", 226, 686, 0.7f, 0.7f, true, 0},
                {0, "json_Tree_2", 615, 687, 0.8f, 0.8f, true, 3},
                {0, "River_5_2_WireWave_Light_1.png", 610, 395, 0, 0, false},
                {0, "River_5_2_WireDrop_Light_1.png", 600, 626, 0, 0, false},
                {0, "River_5_2_Pole_Light_1.png", 534, 914, 1, 1},
                {0, "River_5_2_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_5_2_BG_2.png", 384, 512, 1, 1},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_5_2_BG_3.png", 384, 512, 1, 1},
                {0, "json_Tree_2", 385, 662, 0.8f, 0.8f, true, 1},
                {0, "json_Tree_2", 721, 691, 0.7f, 0.7f, true, 2},
                {0, "River_5_2_Pole_Wire_1.png", 600, 626, 1, 1},
                {0, "River_5_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_5_2_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 284, 391, 0.5f, 0.4f},
                {3.45, "River_5_2_WireWave_Light_*", 610, 395, 1, 1},
                {3.45, "River_5_2_WireDrop_Light_*", 600, 626, 1, 1}})
        .atTools({{0, "hero", 284, 391, 0.5f, 0.4f}, {0, "River_5_2_Pole_Wire_4.png", 600, 626, 1, 1}})
        .sounds({{"Common_Rafting.mp3", {0.0}}, {"Ch_Scare.mp3", {3.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_5_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 3.0}})
        .bubbles({{6, 11.5, nullptr, "\nOh my god,\n It's Evil \n \t\t Plants."}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_5_3_Fire_*", 4.0, nullptr, 0, 9, 0.1, kForEver},
                {0, "River_5_3_WaterWave_Front_*", 4.0, nullptr, 0, 4, 0.3, kForEver}})
        .order({"River_5_3_BG_1.png", "River_5_3_BG_2.png", "River_5_3_BG_3.png",
                "River_1_1_WaterWave_Back_1.png", "River_5_3_Plant.png", "River_5_3_Fire_1.png", "Princess",
                "River_5_3_BG_5.png", "River_5_3_WaterWave_Front_1.png", "River_5_3_BG_4.png",
                "River_5_3_Icon_1.png", "River_5_3_Icon_2.png"})
        .spots({{0, "River_5_3_Plant.png", 581, 0, 0.5f, 0.5f, true, 0, false, {0.5f, 0}},
                {0, "hero", -300, 404, 0.5f, 0.4f},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 412, 1, 1},
                {0, "River_5_3_Fire_1.png", 581, 524, 0, 0, false},
                {0, "River_5_3_BG_1.png", 384, 512, 1, 1},
                {0, "River_5_3_BG_2.png", 384, 512, 1, 1},
                {0, "River_5_3_BG_3.png", 384, 512, 1, 1},
                {0, "River_5_3_BG_5.png", 384, 512, 1, 1},
                {0, "River_5_3_WaterWave_Front_1.png", 384, 512, 1, 1},
                {0, "River_5_3_BG_4.png", 384, 512, 1, 1},
                {0, "River_5_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_5_3_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 223, 404, 0.5f, 0.4f},
                {6.05, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f},
                // It sways to 5 degrees and to -5, half a second each, from 6 on.
                Spot{6.5, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(5),
                Spot{7.0, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(-5),
                Spot{11.5, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}.turned(5)})
        .atTools({{0, "hero", 223, 404, 0.5f, 0.4f}, {0, "River_5_3_Plant.png", 581, 380, 0.5f, 0.5f}})
        .sounds({{"Common_Rafting.mp3", {0.0}}, {"Ch_Ouch_Boy_Sfx.mp3", {3.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_6_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 3.5}})
        .bubbles({{4, 7.3, nullptr, "\t \t \t Oh no! \n It's Raining"}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_6_1_Thunder_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_2_2_Rain_*", 4.0, nullptr, 0, 3, 0.1, kForEver}})
        .order({"River_6_1_BG_1.png", "River_6_1_BG_2.png", "River_1_1_WaterWave_Back_1.png",
                "River_6_1_Bamboo_3.png", "New_Prince_R", "River_6_1_Bamboo_1.png", "River_6_1_Tambu_1.png",
                "River_6_1_FireUp_1.png", "River_6_1_FireDown_1.png", "River_6_1_Thunder_1.png",
                "River_2_2_RainDark.png", "River_2_2_Rain_1.png", "River_6_1_Icon_1.png",
                "River_6_1_Icon_2.png"})
        .spots({{0, "hero", -300, 404, 0.5f, 0.4f},
                {0, "River_6_1_Bamboo_3.png", 230, 664, 1, 1, false},
                {0, "River_6_1_Tambu_1.png", 230, 664, 1, 1, false},
                {0, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 412, 1, 1},
                {0, "River_6_1_Thunder_1.png", 384, 512, 0, 0, false},
                {0, "River_2_2_Rain_1.png", 384, 512, 0, 0, false},
                {0, "River_6_1_BG_1.png", 384, 512, 1, 1},
                {0, "River_6_1_BG_2.png", 384, 512, 1, 1},
                {0, "River_6_1_Bamboo_1.png", 230, 664, 1, 1, false},
                {0, "River_6_1_FireUp_1.png", 230, 664, 1, 1, false},
                {0, "River_6_1_FireDown_1.png", 230, 664, 1, 1, false},
                {0, "River_6_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_6_1_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 220, 404, 0.5f, 0.4f},
                {3.55, "River_2_2_RainDark.png", 384, 512, 1, 1},
                {3.55, "River_2_2_Rain_*", 384, 512, 1, 1}})
        .atTools({{0, "River_2_2_RainDark.png", 384, 512, 1, 1}, {0, "hero", 220, 404, 0.5f, 0.4f}})
        .sounds({{"Common_Rafting.mp3", {0.0}}, {"snd_rain.mp3", {3.5}}, {"Ch_Scare.mp3", {3.5}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_6_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 3.5}})
        .waves({{0.1, "River_84_Water.png", 10.0, 10, 10, 5, 10, true, false},
                {0.1, "River_43_Bg_Water_Up.png", 7.0, 10, 10, 5, 15, true, true}})
        .bubbles({{4, 7.3, nullptr, "\t \t Ah! Scary \n \t \t Snake.."}})
        .order({"River_84_Up_Bg.png",
                "River_84_Water.png",
                "River_43_Bg_Water_Up.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_31_Cloud.png",
                "River_84_Tree_Back.png",
                "River_84_Tree.png",
                "River_63_Icon_1.png",
                "River_63_Icon_2.png",
                "River_63_Icon_3.png",
                "River_84_Tree_Side.png",
                "New_Prince_R",
                "RV_63_Snake",
                "RV_6_3_Eagle",
                "Rat",
                "River_84_Leaf_Particle.plist",
                "RV_63_Tree.png"})
        .spots({{0, "hero", -200, 350, 0.55f, 0.45f},
                {0, "RV_63_Snake", 68, 154, 0.7f, 0.7f},
                {0, "RV_6_3_Eagle", -150, 1000, 1, 1},
                {0, "Rat", 85, 300, 1, 1, false},
                {0, "River_84_Leaf_Particle.plist", 273, 978, 1, 1},
                {0, "River_84_Water.png", 384, 520, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 270, 1, 1},
                {0, "RV_63_Tree.png", 392, 514, 1, 1},
                {0, "River_84_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_84_Tree_Back.png", 384, 512, 1, 1},
                {0, "River_84_Tree.png", 384, 512, 1, 1},
                {0, "River_84_Tree_Side.png", 384, 512, 1, 1},
                {0, "River_63_Icon_1.png", 189, 183, 0, 0, false},
                {0, "River_63_Icon_2.png", 378, 183, 0, 0, false},
                {0, "River_63_Icon_3.png", 567, 183, 0, 0, false},
                {3.05, "hero", 80, 310, 0.55f, 0.45f}})
        .atTools({{0, "hero", 80, 310, 0.55f, 0.45f}})
        .sounds({{"Common_River_SFX.mp3", {0.0}}, {"Common_Rafting.mp3", {0.0}}, {"Ch_Scare.mp3", {3.5}}}),
    opening("River_6_4")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 0, 5.0}})
        .bubbles({{6, 11.5, nullptr, "I Look Dirty \n \t \t and Messy!"}})
        .loops({{0, "River_1_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_2_2_Rain_*", 4.0, nullptr, 0, 3, 0.1, kForEver}})
        .order({"River_6_4_BG_1.png", "River_1_1_WaterWave_Back_1.png", "River_6_4_BG_2.png",
                "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png", "River_6_4_BG_3.png", "Princess",
                "River_2_2_RainDark.png", "River_2_2_Rain_1.png", "River_6_4_SpreyParticle_1.png",
                "River_6_4_UseTool_1.png", "River_6_4_Icon_1.png", "River_6_4_Icon_2.png",
                "River_6_4_Icon_3.png"})
        .spots({{0, "hero", -300, 406, 0.5f, 0.4f},
                {0, "River_6_4_UseTool_1.png", 582, 634, 0, 0, false},
                {0, "River_6_4_SpreyParticle_1.png", -46, 165, 1, 1, false},
                {0, "River_2_2_RainDark.png", 384, 512, 1, 1, false},
                {0, "River_2_2_Rain_1.png", 384, 512, 0, 0, false},
                {0, "River_6_4_BG_1.png", 384, 512, 1, 1},
                {0, "River_1_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_6_4_BG_2.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_6_4_BG_3.png", 384, 512, 1, 1},
                {0, "River_6_4_Icon_1.png", 224, 186, 0, 0, false},
                {0, "River_6_4_Icon_2.png", 391, 186, 0, 0, false},
                {0, "River_6_4_Icon_3.png", 553, 186, 0, 0, false},
                {5.05, "hero", 386, 405, 0.5f, 0.4f}})
        .atTools({{0, "hero", 386, 405, 0.5f, 0.4f}})
        .sounds({{"Common_Rafting.mp3", {0.0}}, {"Ch_hmm.mp3", {5.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    // Its own scale 1, unseen on the fan at scale 0.
    opening("River_7_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 2.8}})
        .bubbles({{4, 9.5, nullptr, " \n How can I \n \t Ride it?"}})
        .loops({{0, "River_7_3_WaterWave_1.png", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_7_3_Storm_1.png", 4.0, "River_7_3_Storm_6.png", 0, 6, 0.3, 1},
                {1.8, "River_7_3_Storm_Back_*", 4.0, nullptr, 0, 2, 0.3, kForEver},
                {0, "River_7_3_Thunder_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_7_3_WaterWaveFront_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {1.8, "River_7_3_Storm_Front_*", 4.0, nullptr, 0, 2, 0.3, kForEver},
                {0, "River_7_3_RocketAir_*", 4.0, nullptr, 0, 2, 0.2, kForEver},
                {0, "River_1_1_Fan_*", 4.0, nullptr, 0, 2, 0.1, kForEver},
                {0, "River_1_1_FanAnimation_*", 4.0, nullptr, 0, 11, 0.1, kForEver}})
        .order({"River_7_3_BG_1.png",
                "River_7_3_BG_2.png",
                "River_7_3_WaterWave_1.png",
                "River_7_3_Storm_1.png",
                "River_7_3_Storm_Back_1.png",
                "River_7_3_Thunder_1.png",
                "River_7_3_Rocket_1.png",
                "River_7_3_RocketAir_1.png",
                "New_Prince_R",
                "River_7_3_Rocket_2.png",
                "River_1_2_FanBlast_1.png",
                "River_1_1_Fan_1.png",
                "River_1_1_FanAnimation_8.png",
                "River_1_2_FanShort_1.png",
                "River_7_3_WaterFront.png",
                "River_7_3_WaterWaveFront_1.png",
                "River_7_3_Storm_Front_1.png",
                "River_7_3_Icon_1.png",
                "River_7_3_Icon_2.png",
                "River_7_3_Icon_3.png"})
        .spots({{0, "hero", -300, 404, 0.55f, 0.45f},
                {0, "River_7_3_Rocket_1.png", -286, 189, 0, 0, false},
                {0, "River_7_3_Rocket_2.png", -317, -27, 0, 0, false},
                {0, "River_7_3_Storm_Back_1.png", 628, 420, 1, 1, false},
                {0, "River_7_3_Thunder_1.png", 246, 973, 0, 0, false},
                {0, "River_7_3_RocketAir_1.png", -435, 68, 0, 0, false},
                {0, "River_1_1_Fan_1.png", -286, 108, 0, 0, false},
                {0, "River_1_2_FanBlast_1.png", 95, 200, 1, 1, false},
                {0, "River_1_2_FanShort_1.png", 55, 140, 1, 1, false},
                {0, "River_7_3_BG_1.png", 384, 512, 1, 1},
                {0, "River_7_3_BG_2.png", 384, 512, 1, 1},
                {0, "River_7_3_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_7_3_Storm_1.png", 628, 420, 1, 1},
                {0, "River_7_3_Storm_Front_1.png", 628, 420, 1, 1, false},
                {0, "River_7_3_WaterFront.png", 384, 512, 1, 1},
                {0, "River_7_3_WaterWaveFront_1.png", 384, 512, 1, 1},
                {0, "River_1_1_FanAnimation_8.png", -40, 128, 1, 1, false},
                {0, "River_7_3_Icon_1.png", 224, 186, 0, 0, false},
                {0, "River_7_3_Icon_2.png", 391, 186, 0, 0, false},
                {0, "River_7_3_Icon_3.png", 553, 186, 0, 0, false},
                {1.85, "River_7_3_Storm_Back_*", 628, 420, 1, 1},
                {1.85, "River_7_3_Storm_Front_*", 628, 420, 1, 1},
                {1.85, "River_7_3_Storm_6.png", 628, 420, 1, 1},
                {2.85, "hero", 198, 404, 0.55f, 0.45f}})
        .atTools({{0, "River_7_3_Storm_6.png", 628, 420, 1, 1}, {0, "hero", 198, 404, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Ch_Upset_Boy_Sfx.mp3", {2.8}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_8_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.0}})
        .bubbles({{6, 8.3, nullptr, "\t \t Oh God! \n \t \t \t Giant \n Hippopotamus!", nullptr, 2.2f}})
        .loops({{0, "River_8_1_WaterWave_Back_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_8_1_WaterWave_Front_*", 4.0, nullptr, 0, 4, 0.3, kForEver}})
        .order({"River_8_1_BG_1.png", "River_1_1_Cloud_1.png", "River_1_1_Cloud_2.png", "River_8_1_BG_2.png",
                "River_8_1_BG_3.png", "River_8_1_BG_4.png", "River_8_1_WaterWave_Back_1.png", "Princess",
                "River_8_1_BG_5.png", "River_8_1_WaterWave_Front_1.png", "json_River_View_8_Crow",
                "River_8_1_Icon_1.png", "River_8_1_Icon_2.png", "River_8_1_Icon_3.png"})
        .spots({{0, "hero", -300, 407, 0.5f, 0.4f},
                {0, "json_River_View_8_Crow", 83, 1200, 1, 1},
                {0, "River_8_1_BG_1.png", 384, 512, 1, 1},
                {0.05, "River_1_1_Cloud_1.png", -500, 955, 1, 1},
                {0.05, "River_1_1_Cloud_2.png", -1500, 955, 1, 1},
                {0, "River_8_1_BG_2.png", 384, 512, 1, 1},
                {0, "River_8_1_BG_3.png", 384, 512, 1, 1},
                {0, "River_8_1_BG_4.png", 384, 512, 1, 1},
                {0, "River_8_1_WaterWave_Back_1.png", 384, 512, 1, 1},
                {0, "River_8_1_BG_5.png", 384, 512, 1, 1},
                {0, "River_8_1_WaterWave_Front_1.png", 384, 512, 1, 1},
                {0, "River_8_1_Icon_1.png", 224, 186, 0, 0, false},
                {0, "River_8_1_Icon_2.png", 391, 186, 0, 0, false},
                {0, "River_8_1_Icon_3.png", 553, 186, 0, 0, false},
                {3.05, "hero", 77, 407, 0.5f, 0.4f}})
        .atTools({{0, "hero", 77, 407, 0.5f, 0.4f}, {0, "json_River_View_8_Crow", 83, 1200, 1, 1}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"snd_hippo.mp3", {3.0}}, {"Ch_Scare.mp3", {5.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_8_2")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 5.0}})
        // The rear water, the water, the grass and the bridge (whichever frame it shows), each its own way.
        .waves({{0.1, "River_43_Bg_Water.png", 10.0, 15, 15, 5, 20, true, false},
                {0.1, "River_43_Bg_Water_Up.png", 10.0, 15, 15, 5, 20, true, true},
                {0.1, "River_82_Grass.png", 10.0, 7, 7, 5, 10, true, true},
                {0.1, "River_82_Bridge_*", 10.0, 7, 7, 5, 5, false, true}})
        .bubbles({{6, 11.5, nullptr, "\t How to \n \t cross this \n \t \tbridge?"}})
        .loops({{0.5, "River_82_Bridge_Single_Rope_1.png", 2.0, "River_82_Bridge_Single_Rope_7.png", 0, 7, 0.2, 1},
                {1.9, "River_82_Water_1.png", 3.5, nullptr, 0, 8, 0.2, 1}})
        .order({"River_82_BG_Up.png", "River_43_Bg_Water.png", "River_43_Bg_Water_Up.png",
                "River_82_Grass.png", "River_82_Bridge_1.png", "River_82_Extra_Bridge.png", "Princess",
                "River_82_Icon_1.png", "River_82_Icon_2.png"})
        .spots({{0, "hero", -200, 350, 0.55f, 0.45f},
                {0, "River_82_Bridge_1.png", 490, 679, 1, 1},
                {0, "River_82_Extra_Bridge.png", 490, 679, 1, 1, false},
                {0, "River_82_BG_Up.png", 384, 512, 1, 1},
                {0, "River_43_Bg_Water.png", 384, 250, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 270, 1, 1},
                {0, "River_82_Grass.png", 384, 470, 1, 1},
                {0, "River_82_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_82_Icon_2.png", 504, 183, 0, 0, false},
                {1.75, "River_82_Extra_Bridge.png", 490, 679, 1, 1},
                {1.95, "River_82_Bridge_Single_Rope_7.png", 490, 679, 1, 1},
                {2.0, "River_82_Water_1.png", 540, 430},
                {9.0, "hero", 100, 350, 0.55f, 0.45f},
                {3.6, "River_82_Water_8.png", 540, 430, scenetest::kAny, scenetest::kAny, false, 0, true},
                {11.0, "hero", 100, 325, 0.55f, 0.45f}})
        .atTools({{0, "River_82_Extra_Bridge.png", 490, 679, 1, 1},
                  {0, "River_82_Bridge_Single_Rope_7.png", 490, 679, 1, 1}})
        .sounds({{"Common_River_SFX.mp3", {0.0}},
                 {"Bridge_Crash.mp3", {0.5, 0.5}},
                 {"Common_Rafting.mp3", {1.0}},
                 {"Ch_Upset_Boy_Sfx.mp3", {5.0}}}),
    opening("River_8_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 5.0}})
        .waves({{0.1, "River_43_Bg_Water_Up.png", 7.0, 10, 10, 5, 20, true, true}})
        .bubbles({{5.3, 10.8, nullptr, "\n What should \n \t \t \t I do?"}})
        .order({"River_43_Bg_Water.png", "River_43_Bg_Water_Up.png", "River_43_Bg_Water_Up.png",
                "River_83_Up_Bg.png", "River_83_Up_Down.png", "River_83_Wood_1.png",
                "River_83_HandSaw_Wood_Cut.png", "River_83_Wood_Cut_1.png", "River_83_Wood_Cut_2.png",
                "New_Prince_R", "River_83_Cut_Wood_Particle.plist", "River_83_Icon_1.png",
                "River_83_Icon_2.png"})
        .spots({{0, "River_83_Wood_1.png", 524, 97, 1, 1, true, 0, false, {0.5f, 0}},
                {0, "River_43_Bg_Water_Up.png", 584, 312, 1, 1, true, 1},
                {0, "River_83_HandSaw_Wood_Cut.png", 535, 494, 0, 0, false},
                {0, "River_83_Wood_Cut_1.png", 407, 427, 1, 1, false, 0, false, {0.5f, 0}},
                {0, "River_83_Wood_Cut_2.png", 628, 513, 1, 1, false, 0, false, {0.5f, 1}},
                {0, "hero", -200, 345, 0.55f, 0.45f},
                {0, "River_43_Bg_Water.png", 384, 512, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 512, 1, 1, true, 0},
                {0, "River_83_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_83_Up_Down.png", 384, 512, 1, 1},
                {0, "River_83_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_83_Icon_2.png", 504, 183, 0, 0, false},
                // The tree shakes by 2 degrees and back, seven times, then lies across at 0.
                Spot{1.2, "River_83_Wood_1.png", 524, 97, 1, 1}.turned(2),
                Spot{1.4, "River_83_Wood_1.png", 524, 97, 1, 1}.turned(0),
                Spot{3.6, "River_83_Wood_1.png", 524, 97, 1, 1}.turned(2),
                Spot{3.8, "River_83_Wood_1.png", 524, 97, 1, 1}.turned(0),
                Spot{4.35, "River_83_Wood.png", 495, 172, 1, 1}.turned(0),
                {5.05, "hero", 290, 345, 0.55f, 0.45f}})
        .atTools({Spot{0, "River_83_Wood.png", 495, 172, 1, 1}.turned(0), {0, "hero", 290, 345, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Tree_Fall.mp3", {1.0}}}),
    opening("River_8_4")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.2}})
        // The back water (after its hidden copy), the middle water and the front water.
        .waves({{0.1, "River_84_Water.png", 10.0, 10, 10, 5, 10, true, false, 1},
                {0.1, "River_43_Bg_Water_Up.png", 7.0, 10, 10, 5, 15, true, true},
                {0.1, "River_84_Water.png", 15.0, 10, 10, 5, 15, true, false, 2}})
        .bubbles({{4.5, 7.8, nullptr, "Wow...Yummy  \n \t \t \t Honey."}})
        .order({"River_84_Up_Bg.png",    "River_84_Water.png",
                "River_84_Water.png",    "River_43_Bg_Water_Up.png",
                "River_31_Cloud.png",    "River_31_Cloud.png",
                "River_31_Cloud.png",    "River_31_Cloud.png",
                "River_31_Cloud.png",    "River_31_Cloud.png",
                "River_31_Cloud.png",    "River_84_Tree_Back.png",
                "River_84_Tree.png",     "River_84_Tree_Side.png",
                "River_84_Bee_Hive.png", "Bees",
                "New_Prince_R",          "River_84_Leaf_Particle.plist",
                "River_84_Water.png",    "River_84_Icon_1.png",
                "River_84_Icon_2.png"})
        .spots({{0, "hero", -200, 419, 0.55f, 0.45f},
                {0, "Bees", 252, 417, 0.55f, 0.45f},
                {0, "River_84_Water.png", 384, 517, 0, 0, false, 0},
                {0, "River_84_Water.png", 384, 520, 1, 1, true, 1},
                {0, "River_84_Bee_Hive.png", 462, 853, 0, 0, false, 0, false, {0.5f, 1}},
                {3.9, "Bees", 252, 417, 0.55f, 0.45f, false},
                {0, "River_84_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 270, 1, 1},
                {0, "River_84_Tree_Back.png", 384, 512, 1, 1},
                {0, "River_84_Tree.png", 384, 512, 1, 1},
                {0, "River_84_Tree_Side.png", 384, 512, 1, 1},
                {0, "River_84_Leaf_Particle.plist", 273, 978, 1, 1},
                Spot{0, "River_84_Water.png", 384, 310, 1, 1, true, 2}.faded(150).turned(-5),
                {0, "River_84_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_84_Icon_2.png", 504, 183, 0, 0, false},
                {3.05, "hero", 250, 419, 0.55f, 0.45f}})
        .atTools({{0, "hero", 250, 419, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Fly_Bee.mp3", {1.0}}, {"Ch_AHHAN.mp3", {3.2}}}),
    opening("River_9_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.0}})
        // The rear strip holds the water and the net.
        .waves({{0.1, "River_91_Spider_Net_1.png", 15.0, 50, 50, 7, 10, true, false},
                {0.1, "River_43_Bg_Water_Up.png", 6.0, 5, 5, 4, 20, true, false}})
        .bubbles({{3.3, 8.8, nullptr, "How to ride \n  with this \n \t \t spider?"}})
        .order({"River_91_Up_Bg.png", "River_43_Bg_Water.png", "River_91_Spider_Net_1.png",
                "River_43_Bg_Water_Up.png", "New_Prince_R", "River_91_Butterfly_1.png", "River_91_Icon_1.png",
                "River_91_Icon_2.png", "Spider"})
        .spots({{0, "hero", -200, 350, 0.55f, 0.45f},
                {0, "Spider", 220, 400, 0.5f, 0.5f},
                {0, "River_91_Butterfly_1.png", -150, 500, 1, 1},
                {0, "River_91_Spider_Net_1.png", 334, 661, 1, 1, true, 0, false, {0, 0.35f}},
                {0, "River_43_Bg_Water.png", 384, 300, 1, 1},
                {0, "River_91_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 300, 1, 1},
                {0, "River_91_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_91_Icon_2.png", 504, 183, 0, 0, false},
                {3.0, "hero", 125, 370, 0.55f, 0.45f},
                {7.0, "hero", 125, 370, 0.55f, 0.45f}})
        .sounds({{"Spider_Walk.mp3", {0.0}}, {"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {3.0}}}),
    opening("River_9_2")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.0}})
        .waves({{0.1, "River_43_Bg_Water.png", 15.0, 50, 50, 7, 10, true, false},
                {0.1, "River_92_Trash_2.png", 10.0, 5, 5, 4, 7, true, false},
                {0.1, "River_92_Trash_1.png", 10.0, 5, 5, 4, 7, true, false}})
        .bubbles({{4, 9.5, nullptr, "\t How to \n clear my \n \t \t path?"}})
        .order({"River_92_Up_Bg.png", "River_92_Star_Particle.plist", "River_92_Glow_Particle.plist",
                "River_43_Bg_Water.png", "River_43_Bg_Water_Up.png", "River_92_Trash_2.png",
                "River_92_Wood_1.png", "New_Prince_R", "River_92_Wood_2.png", "River_92_Trash_1.png",
                "River_92_Icon_1.png", "River_92_Icon_2.png"})
        .spots({{0, "hero", -200, 350, 0.55f, 0.45f},
                {0, "River_92_Wood_1.png", 350, 50, 2.22f, 2.22f, false},
                {0, "River_92_Wood_2.png", 350, 100, 2.22f, 2.22f, false},
                {0, "River_92_Trash_2.png", 470, 480, 1, 1},
                {0, "River_92_Trash_1.png", 800, 348, 1, 1},
                {0, "River_92_Star_Particle.plist", 444, 922, 1, 1},
                {0, "River_92_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_92_Glow_Particle.plist", 444, 1050, 1, 1},
                {0, "River_43_Bg_Water.png", 384, 300, 1, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 300, 1, 1},
                {0, "River_92_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_92_Icon_2.png", 504, 183, 0, 0, false},
                {3.0, "hero", 180, 370, 0.55f, 0.45f},
                {7.0, "hero", 180, 370, 0.55f, 0.45f}})
        .sounds({{"Common_River_SFX.mp3", {0.0}}, {"Common_Rafting.mp3", {1.0}}, {"Ch_sad.mp3", {3.0}}}),
    opening("River_9_3")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.2}})
        .bubbles({{5, 10.5, nullptr, " Oh no! \n I'm Stuck \n in Cage."}})
        .loops({{0, "River_9_3_WaterWave_1.png", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_9_3_WaterWaveFront_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {3.5, "River_9_3_Splase_1.png", 4.6, "River_9_3_Splase_9.png", 0, 9, 0.1, 1}})
        .order({"River_9_3_BG_1.png", "River_9_3_BG_2.png", "River_9_3_WaterWave_1.png",
                "River_9_3_Cage_1.png", "River_9_3_Cage_2.png", "New_Prince_R", "River_9_3_Cage_3.png",
                "River_9_3_Stone_1.png", "River_9_3_Stone_2.png", "River_9_3_Stone_3.png",
                "River_9_3_Stone_4.png", "River_9_3_Stone_5.png", "River_9_3_BG_3.png",
                "River_9_3_WaterWaveFront_1.png", "River_9_3_Splase_2.png", "River_9_3_Icon_1.png",
                "River_9_3_Icon_2.png"})
        .spots({{0, "hero", -300, 407, 0.5f, 0.5f},
                {0, "River_9_3_Cage_1.png", 331, 797, 1, 1, false},
                {0, "River_9_3_Cage_2.png", 331, 1500, 1, 1},
                {0, "River_9_3_Cage_3.png", 331, 1500, 1, 1},
                {0, "River_9_3_Stone_4.png", 676, 516, 1, 1},
                {0, "River_9_3_Stone_5.png", 638, 795, 1, 1, false},
                {0, "River_9_3_Splase_2.png", 706, 361, 1, 1, false},
                {0, "River_9_3_BG_1.png", 384, 512, 1, 1},
                {0, "River_9_3_BG_2.png", 384, 512, 1, 1},
                {0, "River_9_3_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_9_3_Stone_1.png", 638, 795, 1, 1},
                {0, "River_9_3_Stone_2.png", 638, 795, 1, 1},
                {0, "River_9_3_Stone_3.png", 638, 795, 1, 1},
                {0, "River_9_3_BG_3.png", 384, 512, 1, 1},
                {0, "River_9_3_WaterWaveFront_1.png", 384, 512, 1, 1},
                {0, "River_9_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_9_3_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 343, 407, 0.5f, 0.5f},
                {3.55, "River_9_3_Splase_*", 706, 361, 1, 1},
                {6.05, "River_9_3_Cage_1.png", 331, 797, 1, 1},
                {6.05, "River_9_3_Cage_2.png", 331, 797, 1, 1},
                {6.05, "River_9_3_Cage_3.png", 331, 797, 1, 1},
                {6.05, "River_9_3_Stone_2.png", 638, 1195, 1, 1},
                {6.05, "River_9_3_Stone_5.png", 638, 1195, 1, 1, false}})
        .atTools({{0, "hero", 343, 407, 0.5f, 0.5f},
                  {0, "River_9_3_Cage_1.png", 331, 797, 1, 1},
                  {0, "River_9_3_Cage_2.png", 331, 797, 1, 1},
                  {0, "River_9_3_Cage_3.png", 331, 797, 1, 1},
                  {0, "River_9_3_Stone_1.png", 638, 795, 1, 1, false},
                  {0, "River_9_3_Stone_2.png", 638, 1195, 1, 1},
                  {0, "River_9_3_Stone_3.png", 638, 795, 1, 1, false},
                  {0, "River_9_3_Stone_4.png", 712, 170, 1, 1},
                  {0, "River_9_3_Stone_5.png", 638, 1195, 1, 1, false},
                  {0, "River_9_3_Splase_9.png", 706, 361, 1, 1}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {3.2}}, {"snd_WaterPut.mp3", {3.5}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_10_1")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 5.8}})
        // The rear strip (over the still back water) and the front one.
        .waves({{0.1, "River_43_Bg_Water_Up.png", 15.0, 10, 10, 5, 14, true, false},
                {0.1, "River_84_Water.png", 15.0, 10, 10, 5, 14, true, false, 2}})
        .bubbles({{6.6, 12.1, nullptr, "\t How to \n \t \t Unlock \n this Door?"}})
        .order({"River_10_1_Up_Bg.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png", "River_31_Cloud.png",
                "River_84_Water.png", "River_10_1_Cave_Back.png", "River_84_Water.png",
                "River_43_Bg_Water_Up.png", "River_10_1_Gate_Close.png", "River_10_1_Gate_Close_Lock.png",
                "Princess", "River_84_Water.png", "River_10_1_Cave_Front.png", "River_10_1_Icon_1.png",
                "River_10_1_Icon_2.png"})
        .spots({{0, "hero", -200, 350, 0.55f, 0.45f},
                {0, "River_10_1_Gate_Close.png", 484, 600, 1, 1},
                {0, "River_10_1_Gate_Close_Lock.png", 484, 600, 1, 1},
                {0, "River_84_Water.png", 384, 500, 1, 1, true, 0},
                Spot{0, "River_84_Water.png", 384, 500, 1, 1, true, 1}.faded(230),
                {0, "River_43_Bg_Water_Up.png", 384, 250, 1, 1},
                Spot{0, "River_84_Water.png", 384, 270, 1, 1, true, 2}.faded(150),
                {0, "River_10_1_Up_Bg.png", 384, 512, 1, 1},
                {0, "River_10_1_Cave_Back.png", 384, 512, 1, 1},
                {0, "River_10_1_Cave_Front.png", 384, 512, 1, 1},
                {0, "River_10_1_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_10_1_Icon_2.png", 504, 183, 0, 0, false},
                {5.8, "hero", 210, 370, 0.55f, 0.45f},
                {11.8, "hero", 210, 370, 0.55f, 0.45f}})
        .sounds({{"Common_River_SFX.mp3", {0.0}}, {"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {5.8}}}),
    opening("River_10_2")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 6.0}})
        .waves({{0.1, "River_43_Bg_Water_Up.png", 15.0, 10, 10, 5, 30, true, false},
                {0.1, "River_84_Water.png", 15.0, 10, 10, 5, 15, true, false, 2}})
        .bubbles({{5.5, 11.0, nullptr, " Help me \n get over \n \t \t it!!!"}})
        .order({"River_10_2_Cave_bg_up.png", "River_31_Cloud.png",
                "River_31_Cloud.png",        "River_31_Cloud.png",
                "River_31_Cloud.png",        "River_31_Cloud.png",
                "River_31_Cloud.png",        "River_31_Cloud.png",
                "River_10_2_Cave_tree.png",  "River_84_Water.png",
                "River_84_Water.png",        "River_43_Bg_Water_Up.png",
                "River_10_2_Cave_Back.png",  "River_10_2_Wood.png",
                "River_82_Grass.png",        "New_Prince_R",
                "River_84_Water.png",        "River_10_2_Stone.png",
                "River_10_2_Stone.png",      "River_10_2_Stone.png",
                "River_10_2_Stone.png",      "River_10_2_Stone.png",
                "River_10_2_Stone.png",      "River_10_2_Stone.png",
                "River_10_2_Stone.png",      "River_10_2_Stone.png",
                "River_10_2_Stone.png",      "River_10_2_Cave_Front.png",
                "River_10_2_Icon_1.png",     "River_10_2_Icon_2.png"})
        .spots({{0, "hero", -200, 430, 0.55f, 0.45f},
                {0, "River_10_2_Wood.png", 207, 409, 0.85f, 0.85f, false},
                {0, "River_82_Grass.png", 355, 460, 1, 1},
                {0, "River_10_2_Stone.png", 768, 454, 1, 1, true, 0},
                {0, "River_10_2_Stone.png", 471, 309, 1, 1, true, 3},
                {0, "River_10_2_Stone.png", 659, 52, 1, 1, true, 9},
                {0, "River_10_2_Cave_Front.png", 356, 512, 1, 1},
                {0, "River_10_2_Cave_bg_up.png", 384, 512, 1, 1},
                {0, "River_10_2_Cave_tree.png", 384, 512, 1, 1},
                {0, "River_84_Water.png", 384, 500, 1, 1, true, 0},
                {0, "River_84_Water.png", 384, 530, 1, 1, true, 1},
                {0, "River_43_Bg_Water_Up.png", 384, 250, 1, 1},
                {0, "River_10_2_Cave_Back.png", 384, 512, 1, 1},
                Spot{0, "River_84_Water.png", 384, 200, 1, 1, true, 2}.faded(150),
                {0, "River_10_2_Stone.png", 497, 449, 1, 1, true, 1},
                {0, "River_10_2_Stone.png", 650, 395, 1, 1, true, 2},
                {0, "River_10_2_Stone.png", 737, 309, 1, 1, true, 4},
                {0, "River_10_2_Stone.png", 213, 253, 1, 1, true, 5},
                {0, "River_10_2_Stone.png", 648, 186, 1, 1, true, 6},
                {0, "River_10_2_Stone.png", 40, 102, 1, 1, true, 7},
                {0, "River_10_2_Stone.png", 378, 81, 1, 1, true, 8},
                {0, "River_10_2_Icon_1.png", 264, 183, 0, 0, false},
                {0, "River_10_2_Icon_2.png", 504, 183, 0, 0, false},
                {5.05, "hero", 320, 370, 0.55f, 0.45f},
                {6.0, "hero", 320, 370, 0.55f, 0.45f},
                {10.0, "hero", 320, 370, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {6.0}}}),
    opening("River_10_3")
        .bubbles({{6, 11.5, nullptr, "\n What should \n I do next?"}})
        .loops({{0, "River_2_1_WaterWave_*", 4.0, nullptr, 0, 4, 0.3, kForEver}})
        .order({"River_10_3_BG_1.png", "River_2_1_WaterWave_1.png", "River_10_3_BG_2.png",
                "River_10_3_BG_3.png", "River_10_3_BG_4.png", "River_10_3_BG_5.png",
                "River_10_3_UseTool_1.png", "River_10_3_UseTool_2.png", "River_10_3_Splase_4.png",
                "New_Prince_R", "River_10_3_Icon_1.png", "River_10_3_Icon_2.png"})
        .spots({{0, "hero", 0, 457, 0.5f, 0.5f},
                {0, "River_10_3_UseTool_2.png", 431, 1500, 0, 0, false},
                {0, "River_10_3_Splase_4.png", 425, 410, 1, 1, false},
                {0, "River_10_3_BG_1.png", 384, 512, 1, 1},
                {0, "River_2_1_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_10_3_BG_2.png", 384, 512, 1, 1},
                {0, "River_10_3_BG_3.png", 384, 512, 1, 1},
                {0, "River_10_3_BG_4.png", 384, 512, 1, 1},
                {0, "River_10_3_BG_5.png", 384, 512, 1, 1},
                {0, "River_10_3_UseTool_1.png", 322, 1500, 0, 0, false},
                {0, "River_10_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_10_3_Icon_2.png", 467, 183, 0, 0, false},
                {2.1, "hero", 78, 387, 0.5f, 0.5f},
                {4.1, "hero", 253, 443, 0.5f, 0.5f}})
        .atTools({{0, "hero", 253, 443, 0.5f, 0.5f}})
        .sounds({{"Ch_Jump.mp3", {1.5, 3.5}}, {"Ch_Jump_On_Stone.mp3", {1.5, 3.5}}, {"Ch_hmm.mp3", {6.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
    opening("River_10_4")
        // The raft's loop, silent before the tools.
        .held({{"Common_Rafting.mp3", 1.0, 3.0}})
        .bubbles({{3.5, 6.8, nullptr, "\t \t How to \n \t cross this?"}})
        .loops({{0, "River_2_1_WaterWave_*", 4.0, nullptr, 0, 4, 0.3, kForEver},
                {0, "River_10_4_MagicDoor_1.png", 4.0, nullptr, 0, 4, 0.1, kForEver},
                {0, "River_10_4_MagicDoorFront_*", 4.0, nullptr, 0, 4, 0.1, kForEver}})
        .order({"River_10_4_BG_1.png", "River_2_1_WaterWave_1.png", "River_10_4_BG_2.png",
                "River_10_4_BG_3.png", "River_10_4_MagicDoor_1.png", "New_Prince_R", "River_10_4_BG_4.png",
                "River_10_4_MagicDoorFront_1.png", "River_10_4_ChainBall_1.png", "River_10_4_ChainBall_4.png",
                "River_10_4_Splase_3.png", "River_10_4_Icon_1.png", "River_10_4_Icon_2.png"})
        .spots({{0, "hero", -300, 410, 0.55f, 0.45f},
                {0, "River_10_4_ChainBall_1.png", 94, 1700, 1, 1, false, 0, false, {0, 1}},
                Spot{0, "River_10_4_ChainBall_4.png", 484, 778, 1, 1, false}.turned(-20),
                {0, "River_10_4_Splase_3.png", 481, 263, 0.8f, 0.8f, false},
                {0, "River_10_4_MagicDoor_1.png", 546, 555, 0, 0, false},
                {0, "River_10_4_MagicDoorFront_1.png", 546, 555, 0, 0, false},
                {0, "River_10_4_BG_1.png", 384, 512, 1, 1},
                {0, "River_2_1_WaterWave_1.png", 384, 512, 1, 1},
                {0, "River_10_4_BG_2.png", 384, 512, 1, 1},
                {0, "River_10_4_BG_3.png", 384, 512, 1, 1},
                {0, "River_10_4_BG_4.png", 384, 512, 1, 1},
                {0, "River_10_4_Icon_1.png", 301, 185, 0, 0, false},
                {0, "River_10_4_Icon_2.png", 467, 183, 0, 0, false},
                {3.05, "hero", 94, 410, 0.55f, 0.45f}})
        .atTools({{0, "hero", 94, 410, 0.55f, 0.45f}})
        .sounds({{"Common_Rafting.mp3", {1.0}}, {"Ch_hmm.mp3", {3.0}}})
        // The entry sound, with the tools.
        .soundsAtTools({{"Button_Scale.mp3", {0.0}}}),
};

}  // namespace rivertest
