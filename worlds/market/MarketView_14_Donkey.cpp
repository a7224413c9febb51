/*
 * Shows an idle donkey beside the hero and lets the chosen tool decide what it does. init walks
 * the hero in, adds the buttons, and keeps the grass hidden until Wrong_Tool needs it. Right_Tool
 * is paced by a sequence on the donkey, which sets the hero walking after it, while Wrong_Tool is
 * paced by the hero's own sequence as the donkey eats.
 */
#include "worlds/market/MarketView_14_Donkey.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market14 = nullptr;
Main_Character_Prince* Character_Market14 = nullptr;

namespace {
// With no bubble to wait for, the tools come at a fixed time.
constexpr double kButtonsAt = 6.0;
}  // namespace

VTR_LEVEL_SCENE(MarketView_14_Donkey)

MarketView_14_Donkey::MarketView_14_Donkey() : MarketScene(gui_Market14, Character_Market14) {}

bool MarketView_14_Donkey::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-150, 340));
  walkIn({Vec2(100, 340), {{"Side_Idle_Angry", false}, {"Side_Sad", true}}, "Ch_sad.mp3"});
  addTools();
  grass_ = addSprite("MV_14_grass.png", Vec2(717.6f, 479.55f));
  grass_->setVisible(false);
  donkey_ = addSkeleton("Donkey", Vec2(407, 375), 1, 1);
  donkey_->addAnimation(0, "Idle", true);
  endSetUp(kButtonsAt);
  return true;
}

// The loaded clip gets 1.7 s and the trot 4.0 s, so the result comes at 5.7 s and the next scene
// is asked for at 10.7 s.
void MarketView_14_Donkey::Right_Tool() {
  donkey_->clearTracks();
  donkey_->addAnimation(0, "Idle_Loaded", false);
  Audio::get().playEffect("DonkeySoundEffect.mp3");
  donkey_->runAction(seq({
      delay(1.7),
      call([this] {
        hero_->Character_Thinking_Emoji(1.0f, 0.7f, 3, 0);
        // Clears clips only; the sequence this callback belongs to goes on and moves the donkey
        // next.
        donkey_->clearTracks();
        donkey_->addAnimation(0, "Walk2", true);
        donkey_->runAction(repeat(SoundAction::create("snd_donkey_walk.mp3", 2.06f), 1));
        hero_->Character_Walk(1.0f, designPoint(100, 340), designPoint(1000, 340), 8.5f);
        playWalkSound();
      }),
      moveTo(4.0, designPoint(1400, 375)),
      call([this] { Wrong_Right_Check(true, 1); }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_14_Donkey::Wrong_Tool() {
  grass_->setVisible(true);
  donkey_->clearTracks();
  donkey_->addAnimation(0, "Food1", false);
  donkey_->addAnimation(0, "Food2", true);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Side_Idle", false);
  h->addAnimation(0, "Donkey_Bored1", false);
  h->addAnimation(0, "Donkey_Bored2", true);
  // A separate timer on the background, so that the sigh at 4.3 s can fall inside the eating
  // sounds, which hold up the hero's sequence.
  background_->runAction(seq({delay(4.3), call([] { Audio::get().playEffect("Ch_sad.mp3"); })}));
  // The two eating sounds take 2.46 s each, which puts the result at 1.0 + 4.92 = 5.92 s and the
  // game over at 6.92 s.
  h->runAction(seq({
      delay(1.0),
      repeat(SoundAction::create("snd_eatting.mp3", 2.46f), 2),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
