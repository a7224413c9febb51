/*
 * Brings a rabbit in from the right and lets the hero feed it or try magic. init creates three
 * rabbits: rabbit_, which Rabbit_Enter runs in, and two hidden ones that only Wrong_Tool uses.
 * Right_Tool is paced by a sequence on rabbit_ that also switches the hero's clips. Wrong_Tool is
 * paced by the hero and sends out the hidden rabbits one after the other through trickRabbitOut.
 */
#include "worlds/market/MarketView_17_Rabbit.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market17 = nullptr;
Main_Character_Prince* Character_Market17 = nullptr;

VTR_LEVEL_SCENE(MarketView_17_Rabbit)

MarketView_17_Rabbit::MarketView_17_Rabbit() : MarketScene(gui_Market17, Character_Market17) {}

bool MarketView_17_Rabbit::init() {
  beginSetUp();
  addBackground();
  carrotBox_ = addSprite("MV_Carrot_Box.png", Vec2(312, 521.92f));
  startWalkSound(1.5);
  addHero(Vec2(-150, 366));
  walkIn({Vec2(128, 366), {{"Idle_EB", true}}, "Ch_hmm.mp3", 0.7});
  hero_->Character_Thinking_Emoji(5.0f, 1.0f, 15, 12);
  addTools();
  // The negative x scale mirrors the rabbit so that it faces right, the way it will run. The
  // rabbits are added from the highest y to the lowest (418, 362, 350), so the nearer ones draw on
  // top.
  trickRabbit1_ = addSkeleton("Rabbit", Vec2(354.3f, 418.35f), -0.5f, 0.5f);
  trickRabbit1_->setVisible(false);
  trickRabbit1_->addAnimation(0, "Run1", true);
  rabbit_ = addSkeleton("Rabbit", Vec2(1200, 362), 0.5f, 0.5f);
  rabbit_->addAnimation(0, "Run1", true);
  trickRabbit2_ = addSkeleton("Rabbit", Vec2(351.23f, 350.03f), -0.5f, 0.5f);
  trickRabbit2_->setVisible(false);
  trickRabbit2_->addAnimation(0, "Run1", true);
  endSetUp(
      Delay_Duration, [this] { Rabbit_Enter(); }, 1.0);
  return true;
}

void MarketView_17_Rabbit::Rabbit_Enter() {
  // Step sound and run both last 2.0 s; change one and the other must follow.
  background_->runAction(SoundAction::create("snd_donkey_walk.mp3", 2.0f));
  rabbit_->runAction(seq({moveTo(2.0, designPoint(544, 362)), call([this] {
                            rabbit_->clearTracks();
                            rabbit_->addAnimation(0, "Run2", false);
                            rabbit_->addAnimation(0, "Idle", true);
                          })}));
}

