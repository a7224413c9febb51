/*
 * Has a pig charge in and then either flee from the hero or attack him. pig_enter() brings it to
 * its place and leaves it in a looping attack, and both outcomes take over from that state. In
 * each of them the pig's sequence carries the verdict and the end of the scene, while the hero's
 * clips and sounds run beside it.
 */
#include "worlds/market/MarketView_3_Pig.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market3 = nullptr;
Main_Character_Prince* Character_Market3 = nullptr;

VTR_LEVEL_SCENE(MarketView_3_Pig)

MarketView_3_Pig::MarketView_3_Pig() : MarketScene(gui_Market3, Character_Market3) {}

bool MarketView_3_Pig::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-150, 330));
  walkIn({Vec2(183, 360), {{"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 3.0f);
  addTools();
  pig_ = addSkeleton("Pig", Vec2(1200, 350), 1, 1);
  endSetUp(
      Delay_Duration, [this] { pig_enter(); }, 3.0);
  return true;
}

void MarketView_3_Pig::pig_enter() {
  // Neither pass loops; the clear on arrival drops whatever is left of them before the looping
  // attack begins.
  pig_->addAnimation(0, "Attack1", false);
  pig_->addAnimation(0, "Attack1", false);
  pig_->runAction(seq({moveTo(2.4, designPoint(576, 393)), call([this] {
                         pig_->clearTracks();
                         pig_->addAnimation(0, "Attack", true);
                       })}));
}

void MarketView_3_Pig::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  for (int i = 0; i < 3; ++i) h->addAnimation(0, "Pig_Tiger_Mask2", false);
  h->addAnimation(0, "Pig_Tiger_Mask3", false);
  Audio::get().playEffect("snd_tiger.mp3");
  pig_->clearTracks();
  pig_->setAnimation(0, "Scared1", false);
  pig_->addAnimation(0, "Scared2", false);
  pig_->addAnimation(0, "Scared2", false);
  pig_->runAction(seq({
      delay(2.0),
      call([this] {
        // The pig was built with a positive x scale, so the negative one mirrors it to face the
        // way it flees.
        pig_->setScaleX(-designScaleX());
        pig_->clearTracks();
        pig_->addAnimation(0, "Run", true);
      }),
      moveBy(2.0, designPoint(500, 0)),
      call([this] { Wrong_Right_Check(true, 1); }),
      call([this] {
        Audio::get().playEffect("Ch_ahhaann.mp3");
        playWalkSound();
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 2, 0);
        // (183, 360) repeats the stop given to walkIn() in init(), so he sets off from where he
        // stands; change both together.
        hero_->Character_Walk(0, designPoint(183, 360), designPoint(950, 350), 6.0f);
      }),
      delay(5.5),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_3_Pig::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Scared1_3", false);
  h->addAnimation(0, "Pig_Attack_Stick", false);
  h->addAnimation(0, "Pig_Attack_Stick_Idle", true);
  h->runAction(seq({delay(1.0), repeat(SoundAction::create("snd_wood_punch.mp3", 0.43f), 2), delay(0.1),
                    repeat(SoundAction::create("snd_roar_1.mp3", 1.87f), 1)}));
  // Added without a clear, so it queues behind the looping attack from pig_enter(). The clear at
  // 2.4 s ends it wherever it has got to.
  pig_->addAnimation(0, "Attack", false);
  pig_->runAction(seq({
      delay(2.4),
      call([this] {
        pig_->clearTracks();
        pig_->addAnimation(0, "Attack1", false);
      }),
      moveTo(1.2, designPoint(218, 393)),
      call([this] {
        // At 3.6 s the pig is at x 218, 35 units from the hero's place at 183. The verdict follows
        // at once and game over at 4.6 s.
        pig_->clearTracks();
        pig_->addAnimation(0, "Attack2", true);
        Audio::get().playEffect("Ch_Stuck_1.mp3");
      }),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
