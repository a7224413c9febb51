/*
 * Plays the fruit shop level, where a diamond buys apples from the worker and a rose brings bees
 * and failure. init places both characters off screen and sends them in, the worker through a
 * delayed entrance. Either tool then runs one long sequence on the hero's skeleton, whose
 * callbacks also switch the worker's animations, so the delays keep the two in step. The right
 * path ends in leaveScene, the wrong one in failToGameOver.
 */
#include "worlds/market/MarketView_10_Fruit_Shop.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

// Both pointers go to the base constructor by reference, so it works on these variables and not on
// copies.
GUI_Panal* gui_Market10 = nullptr;
Main_Character_Prince* Character_Market10 = nullptr;

VTR_LEVEL_SCENE(MarketView_10_Fruit_Shop)

MarketView_10_Fruit_Shop::MarketView_10_Fruit_Shop() : MarketScene(gui_Market10, Character_Market10) {}

bool MarketView_10_Fruit_Shop::init() {
  beginSetUp();
  addBackground(true);
  addTools();

  // Starts right of the picture, which is centred at x 384, and must exist before the entrance
  // callback uses it.
  worker_ = addSkeleton("Worker", Vec2(900, 430), 1, 1);
  worker_->addAnimation(0, "Walk2", true);

  startWalkSound(1.5);
  addHero(Vec2(-150, 352));
  walkIn({Vec2(200, 355), {}, "Ch_AHHAN.mp3"});
  hero_->Character_Thinking_Popup(5.0f);
  // The worker sets off at 1.0 s and walks for 2.0 s, so he stands at his place about 3.0 s in.
  endSetUp(
      Delay_Duration, [this] { Enter_Worker(); }, 1.0);
  return true;
}

void MarketView_10_Fruit_Shop::Enter_Worker() {
  worker_->runAction(seq({moveTo(2.0, designPoint(675, 430)), call([this] {
                            // The looping walk would go on in place after the move ends, so it is
                            // cleared before the idle starts.
                            worker_->clearTracks();
                            worker_->setAnimation(0, "Idle", true);
                          })}));
}

void MarketView_10_Fruit_Shop::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Worker_Diamond_Walk2", true);
  // The id is kept in a member because the callback that stops the sound runs 2.0 s later, after
  // this method has returned.
  toolWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3");
  h->runAction(seq({
      moveTo(2.0, designPoint(505, 352)),
      call([this, h] {
        Audio::get().stopEffect(toolWalkSoundId_);
        h->clearTracks();
        h->addAnimation(0, "Worker_Give_Diamond", false);
        // With the track cleared, the first animation added starts the queue and the others follow
        // in order; the last one loops, so the worker keeps a pose for the rest of the scene.
        worker_->clearTracks();
        worker_->addAnimation(0, "Take_Diamond", false);
        worker_->addAnimation(0, "Give_Apple1", false);
        worker_->addAnimation(0, "Give_Apple2", false);
        worker_->addAnimation(0, "Diamond_In_Hand_Idle", true);
        // Runs on the background so that it goes on beside the hero's own sequence. Placed in that
        // sequence, its delays of 0.3 and 1.45 s would push back the eating sounds and all that
        // follows.
        background_->runAction(
            seq({delay(0.3), SoundAction::create("snd_flower_take.mp3", 0.29f), delay(1.45), call([h] {
                   h->clearTracks();
                   h->addAnimation(0, "Worker_Take_Apple", false);
                 })}));
      }),
      delay(2.6),
      repeat(SoundAction::create("snd_eatting.mp3", 1.0f), 2),
      delay(2.0),
      call([this] {
        playOnce("belching.mp3");
        // Tag 2 is the diamond, matching the right tool in this level's table row.
        Wrong_Right_Check(true, 2);
      }),
      delay(2.0),
      call([this] {
        playOnce("Ch_Yahoo_Sfx.mp3");
        playWalkSound();
        // The walk starts from the point where the first move ended, so change the two together.
        // The 5.0 s delay after it exceeds the 4.0 passed here, which leaves time to walk out
        // before the scene is left.
        hero_->Character_Walk(0, designPoint(505, 352), designPoint(1000, 352), 4.0f);
      }),
      delay(5.0),
      call([this] { leaveScene(); }),
  }));
}

void MarketView_10_Fruit_Shop::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Worker_Rose_Walk2", true);
  toolWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3");
  // Same opening as the right path, but the hero stops at x 500 instead of 505.
  h->runAction(seq({
      moveTo(2.0, designPoint(500, 352)),
      call([this, h] {
        Audio::get().stopEffect(toolWalkSoundId_);
        h->clearTracks();
        h->addAnimation(0, "Worker_Give_Rose", false);
        h->addAnimation(0, "Idle", false);
        worker_->clearTracks();
        worker_->addAnimation(0, "Take_Rose", false);
        worker_->addAnimation(0, "Rose_In_Hand_Idle_Bee_Come", false);
        worker_->addAnimation(0, "Rose_Lookaround_Bees", false);
        worker_->addAnimation(0, "Angry", false);
      }),
      delay(2.0),
      call([h] {
        // Comes 2.0 s after the rose is given and drops whatever is left of the hero's queue,
        // while the worker's bee animations play on.
        h->clearTracks();
        h->addAnimation(0, "Side_Sad", true);
        playOnce("Ch_Huh_Sfx.mp3");
      }),
      repeat(SoundAction::create("snd_grasshoper.mp3", 3.84f), 2),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
