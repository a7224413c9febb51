/*
 * Covers the room with a black sprite that a lantern removes for good and a candle only for a
 * moment. init puts the darkness over the heroine but raises her thought bubble above it, so the
 * order of adding matters.
 */
#include "worlds/palace/Palace_6_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P62 = nullptr;
Main_Character_Prince* Character_P62 = nullptr;

VTR_LEVEL_SCENE(Palace_6_2)

Palace_6_2::Palace_6_2() : PalaceScene(gui_P62, Character_P62) {}

bool Palace_6_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_6_2_Icon_BG.png", Vec2(384, 512));
  walkInSounds(2.5);
  addHero();
  // The darkness covers her, not her thoughts.
  raiseBubble(openBubble());
  darkness_ = addSprite("CM_Black_Screen.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void Palace_6_2::Right_Tool() {
  darkness_->setVisible(false);
  background_->runAction(seq({delay(2), rightEnd()}));
  // Her skeleton is driven directly here: the lantern animations are queued on one track, the last
  // one looping, while a separate action moves her. The move waits 2 s, the same delay as the step
  // sound.
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Lantern", false);
  s->addAnimation(0, "Lantern_Walk1", false, 0);
  s->addAnimation(0, "Lantern_Walk2", true, 0);
  s->runAction(seq({delay(2), moveTo(3.5, designPoint(750, 285))}));
  startWalkSound(2);
}

void Palace_6_2::Wrong_Tool() {
  Audio::get().playEffect("snd_wind.mp3");
  Audio::get().playEffect("Ch_Ouch_Boy_Sfx.mp3");
  hero_->Character_Animation("Candle", false);
  // The light lasts 2 s. The darkness is back 0.3 s before the wrong ending starts at 2.3 s (0.8 +
  // 1.5).
  darkness_->runAction(seq({hide(), delay(2), show()}));
  background_->runAction(seq(
      {delay(0.8), call([] { Audio::get().playEffect("Ch_Upset_Boy_Sfx.mp3"); }), delay(1.5), wrongEnd()}));
}

}  // namespace vtr
