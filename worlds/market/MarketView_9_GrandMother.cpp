/*
 * Plays a market scene in which an old woman walks in, falls and is given one of two things by the
 * hero. init() starts the hero's long entry timeline and queues the bubbles, while
 * Enter_GrandMother, handed to endSetUp, drives her walk and fall; the two never signal each other
 * and meet only through their delays. Each tool then runs a closing timeline on the hero's
 * skeleton and sets off her part from it or through scheduleOnce.
 */
#include "worlds/market/MarketView_9_GrandMother.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market9 = nullptr;
Main_Character_Prince* Character_Market9 = nullptr;

namespace {
// Reads the slot's colour first so that only its alpha changes and the tint is written back as it
// was. init() uses 0 to hide the mask, Green_Mask_On uses 1 to show it.
void setGreenMask(SkeletonNode* s, float alpha) {
  SlotColor c = s->slotColor("Green_Mask");
  c.a = alpha;
  s->setSlotColor("Green_Mask", c);
}
}  // namespace

VTR_LEVEL_SCENE(MarketView_9_GrandMother)

MarketView_9_GrandMother::MarketView_9_GrandMother() : MarketScene(gui_Market9, Character_Market9) {}

bool MarketView_9_GrandMother::init() {
  beginSetUp();
  addBackground();
  addTools();

  grandMother_ = addSkeleton("Grandmother", Vec2(-200, 350), 1, 1, 1);
  grandMother_->addAnimation(0, "Walk", true);
  setGreenMask(grandMother_, 0);

  startWalkSound(1.5);
  // The hero waits for her to fall before walking in, and stays in front of her.
  addHero(Vec2(-150, 365), 2);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk2", false);
  // With the call above this makes seven rounds of Walk2, then one Walk3. None of them loops, so
  // the walk ends by itself and needs a new count if the timing below changes.
  for (int i = 0; i < 6; ++i) h->addAnimation(0, "Walk2", false);
  h->addAnimation(0, "Walk3", false);
  // Moves from 3.0 s to 7.0 s, stops the walk sound at 7.5 s and sits down at 15.5 s.
  h->runAction(seq({
      delay(3.0),
      moveTo(4.0, designPoint(129, 355)),
      delay(0.5),
      call([this] { stopWalkSound(); }),
      delay(8.0),
      call([this, h] {
        sighSoundId_ = Audio::get().playEffect("Ch_sad.mp3");
        h->clearTracks();
        h->addAnimation(0, "Grandmother_Sit", false);
        h->addAnimation(0, "Grandmother_Sit_Idle_Sad", true);
      }),
  }));

  hero_->OtherCharacter_Thinking_Text(3.0f, 1.0f, 2, grandMother_, Vec2(100, 300), 0.9f);
  hero_->OtherCharacter_Thinking_Text(4.5f, 1.0f, 3, grandMother_, Vec2(100, 300), 0.9f);
  hero_->Character_Thinking_Popup(8.0f);
  hero_->Character_Thinking_Text(14.6f, 1.2f, 1);
  // Delay_Duration is read here, after the bubble calls above; keep that order.
  endSetUp(
      Delay_Duration, [this] { Enter_GrandMother(); }, 0);
  return true;
}

void MarketView_9_GrandMother::Enter_GrandMother() {
  // She needs 4.0 s to reach x 351. Clearing the tracks drops the looping walk, then Dizziness and
  // Walk_Fall play once each and Fall_Idle holds her on the ground.
  grandMother_->runAction(seq({moveTo(4.0, designPoint(351, 350)), call([this] {
                                 grandMother_->clearTracks();
                                 grandMother_->addAnimation(0, "Dizziness", false);
                                 grandMother_->addAnimation(0, "Walk_Fall", false);
                                 grandMother_->addAnimation(0, "Fall_Idle", true);
                               })}));
  // The fall sound has its own clock on the background: 7.0 s is 3 s after her arrival, so a
  // change to her walk or to the animations before the fall needs a change here too.
  background_->runAction(seq({delay(7.0), repeat(SoundAction::create("snd_fall.mp3", 0.26f), 2)}));
}

void MarketView_9_GrandMother::Green_Mask_On() {
  Audio::get().playEffect("Ch_sad.mp3");
  setGreenMask(grandMother_, 1);
}

void MarketView_9_GrandMother::Drink_Animation() {
  grandMother_->clearTracks();
  grandMother_->addAnimation(0, "Drink", false);
  Audio::get().playEffect("HumanDrink.mp3");
}

void MarketView_9_GrandMother::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Grandmother_Sit_Give_Drink1", false);
  h->addAnimation(0, "Grandmother_Sit_Give_Drink2", false);
  h->addAnimation(0, "Grandmother_Sit_Idle_Happy", true);
  // Her drinking starts half a second after the hero's giving animation, and is over to the
  // timeline below at 4.5 s, when her tracks are cleared.
  scheduleOnce([this] { Drink_Animation(); }, 0.5, "Drink_Animation");
  h->runAction(seq({
      delay(4.5),
      call([this, h] {
        h->clearTracks();
        // She was added behind the hero; this lifts her to 2, the order the hero was added with.
        grandMother_->setLocalZOrder(2);
        h->addAnimation(0, "Grandmother_Stand_Up", false);
        grandMother_->clearTracks();
        grandMother_->addAnimation(0, "Stand_Up", false);
      }),
      delay(2.5),
      call([this] {
        // At 7.0 s both walk off to the right and the verdict is given in the same step;
        // leaveScene follows at 13.0 s, as the hero's 6.0 s walk ends.
        grandMother_->clearTracks();
        grandMother_->addAnimation(0, "Walk", true);
        grandMother_->runAction(moveTo(5.0, designPoint(1200, 350)));
        hero_->Character_Walk(0, designPoint(128, 367), designPoint(950, 367), 6.0f);
        playWalkSound();
        Wrong_Right_Check(true, 2);
      }),
      delay(6.0),
      call([this] { leaveScene(); }),
  }));
}

void MarketView_9_GrandMother::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Grandmother_Sit_Medicine1", false);
  h->addAnimation(0, "Grandmother_Sit_Medicine2", true);
  h->runAction(seq({
      delay(6.0),
      call([this, h] {
        // The tracks are not cleared here, so Medicine3 waits for the running round of the looping
        // Medicine2 to finish instead of cutting it off.
        h->addAnimation(0, "Grandmother_Sit_Medicine3", false);
        h->addAnimation(0, "Grandmother_Sit_Medicine4", false);
        h->addAnimation(0, "Grandmother_Sit_Idle_Sad", true);
        // Fires 7.25 s into the timeline, well before the wrong mark at 10.0 s and the game over
        // at 11.0 s.
        scheduleOnce([this] { Green_Mask_On(); }, 1.25, "Green_Mask_On");
      }),
      delay(4.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
