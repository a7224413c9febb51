/*
 * Keeps a drop falling from a pipe into a puddle by one endless action on the drop, which also
 * fires the splash and its sound. The right tool must end that loop before the puddle dries up and
 * the hero walks on. The wrong tool leaves it running, so the mopping gets nowhere.
 */
#include "worlds/tunnel/WaterDrop_9_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/particle.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_WaterDrop9 = nullptr;
Main_Character_Prince* Character_WaterDrop9 = nullptr;

VTR_LEVEL_SCENE(WaterDrop_9_View)

WaterDrop_9_View::WaterDrop_9_View() : TunnelScene(gui_WaterDrop9, Character_WaterDrop9) {}

bool WaterDrop_9_View::init() {
  beginSetUp();
  background_ = addBackground();
  puddle_ = addSprite("WaterDrop_water.png", Vec2(433, 361));
  drop_ = addSprite("WaterDrop_Drope.png", Vec2(442, 717));
  drop_->setAnchorPoint(Vec2(0.5f, 1));
  splash_ = addParticle("Baby_Water_Splash.plist", Vec2(433, 381));
  // Keeps the splash quiet until the first drop lands and `resetSystem` starts it.
  splash_->stopSystem();
  // A drop falls, splashes and sounds about once a second until the pipe is mended.
  drop_->runAction(repeatForever(
      seq({show(), moveTo(0, designPoint(442, 717)), moveTo(1, designPoint(433, 381)), call([this] {
             splash_->resetSystem();
             playOnce("snd_drop.mp3");
           }),
           hide()})));
  pipe_ = addSprite("WaterDrop_water_pipe1.png", Vec2(442, 717));
  mop_ = addSprite("WaterDrop_mob_use.png", Vec2(533, 556));
  mop_->setAnchorPoint(Vec2(0.5f, 1));
  mop_->setVisible(false);
  addSprite("WaterDrop_9_ViewBGUp.png", Vec2(384, 512));
  heroComesIn();
  addTools();
  endSetUp();
  return true;
}

void WaterDrop_9_View::Right_Tool() {
  pipe_->setTexture("WaterDrop_water_pipe2.png");
  // Hiding alone would not last, since the loop's next `show` would bring the drop back; stopping
  // alone could leave it hanging in mid-fall.
  drop_->stopAllActions();
  drop_->setVisible(false);
  // The verdict waits for the 2 s shrink, the same 2 that `Character_Walk` and the walk sound get.
  puddle_->runAction(seq({scaleTo(2, 0), rightEnd()}));
  hero_->Character_Walk(2, designPoint(83, 350), designPoint(750, 350), 3);
  runAction(
      seq({delay(2), call([this] { playWalkSound(); }), delay(1), call([] { playOnce("Ch_AHHAN.mp3"); })}));
}

void WaterDrop_9_View::Wrong_Tool() {
  playOnce("snd_WaterClean.mp3");
  mop_->setVisible(true);
  mop_->runAction(repeatForever(seq({rotateTo(0.5, 10), rotateTo(0.5, 0)})));
  // Keeps time with the mop, 1 s a cycle, and ends each cycle at full size. Both loops are
  // endless, so the ending runs on the background, after four strokes.
  puddle_->runAction(repeatForever(seq({scaleTo(0.5, 0.8f), scaleTo(0.5, 1)})));
  background_->runAction(seq({delay(4), call([this] {
                                hero_->Character_Animation("Tap3Sad", false);
                                playOnce("Ch_sad.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