// The rabbit reaches the hero at 1.0 s, eats from 1.94 s and turns to leave at 11.94 s, when the
// result is also reported. Its run ends at 14.94 s and the next scene is asked for at 19.94 s.
void MarketView_17_Rabbit::Right_Tool() {
  rabbit_->clearTracks();
  rabbit_->addAnimation(0, "Run1", true);
  background_->runAction(seq({delay(0.1), call([] { Audio::get().playEffect("snd_donkey_walk.mp3"); })}));
  rabbit_->runAction(seq({
      moveTo(1.0, designPoint(344, 353)),
      call([this] {
        rabbit_->clearTracks();
        rabbit_->addAnimation(0, "Run2", false);
      }),
      delay(0.94),
      call([this] {
        // Silences every effect, loops included, so the eating sounds have to be started after it.
        Audio::get().stopAllEffects();
        rabbit_->clearTracks();
        rabbit_->addAnimation(0, "Carrot1_Take", false);
        rabbit_->addAnimation(0, "Carrot1_Eat", false);
        SkeletonNode* h = heroSkeleton();
        h->clearTracks();
        h->setAnimation(0, "Rabbit_Give_Carrot1", false);
        h->addAnimation(0, "Rabbit_Give_Carrot2", false);
        h->addAnimation(0, "Side_Idle_Happy", true);
        // Ends 1.0 + 3 x 2.46 = 8.38 s into the meal, inside the 10.0 s wait.
        background_->runAction(seq({delay(1.0), repeat(SoundAction::create("snd_eatting.mp3", 2.46f), 3)}));
      }),
      delay(10.0),
      call([this] {
        rabbit_->clearTracks();
        // Turns the rabbit to face right for the way out. setScaleX replaces the whole factor, so
        // the design scale is multiplied in again.
        rabbit_->setScaleX(-0.5f * designScaleX());
        rabbit_->addAnimation(0, "Run1", true);
        hero_->Character_Walk(1.0f, designPoint(128, 366), designPoint(950, 366), 8.0f);
        hero_->Character_Thinking_Emoji(1.0f, 1.0f, 3, 0);
        // Only the end's stop of all effects ends this walk loop.
        runAction(seq({delay(1.0), call([this] {
                         Audio::get().playEffect("Ch_Yay.mp3");
                         playWalkSound();
                       })}));
      }),
      call([this] { Wrong_Right_Check(true, 1); }),
      moveTo(3.0, designPoint(1200, 358.76f)),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

// Shows one hidden rabbit and runs it for 1.5 s to a point given in design coordinates, which is
// converted here. The callback keeps its own copy of the pointer, as it runs after this method has
// returned.
void MarketView_17_Rabbit::trickRabbitOut(SkeletonNode* rabbit, Vec2 to) {
  rabbit->setVisible(true);
  Audio::get().playEffect("snd_donkey_walk.mp3");
  rabbit->runAction(seq({moveTo(1.5, designPoint(to.x, to.y)), call([rabbit] {
                           // The positive x scale undoes the mirroring, so the rabbit turns round
                           // to face left before it idles.
                           rabbit->setScale(0.5f * designScaleX(), 0.5f * designScaleY());
                           rabbit->clearTracks();
                           rabbit->addAnimation(0, "Run2", false);
                           rabbit->addAnimation(0, "Idle", true);
                         })}));
}

// The trick is played twice. The first rabbit comes out at 2.45 s and stops at 3.95 s; the second
// try starts at 4.45 s and its rabbit comes out at 6.9 s. The sigh follows at 7.9 s, the result at
// 9.9 s and the game over at 10.9 s.
void MarketView_17_Rabbit::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  Audio::get().playEffect("Magic_Stick_2.mp3");
  h->clearTracks();
  h->addAnimation(0, "Rabbit_Magic1", false);
  h->addAnimation(0, "Rabbit_Magic2", false);
  h->addAnimation(0, "Rabbit_Magic3_RabbitOut1", false);
  h->addAnimation(0, "Rabbit_Magic4", false);
  h->addAnimation(0, "Rabbit_Magic5_Sad_Idle", false);
  h->runAction(seq({
      delay(2.45),
      call([this] { trickRabbitOut(trickRabbit1_, Vec2(660, 446)); }),
      delay(2.0),
      call([h] {
        // Drops what is left of the first try, so that the second starts in step with its sound
        // and the next 2.45 s wait fits again.
        h->clearTracks();
        Audio::get().playEffect("Magic_Stick_2.mp3");
        h->addAnimation(0, "Rabbit_Magic1", false);
        h->addAnimation(0, "Rabbit_Magic2", false);
        h->addAnimation(0, "Rabbit_Magic3_RabbitOut2", false);
        h->addAnimation(0, "Rabbit_Magic4", false);
        // Looped this time, unlike in the first try, because no later clip follows and the hero
        // has to stay sad until the end.
        h->addAnimation(0, "Rabbit_Magic5_Sad_Idle", true);
      }),
      delay(2.45),
      call([this] { trickRabbitOut(trickRabbit2_, Vec2(668, 347)); }),
      delay(1.0),
      call([] { Audio::get().playEffect("Ch_sad.mp3"); }),
      delay(2.0),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
