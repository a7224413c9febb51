/*
 * Stages a palace scene in which a dragon walks up to the heroine and is met with a camera or a
 * hammer. init() queues the dragon's animations next to a separate move, and both tools run their
 * timelines on the background, with the verdict and ending written out in place of rightEnd and
 * wrongEnd.
 */
#include "worlds/palace/Palace_10_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P102 = nullptr;
Main_Character_Prince* Character_P102 = nullptr;

VTR_LEVEL_SCENE(Palace_10_2)

Palace_10_2::Palace_10_2() : PalaceScene(gui_P102, Character_P102) {}

bool Palace_10_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_10_2_BG.png", Vec2(384, 512));
  walkInSounds(2.0);
  addHero();
  openBubble();
  dragon_ = addSkeleton("json_Dragen", Vec2(1500, 308));
  dragon_->setAnimation(0, "Walk1", false);
  dragon_->addAnimation(0, "walk2", false, 0);
  dragon_->addAnimation(0, "walk2", false, 0);
  dragon_->addAnimation(0, "Walk3", false, 0);
  dragon_->addAnimation(0, "Idle", true, 0);
  // The slide from x 1500 to 538 takes 4.7 s regardless of the animations queued above, so their
  // total length has to match it or the dragon idles while still moving.
  dragon_->runAction(moveTo(4.7, designPoint(538, 308)));
  addTools();
  endSetUp();
  return true;
}

void Palace_10_2::Right_Tool() {
  hero_->Character_Animation("Phase_10_2_Camera", false);
  background_->runAction(seq({delay(1), call([] { Audio::get().playEffect("snd_camera_sfx.mp3"); })}));
  // Nothing follows the flash: the dragon keeps its dazzled pose.
  background_->runAction(
      seq({delay(2), call([this] { dragon_->setAnimation(0, "Flash", false); }),
           call([this] { Wrong_Right_Check(true, row().right); }), delay(0.3),
           call([] { Audio::get().playEffect("Ch_Yay.mp3"); }), delay(4), call([this] { Next_Palace(); })}));
}

void Palace_10_2::Wrong_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Phase_10_2_Hammer", false);
  // The blow lands at 0.6 s with the mark; 0.3 + 1.8 then gives the 2.1 s of the row's
  // wrongToOver, again as separate numbers.
  background_->runAction(
      seq({call([this] { dragon_->setAnimation(0, "Hammer", true); }), delay(0.6), call([this] {
             Audio::get().playEffect("snd_HammerTap.mp3");
             Wrong_Right_Check(false, wrongTag());
           }),
           delay(0.3), call([] {
             Audio::get().playEffect("Ch_Scare.mp3");
             Audio::get().playEffect("Crocodile_Attck.mp3");
           }),
           delay(1.8), call([this] { failToGameOver(); })}));
}

}  // namespace vtr
