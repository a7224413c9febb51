/*
 * Builds a door puzzle and plays its two endings. init adds the pictures from back to front, with
 * both tool pictures in place but hidden, and then brings the hero in. Right_Tool runs parallel
 * sequences on the tool, the set diamond, the door and the hero, and nothing but their delays
 * keeps them in step. Wrong_Tool is a single sequence on the magnet. The endings close with the
 * base class's rightEnd and wrongEnd, which show the mark, wait, and leave the scene.
 */
#include "worlds/tunnel/PuzzleDoor_3_View.h"

#include <cstdio>

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_PuzzleDoor3 = nullptr;
Main_Character_Prince* Character_PuzzleDoor3 = nullptr;

VTR_LEVEL_SCENE(PuzzleDoor_3_View)

PuzzleDoor_3_View::PuzzleDoor_3_View() : TunnelScene(gui_PuzzleDoor3, Character_PuzzleDoor3) {}

bool PuzzleDoor_3_View::init() {
  beginSetUp();
  background_ = addBackground();
  door_ = addSprite("PuzzleDoor_Door.png", Vec2(642, 526));
  // The socket and the set diamond ride up with the door.
  socket_ = addSprite("PuzzleDoor_DimonShap.png", Vec2(46, 239), 0, 1, door_);
  setDiamond_ = addSprite("PuzzleDoor_Dimon.png", Vec2(46, 239), 0, 1, door_);
  setDiamond_->setVisible(false);
  overlay_ = addBackground("PuzzleDoor_3_ViewBGUp.png");
  useToolAt_[0] = Vec2(532, 553);
  useToolAt_[1] = Vec2(626, 432);
  for (int i = 0; i < 2; ++i) {
    char file[48];
    std::snprintf(file, sizeof file, "PuzzleDoor_UseTool_%d.png", i + 1);
    useTool_[i] = addUseTool(file, useToolAt_[i]);
  }
  // The magnet drifts unseen from the start, so it grows in wherever it is.
  useTool_[1]->runAction(
      repeatForever(seq({moveTo(1, designPoint(626, 432)), moveTo(1, designPoint(634, 590)),
                         moveTo(1, designPoint(576, 514))})));
  heroComesIn();
  addTools();
  endSetUp();
  return true;
}

void PuzzleDoor_3_View::Right_Tool() {
  useTool_[0]->runAction(seq({popIn(uniformScale()), call([] { playOnce("snd_PanelEntry.mp3"); }),
                              moveBy(0.5, designPoint(80, 0)), hide(), delay(2), rightEnd()}));
  // 0.7 s is the tool's 0.2 s pop plus its 0.5 s slide, so the set diamond appears just as the
  // sliding one hides.
  setDiamond_->runAction(seq({delay(0.7), show()}));
  // The door rises from 2 s to 6 s and the hero walks from 4 s to 7 s. rightEnd moves on at 0.2 +
  // 0.5 + 2 + 5 = 7.7 s, so lengthening either move means checking that sum.
  door_->runAction(seq({delay(2), call([this] {
                          playOnce("snd_DoorUp.mp3");
                          cheerThenWalk();
                          playOnce("Ch_Yay.mp3");
                        }),
                        moveBy(4, designPoint(0, 600))}));
  heroSkeleton()->runAction(
      seq({delay(4), call([this] { playWalkSound(); }), moveBy(3, designPoint(900, 0))}));
}

void PuzzleDoor_3_View::Wrong_Tool() {
  playOnce("Ch_sad.mp3");
  useTool_[1]->runAction(
      seq({popIn(uniformScale()),
           // Its id is not kept: the hum lasts until the game-over stops every sound.
           call([] { Audio::get().playEffect("snd_Magnatic.mp3", true); }), delay(2), call([this] {
             hero_->Character_Animation("Tap7Cry", false);
             playOnce("ch_Cry.mp3");
           }),
           wrongEnd()}));
}

}  // namespace vtr
