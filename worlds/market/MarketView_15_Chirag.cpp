/*
 * Hangs a lamp above the hero and plays his attempt to get it. init places the lamp before the
 * hero and the buttons, then walks him in. Both endings run as sequences on his skeleton;
 * Right_Tool also hides the lamp sprite and starts a looping step sound whose id it keeps until
 * the end, while Wrong_Tool leaves the lamp hanging.
 */
#include "worlds/market/MarketView_15_Chirag.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market15 = nullptr;
Main_Character_Prince* Character_Market15 = nullptr;

VTR_LEVEL_SCENE(MarketView_15_Chirag)

MarketView_15_Chirag::MarketView_15_Chirag() : MarketScene(gui_Market15, Character_Market15) {}

bool MarketView_15_Chirag::init() {
  beginSetUp();
  addBackground();
  lamp_ = addSprite("MV_15_Chirag.png", Vec2(402.43f, 709.28f));
  // Replaces the scale set by addSprite, so the design scale has to be applied again; the lamp
  // comes out 1.2 times as wide.
  lamp_->setScale(1.2f * designScaleX(), designScaleY());
  startWalkSound(1.5);
  addHero(Vec2(-150, 380));
  walkIn({Vec2(140, 380), {}, "Ch_AHHAN.mp3", 0.8});
  hero_->Character_Thinking_Popup(5.0f);
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

// The rope clips get 3.0 s and the walk off 5.0 s, so the result comes at 8.0 s and the change of
// scene at 9.0 s.
void MarketView_15_Chirag::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([this, h] {
        playOnce("Ch_Yay.mp3");
        h->clearTracks();
        h->setAnimation(0, "Chirag_Rope1", false);
        h->addAnimation(0, "Chirag_Rope2", false);
        lamp_->runAction(seq({delay(0), hide()}));
        background_->runAction(seq({delay(0.2), SoundAction::create("Rope_Swoosh.mp3", 1.07f)}));
      }),
      delay(3.0),
      call([this, h] {
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 12, 0);
        h->clearTracks();
        h->addAnimation(0, "Chirag_Rope2_Walk2", true);
        walkOffSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true);
        playOnce("Ch_Yahoo_Sfx.mp3");
      }),
      moveTo(5.0, designPoint(950, 380)),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(1.0),
      call([this] {
        // The sound id is a member read after this call, so the scene object has to outlive
        // Next_Palace.
        Next_Palace();
        Audio::get().stopEffect(walkOffSoundId_);
      }),
  }));
}

// The hero is hurt at 0.5 s, the result comes at 1.0 s, before the game over at 2.0 s.
void MarketView_15_Chirag::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([h] {
        h->clearTracks();
        h->setAnimation(0, "Chirag_Hand1", false);
        h->addAnimation(0, "Chirag_Hand2_Arrow", false);
        h->addAnimation(0, "Chirag_Hand3_Loop", true);
      }),
      delay(0.5),
      call([] {
        playOnce("snd_sward.mp3");
        playOnce("Ch_Ouch_Boy_Sfx.mp3");
      }),
      delay(0.5),
      call([this] {
        playOnce("Ch_Stuck_2.mp3");
        Wrong_Right_Check(false, 1);
      }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
