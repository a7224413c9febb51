/*
 * Lets the heroine try a door, which the right tool opens by a change of texture and the key
 * leaves shut. The right tool is drawn by two sprites that take turns: one slides into place and
 * vanishes, and the other appears with the open door. init adds the door front after her, so that
 * she passes behind it.
 */
#include "worlds/palace/Palace_5_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P52 = nullptr;
Main_Character_Prince* Character_P52 = nullptr;

VTR_LEVEL_SCENE(Palace_5_2)

Palace_5_2::Palace_5_2() : PalaceScene(gui_P52, Character_P52) {}

bool Palace_5_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_5_2_BG.png", Vec2(384, 512));
  door_ = addSprite("Palace_5_2_Door_1.png", Vec2(739, 558));
  rightSecond_ = addSprite("Palace_5_2_UseTool_2_1.png", Vec2(140, 480));
  // Hidden until Right_Tool swaps it in for the sliding sprite.
  rightSecond_->setVisible(false);
  key_ = addToolInUse("Palace_5_2_UseTool_1.png", Vec2(488, 506));
  rightInUse_ = addToolInUse("Palace_5_2_UseTool_2.png", Vec2(176, 476));
  walkInSounds(3.2);
  addHero();
  // The door front is drawn over her, never over her thoughts.
  raiseBubble(openBubble());
  doorFront_ = addSprite("Palace_5_2_DoorFront.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void Palace_5_2::Right_Tool() {
  // Growing and sliding take 0.4 s, and the sprite hides just as the second one, waiting 0.4 s,
  // shows itself. Both delays have to change together, or the tool would blink out or appear
  // twice.
  rightInUse_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), moveBy(0.2, designPoint(-40, 0)), hide()}));
  rightSecond_->runAction(seq({delay(0.4), show(), call([this] {
                                 Audio::get().playEffect("snd_doorclose.mp3");
                                 door_->setTexture("Palace_5_2_Door_2.png");
                               }),
                               rightEnd()}));
  // She sets out at 0.5 s, 0.1 s after the door has opened.
  hero_->Character_Walk(0.5f, designPoint(269, 314), designPoint(750, 314), 3);
  startWalkSound(0.5);
}

void Palace_5_2::Wrong_Tool() {
  key_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), call([] { Audio::get().playEffect("snd_Key.mp3"); }),
                       moveBy(0.2, designPoint(40, 0))}));
  // The key has stopped moving by 0.4 s; her disappointment waits until 2 s.
  background_->runAction(seq({delay(2), call([this] {
                                hero_->Character_Animation("Tap3Sad", false);
                                Audio::get().playEffect("Ch_sad.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
