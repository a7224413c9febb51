/*
 * Plays a lava crossing in which one tool lets the hero walk over and the other brings up flames.
 * The constructor fills the tool positions because init() reads them when it creates the two
 * sprites. The handlers then pop in one sprite each, and the ending is timed on the background,
 * apart from the tool's own sequence.
 */
#include "worlds/tunnel/Lawa_12_View.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Lawa12 = nullptr;
Main_Character_Prince* Character_Lawa12 = nullptr;

VTR_LEVEL_SCENE(Lawa_12_View)

Lawa_12_View::Lawa_12_View() : TunnelScene(gui_Lawa12, Character_Lawa12) {
  useToolAt_[0] = Vec2(532, 368);
  useToolAt_[1] = Vec2(530, 346);
}

bool Lawa_12_View::init() {
  beginSetUp();
  background_ = addBackground("Lawa_12_ViewBG.png");
  addSprite("Lawa_lava.png", Vec2(539, 361));
  for (int i = 0; i < 2; ++i) {
    char file[32];
    // Files are numbered from 1 and the array from 0: i = 0 loads Lawa_UseTool_1.png, which
    // Wrong_Tool() shows.
    std::snprintf(file, sizeof file, "Lawa_UseTool_%d.png", i + 1);
    useTool_[i] = addUseTool(file, useToolAt_[i]);
  }
  fire_ = addSkeleton("json_Phase_7", Vec2(518, 336));
  fire_->setAnimation(0, "Tap", true);
  fire_->setVisible(false);
  heroComesIn();
  addTools();
  endSetUp();
  return true;
}

void Lawa_12_View::Right_Tool() {
  useTool_[1]->runAction(popIn(1));
  background_->runAction(seq({delay(2), rightEnd()}));
  hero_->Character_Walk(2, designPoint(120, 350), designPoint(800, 350), 3);
  runAction(
      seq({delay(2), call([this] { playWalkSound(); }), delay(1), call([] { playOnce("Ch_AHHAN.mp3"); })}));
}

void Lawa_12_View::Wrong_Tool() {
  useTool_[0]->runAction(seq({popIn(1), delay(0.5), call([] { playOnce("snd_Fire.mp3"); }),
                              call([this] { fire_->setVisible(true); }), delay(1), call([this] {
                                heroSkeleton()->clearTracks();
                                heroSkeleton()->setAnimation(0, "scared", true);
                                playOnce("Ch_Scare.mp3");
                              })}));
  // This 2 s counts from the tap, so lengthening the sequence above does not delay the ending.
  background_->runAction(seq({delay(2), wrongEnd()}));
}

}  // namespace vtr
