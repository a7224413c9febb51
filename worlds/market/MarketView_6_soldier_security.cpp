/*
 * Walks a soldier into the hero's way and lets the hero pass as a drum or fail under a box. The
 * drum is a skeleton of its own, so Right_Tool() swaps it for the hero and runs the sequence on
 * it. Enter_Soilder() uses two sequences that share soldierWalkSoundId_: one starts the looping
 * steps and the other stops them.
 */
#include "worlds/market/MarketView_6_soldier_security.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market6 = nullptr;
Main_Character_Prince* Character_Market6 = nullptr;

VTR_LEVEL_SCENE(MarketView_6_soldier_security)

MarketView_6_soldier_security::MarketView_6_soldier_security()
    : MarketScene(gui_Market6, Character_Market6) {}

bool MarketView_6_soldier_security::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-150, 359));
  // A short walk: two steps and a sad stop.
  walkIn({Vec2(127, 359), {{"Side_Sad", false}}, "Ch_Upset_Boy_Sfx.mp3", 0.5, 2.3, 2});
  hero_->Character_Thinking_Popup_WO_Anim(3.0f, 1.0f);
  hero_->Character_Thinking_Text(4.5f, 1.0f, 0);
  addTools();
  soldier_ = addSkeleton("Soldier", Vec2(1300, 445), 1, 1);
  soldier_->addAnimation(0, "Walk2", true);
  // Stands where the hero stops, waiting to take his place.
  drum_ = addSkeleton("Drum", Vec2(109.2f, 357.86f), 1, 1);
  drum_->addAnimation(0, "Idle", true);
  drum_->setVisible(false);
  endSetUp(
      Delay_Duration, [this] { Enter_Soilder(); }, 0);
  return true;
}

void MarketView_6_soldier_security::Enter_Soilder() {
  soldier_->runAction(seq({moveTo(4.0, designPoint(620, 445)), call([this] {
                             soldier_->clearTracks();
                             soldier_->addAnimation(0, "Idle", true);
                             // The id is set by the sequence below at 1.5 s and used here at 4.0
                             // s, so the steps sound for 2.5 s. With a start delay above 4.0 s,
                             // this stop would come too early and the loop would play on.
                             Audio::get().stopEffect(soldierWalkSoundId_);
                           })}));
  runAction(seq(
      {delay(1.5), call([this] { soldierWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true); })}));
}

void MarketView_6_soldier_security::Right_Tool() {
  heroSkeleton()->setVisible(false);
  drum_->setVisible(true);
  // The verdict comes at 0.1 s, before the drum moves off, and Next_Palace() follows at 3.1 s when
  // the move is done.
  drum_->runAction(seq({
      delay(0.1),
      call([this] {
        drum_->clearTracks();
        drum_->addAnimation(0, "Walk1", false);
        drum_->addAnimation(0, "Walk2", true);
        // Runs on the background so that the steps sound during the drum's move instead of holding
        // it up.
        background_->runAction(seq({delay(0.2), repeat(SoundAction::create("Ch_Walk.mp3", 2.0f), 1)}));
      }),
      call([this] { Wrong_Right_Check(true, 2); }),
      moveTo(3.0, designPoint(1200, 357.86f)),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_6_soldier_security::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Soldier_Box_Idle", false);
  soldier_->clearTracks();
  soldier_->addAnimation(0, "Stop_No", true);
  // The hero reaches x 417 at 2.05 s, about 200 units short of the soldier's place at 620. The
  // wind clip and the verdict start there together, and game over follows three seconds later.
  h->runAction(seq({
      delay(0.2),
      call([h] {
        h->clearTracks();
        h->addAnimation(0, "Soldier_Box_Walk2", false);
        h->addAnimation(0, "Soldier_Box_Walk2", false);
      }),
      moveTo(1.85, designPoint(417, 359)),
      call([h] {
        h->clearTracks();
        h->addAnimation(0, "Soldier_Box_Walk3_Wind", false);
        Audio::get().playEffect("snd_wind.mp3");
        Audio::get().playEffect("Ch_Ouch_Boy_Sfx.mp3");
      }),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(3.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
