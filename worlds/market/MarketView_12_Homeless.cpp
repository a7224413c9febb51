/*
 * Plays a meeting between the hero and a man who is waiting on the right. init sets the man idling
 * and walks the hero in from beyond the left edge. In both endings the hero's sequence sets the
 * pace: he walks up with a looping step sound, and on arrival the same callback switches his clips
 * and the man's, so that giving and taking start together. toolWalkSoundId_ is shared by the
 * endings and holds one loop at a time.
 */
#include "worlds/market/MarketView_12_Homeless.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market12 = nullptr;
Main_Character_Prince* Character_Market12 = nullptr;

VTR_LEVEL_SCENE(MarketView_12_Homeless)

MarketView_12_Homeless::MarketView_12_Homeless() : MarketScene(gui_Market12, Character_Market12) {}

bool MarketView_12_Homeless::init() {
  beginSetUp();
  addBackground();
  addTools();

  homeless_ = addSkeleton("Homeless", Vec2(600, 423), 1, 1);
  homeless_->addAnimation(0, "Idle1", true);

  startWalkSound(1.5);
  addHero(Vec2(-150, 360));
  walkIn({Vec2(132, 360), {}, "Ch_Upset_Boy_Sfx.mp3"});
  hero_->Character_Thinking_Popup(4.7f);
  endSetUp(Delay_Duration);
  return true;
}

// Arrival is at 3.0 s, the result at 6.0 s, before the walk off, and the scene is left at 9.0 s.
void MarketView_12_Homeless::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Homeless_Banana_Walk2", true);
  toolWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true);
  h->runAction(seq({
      moveTo(3.0, designPoint(460, 360)),
      call([this, h] {
        // Must stop here, because the same id is overwritten when the second walk loop starts.
        Audio::get().stopEffect(toolWalkSoundId_);
        homeless_->clearTracks();
        homeless_->addAnimation(0, "Take_Banana", false);
        homeless_->addAnimation(0, "Happy_Banana", true);
        h->clearTracks();
        h->addAnimation(0, "Homeless_Banana_Give1", false);
        h->addAnimation(0, "Homeless_Banana_Give2_Idle", false);
        playOnce("snd_give_apple.mp3");
      }),
      delay(3.0),
      call([this, h] {
        Wrong_Right_Check(true, 1);
        h->clearTracks();
        h->addAnimation(0, "Walk2_1", false);
        h->addAnimation(0, "Walk2_2", true);
        playOnce("Ch_Yay.mp3");
        hero_->Character_Thinking_Emoji(0, 0.7f, 12, 0);
        toolWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true);
      }),
      moveTo(3.0, designPoint(900, 360)),
      call([this] { leaveScene({toolWalkSoundId_}); }),
  }));
}

// The hero arrives at 3.0 s; the long wait of 8.0 s covers the whole throw, so the result comes at
// 11.0 s and the game over at 12.0 s.
void MarketView_12_Homeless::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Homeless_Bag_Walk2", true);
  toolWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true);
  h->runAction(seq({
      moveTo(3.0, designPoint(440, 360)),
      call([this, h] {
        homeless_->clearTracks();
        homeless_->addAnimation(0, "Take_Bag1", false);
        homeless_->addAnimation(0, "Take_Bag2_Idle", false);
        h->clearTracks();
        h->addAnimation(0, "Homeless_Bag_Give1", false);
        h->addAnimation(0, "Homeless_Bag_Give2_Loop", true);
        playOnce("snd_give_apple.mp3");
        Audio::get().stopEffect(toolWalkSoundId_);
        // He throws the bag back over the hero.
        homeless_->runAction(seq({delay(4.0), SoundAction::create("snd_throw_beg.mp3", 0.73f), call([this] {
                                    // Reached 4.73 s after the hand-over, once the 4.0 s wait and
                                    // the 0.73 s sound are over. The higher layer makes the man,
                                    // with whatever his clip shows, draw over nodes on lower
                                    // layers.
                                    homeless_->setLocalZOrder(2);
                                    playOnce("snd_throw_beg.mp3");
                                  }),
                                  delay(0.2), call([] { playOnce("Ch_Huh_Sfx.mp3"); })}));
      }),
      delay(8.0),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
