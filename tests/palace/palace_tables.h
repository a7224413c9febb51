// The palace's two tables, typed from its scenes: every tool path and every
// opening. The tests of paths, openings and resumes share them.
#pragma once
#include <utility>
#include <vector>

#include "tests/common/level_harness.h"

namespace palacetest {

using scenetest::Bubble;
using scenetest::FrameLoop;
using scenetest::Held;
using scenetest::kAny;
using scenetest::kForEver;
using scenetest::kFrameSlack;
using scenetest::Over;
using scenetest::PathRow;
using scenetest::path;
using scenetest::Pose;
using scenetest::Sound;
using scenetest::Spot;

using scenetest::kLost;
using scenetest::kRight;
using scenetest::kWrong;
using scenetest::kDone;

// Loops a scene runs from its set-up on, each picture 0.1 s, without end,
// looked at up to `at`; in scene times, so that its paths, which find them
// running, can say them too (a path's tap is at the tools' time + 0.5 s).
inline FrameLoop fromSetUp(const char* first, int index, int pictures, double at) {
  // Times in a row count from the tap, so inSceneTime() is what makes the start 0 mean set-up;
  // without it the loop would be expected to begin at the tap. The nullptr goes with kForEver: a
  // loop without end has no last picture to name, while the rows with a finite count, such as the
  // door of S1_Palace_2, name one. `index` picks one node among several that match `first`. A
  // round lasts pictures * 0.1 s, so 21 pictures take 2.1 s. Callers pass as `at` a scene time,
  // not a time from the tap.
  return FrameLoop{0, first, at, nullptr, index, pictures, 0.1, kForEver}.inSceneTime();
}
// Palace_7_2's five fires: the door's, the ribbon's, the right and left
// ones and the soldier's.
inline std::vector<FrameLoop> fires72(double at) {
  // The three door fires share one picture prefix and are told apart by index alone, counted in
  // the node order of the opening row: 0 is at (378, 513), 1 at (667, 498) and 2 at (115, 448). A
  // change of that order in the scene needs new indices here. Four fires have 21 pictures, a round
  // of 2.1 s; the ribbon's has 8, a round of 0.8 s. They are expected to run even while scaled to
  // 0, as the opening row has four of them at the start. Oil passes 19.0, its tap at 8.0 plus its
  // end at 11.0; Fan passes 8.0 + 6.0 = 14.0.
  return {fromSetUp("Palace_7_2_Door_Fire_*", 0, 21, at), fromSetUp("Palace_7_2_Ribbbin_Fire_*", 0, 8, at),
          fromSetUp("Palace_7_2_Door_Fire_*", 1, 21, at), fromSetUp("Palace_7_2_Door_Fire_*", 2, 21, at),
          fromSetUp("Palace_7_2_Shipai_Fire_*", 0, 21, at)};
}
// S1_Palace_3_2's three plants sway from set-up on, shown or not: squashed
// to (1, 0.9) half a second past each whole second, back at (1, 1) on it.
// Their rests from `from` up to `to`, in scene times (a path's tap is at
// 6.0); picture 1 shows up to a tool's change at 8.0, picture `after` from
// then (the rest at the change itself is left out: either picture may show).
inline std::vector<Spot> sway32(double from, double to, int after = 1) {
  // Templates for the spots below: the 0 in front is a time that each copy overwrites, and the
  // scale, the shown flag and the anchor are filled in there too. The order matters, because the
  // loop takes entry i to be plant i + 1 when it decides which one shows. The places repeat those
  // in the opening row of S1_Palace_3_2, so a plant that moves must be changed in both.
  const Spot plants[] = {{0, "S1_Palace_3_2_Plant_1.png", 545, 305},
                         {0, "S1_Palace_3_2_Plant_2.png", 545, 306},
                         {0, "S1_Palace_3_2_Plant_3.png", 558, 292}};
  // Filled by time first and by plant second, three spots for each rest. sway32(6.5, 11.5, 2)
  // steps through 11 times, leaves out 8.0 and so gives 10 * 3 = 30 spots; sway32(0.5, 5.5) does
  // not reach 8.0 and gives 11 * 3 = 33.
  std::vector<Spot> out;
  // Both ends are included; the 0.01 keeps `to` itself in. `from` has to be a multiple of 0.5,
  // since the plants rest only on whole and half seconds: a start at 6.2 would look at them in
  // mid-sway. Halves are exact in a double, so the repeated += 0.5 gathers no error, however long
  // the range. When `from` lies more than 0.01 past `to`, the result is empty.
  for (double at = from; at < to + 0.01; at += 0.5) {
    // The tap at 6.0 plus the 2.0 s after which both tools change the plant. The exact == on a
    // double works because `at` moves in exact halves from a multiple of 0.5. The rows of both
    // paths look just around this moment instead, at 1.9 and 2.05 from the tap. The opening's call
    // ends at 5.5 and does not come here.
    if (at == 8.0) continue;
    // The cast drops the whole seconds and leaves the fraction, which is 0 or 0.5 at a rest; 0.25
    // lies halfway between the two. At 6.5 the fraction is 0.5, so the plant is squashed; at 7.0
    // it is 0, so the plant is at full height. The cast rounds toward zero, so this holds for
    // times from 0 up.
    const bool squashed = at - static_cast<int>(at) > 0.25;
    // The hidden plants get a spot at each rest as well. This checks that they keep swaying in
    // step while out of sight, and that no second plant shows beside the expected one.
    for (int i = 0; i < 3; ++i) {
      // A copy, so that the template keeps its values for the next rest. Fields not set below,
      // such as the index among nodes of one picture, keep what the template gave them.
      Spot s = plants[i];
      // Three assignments joined by commas in one statement. The width stays 1 at both rests and
      // only the height changes, so the expected scale is (1, 0.9) at 6.5 and (1, 1) at 7.0. `at`
      // is still a scene time here.
      s.at = at, s.sx = 1, s.sy = squashed ? 0.9f : 1;
      // Exactly one plant is expected to show at a rest, as long as `after` is 1, 2 or 3. With
      // `after` 2, plant 1 shows at 7.5 and plant 2 at 8.5, the other two hidden each time. The
      // default of 1 means no change, which suits the opening, where no tool is used. The brackets
      // around the choice are needed: without them the == would bind first and its result would
      // pick between 1 and `after`, which marks all three plants as shown.
      s.shown = i + 1 == (at < 8.0 ? 1 : after);
      // The middle of the bottom edge, the same anchor that the opening row expects for these
      // plants. Scaling works from the anchor, so the squash lowers the top and leaves the foot in
      // place; that is why one position per plant serves for both rests.
      s.anchor = {0.5f, 0};
      // The callers put these spots into rows whose other times count from the tap, so each one
      // has to be marked as scene time. Left unmarked, the 6.5 of a path would be taken as 6.5 s
      // after the tap, past the end of both Shower (6) and Spray (3), instead of 0.5 s after it.
      out.push_back(s.inSceneTime());
    }
  }
  // Returned as a vector so that a row can add it to its own spots with +. A bare braced list
  // cannot stand as an operand of +, which is why those rows spell out std::vector<Spot>{...}
  // where others pass plain braces. The paths stop half a second short of their change of screen:
  // Shower ends at 6.0 + 6 = 12.0 and asks up to 11.5, Spray ends at 9.0 and asks up to 8.5.
  return out;
}
// Palace_9_2's two sparks.
inline std::vector<FrameLoop> sparks92(double at) {
  // Both sparks use the same pictures, so the index alone tells them apart, in the node order of
  // the opening row: 0 is the one at (289, 701), 1 the one at (289, 496). Seven pictures make a
  // round of 0.7 s. Each path passes the scene time of its end: with the tap at 8.0, Magic gives
  // 8.0 + 11.2 = 19.2 and Stick 8.0 + 7.0 = 15.0. The opening looks up to 7.6.
  return {fromSetUp("Palace_9_2_Sparck_Ani_*", 0, 7, at), fromSetUp("Palace_9_2_Sparck_Ani_*", 1, 7, at)};
}
// Palace_9_3's fountain: its water and its jet (the second node of the
// jet's prefix, after the fountain top).
inline std::vector<FrameLoop> fountain93(double at) {
  // The jet needs index 1 because its pattern also matches Palace_9_3_Fountain_Up_Part.png, which
  // comes earlier in the node order; index 0 would watch that top piece instead. The water's
  // pictures begin with FountainIn, so the underscore after Fountain keeps them out of the count.
  // The water's round is 8 * 0.1 = 0.8 s and the jet's 5 * 0.1 = 0.5 s. With the tap at 8.0,
  // Shampoo passes 8.0 + 5.0 = 13.0 and Screw 8.0 + 4.0 = 12.0, so both loops are watched up to
  // the change of screen.
  return {fromSetUp("Palace_9_3_FountainIn_Water_*", 0, 8, at), fromSetUp("Palace_9_3_Fountain_*", 1, 5, at)};
}

// Typed from the scenes' tool timelines; times from the tap. The digging
// pass of Palace_7_1's right road has no verdict of its own: its special
// test follows it into the rising pass.
inline const PathRow kPaths[] = {
    // ------------------------------------------------------------ level 21
    // Five strokes up and back down.
    // Shrunk away with the fall.
    // The walk-off is cut by the change of screen, 4 s into its 5.
    path("Knife", "S1_Palace_1")
        .tool(2)
        .sounds({{"snd_knife_select.mp3", {0.2, 0.8, 1.4, 2.0, 2.6}},
                 {"Ch_Yay.mp3", {4.2}},
                 {"Ch_Walk.mp3", {7.2}}})
        .verdict(4.2, kRight)
        .ends(11.2, kDone)
        .spots({{0.2, "S1_P1_UseTool_1_2.png", 290, 823, 1, 1},
                {0.5, "S1_P1_UseTool_1_2.png", 304, 859, 1, 1},
                {0.8, "S1_P1_UseTool_1_2.png", 281, 805, 1, 1},
                {1.1, "S1_P1_UseTool_1_2.png", 304, 859, 1, 1},
                {1.4, "S1_P1_UseTool_1_2.png", 281, 805, 1, 1},
                {1.7, "S1_P1_UseTool_1_2.png", 304, 859, 1, 1},
                {2.0, "S1_P1_UseTool_1_2.png", 281, 805, 1, 1},
                {2.3, "S1_P1_UseTool_1_2.png", 304, 859, 1, 1},
                {2.6, "S1_P1_UseTool_1_2.png", 281, 805, 1, 1},
                {2.9, "S1_P1_UseTool_1_2.png", 304, 859, 1, 1},
                {3.2, "S1_P1_UseTool_1_2.png", 281, 805, 1, 1},
                {3.3, "S1_P1_Rope_Prince_Hanging.png", 422, 749, 1, 1, false},
                {3.3, "hero", 436, 269, 0.55f, 0.45f},
                {3.45, "S1_P1_UseTool_1_2.png", 281, 805, 0, 0, false},
                {7.2, "hero", 436, 269, 0.55f, 0.45f},
                {11.2, "hero", 1236, 269, 0.55f, 0.45f}})
        .poses(
            {{3.2, "hero", "Rope_Cut", false}, {3.2, "hero", "Walk_1", false}, {3.2, "hero", "Walk_2", true}})
        .overs({{1.0, "S1_P1_UseTool_1_2.png", "hero"}, {1.0, "S1_P1_Rope_Prince_Hanging.png", "hero"}})
        .held({{"Ch_Walk.mp3", 7.2, 11.2}}),
    path("Lighter", "S1_Palace_1")
        .tool(1)
        .sounds({{"snd_Lighter.mp3", {0}}, {"snd_Fire.mp3", {0}}, {"Ch_Stuck_1.mp3", {0.2}}})
        .verdict(2.4, kWrong)
        .ends(3.4, kLost)
        .spots({{0.2, "S1_P1_UseTool_1_1.png", 334, 578, 1, 1},
                {3.0, "S1_P1_UseTool_1_1.png", 334, 578, 1, 1},
                {0.4, "CM_Fire_1_Animation_*", 312, 741, 1, 1},
                {3.0, "CM_Fire_1_Animation_*", 312, 741, 1, 1}})
        .poses({{0.4, "hero", "RopeFire", true}})
        .overs({{0.5, "S1_P1_UseTool_1_1.png", "hero"}})
        .loops({{0.2, "CM_Fire_1_Animation_*", 3.0, nullptr, 0, 8, 0.1, kForEver}}),
    // ------------------------------------------------------------ level 22
    path("Wood", "S1_Palace_2")
        .tool(1)
        .sounds({{"snd_HammerTap.mp3", {0.5, 1.1, 1.7, 2.3, 2.9, 3.5}}, {"Ch_Walk.mp3", {5}}})
        .verdict(5, kRight)
        .ends(8, kDone)
        .spots({{4.9, "hero", 350, 305, 0.55f, 0.45f},
                {7.0, "hero", 750, 305, 0.55f, 0.45f},
                {4.0, "S1_P2_DoorAni_4.png", 661, 535, 1, 1},
                {7.5, "S1_P2_DoorAni_4.png", 661, 535, 1, 1}})
        .poses({{0.0, "hero", "Wood", true},
                {4.0, "hero", "Idle_EB", true},
                {5.0, "hero", "Walk_1", false},
                {5.0, "hero", "Walk_2", true},
                {7.0, "hero", "Walk_3", false},
                {7.0, "hero", "Idle_EB", true}})
        .loops({{0, "S1_P2_DoorAni_*", 7.5, "S1_P2_DoorAni_4.png", 0, 4, 1.0, 1}})
        .held({{"Ch_Walk.mp3", 5, 8}}),
    path("Dynamite", "S1_Palace_2")
        .tool(2)
        .sounds({{"snd_Bomb_Blast.mp3", {0.4}}})
        .verdict(0.2, kWrong)
        .ends(1.8, kLost)
        .spots({{0.2, "S1_P1_UseTool_2_2.png", 430, 440, 1, 1},
                {0.45, "S1_P1_UseTool_2_2.png", 430, 440, 1, 1, false},
                {0.15, "TNTDynamic_Bomb_Ani_1.png", 430, 440, 1, 1, false},
                {0.25, "TNTDynamic_Bomb_Ani_1.png", 430, 440, 1, 1},
                {0.95, "TNTDynamic_Bomb_Ani_7.png", 430, 440, 1, 1},
                {1.7, "TNTDynamic_Bomb_Ani_7.png", 430, 440, 1, 1}})
        .poses({{0.3, "hero", "Tap4Bomeblast", false}})
        .overs({{0.3, "S1_P1_UseTool_2_2.png", "hero"}, {1.5, "TNTDynamic_Bomb_Ani_7.png", "hero"}})
        .loops({{0.2, "TNTDynamic_Bomb_Ani_*", 1.7, "TNTDynamic_Bomb_Ani_7.png", 0, 7, 0.1, 1}}),
    // ------------------------------------------------------------ level 23
    path("Fire", "S1_Palace_3")
        .tool(2)
        .sounds({{"Small_Fire.mp3", {0.5}}, {"Ch_Walk.mp3", {3}}})
        .verdict(3, kRight)
        .ends(9, "S1_Palace_3_2 crossfade 0.500")
        .spots({{0.9, "S1_P3_Wall_Mashal_Fire_1.png", 379, 635, 1, 1, false},
                {1.05, "S1_P3_Wall_Mashal_Fire_1.png", 379, 635, 1, 1},
                {8.5, "S1_P3_Wall_Mashal_Fire_*", 379, 635, 1, 1},
                {2.0, "S1_P3_IronStick.png", 598, 372, 1, 1},
                {3.0, "S1_P3_IronStick.png", 598, -628, 1, 1},
                {2.9, "S1_P3_UpBG.png", 384, 512, 1, 1},
                {3.05, "S1_P3_UpBG.png", 384, 512, 1, 1, false},
                {3.0, "hero", 150, 295, 0.55f, 0.45f},
                {7.0, "hero", 750, 282, 0.55f, 0.45f},
                {8.5, "hero", 750, 282, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Fire", false},
                {3.0, "hero", "Walk_1", false},
                {3.0, "hero", "Walk_2", true},
                {7.0, "hero", "Walk_3", false},
                {7.0, "hero", "Idle_EB", true}})
        .overs({{2.0, "S1_P3_UpBG.png", "hero"}})
        .loops({{1.0, "S1_P3_Wall_Mashal_Fire_*", 8.5, nullptr, 0, 8, 0.1, kForEver}})
        .held({{"Ch_Walk.mp3", 3, 9}}),
    path("Lever", "S1_Palace_3")
        .tool(1)
        .sounds({{"snd_pullHandle.mp3", {0}}, {"Ch_Stuck_1.mp3", {0.5}}})
        .verdict(1.5, kWrong)
        .ends(2.7, kLost)
        .spots({{0.05, "S1_P3_Puling_Use_1.png", 342, 349, 1, 1},
                {0.4, "S1_P3_Puling_Use_4.png", 342, 349, 1, 1},
                {2.6, "S1_P3_Puling_Use_4.png", 342, 349, 1, 1},
                {0.4, "S1_P3_Puling_Use_Effect_On_Floor.png", 156, 306, 1, 1, false},
                {0.6, "S1_P3_Puling_Use_Effect_On_Floor.png", 156, 306, 1, 1},
                {0.5, "hero", 83, 295, 0.55f, 0.45f},
                {2.5, "hero", 83, -500, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "FallDown", false}})
        .overs(
            {{1.0, "hero", "S1_P3_Puling_Use_4.png"}, {1.0, "hero", "S1_P3_Puling_Use_Effect_On_Floor.png"}})
        .loops({{0, "S1_P3_Puling_Use_1.png", 2.6, "S1_P3_Puling_Use_4.png", 0, 4, 0.1, 1}}),
    // The plants sway from set-up on: their scale is looked at only at the
    // rests of the sway, in scene times.
    // The walk to (750, 285) in 3 s is cut by the change of screen 2 s in.
    path("Shower", "S1_Palace_3_2")
        .tool(1)
        .sounds({{"snd_Shower.mp3", {0.2}}, {"Ch_Walk.mp3", {4}}})
        .verdict(2, kRight)
        .ends(6, kDone)
        .spots(std::vector<Spot>{{0.2, "S1_Palace_3_2_UseTool_1.png", 379, 506, 1, 1},
                {0.2, "WaterBucket.plist", 171, 54, -1, 1},
                {2.1, "S1_Palace_3_2_UseTool_1.png", 379, 506, 1, 1},
                {2.25, "S1_Palace_3_2_UseTool_1.png", 379, 506, 1, 1, false},
                {2.25, "WaterBucket.plist", 171, 54, -1, 1, false},
                {1.9, "S1_Palace_3_2_Plant_1.png", 545, 305},
                {2.05, "S1_Palace_3_2_Plant_1.png", 545, 305, kAny, kAny, false},
                {1.9, "S1_Palace_3_2_Plant_2.png", 545, 306, kAny, kAny, false},
                {2.05, "S1_Palace_3_2_Plant_2.png", 545, 306, kAny, kAny, true, 0, false, {0.5f, 0}},
                {5.9, "S1_Palace_3_2_Plant_2.png", 545, 306},
                {5.9, "S1_Palace_3_2_Plant_3.png", 558, 292, kAny, kAny, false},
                {4.0, "hero", 120, 285, 0.55f, 0.45f},
                {6.0, "hero", 540, 285, 0.55f, 0.45f}} +
               sway32(6.5, 11.5, 2))
        .poses({{4.0, "hero", "Walk_1", false}, {4.0, "hero", "Walk_2", true}})
        .overs({{1.0, "S1_Palace_3_2_UseTool_1.png", "hero"}})
        .held({{"snd_Shower.mp3", 0.2, 2.2, 3.9}, {"Ch_Walk.mp3", 4, 6}}),
    path("Spray", "S1_Palace_3_2")
        .tool(2)
        .sounds({{"snd_spray.mp3", {0.2}}, {"Ch_Scare.mp3", {2}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots(std::vector<Spot>{{0.2, "S1_Palace_3_2_UseTool_2.png", 382, 439, 1, 1},
                {0.2, "sprayParticles.plist", 80, 116, -1, 1},
                {2.1, "S1_Palace_3_2_UseTool_2.png", 382, 439, 1, 1},
                {2.25, "S1_Palace_3_2_UseTool_2.png", 382, 439, 1, 1, false},
                {2.25, "sprayParticles.plist", 80, 116, -1, 1, false},
                {1.9, "S1_Palace_3_2_Plant_1.png", 545, 305},
                {2.05, "S1_Palace_3_2_Plant_1.png", 545, 305, kAny, kAny, false},
                {2.05, "S1_Palace_3_2_Plant_2.png", 545, 306, kAny, kAny, false},
                {1.9, "S1_Palace_3_2_Plant_3.png", 558, 292, kAny, kAny, false},
                {2.05, "S1_Palace_3_2_Plant_3.png", 558, 292, kAny, kAny, true, 0, false, {0.5f, 0}},
                {2.9, "hero", 120, 285, 0.55f, 0.45f}} +
               sway32(6.5, 8.5, 3))
        .poses({{2.0, "hero", "Tap8Cry", false}})
        .overs({{1.0, "S1_Palace_3_2_UseTool_2.png", "hero"}})
        .held({{"snd_spray.mp3", 0.2, 2.2}}),
    // ------------------------------------------------------------ level 24
    path("Cement", "Palace_4_1")
        .tool(1)
        .sounds({{"snd_oil_idle.mp3", {0.4}}, {"Ch_Walk.mp3", {4}}})
        .verdict(3, kRight)
        .ends(7, "Palace_4_2 crossfade 0.500")
        .spots({{0.2, "Palace_4_1_UseTool_1.png", 358, 408, 1, 1},
                Spot{0.45, "Palace_4_1_UseTool_1.png", 358, 408, 1, 1}.turned(40),
                Spot{2.4, "Palace_4_1_UseTool_1.png", 358, 408, 1, 1}.turned(40),
                Spot{2.65, "Palace_4_1_UseTool_1.png", 358, 408, 1, 1, false}.turned(0),
                {0.35, "Palace_4_1_CementFall_1.png", 456, 342, 1, 1, false},
                {0.45, "Palace_4_1_CementFall_1.png", 456, 342, 1, 1},
                {2.3, "Palace_4_1_CementFall_*", 456, 342, 1, 1},
                {2.45, "Palace_4_1_CementFall_2.png", 456, 342, 0, 0, false},
                {2.1, "Palace_4_1_Pit_Cement.png", 458, 306, 1, 1},
                {4.0, "hero", 110, 285, 0.55f, 0.45f},
                {7.0, "hero", 750, 285, 0.55f, 0.45f}})
        .poses({{4.0, "hero", "Walk_1", false},
                {4.0, "hero", "Walk_2", true},
                {7.0, "hero", "Walk_3", false},
                {7.0, "hero", "Idle_EB", true}})
        .overs({{1.0, "hero", "Palace_4_1_UseTool_1.png"}, {5.0, "Palace_4_1_BGUP.png", "hero"}})
        .loops({{0.4, "Palace_4_1_CementFall_*", 2.35, "Palace_4_1_CementFall_2.png", 0, 2, 0.1, 9}})
        .held({{"Ch_Walk.mp3", 4, 7}}),
    // The drop to (367, -500) in 2 s is cut by the change of screen 0.5 s in.
    path("Board", "Palace_4_1")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0.4}},
                 {"snd_woodCrack.mp3", {3}},
                 {"Ch_Ouch_Boy_Sfx.mp3", {3}},
                 {"Ch_Stuck_1.mp3", {4}}})
        .verdict(3.5, kWrong)
        .ends(4.5, kLost)
        .spots({{0.2, "Palace_4_1_UseTool_2.png", 457, 317, 1, 1},
                {3.35, "Palace_4_1_UseTool_2_3.png", 457, 317, 1, 1},
                {0.4, "hero", 110, 285, 0.55f, 0.45f},
                {2.4, "hero", 367, 310, 0.55f, 0.45f},
                {4.0, "hero", 367, 310, 0.55f, 0.45f},
                {4.5, "hero", 367, 107.5f, 0.55f, 0.45f}})
        .poses({{0.4, "hero", "Walk_1", false},
                {0.4, "hero", "Walk_2", true},
                {2.4, "hero", "Walk_3", false},
                {2.4, "hero", "Idle_EB", true},
                {3.5, "hero", "FallDown", false}})
        .overs({{2.6, "hero", "Palace_4_1_UseTool_2.png"}, {2.6, "Palace_4_1_BGUP.png", "hero"}})
        .loops({{3.0, "Palace_4_1_UseTool_2_*", 4.4, "Palace_4_1_UseTool_2_3.png", 0, 3, 0.1, 1}}),
    path("Helmet", "Palace_4_2")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {1}}})
        .verdict(2, kRight)
        .ends(5.5, kDone)
        .spots({{1.0, "hero", 110, 285, 0.55f, 0.45f},
                {5.0, "hero", 850, 285, 0.55f, 0.45f},
                {5.2, "Palace_4_2_Sepoy_1.png", 487, 552, 1, 1}})
        .poses({{1.0, "hero", "Walk_1", false},
                {1.0, "hero", "Walk_2", true},
                {5.0, "hero", "Walk_3", false},
                {5.0, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 1, 5.5}})
        .slots({{0.1, "hero", "Helmet", 1}}),
    path("Sword", "Palace_4_2")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {0}}, {"snd_sward.mp3", {1.7}}, {"Ch_Huh_Sfx.mp3", {2.5}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{1.5, "hero", 280, 285, 0.55f, 0.45f},
                {2.35, "Palace_4_2_Sepoy_2.png", 487, 552, 1, 1},
                {2.9, "Palace_4_2_Sepoy_2.png", 487, 552, 1, 1}})
        .poses({{0.0, "hero", "Walk_1", false},
                {0.0, "hero", "Walk_2", true},
                {1.5, "hero", "Walk_3", false},
                {1.5, "hero", "Idle_EB", true},
                {2.0, "hero", "Dizziness", false}})
        .loops({{1.5, "Palace_4_2_Sepoy_*", 2.9, "Palace_4_2_Sepoy_2.png", 0, 2, 0.2, 2}})
        .held({{"Ch_Walk.mp3", 0, 1.5, 2.9}})
        .slots({{0.1, "hero", "Sword", 1}}),
    // ------------------------------------------------------------ level 25
    path("HairPin", "Palace_5_1")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {3}}})
        .verdict(3, kRight)
        .ends(8, "Palace_5_2 crossfade 0.500")
        .spots({{3.0, "hero", 23, 325, 0.55f, 0.45f},
                {7.5, "hero", 750, 325, 0.55f, 0.45f},
                {7.7, "prince_Phase_5", 173, 235, 1, 1}})
        .poses({{0.0, "prince_Phase_5", "Hair_pin", false},
                {0.0, "prince_Phase_5", "Hair_pin_Idle", true},
                {3.0, "hero", "Walk_1", false},
                {3.0, "hero", "Walk_2", true},
                {7.5, "hero", "Walk_3", false},
                {7.5, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 3, 8}}),
    path("Scissors", "Palace_5_1")
        .tool(1)
        .sounds({{"snd_Scissors.mp3", {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1}}})
        .verdict(3, kWrong)
        .ends(5, kLost)
        .spots({{4.0, "hero", 23, 325, 0.55f, 0.45f}, {4.0, "prince_Phase_5", 173, 235, 1, 1}})
        .poses({{0.0, "prince_Phase_5", "Kecchi", true}}),
    // The walk to (750, 314) in 3 s is cut by the change of screen 2.9 s in.
    path("Right", "Palace_5_2")
        .tool(2)
        .sounds({{"snd_doorclose.mp3", {0.4}}, {"Ch_Walk.mp3", {0.5}}})
        .verdict(0.4, kRight)
        .ends(3.4, kDone)
        .spots({{0.2, "Palace_5_2_UseTool_2.png", 176, 476, 1, 1},
                {0.45, "Palace_5_2_UseTool_2.png", 136, 476, 1, 1, false},
                {0.35, "Palace_5_2_UseTool_2_1.png", 140, 480, 1, 1, false},
                {0.45, "Palace_5_2_UseTool_2_1.png", 140, 480, 1, 1},
                {0.45, "Palace_5_2_Door_2.png", 739, 558, 1, 1},
                {0.5, "hero", 269, 314, 0.55f, 0.45f},
                {3.4, "hero", 734, 314, 0.55f, 0.45f}})
        .poses({{0.5, "hero", "Walk_1", false}, {0.5, "hero", "Walk_2", true}})
        .overs({{1.0, "hero", "Palace_5_2_UseTool_2_1.png"}, {1.0, "Palace_5_2_DoorFront.png", "hero"}})
        .held({{"Ch_Walk.mp3", 0.5, 3.4}}),
    path("Key", "Palace_5_2")
        .tool(1)
        .sounds({{"snd_Key.mp3", {0.2}}, {"Ch_sad.mp3", {2}}})
        .verdict(2, kWrong)
        .ends(3, kLost)
        .spots({{0.2, "Palace_5_2_UseTool_1.png", 488, 506, 1, 1},
                {0.4, "Palace_5_2_UseTool_1.png", 528, 506, 1, 1},
                {2.9, "Palace_5_2_UseTool_1.png", 528, 506, 1, 1},
                {2.9, "Palace_5_2_Door_1.png", 739, 558, 1, 1},
                {2.9, "hero", 269, 314, 0.55f, 0.45f}})
        .poses({{2.0, "hero", "Tap3Sad", false}})
        .overs({{1.0, "hero", "Palace_5_2_UseTool_1.png"}}),
    // ------------------------------------------------------------ level 26
    path("Right", "Palace_6_1")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {1.5, 4.0}}})
        .verdict(1.5, kRight)
        .ends(8.5, "Palace_6_2 crossfade 0.500")
        .spots({{0.2, "Palace_6_1_UseTool_2.png", 544, 475, 1, 1},
                {1.2, "Palace_6_1_UseTool_2.png", 544, 475, 1, 1},
                {1.45, "Palace_6_1_UseTool_2.png", 544, 475, 0, 0, false},
                {1.45, "json_Shipai", 541, 293, 1, 1},
                {4.5, "json_Shipai", 1000, 293, -1, 1},
                {4.0, "hero", 110, 285, 0.55f, 0.45f},
                {8.0, "hero", 750, 285, 0.55f, 0.45f}})
        .poses({{1.5, "json_Shipai", "Walk_1", false},
                {1.5, "json_Shipai", "Walk_2", true},
                {4.0, "hero", "Walk_1", false},
                {4.0, "hero", "Walk_2", true},
                {8.0, "hero", "Walk_3", false},
                {8.0, "hero", "Idle_EB", true}})
        .overs({{0.6, "Palace_6_1_UseTool_2.png", "json_Shipai"}, {0.6, "json_Shipai", "hero"}})
        .held({{"Ch_Walk.mp3", 1.5, 8.5}}),
    path("Sword", "Palace_6_1")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}, {"snd_sward.mp3", {2.0}}, {"Ch_Stuck_1.mp3", {3.0}}})
        .verdict(2.0, kWrong)
        .ends(5.0, kLost)
        .spots({{2.0, "json_Shipai", 330, 294, 1, 1},
                {4.9, "json_Shipai", 330, 294, 1, 1},
                {4.9, "hero", 110, 285, 0.55f, 0.45f}})
        .poses({{0.0, "json_Shipai", "Walk_1", false},
                {0.0, "json_Shipai", "Walk_2", true},
                {2.0, "json_Shipai", "Tap", false},
                {2.0, "hero", "Sword_Fight", false},
                {3.0, "hero", "Dizziness", false}})
        .slots({{0.1, "hero", "Sword_2", 1}}),
    // The walk to (750, 285) in 3.5 s is cut by the change of screen 3 s in.
    path("Lantern", "Palace_6_2")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {2.0}}})
        .verdict(2.0, kRight)
        .ends(5.0, kDone)
        .spots({{0.05, "CM_Black_Screen.png", 384, 512, 1, 1, false},
                {4.9, "CM_Black_Screen.png", 384, 512, 1, 1, false},
                {2.0, "hero", 110, 285, 0.55f, 0.45f},
                {5.0, "hero", 658.6f, 285, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Lantern", false},
                {0.0, "hero", "Lantern_Walk1", false},
                {0.0, "hero", "Lantern_Walk2", true}})
        .held({{"Ch_Walk.mp3", 2, 5}}),
    path("Candle", "Palace_6_2")
        .tool(1)
        .sounds({{"snd_wind.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {0}}, {"Ch_Upset_Boy_Sfx.mp3", {0.8}}})
        .verdict(2.3, kWrong)
        .ends(4.3, kLost)
        .spots({{0.05, "CM_Black_Screen.png", 384, 512, 1, 1, false},
                {1.95, "CM_Black_Screen.png", 384, 512, 1, 1, false},
                {2.05, "CM_Black_Screen.png", 384, 512, 1, 1},
                {4.2, "CM_Black_Screen.png", 384, 512, 1, 1},
                {4.2, "hero", 110, 285, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Candle", false}}),
    // ------------------------------------------------------------ level 27
    path("Door", "Palace_7_1")
        .tool(1)
        .sounds({{"snd_doorclose.mp3", {0.7}}, {"Ch_Scare.mp3", {2.0}}, {"snd_shovel.mp3", {}}})
        .verdict(2.0, kWrong)
        .ends(3.0, kLost)
        .spots({{0.2, "Palace_7_1_UseTool_1.png", 550, 525, 0.9f, 0.9f},
                {0.7, "Palace_7_1_UseTool_1.png", 550, 525, 0.9f, 0.9f},
                {0.9, "Palace_7_1_UseTool_1.png", 650, 525, 1, 1},
                {2.9, "Palace_7_1_UseTool_1.png", 650, 525, 1, 1},
                {2.9, "Palace_7_1_Hole_6.png", 384, 301, 1, 1, false},
                {2.9, "hero", 62, 287, 0.55f, 0.45f}})
        .poses({{2.0, "hero", "Tap3Sad", true}})
        .overs({{1.0, "Palace_7_1_UseTool_1.png", "hero"}}),
    path("Oil", "Palace_7_2")
        .tool(2)
        .sounds({{"snd_oil_idle.mp3", {0.2}}, {"Ch_Walk.mp3", {4.0, 7.0}}})
        .verdict(4.0, kRight)
        .ends(11.0, "Palace_7_3 crossfade 0.500")
        .spots({{0.2, "Palace_7_2_UseTool_2.png", 410, 760, 1, 1},
                {1.35, "Palace_7_2_UseTool_2.png", 410, 760, 1, 1},
                {1.45, "Palace_7_2_UseTool_2.png", 410, 760, 1, 1, false},
                {1.6, "Palace_7_2_Ribbbin_Fire_*", 384, 725, 1, 1},
                {1.6, "Palace_7_2_Shipai_Fire_*", 6, 194, 1, 1},
                {1.35, "Palace_7_2_BGDoor.png", 384, 636, 1, 1, false},
                {2.4, "Palace_7_2_BGDoor.png", 384, 636, 1, 1},
                {3.95, "json_Shipai", 475, 283, 1, 1},
                {7.0, "json_Shipai", 1000, 283, -1, 1},
                {7.0, "hero", 38, 282, 0.55f, 0.45f},
                {11.0, "hero", 900, 352, 0.55f, 0.45f}})
        .poses({{0.0, "json_Shipai", "Fire_Oil", false},
                {0.0, "json_Shipai", "Fire_Walk_1", false},
                {0.0, "json_Shipai", "Fire_Walk_2", false},
                {7.0, "hero", "Walk_1", false},
                {7.0, "hero", "Walk_2", true},
                {11.0, "hero", "Walk_3", false},
                {11.0, "hero", "Idle_EB", true}})
        .overs({{0.8, "Palace_7_2_UseTool_2.png", "json_Shipai"}, {2.6, "hero", "Palace_7_2_BGDoor.png"}})
        .loops(fires72(19.0))
        .held({{"Ch_Walk.mp3", 7, 11}}),
    // The fan spins from 0.1 s on: its node is named by its frames' beginning.
    path("Fan", "Palace_7_2")
        .tool(1)
        .sounds({{"fan_start_sfx.mp3", {0}}, {"Small_Fire.mp3", {1.4}}, {"Ch_Scare.mp3", {1.4}}})
        .verdict(5.0, kWrong)
        .ends(6.0, kLost)
        .spots({{0.2, "Palace_7_2_UseTool_1*", 199, 754, 1, 1},
                {1.35, "Palace_7_2_UseTool_1*", 199, 754, 1, 1},
                {1.45, "Palace_7_2_UseTool_1*", 199, 754, 1, 1, false},
                {1.4, "Palace_7_2_Door_Fire_*", 667, 498, 1, 1, true, 1},
                {1.4, "Palace_7_2_Door_Fire_*", 115, 448, 1, 1, true, 2},
                {5.9, "Palace_7_2_Door_Fire_*", 115, 448, 1, 1, true, 2},
                {1.15, "Palace_7_2_BGDoor.png", 384, 636, 1, 1, false},
                {2.2, "Palace_7_2_BGDoor.png", 384, 636, 1, 1},
                {5.9, "json_Shipai", 475, 283, 1, 1},
                {5.9, "hero", 38, 282, 0.55f, 0.45f}})
        .poses({{1.4, "hero", "Phase_7_2", false}})
        .overs({{2.4, "hero", "Palace_7_2_BGDoor.png"}})
        .loops(fires72(14.0) +
               std::vector<FrameLoop>{{0.1, "Palace_7_2_UseTool_1_1.png", 5.9, nullptr, 0, 2, 0.1, kForEver}}),
    path("PillowSteps", "Palace_7_3")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}})
        .verdict(2.0, kRight)
        .ends(10.0, kDone)
        .spots({{4.0, "hero", 900, 306, 0.55f, 0.45f},
                {9.9, "hero", 900, 306, 0.55f, 0.45f},
                {9.9, "Palace_7_3_KIng_1.png", 379, 573, 1, 1},
                {9.9, "Palace_7_3_Blancket.png", 385, 519, 1, 1}})
        .poses({{0.0, "hero", "Pillow_Step1_walk", false}, {0.0, "hero", "Pillow_Step2_walk", true}})
        .held({{"Ch_Walk.mp3", 0, 10}}),
    path("Horn", "Palace_7_3")
        .tool(2)
        .sounds({{"snd_airHone.mp3", {0}}, {"Ch_Scare.mp3", {3.8}}})
        .verdict(3.8, kWrong)
        .ends(4.8, kLost)
        .spots({{3.95, "Palace_7_3_KIng_1.png", 379, 573, 1, 1},
                {4.05, "Palace_7_3_KIng_2.png", 379, 573, 1, 1},
                {4.7, "Palace_7_3_KIng_2.png", 379, 573, 1, 1},
                {4.7, "hero", 16, 306, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Horn", true}, {3.8, "hero", "scared", false}}),
    // ------------------------------------------------------------ level 28
    // The walk to (900, 316) in 3 s is cut by the change of screen 2.7 s in.
    // One crack a punch.
    path("Pill", "Palace_8_1")
        .tool(1)
        .sounds({{"door_open.mp3", {0.2}},
                 {"Pill_Eat.mp3", {1.0}},
                 {"Ch_Walk.mp3", {4.0, 9.5}},
                 {"snd_Punching.mp3", {6.8, 7.4, 8.0, 8.6}},
                 {"Ch_Huh_Sfx.mp3", {6.8, 7.4, 8.0, 8.6}}})
        .verdict(9.2, kRight)
        .ends(12.2, "Palace_8_2 crossfade 0.500")
        .spots({{4.0, "hero", 16, 316, 0.55f, 0.45f},
                {6.2, "hero", 245, 316, 0.55f, 0.45f},
                {9.5, "hero", 245, 316, 0.55f, 0.45f},
                {12.2, "hero", 834.5f, 316, 0.55f, 0.45f},
                {6.75, "Palace_8_1_Crack_1.png", 472, 562, 1, 1, false},
                {6.85, "Palace_8_1_Crack_1.png", 472, 562, 1, 1},
                {7.35, "Palace_8_1_Crack_2.png", 472, 562, 1, 1, false},
                {7.45, "Palace_8_1_Crack_2.png", 472, 562, 1, 1},
                {7.95, "Palace_8_1_Crack_3.png", 472, 562, 1, 1, false},
                {8.05, "Palace_8_1_Crack_3.png", 472, 562, 1, 1},
                {8.55, "Palace_8_1_Crack_4.png", 472, 562, 1, 1, false},
                {8.65, "Palace_8_1_Crack_4.png", 472, 562, 1, 1},
                {9.15, "Palace_8_1_Wall.png", 472, 562, 1, 1},
                {9.4, "Palace_8_1_Crack_1.png", 472, 562, 1, 1, false},
                {9.4, "Palace_8_1_Crack_2.png", 472, 562, 1, 1, false},
                {9.4, "Palace_8_1_Crack_3.png", 472, 562, 1, 1, false},
                {9.4, "Palace_8_1_Crack_4.png", 472, 562, 1, 1, false},
                {9.4, "Palace_8_1_Wall.png", 472, 562, 1, 1, false},
                {9.15, "Palace_8_1_Stone_1.png", 289, 374, 1, 1, false},
                {9.15, "Palace_8_1_Stone_2.png", 644, 321, 1, 1, false},
                {9.4, "Palace_8_1_Stone_1.png", 289, 374, 1, 1},
                {9.4, "Palace_8_1_Stone_2.png", 644, 321, 1, 1}})
        .poses({{0.0, "hero", "Phase_8_1Eat", false},
                {0.0, "hero", "Phase_8_1_Walk1", false},
                {0.0, "hero", "Phase_8_1_Walk2", false},
                {0.0, "hero", "Phase_8_1_Walk3", false},
                {0.0, "hero", "Phase_8_1_Fight", true},
                {9.2, "hero", "Idle_EB", true},
                {9.5, "hero", "Walk_1", false},
                {9.5, "hero", "Walk_2", true}})
        .overs({{9.6, "hero", "Palace_8_1_Stone_1.png"}, {9.6, "Palace_8_1_Stone_2.png", "hero"}})
        .held({{"Ch_Walk.mp3", 4, 12.2}}),
    // Big stone 1 at once, then stones 6 to 2 (indices 4 to 0 of their
    // picture), each in 0.1 s.
    path("Bomb", "Palace_8_1")
        .tool(2)
        .sounds({{"snd_Bomb_Blast.mp3", {0.6}}, {"Ch_Scare.mp3", {0.9}}})
        .verdict(2.0, kWrong)
        .ends(3.0, kLost)
        .spots({{1.15, "Palace_8_1_Bomb_Blast_9.png", 348, 390, 1, 1},
                {0.65, "Palace_8_1_Wall.png", 472, 562, 1, 1},
                {0.75, "Palace_8_1_Wall1.png", 472, 562, 1, 1},
                {2.9, "Palace_8_1_Wall1.png", 472, 562, 1, 1},
                {0.65, "Palace_8_1_BigStone_1.png", 499, 365, 1, 1, false},
                {0.8, "Palace_8_1_BigStone_1.png", 499, 365, 1, 1},
                {0.75, "Palace_8_1_BigStone_2.png", 179, 337, 1, 1, false, 4},
                {0.9, "Palace_8_1_BigStone_2.png", 179, 337, 1, 1, true, 4},
                {0.8, "Palace_8_1_BigStone_2.png", 55, 326, 1, 1, false, 3},
                {0.95, "Palace_8_1_BigStone_2.png", 55, 326, 1, 1, true, 3},
                {0.85, "Palace_8_1_BigStone_2.png", 90, 359, 1, 1, false, 2},
                {1.0, "Palace_8_1_BigStone_2.png", 90, 359, 1, 1, true, 2},
                {0.9, "Palace_8_1_BigStone_2.png", 164, 361, 1, 1, false, 1},
                {1.05, "Palace_8_1_BigStone_2.png", 164, 361, 1, 1, true, 1},
                {0.95, "Palace_8_1_BigStone_2.png", 121, 390, 1, 1, false, 0},
                {1.1, "Palace_8_1_BigStone_2.png", 121, 390, 1, 1, true, 0},
                {2.5, "Palace_8_1_Crack_1.png", 472, 562, 1, 1, false}})
        .poses({{0.7, "hero", "Phase_8_1_Bomeblast", false}})
        .overs({{1.5, "Palace_8_1_Bomb_Blast_9.png", "hero"}, {1.5, "Palace_8_1_BigStone_1.png", "hero"}})
        .loops({{0.2, "Palace_8_1_Bomb_Blast_*", 2.9, "Palace_8_1_Bomb_Blast_9.png", 0, 9, 0.1, 1}}),
    path("Box", "Palace_8_2")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0}}})
        .verdict(2.0, kRight)
        .ends(4.0, "Palace_8_3 crossfade 0.500")
        .spots({{4.0, "hero", 900, 287, 0.55f, 0.45f}, {4.0, "json_Palace_8_2", 0, -100, 1, 1}})
        .poses({{0.0, "hero", "Phase_8_2_BoxWalk", true}})
        .held({{"Ch_Walk.mp3", 0, 4}}),
    // She shrinks by 0.05 in 2 s while she walks to (400, 306) in 2.2 s.
    path("Fruits", "Palace_8_2")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {2.2}}})
        .verdict(1.2, kWrong)
        .ends(3.7, kLost)
        .spots({{2.0, "hero", 367.6f, 304.3f, 0.50f, 0.40f},
                {2.2, "hero", 400, 306, 0.50f, 0.40f},
                {3.6, "hero", 400, 306, 0.50f, 0.40f}})
        .poses({{0.0, "hero", "Phase_8_2_FruitsWalk1", false},
                {0.0, "hero", "Phase_8_2_FruitsWalk2", false},
                {0.0, "hero", "Phase_8_2_FruitsWalk3", false},
                {0.0, "hero", "Phase_8_2_Idle_Fruits", true}}),
    path("Cheese", "Palace_8_3")
        .tool(1)
        .sounds({{"snd_eatting.mp3", {1.1}}})
        .verdict(1.0, kRight)
        .ends(3.1, kDone)
        .spots({{0.2, "Palace_8_3_Chees.png", 287, 361, 1, 1, true, 0},
                {0.2, "Palace_8_3_Chees.png", 325, 331, 1, 1, true, 1},
                {0.2, "Palace_8_3_Chees.png", 428, 304, 1, 1, true, 2},
                {1.05, "json_Mouse", 406, 369, -0.8f, 0.8f, false, 0},
                {1.05, "json_Mouse", 575, 399, 0.8f, 0.8f, false, 1},
                {1.05, "json_Mouse", 566, 380, -0.8f, 0.8f, false, 2},
                {1.05, "json_Mouse", 739, 380, -0.8f, 0.8f, false, 3},
                {1.05, "json_Mouse", 488, 340, -0.8f, 0.8f, false, 4},
                {1.05, "json_Mouse", 514, 323, 0.8f, 0.8f, false, 5},
                {1.05, "json_Mouse", 341, 280, 0.8f, 0.8f, false, 6},
                {1.05, "json_Mouse", 698, 279, -0.8f, 0.8f, false, 7},
                {1.3, "json_Mouse", 360, 350, -0.8f, 0.8f, true, 0},
                {1.3, "json_Mouse", 211, 343, 0.8f, 0.8f, true, 1},
                {1.3, "json_Mouse", 401, 314, -0.8f, 0.8f, true, 2},
                {1.3, "json_Mouse", 382, 296, -0.8f, 0.8f, true, 3},
                {1.3, "json_Mouse", 506, 279, -0.8f, 0.8f, true, 4},
                {1.3, "json_Mouse", 251, 303, 0.8f, 0.8f, true, 5},
                {1.3, "json_Mouse", 361, 277, 0.8f, 0.8f, true, 6},
                {1.3, "json_Mouse", 485, 265, -0.8f, 0.8f, true, 7},
                {3.0, "json_Cat", 0, -130, 1, 1, false},
                {3.0, "hero", 0, 315, 0.55f, 0.45f}})
        .poses({{1.1, "json_Mouse", "Setting_Eating", false, 0},
                {1.1, "json_Mouse", "Setting_Eating", false, 1},
                {1.1, "json_Mouse", "Setting_Eating", false, 2},
                {1.1, "json_Mouse", "Setting_Eating", false, 3},
                {1.1, "json_Mouse", "Setting_Eating", false, 4},
                {1.1, "json_Mouse", "Setting_Eating", false, 5},
                {1.1, "json_Mouse", "Setting_Eating", false, 6},
                {1.1, "json_Mouse", "Setting_Eating", false, 7}})
        .overs({{0.5, "Palace_8_3_Chees.png", "hero"}}),
    path("Cat", "Palace_8_3")
        .tool(2)
        .sounds({{"Cat_SFX.mp3", {0}}, {"Ch_Stuck_1.mp3", {1.0}}, {"Ch_Stuck_2.mp3", {2.72}}})
        .verdict(2.72, kWrong)
        .ends(4.22, kLost)
        .spots({{0.05, "json_Cat", 0, -130, 1, 1},
                {4.1, "json_Cat", 0, -130, 1, 1},
                {4.1, "json_Mouse", 406, 369, -0.8f, 0.8f, true, 0},
                {4.1, "hero", 0, 315, 0.55f, 0.45f}})
        .poses({{0.0, "json_Cat", "Attaca", false}, {1.0, "hero", "scared", false}})
        .overs({{0.5, "json_Cat", "hero"}}),
    // ------------------------------------------------------------ level 29
    path("FireStones", "Palace_9_1")
        .tool(2)
        .sounds({{"Ch_Walk.mp3", {2.0}},
                 {"Stone_mortar.mp3", {5.0, 6.0}},
                 {"Small_Fire.mp3", {6.0}},
                 {"Ch_Yay.mp3", {7.5}}})
        .verdict(6.2, kRight)
        .ends(11.2, "Palace_9_2 crossfade 0.500")
        .spots({{2.0, "hero", 12, 330, 0.55f, 0.45f},
                {4.0, "hero", 167, 347, 0.55f, 0.45f},
                {11.1, "hero", 167, 347, 0.55f, 0.45f},
                {5.95, "Palace_9_1_Black.png", 384, 512, 1, 1},
                {6.5, "Palace_9_1_Black.png", 384, 512, 1, 1, false},
                {11.1, "Palace_9_1_Black.png", 384, 512, 1, 1, false},
                {5.95, "Palace_9_1_Fire_Stick_1.png", 384, 456, 1, 1, false},
                {6.05, "Palace_9_1_Fire_Stick_*", 384, 456, 1, 1},
                {11.1, "Palace_9_1_Fire_Stick_*", 384, 456, 1, 1}})
        .poses({{0.0, "hero", "Phase_9_1_Stone", false},
                {0.0, "hero", "Phase_9_1_Stone_Walk1", false},
                {0.0, "hero", "Phase_9_1_Stone_Walk2", false, 0, 2},
                {0.0, "hero", "Phase_9_1_Stone_Fire", false},
                {0.0, "hero", "Idle_EB", true},
                {7.5, "hero", "Happy_EB", true}})
        .overs({{5.9, "Palace_9_1_Black.png", "hero"}})
        .loops({{6.0, "Palace_9_1_Fire_Stick_*", 11.1, nullptr, 0, 12, 0.1, kForEver}})
        .held({{"Ch_Walk.mp3", 2, 4, 4.9}, {"Small_Fire.mp3", 6, 11.2}}),
    path("Torch", "Palace_9_1")
        .tool(1)
        .sounds({{"snd_TourchOn.mp3", {0}}, {"Ch_sad.mp3", {4.0}}})
        .verdict(4.0, kWrong)
        .ends(7.0, kLost)
        .spots({{0.5, "Palace_9_1_Black.png", 384, 512, 1, 1, false},
                {3.95, "Palace_9_1_Black.png", 384, 512, 1, 1, false},
                {4.5, "Palace_9_1_Black.png", 384, 512, 1, 1},
                {6.9, "Palace_9_1_Black.png", 384, 512, 1, 1},
                {6.9, "hero", 12, 330, 0.55f, 0.45f},
                {6.9, "Palace_9_1_Fire_Stick_1.png", 384, 456, 1, 1, false}})
        .poses({{0.0, "hero", "Phase_9_1_Tourch", false}, {4.0, "hero", "Sad_EB", true}})
        .overs({{4.6, "Palace_9_1_Black.png", "hero"}}),
    // The walk to (850, 297) in 1.5 s is cut by the change of screen 1.2 s in.
    path("Magic", "Palace_9_2")
        .tool(2)
        .sounds({{"snd_particle.mp3", {0, 7.0}},
                 {"ButterFly_Sfx.mp3", {2.0}},
                 {"Ch_AHHAN.mp3", {8.0}},
                 {"Ch_Walk.mp3", {10.0}},
                 {"Ch_Yay.mp3", {}}})
        .verdict(6.2, kRight)
        .ends(11.2, "Palace_9_3 crossfade 0.500")
        .spots({{2.0, "hero", 0, 310, 0.55f, 0.45f},
                {6.0, "hero", 502, 297, 0.55f, 0.45f},
                {10.0, "hero", 502, 297, 0.55f, 0.45f},
                {11.2, "hero", 780.4f, 297, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Phase_9_2_Magic", false},
                {10.0, "hero", "Walk_1", false},
                {10.0, "hero", "Walk_2", true}})
        .loops(sparks92(19.2))
        .held({{"ButterFly_Sfx.mp3", 2, 7}, {"Ch_Walk.mp3", 10, 11.2}}),
    path("Stick", "Palace_9_2")
        .tool(1)
        .sounds({{"Ch_Yay.mp3", {0}},
                 {"snd_cablejoint.mp3", {1.0}},
                 {"Ch_Scare.mp3", {1.8}},
                 {"Ch_sad.mp3", {3.8}}})
        .verdict(6.0, kWrong)
        .ends(7.0, kLost)
        .spots({{6.9, "hero", 0, 310, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Phase_9_2_Stick", false}})
        .loops(sparks92(15.0)),
    // Two swings of 300 to the right and back.
    // The move to (950, 306) in 3 s is cut by the change of screen 2.5 s in.
    path("Shampoo", "Palace_9_3")
        .tool(1)
        .sounds({{"snd_BubblePop.mp3", {0.4, 0.9, 1.4, 1.9}}})
        .verdict(2.5, kRight)
        .ends(5.0, kDone)
        .spots({{0.2, "Palace_9_3_UseTool_1.png", 196, 347, 1, 1},
                Spot{0.9, "Palace_9_3_UseTool_1.png", 496, 347, 1, 1}.turned(20),
                Spot{1.4, "Palace_9_3_UseTool_1.png", 196, 347, 1, 1}.turned(20),
                Spot{1.9, "Palace_9_3_UseTool_1.png", 496, 347, 1, 1}.turned(20),
                Spot{2.4, "Palace_9_3_UseTool_1.png", 196, 347, 1, 1}.turned(20),
                Spot{2.65, "Palace_9_3_UseTool_1.png", 196, 347, 0, 0, false}.turned(20),
                {2.55, "json_Sampoo", 0, -150, 1, 1, false},
                {2.65, "json_Sampoo", 0, -150, 1, 1},
                {2.5, "hero", 16, 306, 0.55f, 0.45f},
                {5.0, "hero", 794.3f, 306, 0.55f, 0.45f}})
        .poses({{2.6, "hero", "Phase_9_3_Sleep_DownA", false}, {2.6, "hero", "Phase_9_3_Sleep_DownB", true}})
        .overs({{1.0, "Palace_9_3_UseTool_1.png", "hero"}, {2.8, "hero", "json_Sampoo"}})
        .loops(fountain93(13.0))
        .held({{"snd_Shower.mp3", 0, 5}}),
    // The tenth screw turn sounds in the frame of the change of screen: its
    // special test counts it.
    path("Screw", "Palace_9_3")
        .tool(2)
        .sounds({{"Ch_Scare.mp3", {0.2}},
                 {"snd_Screw.mp3", {0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2, 3.6}},
                 {"ch_Cry.mp3", {2.0}}})
        .verdict(2.0, kWrong)
        .ends(4.0, kLost)
        .spots({Spot{0.2, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1, true, 0, false, {0.8f, 0.7f}}.turned(0),
                Spot{0.4, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1}.turned(40),
                Spot{0.6, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1}.turned(0),
                Spot{2.0, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1}.turned(40),
                Spot{3.8, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1}.turned(0),
                {3.9, "Palace_9_3_UseTool_2.png", 382, 500, 1, 1},
                {0.2, "Palace_9_3_WaterFill.png", 384, -350, 1, 1},
                {3.2, "Palace_9_3_WaterFill.png", 384, 535, 1, 1},
                {3.9, "Palace_9_3_WaterFill.png", 384, 535, 1, 1},
                {3.9, "hero", 16, 306, 0.55f, 0.45f}})
        .poses({{0.2, "hero", "Sad_EB", false}, {0.2, "hero", "Tap7Cry", false}})
        .overs({{3.4, "Palace_9_3_WaterFill.png", "hero"}, {3.4, kWrong, "Palace_9_3_WaterFill.png"}})
        .loops(fountain93(12.0))
        .held({{"snd_Shower.mp3", 0, 4}}),
    // ------------------------------------------------------------ level 30
    // The walk to (950, 283) in 2 s is cut by the change of screen 1.9 s in.
    path("Light", "Palace_10_1")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {0, 5.2}}, {"Ch_AHHAN.mp3", {0.9}}, {"Ch_Yay.mp3", {4.1}}})
        .verdict(5.6, kRight)
        .ends(7.1, "Palace_10_2 crossfade 0.500")
        .spots({{0.05, "Palace_10_1_UseTool_1.png", 384, 512, 1, 1},
                {7.0, "Palace_10_1_UseTool_1.png", 384, 512, 1, 1},
                {0.05, "Palace_10_1_MagicHole.png", 384, 512, 1, 1},
                {7.0, "Palace_10_1_MagicHole.png", 384, 512, 1, 1},
                {0.25, "Palace_10_1_Icon_Light.png", 136, 389, 1, 1, false},
                {0.4, "Palace_10_1_Icon_Light.png", 136, 389, 1, 1},
                {2.6, "Palace_10_1_Icon_Light.png", 649, 389, 1, 1},
                {5.3, "Palace_10_1_Icon_Light.png", 649, 389, 1, 1, false},
                {0.2, "hero", 40, 291, 0.55f, 0.45f},
                {0.9, "hero", 40, 291, 0.55f, 0.45f},
                {2.9, "hero", 40, -500, 0.55f, 0.45f},
                {3.1, "hero", 557, -500, 0.55f, 0.45f},
                {5.1, "hero", 557, 283, 0.55f, 0.45f},
                {5.2, "hero", 557, 283, 0.55f, 0.45f},
                {7.1, "hero", 930.35f, 283, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Walk_1", false},
                {0.0, "hero", "Walk_2", true},
                {0.2, "hero", "Walk_3", false},
                {0.2, "hero", "Idle_EB", true},
                {0.4, "hero", "FallDown", false},
                {2.6, "hero", "FallDown", false},
                {5.2, "hero", "Walk_1", false},
                {5.2, "hero", "Walk_2", true}})
        .overs({{0.2, "Palace_10_1_MagicHole.png", "hero"},
                {0.6, "Palace_10_1_Icon_Light.png", "hero"},
                {0.6, "Palace_4_1_BGUP.png", "hero"}})
        .held({{"Ch_Walk.mp3", 0, 0.2, 5.1}, {"Ch_Walk.mp3", 5.2, 7.1}}),
    // The drop to (304, -500) in 2 s is cut by the change of screen 1.3 s in.
    path("Vessel", "Palace_10_1")
        .tool(2)
        .sounds({{"snd_oil_idle.mp3", {0.4}}, {"Ch_Scare.mp3", {4.5}}})
        .verdict(4.0, kWrong)
        .ends(6.0, kLost)
        .spots({{0.2, "Palace_10_1_UseTool_2.png", 286, 417, 1, 1},
                Spot{0.45, "Palace_10_1_UseTool_2.png", 286, 417, 1, 1}.turned(40),
                Spot{2.4, "Palace_10_1_UseTool_2.png", 286, 417, 1, 1}.turned(40),
                {2.55, "Palace_10_1_UseTool_2.png", 286, 417, 1, 1},
                Spot{2.65, "Palace_10_1_UseTool_2.png", 286, 417, 1, 1, false}.turned(0),
                {0.35, "Palace_10_1_WaterFall_1.png", 384, 348, 1, 1, false},
                {0.45, "Palace_10_1_WaterFall_*", 384, 348, 1, 1},
                {2.3, "Palace_10_1_WaterFall_2.png", 384, 348, 1, 1},
                {2.45, "Palace_10_1_WaterFall_2.png", 384, 348, 0, 0, false},
                {2.1, "Palace_10_1_Water.png", 378, 305, 1, 1},
                {2.1, "hero", 17, 291, 0.55f, 0.45f},
                {4.1, "hero", 304, 291, 0.55f, 0.45f},
                {4.7, "hero", 304, 291, 0.55f, 0.45f},
                {6.0, "hero", 304, -223.15f, 0.55f, 0.45f}})
        .poses({{2.1, "hero", "Walk_1", false},
                {2.1, "hero", "Walk_2", true},
                {4.1, "hero", "Walk_3", false},
                {4.1, "hero", "Idle_EB", true},
                {4.2, "hero", "FallDown", false}})
        .overs({{2.3, "Palace_10_1_WaterFall_2.png", "hero"}, {1.0, "hero", "Palace_10_1_UseTool_2.png"}})
        .loops({{0.4, "Palace_10_1_WaterFall_*", 2.35, "Palace_10_1_WaterFall_2.png", 0, 2, 0.1, 9}}),
    path("Camera", "Palace_10_2")
        .tool(2)
        .sounds({{"snd_camera_sfx.mp3", {1.0}}, {"Ch_Yay.mp3", {2.3}}})
        .verdict(2.0, kRight)
        .ends(6.3, "Palace_10_3 crossfade 0.500")
        .spots({{6.2, "json_Dragen", 538, 308, 1, 1}, {6.2, "hero", 17, 291, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Phase_10_2_Camera", false}, {2.0, "json_Dragen", "Flash", false}})
        .overs({{3.0, "json_Dragen", "hero"}}),
    path("Hammer", "Palace_10_2")
        .tool(1)
        .sounds({{"snd_HammerTap.mp3", {0.6}}, {"Ch_Scare.mp3", {0.9}}, {"Crocodile_Attck.mp3", {0.9}}})
        .verdict(0.6, kWrong)
        .ends(2.7, kLost)
        .spots({{2.6, "json_Dragen", 538, 308, 1, 1}, {2.6, "hero", 17, 291, 0.55f, 0.45f}})
        .poses({{0.0, "hero", "Phase_10_2_Hammer", false}, {0.0, "json_Dragen", "Hammer", true}}),
    // Growing back to 0.45 from 11.3 s on, when the change of screen comes.
    path("Drink", "Palace_10_3")
        .tool(1)
        .sounds({{"snd_drink_syrup.mp3", {1.2}}, {"snd_magicSound.mp3", {3.3}}, {"Ch_Walk.mp3", {5.3}}})
        .verdict(11.0, kRight)
        .ends(12.5, "Palace_10_4 crossfade 0.500")
        .spots({{3.3, "hero", 17, 291, 0.55f, 0.45f},
                {5.3, "hero", 17, 291, 0.15f, 0.15f},
                {11.3, "hero", 726, 291, 0.15f, 0.15f},
                {12.5, "hero", 726, 291}})
        .poses({{0.0, "hero", "Phase_10_3_Liquied_Drinking", false},
                {5.3, "hero", "Walk_1", false},
                {5.3, "hero", "Walk_2", true},
                {11.3, "hero", "Walk_3", false},
                {11.3, "hero", "Idle_EB", true}})
        .held({{"Ch_Walk.mp3", 5.3, 12.5}}),
    path("Diamond", "Palace_10_3")
        .tool(2)
        .sounds({{"Hydrolic_Joystick.mp3", {0}}, {"Ch_Stuck_2.mp3", {1.6}}})
        .verdict(1.6, kWrong)
        .ends(4.6, kLost)
        .spots({{0.2, "Palace_10_3_UseTool_2.png", 508, 378, 1, 1},
                {0.4, "Palace_10_3_UseTool_2.png", 608, 378, 1, 1},
                {4.5, "Palace_10_3_UseTool_2.png", 608, 378, 1, 1},
                {4.5, "hero", 17, 291, 0.55f, 0.45f}})
        .poses({{0.4, "hero", "Phase_10_3_Diamond", false}})
        .overs({{1.0, "hero", "Palace_10_3_UseTool_2.png"}, {1.0, "Palace_10_3_BGUpFull.png", "hero"}}),
    // Paused 0.7 of the way down from 2.1 s to 4.1 s.
    path("Trolley", "Palace_10_4")
        .tool(2)
        .sounds({{"Fishing_Reel.mp3", {0, 4.1}}, {"Ch_Walk.mp3", {2.1}}, {"Ch_Yay.mp3", {3.1}}})
        .verdict(3.0, kRight)
        .ends(5.0, kDone)
        .spots({{0.05, "Palace_10_4_Rope_Side.png", 595, 825, 1, 1},
                {2.1, "Palace_10_4_Trollly_Front.png", 384, 406, 1, 1},
                {2.1, "Palace_10_4_Trollly_Back.png", 384, 406, 1, 1},
                {2.1, "Palace_10_4_Rope_Front.png", 384, 712, 1, 1},
                {4.1, "Palace_10_4_Trollly_Front.png", 384, 406, 1, 1},
                {4.1, "Palace_10_4_Trollly_Back.png", 384, 406, 1, 1},
                {4.1, "Palace_10_4_Rope_Front.png", 384, 712, 1, 1},
                {5.0, "Palace_10_4_Trollly_Front.png", 384, 280, 1, 1},
                {5.0, "Palace_10_4_Trollly_Back.png", 384, 280, 1, 1},
                {5.0, "Palace_10_4_Rope_Front.png", 384, 586, 1, 1},
                {2.1, "hero", 17, 291, 0.55f, 0.45f},
                {3.15, "hero", 512, 162, -0.45f, 0.45f},
                {4.1, "hero", 512, 162, -0.45f, 0.45f},
                {5.0, "hero", 512, 34, -0.45f, 0.45f}})
        .poses({{2.1, "hero", "Walk_1", false},
                {2.1, "hero", "Walk_2", true},
                {3.1, "hero", "Walk_3", false},
                {3.1, "hero", "Idle_EB", true}})
        .overs(
            {{3.5, "Palace_10_4_Trollly_Front.png", "hero"}, {3.5, "hero", "Palace_10_4_Trollly_Back.png"}})
        .held({{"Ch_Walk.mp3", 2.1, 3.1, 4.0}}),
    path("Edge", "Palace_10_4")
        .tool(1)
        .sounds({{"Ch_Walk.mp3", {1.0}}, {"Ch_Stuck_1.mp3", {2.1}}})
        .verdict(2.1, kWrong)
        .ends(4.1, kLost)
        .spots({{0.05, "Palace_10_4_UseTool_1.png", 263, 61, 1, 1},
                {4.0, "Palace_10_4_UseTool_1.png", 263, 61, 1, 1},
                {1.0, "hero", 17, 291, 0.55f, 0.45f},
                {2.0, "hero", 228, 291, 0.55f, 0.45f},
                {4.1, "hero", 228, -500, 0.55f, 0.45f},
                {3.0, "Palace_10_4_Trollly_Front.png", 384, 700, 1, 1, false}})
        .poses({{1.0, "hero", "Walk_1", false},
                {1.0, "hero", "Walk_2", true},
                {2.0, "hero", "Walk_3", false},
                {2.0, "hero", "Idle_EB", true},
                {2.1, "hero", "FallDown", false}})
        .overs({{0.5, "hero", "Palace_10_4_UseTool_1.png"}})
        .held({{"Ch_Walk.mp3", 1, 2, 4.0}}),
};

using scenetest::OpeningRow;
using scenetest::opening;
using scenetest::walk;

// Typed from the scenes' node tables and openings.
inline const OpeningRow kOpenings[] = {
    opening("S1_Palace_1")
        .order({"S1_P1_BG.png", "Princess", "S1_P1_Rope_Prince_Hanging.png", "S1_P1_Icon_1_1.png",
                "S1_P1_Icon_1_2.png", "S1_P1_UseTool_1_1.png", "S1_P1_UseTool_1_2.png",
                "CM_Fire_1_Animation_1.png"})
        .spots({{0, "S1_P1_BG.png", 384, 512, 1, 1},
                {0, "hero", 436, 269, -0.55f, 0.45f},
                {0, "S1_P1_Rope_Prince_Hanging.png", 422, 749, 1, 1},
                {0, "S1_P1_UseTool_1_1.png", 334, 578, 0, 0, false},
                {0, "S1_P1_UseTool_1_2.png", 290, 823, 0, 0, false},
                {0, "CM_Fire_1_Animation_1.png", 312, 741, 1, 0, false},
                {0, "S1_P1_Icon_1_1.png", 301, 185, 0, 0, false},
                {0, "S1_P1_Icon_1_2.png", 467, 183, 0, 0, false},
                {0.65, "Common_Thinking_Popup.png", -280, 600, 2, 2, true, 0, false, {0, 0.5f}},
                {3.7, "S1_P1_Icon_1_1.png", 301, 185, 1, 1},
                {3.7, "S1_P1_Icon_1_2.png", 467, 183, 1, 1},
                {3.85, "Common_Thinking_Popup.png", -280, 600, kAny, kAny, false, 0, true}})
        .atTools({{0, "Common_Thinking_Popup.png", -280, 600, 2, 2},
                  {0, "hero", 436, 269, -0.55f, 0.45f},
                  {0, "S1_P1_Rope_Prince_Hanging.png", 422, 749, 1, 1},
                  {0, "CM_Fire_1_Animation_1.png", 312, 741, 1, 0, false}})
        .sounds({{"Ch_Walk.mp3", {}}, {"Ch_hmm.mp3", {}}})
        .walkLoops({{0.5, 0}, {3.4, 0}})
        .bubbles({{0.5, 3.8, nullptr}}),
    opening("S1_Palace_2")
        .order({"S1_P2_BG.png", "S1_P2_DoorAni_1.png", "Princess", "S1_P1_DoorUp_Part.png",
                "S1_P2_Icon_1_1.png", "S1_P2_Icon_1_2.png", "S1_P1_UseTool_2_2.png",
                "TNTDynamic_Bomb_Ani_1.png"})
        .spots({{0, "S1_P2_BG.png", 384, 512, 1, 1},
                {0, "S1_P2_DoorAni_1.png", 661, 535, 1, 1},
                {0, "hero", -150, 305, 0.55f, 0.45f},
                {0, "S1_P1_DoorUp_Part.png", 384, 512, 1, 1},
                {0, "S1_P1_UseTool_2_2.png", 430, 440, 0, 0, false},
                {0, "TNTDynamic_Bomb_Ani_1.png", 430, 440, 1, 1, false},
                {3.6, "hero", 350, 305, 0.55f, 0.45f},
                {4.5, "Common_Thinking_Popup.png", 200, 870, 2, 2, true, 0, false, {0, 0.5f}},
                {0, "S1_P2_Icon_1_1.png", 301, 185, 0, 0, false},
                {0, "S1_P2_Icon_1_2.png", 467, 183, 0, 0, false},
                {9.8, "S1_P2_Icon_1_1.png", 301, 185, 1, 1},
                {9.8, "S1_P2_Icon_1_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 350, 305, 0.55f, 0.45f},
                  {0, "S1_P2_DoorAni_1.png", 661, 535, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {4.0}}})
        .walk(0.5, 4.0)
        .held({{"Ch_Walk.mp3", 0.5, 4.0, 9.6}})
        .bubbles({{4.0, 9.5, nullptr}}),
    opening("S1_Palace_3")
        .order({"S1_P3_BG.png", "S1_P3_Wall_Mashal_Fire_1.png", "S1_P3_Puling_Use_Effect_On_Floor.png",
                "S1_P3_Puling_Use_1.png", "S1_P3_IronStick.png", "Princess", "S1_P3_UpBG.png",
                "S1_P3_Icon_1_1.png", "S1_P3_Icon_1_2.png"})
        .spots({{0, "S1_P3_BG.png", 384, 512, 1, 1},
                {0, "S1_P3_Wall_Mashal_Fire_1.png", 379, 635, 1, 1, false},
                {0, "S1_P3_Puling_Use_Effect_On_Floor.png", 156, 306, 1, 1, false},
                {0, "S1_P3_Puling_Use_1.png", 342, 349, 1, 1, false},
                {0, "S1_P3_IronStick.png", 598, 372, 1, 1},
                {0, "hero", -200, 295, 0.55f, 0.45f},
                {0, "S1_P3_UpBG.png", 384, 512, 1, 1},
                {2.1, "hero", 150, 295, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "S1_P3_Icon_1_1.png", 301, 185, 0, 0, false},
                {0, "S1_P3_Icon_1_2.png", 467, 183, 0, 0, false},
                {8.3, "S1_P3_Icon_1_1.png", 301, 185, 1, 1},
                {8.3, "S1_P3_Icon_1_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 150, 295, 0.55f, 0.45f},
                  {0, "S1_P3_IronStick.png", 598, 372, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 8.1}})
        .bubbles({{2.5, 8.0, nullptr}}),
    // The plants sway from set-up on: their scale is looked at at the rests.
    opening("S1_Palace_3_2")
        .order({"S1_Palace_3_2_BG.png", "S1_Palace_3_2_Plant_1.png", "S1_Palace_3_2_Plant_2.png",
                "S1_Palace_3_2_Plant_3.png", "Princess", "S1_Palace_3_2_UseTool_1.png", "WaterBucket.plist",
                "S1_Palace_3_2_UseTool_2.png", "sprayParticles.plist", "S1_Palace_3_2_Icon_1.png",
                "S1_Palace_3_2_Icon_2.png"})
        .spots(std::vector<Spot>{{0, "S1_Palace_3_2_BG.png", 384, 512, 1, 1},
                {0, "S1_Palace_3_2_Plant_1.png", 545, 305, kAny, kAny, true, 0, false, {0.5f, 0}},
                {0, "S1_Palace_3_2_Plant_2.png", 545, 306, kAny, kAny, false, 0, false, {0.5f, 0}},
                {0, "S1_Palace_3_2_Plant_3.png", 558, 292, kAny, kAny, false, 0, false, {0.5f, 0}},
                {0, "hero", -150, 285, 0.55f, 0.45f},
                {0, "S1_Palace_3_2_UseTool_1.png", 379, 506, 0, 0, false},
                {0, "S1_Palace_3_2_UseTool_2.png", 382, 439, 0, 0, false},
                {0, "WaterBucket.plist", 171, 54, -1, 1, false},
                {0, "sprayParticles.plist", 80, 116, -1, 1, false},
                {2.1, "hero", 120, 285, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "S1_Palace_3_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "S1_Palace_3_2_Icon_2.png", 467, 183, 0, 0, false},
                {5.7, "S1_Palace_3_2_Icon_1.png", 301, 185, 1, 1},
                {5.7, "S1_Palace_3_2_Icon_2.png", 467, 183, 1, 1}} +
               sway32(0.5, 5.5))
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 120, 285, 0.55f, 0.45f},
                  {0, "S1_Palace_3_2_Plant_1.png", 545, 305},
                  {0, "S1_Palace_3_2_Plant_2.png", 545, 306, kAny, kAny, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_Scare.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 5.5}})
        .bubbles({{2.5, 4.8, nullptr}}),
    opening("Palace_4_1")
        .order({"Palace_4_1_BG.png", "Palace_4_1_Pit.png", "Palace_4_1_Pit_Cement.png",
                "Palace_4_1_UseTool_1.png", "Palace_4_1_UseTool_2.png", "Palace_4_1_CementFall_1.png",
                "Princess", "Palace_4_1_BGUP.png", "Palace_4_1_Icon_1.png", "Palace_4_1_Icon_2.png"})
        .spots({{0, "Palace_4_1_BG.png", 384, 512, 1, 1},
                {0, "Palace_4_1_Pit.png", 458, 306, 1, 1},
                {0, "Palace_4_1_Pit_Cement.png", 458, 306, 1, 1},
                {0, "Palace_4_1_UseTool_1.png", 358, 408, 0, 0, false},
                {0, "Palace_4_1_UseTool_2.png", 457, 317, 0, 0, false},
                {0, "Palace_4_1_CementFall_1.png", 456, 342, 1, 1, false},
                {0, "hero", -150, 285, 0.55f, 0.45f},
                {0, "Palace_4_1_BGUP.png", 384, 512, 1, 1},
                {2.1, "hero", 110, 285, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_4_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_4_1_Icon_2.png", 467, 183, 0, 0, false},
                {8.3, "Palace_4_1_Icon_1.png", 301, 185, 1, 1},
                {8.3, "Palace_4_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 110, 285, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 8.1}})
        .bubbles({{2.5, 8.0, nullptr}}),
    opening("Palace_4_2")
        .order({"Palace_4_2_BG.png", "Palace_4_2_Sepoy_1.png", "Princess", "Palace_4_2_Icon_1.png",
                "Palace_4_2_Icon_2.png"})
        .spots({{0, "Palace_4_2_BG.png", 384, 512, 1, 1},
                {0, "Palace_4_2_Sepoy_1.png", 487, 552, 1, 1},
                {0, "hero", -150, 285, 0.55f, 0.45f},
                {2.1, "hero", 110, 285, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_4_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_4_2_Icon_2.png", 467, 183, 0, 0, false},
                {8.3, "Palace_4_2_Icon_1.png", 301, 185, 1, 1},
                {8.3, "Palace_4_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 110, 285, 0.55f, 0.45f},
                  {0, "Palace_4_2_Sepoy_1.png", 487, 552, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 8.1}})
        .bubbles({{2.5, 8.0, nullptr}}),
    opening("Palace_5_1")
        .order({"Palace_5_1_BG.png", "prince_Phase_5", "Princess", "Palace_5_1_Icon_1.png",
                "Palace_5_1_Icon_2.png"})
        .spots({{0, "Palace_5_1_BG.png", 384, 512, 1, 1},
                {0, "prince_Phase_5", 173, 235, 1, 1},
                {0, "hero", -120, 325, 0.55f, 0.45f},
                {2.1, "hero", 23, 325, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_5_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_5_1_Icon_2.png", 467, 183, 0, 0, false},
                {8.3, "Palace_5_1_Icon_1.png", 301, 185, 1, 1},
                {8.3, "Palace_5_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 23, 325, 0.55f, 0.45f},
                  {0, "prince_Phase_5", 173, 235, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 8.1}})
        .bubbles({{2.5, 8.0, nullptr}}),
    opening("Palace_5_2")
        .order({"Palace_5_2_BG.png", "Palace_5_2_Door_1.png", "Palace_5_2_UseTool_2_1.png",
                "Palace_5_2_UseTool_1.png", "Palace_5_2_UseTool_2.png", "Princess",
                "Palace_5_2_DoorFront.png", "Palace_5_2_Icon_1.png", "Palace_5_2_Icon_2.png"})
        .spots({{0, "Palace_5_2_BG.png", 384, 512, 1, 1},
                {0, "Palace_5_2_Door_1.png", 739, 558, 1, 1},
                {0, "Palace_5_2_UseTool_2_1.png", 140, 480, 1, 1, false},
                {0, "Palace_5_2_UseTool_1.png", 488, 506, 0, 0, false},
                {0, "Palace_5_2_UseTool_2.png", 176, 476, 0, 0, false},
                {0, "hero", -150, 314, 0.55f, 0.45f},
                {0, "Palace_5_2_DoorFront.png", 384, 512, 1, 1},
                {3.1, "hero", 269, 314, 0.55f, 0.45f},
                {3.7, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_5_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_5_2_Icon_2.png", 467, 183, 0, 0, false},
                {9, "Palace_5_2_Icon_1.png", 301, 185, 1, 1},
                {9, "Palace_5_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 269, 314, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.2}}})
        .walk(0.5, 3.2)
        .held({{"Ch_Walk.mp3", 0.5, 3.2, 8.8}})
        .bubbles({{3.2, 8.7, nullptr}}),
    opening("Palace_6_1")
        .order({"Palace_6_1_Icon_BG.png", "Princess", "json_Shipai", "Palace_6_1_UseTool_2.png",
                "Palace_6_1_Icon_1.png", "Palace_6_1_Icon_2.png"})
        .spots({{0, "Palace_6_1_Icon_BG.png", 384, 512, 1, 1},
                {0, "hero", -150, 285, 0.55f, 0.45f},
                {0, "json_Shipai", 541, 293, 1, 1},
                {0, "Palace_6_1_UseTool_2.png", 544, 475, 0, 0, false},
                {3.1, "hero", 110, 285, 0.55f, 0.45f},
                {4, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_6_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_6_1_Icon_2.png", 467, 183, 0, 0, false},
                {9.3, "Palace_6_1_Icon_1.png", 301, 185, 1, 1},
                {9.3, "Palace_6_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 110, 285, 0.55f, 0.45f},
                  {0, "json_Shipai", 541, 293, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {3.5}}})
        .walk(0.5, 3.5)
        .held({{"Ch_Walk.mp3", 0.5, 3.5, 9.1}})
        .bubbles({{3.5, 9.0, nullptr}}),
    opening("Palace_6_2")
        .order({"Palace_6_2_Icon_BG.png", "Princess", "CM_Black_Screen.png", "Palace_6_2_Icon_1.png",
                "Palace_6_2_Icon_2.png"})
        .spots({{0, "Palace_6_2_Icon_BG.png", 384, 512, 1, 1},
                {0, "hero", -150, 285, 0.55f, 0.45f},
                {0, "CM_Black_Screen.png", 384, 512, 1, 1},
                {2.1, "hero", 110, 285, 0.55f, 0.45f},
                {3, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_6_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_6_2_Icon_2.png", 467, 183, 0, 0, false},
                {8.3, "Palace_6_2_Icon_1.png", 301, 185, 1, 1},
                {8.3, "Palace_6_2_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 110, 285, 0.55f, 0.45f},
                  {0, "CM_Black_Screen.png", 384, 512, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.5}}})
        .walk(0.5, 2.5)
        .held({{"Ch_Walk.mp3", 0.5, 2.5, 8.1}})
        .bubbles({{2.5, 8.0, nullptr}}),
    opening("Palace_7_1")
        .order({"Palace_7_1_BG_1.png", "Palace_7_1_Hole_6.png", "Princess", "Palace_7_1_BG_Up.png",
                "Palace_7_1_UseTool_1.png", "Palace_7_1_Icon_1.png", "Palace_7_1_Icon_2.png"})
        .spots({{0, "Palace_7_1_BG_1.png", 384, 512, 1, 1},
                {0, "Palace_7_1_Hole_6.png", 384, 301, 1, 1, false},
                {0, "hero", -150, 320, 0.55f, 0.45f},
                {0, "Palace_7_1_BG_Up.png", 384, 512, 1, 1, false},
                {0, "Palace_7_1_UseTool_1.png", 550, 525, 0, 0, false},
                {1.6, "hero", 62, 287, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_7_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_7_1_Icon_2.png", 467, 183, 0, 0, false},
                {7.8, "Palace_7_1_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_7_1_Icon_2.png", 467, 183, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 62, 287, 0.55f, 0.45f},
                  {0, "Palace_7_1_Hole_6.png", 384, 301, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_7_2")
        .order({"Palace_7_2_BG.png", "Palace_7_2_BGDoor.png", "Palace_7_2_Door_Fire_1.png",
                "Palace_7_2_Ribbbin_Fire_1.png", "Princess", "Palace_7_2_Door_Fire_1.png",
                "Palace_7_2_Door_Fire_1.png", "json_Shipai", "Palace_7_2_Shipai_Fire_1.png",
                "waterPouring4.plist", "Palace_7_2_UseTool_1.png", "Palace_7_2_UseTool_2.png",
                "Palace_7_2_Icon_1.png", "Palace_7_2_Icon_2.png"})
        .spots({{0, "Palace_7_2_BG.png", 384, 512, 1, 1},
                {0, "Palace_7_2_BGDoor.png", 384, 636, 1, 1, false},
                {0, "Palace_7_2_Door_Fire_1.png", 378, 513, 1, 1, true, 0},
                {0, "Palace_7_2_Ribbbin_Fire_1.png", 384, 725, 0, 0, false},
                {0, "hero", -150, 282, 0.55f, 0.45f},
                {0, "Palace_7_2_Door_Fire_1.png", 667, 498, 0, 0, false, 1},
                {0, "Palace_7_2_Door_Fire_1.png", 115, 448, 0, 0, false, 2},
                {0, "json_Shipai", 475, 283, 1, 1},
                {0, "Palace_7_2_Shipai_Fire_1.png", 6, 194, 0, 0, false},
                {0, "waterPouring4.plist", 475, 676},
                {0, "Palace_7_2_UseTool_1.png", 199, 754, 0, 0, false},
                {0, "Palace_7_2_UseTool_2.png", 410, 760, 0, 0, false},
                {1.6, "hero", 38, 282, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_7_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_7_2_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_7_2_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_7_2_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 38, 282, 0.55f, 0.45f},
                  {0, "json_Shipai", 475, 283, 1, 1},
                  {0, "Palace_7_2_BGDoor.png", 384, 636, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}})
        .loops(fires72(7.6)),
    opening("Palace_7_3")
        .order({"Palace_7_3_BG.png", "sleeping_node.plist", "Palace_7_3_KIng_1.png",
                "Palace_7_3_Blancket.png", "Princess", "Palace_7_3_Icon_1.png", "Palace_7_3_Icon_2.png"})
        .spots({{0, "Palace_7_3_BG.png", 384, 512, 1, 1},
                {0, "sleeping_node.plist", 396, 613},
                {0, "Palace_7_3_KIng_1.png", 379, 573, 1, 1},
                {0, "Palace_7_3_Blancket.png", 385, 519, 1, 1},
                {0, "hero", -150, 306, 0.55f, 0.45f},
                {1.6, "hero", 16, 306, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_7_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_7_3_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_7_3_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_7_3_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 16, 306, 0.55f, 0.45f},
                  {0, "Palace_7_3_KIng_1.png", 379, 573, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_8_1")
        .order({"Palace_8_1_BG.png", "Palace_8_1_Wall.png", "Palace_8_1_Crack_1.png",
                "Palace_8_1_Crack_2.png", "Palace_8_1_Crack_3.png", "Palace_8_1_Crack_4.png",
                "Palace_8_1_Stone_1.png", "Princess", "Palace_8_1_Stone_2.png", "Palace_8_1_BigStone_1.png",
                "Palace_8_1_BigStone_2.png", "Palace_8_1_BigStone_2.png", "Palace_8_1_BigStone_2.png",
                "Palace_8_1_BigStone_2.png", "Palace_8_1_BigStone_2.png", "Palace_8_1_UseTool_2.png",
                "Palace_8_1_Icon_1.png", "Palace_8_1_Icon_2.png"})
        .spots({{0, "Palace_8_1_BG.png", 384, 512, 1, 1},
                {0, "Palace_8_1_Wall.png", 472, 562, 1, 1},
                {0, "Palace_8_1_Crack_1.png", 472, 562, 1, 1, false},
                {0, "Palace_8_1_Crack_2.png", 472, 562, 1, 1, false},
                {0, "Palace_8_1_Crack_3.png", 472, 562, 1, 1, false},
                {0, "Palace_8_1_Crack_4.png", 472, 562, 1, 1, false},
                {0, "Palace_8_1_Stone_1.png", 289, 374, 1, 1, false},
                {0, "hero", -150, 316, 0.55f, 0.45f},
                {0, "Palace_8_1_Stone_2.png", 644, 321, 1, 1, false},
                {0, "Palace_8_1_BigStone_1.png", 499, 365, 1, 1, false},
                {0, "Palace_8_1_BigStone_2.png", 121, 390, 1, 1, false, 0},
                {0, "Palace_8_1_BigStone_2.png", 164, 361, 1, 1, false, 1},
                {0, "Palace_8_1_BigStone_2.png", 90, 359, 1, 1, false, 2},
                {0, "Palace_8_1_BigStone_2.png", 55, 326, 1, 1, false, 3},
                {0, "Palace_8_1_BigStone_2.png", 179, 337, 1, 1, false, 4},
                {0, "Palace_8_1_UseTool_2.png", 348, 390, 0, 0, false},
                {1.6, "hero", 16, 316, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_8_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_8_1_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_8_1_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_8_1_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 16, 316, 0.55f, 0.45f},
                  {0, "Palace_8_1_Wall.png", 472, 562, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_8_2")
        .order({"Palace_8_2_BG.png", "json_Palace_8_2", "Princess", "Palace_8_2_Icon_1.png",
                "Palace_8_2_Icon_2.png"})
        .spots({{0, "Palace_8_2_BG.png", 384, 512, 1, 1},
                {0, "json_Palace_8_2", 0, -100, 1, 1},
                {0, "hero", -150, 287, 0.55f, 0.45f},
                {1.6, "hero", 44, 287, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_8_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_8_2_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_8_2_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_8_2_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 44, 287, 0.55f, 0.45f},
                  {0, "json_Palace_8_2", 0, -100, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_8_3")
        .order({"Palace_8_3_BG.png", "Princess", "Palace_8_3_Chees.png", "Palace_8_3_Chees.png",
                "Palace_8_3_Chees.png", "json_Mouse", "json_Mouse", "json_Mouse", "json_Mouse", "json_Mouse",
                "json_Mouse", "json_Mouse", "json_Mouse", "json_Cat", "Palace_8_3_Icon_1.png",
                "Palace_8_3_Icon_2.png"})
        .spots({{0, "Palace_8_3_BG.png", 384, 512, 1, 1},
                {0, "hero", -150, 287, 0.55f, 0.45f},
                {0, "Palace_8_3_Chees.png", 287, 361, 0, 0, false, 0},
                {0, "Palace_8_3_Chees.png", 325, 331, 0, 0, false, 1},
                {0, "Palace_8_3_Chees.png", 428, 304, 0, 0, false, 2},
                {0, "json_Mouse", 406, 369, -0.8f, 0.8f, true, 0},
                {0, "json_Mouse", 575, 399, 0.8f, 0.8f, true, 1},
                {0, "json_Mouse", 566, 380, -0.8f, 0.8f, true, 2},
                {0, "json_Mouse", 739, 380, -0.8f, 0.8f, true, 3},
                {0, "json_Mouse", 488, 340, -0.8f, 0.8f, true, 4},
                {0, "json_Mouse", 514, 323, 0.8f, 0.8f, true, 5},
                {0, "json_Mouse", 341, 280, 0.8f, 0.8f, true, 6},
                {0, "json_Mouse", 698, 279, -0.8f, 0.8f, true, 7},
                {0, "json_Cat", 0, -130, 1, 1, false},
                {1.6, "hero", 0, 315, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_8_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_8_3_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_8_3_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_8_3_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 0, 315, 0.55f, 0.45f},
                  {0, "json_Mouse", 406, 369, -0.8f, 0.8f, true, 0},
                  {0, "json_Cat", 0, -130, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_9_1")
        .order({"Palace_9_1_BG.png", "Palace_9_1_Fire_Stick_1.png", "Princess", "Palace_9_1_Black.png",
                "Palace_9_1_Icon_1.png", "Palace_9_1_Icon_2.png"})
        .spots({{0, "Palace_9_1_BG.png", 384, 512, 1, 1},
                {0, "Palace_9_1_Fire_Stick_1.png", 384, 456, 1, 1, false},
                {0, "hero", -150, 330, 0.55f, 0.45f},
                {0, "Palace_9_1_Black.png", 384, 512, 1, 1},
                {1.6, "hero", 12, 330, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_9_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_9_1_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_9_1_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_9_1_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 12, 330, 0.55f, 0.45f},
                  {0, "Palace_9_1_Black.png", 384, 512, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_9_2")
        .order({"Palace_9_2_BG.png", "Palace_9_2_Sparck_Ani_1.png", "Palace_9_2_Sparck_Ani_1.png", "Princess",
                "Palace_9_2_Sparck_Up.png", "Palace_9_2_Icon_1.png", "Palace_9_2_Icon_2.png"})
        .spots({{0, "Palace_9_2_BG.png", 384, 512, 1, 1},
                {0, "Palace_9_2_Sparck_Ani_1.png", 289, 701, 1, 1, true, 0},
                {0, "Palace_9_2_Sparck_Ani_1.png", 289, 496, 1, 1, true, 1},
                {0, "hero", -150, 310, 0.55f, 0.45f},
                {0, "Palace_9_2_Sparck_Up.png", 384, 512, 1, 1},
                {1.6, "hero", 0, 310, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_9_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_9_2_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_9_2_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_9_2_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 0, 310, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}})
        .loops(sparks92(7.6)),
    opening("Palace_9_3")
        .order({"Palace_9_3_BG.png", "Palace_9_3_FountainIn_Water_3.png", "Palace_9_3_Fountain_Up_Part.png",
                "Palace_9_3_Fountain_1.png", "json_Sampoo", "Princess", "Palace_9_3_UseTool_1.png",
                "Palace_9_3_UseTool_2.png", "Palace_9_3_WaterFill.png", "Palace_9_3_Icon_1.png",
                "Palace_9_3_Icon_2.png"})
        .spots({{0, "Palace_9_3_BG.png", 384, 512, 1, 1},
                {0, "Palace_9_3_FountainIn_Water_3.png", 347, 505, 1, 1},
                {0, "Palace_9_3_Fountain_Up_Part.png", 383, 439, 1, 1},
                {0, "Palace_9_3_Fountain_1.png", 466, 474, 1, 1},
                {0, "json_Sampoo", 0, -150, 1, 1, false},
                {0, "hero", -150, 306, 0.55f, 0.45f},
                {0, "Palace_9_3_UseTool_1.png", 196, 347, 0, 0, false},
                {0, "Palace_9_3_UseTool_2.png", 382, 500, 0, 0, false, 0, false, {0.8f, 0.7f}},
                {0, "Palace_9_3_WaterFill.png", 384, -350, 1, 1},
                {1.6, "hero", 16, 306, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_9_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_9_3_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_9_3_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_9_3_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 16, 306, 0.55f, 0.45f},
                  {0, "Palace_9_3_WaterFill.png", 384, -350, 1, 1},
                  {0, "json_Sampoo", 0, -150, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"snd_Shower.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}, {"snd_Shower.mp3", 0.5, 7.6, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}})
        .loops(fountain93(7.6)),
    opening("Palace_10_1")
        .order({"Palace_10_1_BG.png", "Palace_10_1_FloorHole.png", "Palace_10_1_Water.png",
                "Palace_10_1_UseTool_1.png", "Palace_10_1_UseTool_2.png", "Princess",
                "Palace_10_1_WaterFall_1.png", "Palace_4_1_BGUP.png", "Palace_10_1_MagicHole.png",
                "Palace_10_1_Icon_Light.png", "Palace_10_1_Icon_1.png", "Palace_10_1_Icon_2.png"})
        .spots({{0, "Palace_10_1_BG.png", 384, 512, 1, 1},
                {0, "Palace_10_1_FloorHole.png", 378, 305, 1, 1},
                {0, "Palace_10_1_Water.png", 378, 305, 1, 1},
                {0, "Palace_10_1_UseTool_1.png", 384, 512, 0, 0, false},
                {0, "Palace_10_1_UseTool_2.png", 286, 417, 0, 0, false},
                {0, "hero", -150, 291, 0.55f, 0.45f},
                {0, "Palace_10_1_WaterFall_1.png", 384, 348, 1, 1, false},
                {0, "Palace_4_1_BGUP.png", 384, 512, 1, 1},
                {0, "Palace_10_1_MagicHole.png", 384, 512, 1, 1, false},
                {0, "Palace_10_1_Icon_Light.png", 136, 389, 1, 1, false},
                {1.6, "hero", 17, 291, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_10_1_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_10_1_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_10_1_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_10_1_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 17, 291, 0.55f, 0.45f},
                  {0, "Palace_10_1_Icon_Light.png", 136, 389, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_10_2")
        .order({"Palace_10_2_BG.png", "Princess", "json_Dragen", "Palace_10_2_Icon_1.png",
                "Palace_10_2_Icon_2.png"})
        .spots({{0, "Palace_10_2_BG.png", 384, 512, 1, 1},
                {0, "hero", -150, 291, 0.55f, 0.45f},
                {0, "json_Dragen", 1500, 308, 1, 1},
                {1.6, "hero", 17, 291, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {4.8, "json_Dragen", 538, 308, 1, 1},
                {0, "Palace_10_2_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_10_2_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_10_2_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_10_2_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 17, 291, 0.55f, 0.45f},
                  {0, "json_Dragen", 538, 308, 1, 1}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_10_3")
        .order({"Palace_10_3_BG.png", "Palace_10_3_UseTool_2.png", "Princess", "Common_Thinking_Popup.png",
                "Palace_10_3_BGUP.png", "Palace_10_3_BGUpFull.png", "Palace_10_3_Icon_1.png",
                "Palace_10_3_Icon_2.png"})
        .spots({{0, "Palace_10_3_BG.png", 384, 512, 1, 1},
                {0, "Palace_10_3_UseTool_2.png", 608, 378, 0, 0, false},
                {0, "hero", -150, 291, 0.55f, 0.45f},
                {0, "Palace_10_3_BGUP.png", 384, 512, 1, 1},
                {0, "Palace_10_3_BGUpFull.png", 384, 512, 1, 1},
                {1.6, "hero", 17, 291, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_10_3_Icon_1.png", 301, 185, 0, 0, false},
                {0, "Palace_10_3_Icon_2.png", 467, 185, 0, 0, false},
                {7.8, "Palace_10_3_Icon_1.png", 301, 185, 1, 1},
                {7.8, "Palace_10_3_Icon_2.png", 467, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 17, 291, 0.55f, 0.45f}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
    opening("Palace_10_4")
        .order({"Palace_10_4_BG.png", "Palace_10_4_HolePart.png", "Palace_10_4_Rope_Front.png",
                "Palace_10_4_Trollly_Back.png", "Palace_10_4_Rope_Side.png", "Palace_10_4_Pullye.png",
                "Palace_10_4_UseTool_1.png", "Princess", "Common_Thinking_Popup.png",
                "Palace_10_4_Trollly_Front.png", "Palace_10_4_Icon_1.png", "Palace_10_4_Icon_2.png"})
        .spots({{0, "Palace_10_4_BG.png", 384, 512, 1, 1},
                {0, "Palace_10_4_HolePart.png", 384, 98, 1, 1},
                {0, "Palace_10_4_Rope_Front.png", 384, 1006, 1, 1, false},
                {0, "Palace_10_4_Trollly_Back.png", 384, 700, 1, 1, false},
                {0, "Palace_10_4_Rope_Side.png", 595, 825, 1, 1, false},
                {0, "Palace_10_4_Pullye.png", 403, 818, 1, 1},
                {0, "Palace_10_4_UseTool_1.png", 263, 61, 0, 0, false},
                {0, "hero", -150, 291, 0.55f, 0.45f},
                {0, "Palace_10_4_Trollly_Front.png", 384, 700, 1, 1, false},
                {1.6, "hero", 17, 291, 0.55f, 0.45f},
                {2.5, "Common_Thinking_Popup.png", 200, 870, 2, 2},
                {0, "Palace_10_4_Icon_1.png", 139, 185, 0, 0, false},
                {0, "Palace_10_4_Icon_2.png", 634, 185, 0, 0, false},
                {7.8, "Palace_10_4_Icon_1.png", 139, 185, 1, 1},
                {7.8, "Palace_10_4_Icon_2.png", 634, 185, 1, 1}})
        .atTools({{0, "Common_Thinking_Popup.png", 200, 870, kAny, kAny, false, 0, true},
                  {0, "hero", 17, 291, 0.55f, 0.45f},
                  {0, "Palace_10_4_Trollly_Front.png", 384, 700, 1, 1, false}})
        .sounds({{"Ch_Walk.mp3", {0.5}}, {"Ch_hmm.mp3", {2.0}}})
        .walk(0.5, 2.0)
        .held({{"Ch_Walk.mp3", 0.5, 2.0, 7.6}})
        .bubbles({{2.0, 7.5, nullptr}}),
};

}  // namespace palacetest
