/*
 * Lays two looping spark animations and a covering overlay around the heroine, then plays either
 * her magic crossing or her shock. Her move, the ending and the sounds run in parallel sequences,
 * some of which go on after rightEnd() has started, so they cannot simply be joined into one.
 */
#include "worlds/palace/Palace_9_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P92 = nullptr;
Main_Character_Prince* Character_P92 = nullptr;

VTR_LEVEL_SCENE(Palace_9_2)

Palace_9_2::Palace_9_2() : PalaceScene(gui_P92, Character_P92) { keyBackOnVariant(); }

bool Palace_9_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_9_2_BG.png", Vec2(384, 512));
  const float sparkY[2] = {701, 496};
  for (int k = 0; k < 2; ++k) {
    sparks_[k] = addSprite("Palace_9_2_Sparck_Ani_1.png", Vec2(289, sparkY[k]));
    // Both sparks get the same frames and timing, so they flicker in step.
    Frame_Animation(sparks_[k], -1, 0, 0.1f, "Palace_9_2_Sparck_Ani_", 7);
  }
  addHero();
  // Above the spark overlay, which is drawn over her.
  raiseBubble(openBubble());
  walkInSounds(2.0);
  overlay_ = addSprite("Palace_9_2_Sparck_Up.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

// The move's 2.0 and 4.0 add up to 6.0, just ahead of rightEnd() at 6.2. The butterfly sound loops
// from 2.0 to 7.0 and must be stopped by its id, which is a member because one step stores it and
// a later one reads it. The walking sound is set for 10.0 to 11.5, the same 10.0 and 1.5 given to
// Character_Walk().
void Palace_9_2::Right_Tool() {
  hero_->Character_Animation("Phase_9_2_Magic", false);
  hero_->Character_Move(2.0f, designPoint(0, 310), designPoint(502, 297), 4.0f);
  hero_->Character_Walk(10.0f, designPoint(502, 297), designPoint(850, 297), 1.5f);
  background_->runAction(
      seq({call([] { Audio::get().playEffect("snd_particle.mp3"); }), delay(2.0),
           call([this] { butterflySoundId_ = Audio::get().playEffect("ButterFly_Sfx.mp3", true); }), delay(5.0),
           call([this] {
             Audio::get().stopEffect(butterflySoundId_);
             Audio::get().playEffect("snd_particle.mp3");
           })}));
  background_->runAction(seq({delay(6.2), rightEnd()}));
  // The last step comes after the change of screen has begun; by then every
  // effect is stopped and the stop finds nothing.
  runAction(seq({delay(8.0), call([] { Audio::get().playEffect("Ch_AHHAN.mp3"); }), delay(2.0),
                 call([this] { playWalkSound(); }), delay(1.5),
                 call([this] { stopWalkSound(); })}));
}

// The sounds fall at 1.0, 1.8 and 3.8 seconds, leaving over two seconds of her reaction before
// wrongEnd() at 6.0.
void Palace_9_2::Wrong_Tool() {
  Audio::get().playEffect("Ch_Yay.mp3");
  hero_->Character_Animation("Phase_9_2_Stick", false);
  background_->runAction(seq({delay(1.0), call([] { Audio::get().playEffect("snd_cablejoint.mp3"); }),
                              delay(0.8), call([] { Audio::get().playEffect("Ch_Scare.mp3"); }), delay(2.0),
                              call([] { Audio::get().playEffect("Ch_sad.mp3"); })}));
  background_->runAction(seq({delay(6.0), wrongEnd()}));
}

}  // namespace vtr
