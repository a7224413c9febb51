/*
 * Puts a drunk man in the hero's way and plays out what the chosen tool does. Enter_DrunkMan()
 * walks him in and leaves him idling. Each outcome drives the two figures by separate sequences
 * that do not wait for one another. The hero's sequence leads when the tool is right and the drunk
 * man's when it is wrong; the leading one gives the verdict and ends the scene.
 */
#include "worlds/market/MarketView_4_drunkman.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market4 = nullptr;
Main_Character_Prince* Character_Market4 = nullptr;

VTR_LEVEL_SCENE(MarketView_4_drunkman)

MarketView_4_drunkman::MarketView_4_drunkman() : MarketScene(gui_Market4, Character_Market4) {}

bool MarketView_4_drunkman::init() {
  beginSetUp();
  addBackground();
  // Built before the hero, so the hero draws above them.
  addTools();
  drunkMan_ = addSkeleton("Drunk_Man", Vec2(1000, 384), 1, 1);
  startWalkSound(1.5);
  addHero(Vec2(-150, 330));
  walkIn({Vec2(127, 359), {{"Side_Idle_Angry", true}}, "Ch_Huh_Sfx.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.0f, 1.2f);
  hero_->Character_Thinking_Text(5.5f, 1.0f, 0);
  endSetUp(
      Delay_Duration, [this] { Enter_DrunkMan(); }, 3.0);
  return true;
}

void MarketView_4_drunkman::Enter_DrunkMan() {
  drunkMan_->addAnimation(0, "Walk2", true);
  drunkMan_->runAction(seq({moveTo(2.0, designPoint(515, 384)), call([this] {
                              // Without the clear, Idle would queue behind the looping walk and he
                              // could go on stepping after he has arrived.
                              drunkMan_->clearTracks();
                              drunkMan_->addAnimation(0, "Idle", true);
                            })}));
}

// The hero moves off at 3.0 s and arrives at 4.0 s, the punch sound starts at 5.8 s, and he walks
// on with the verdict at 7.5 s. Next_Palace() comes at 12.5 s.
void MarketView_4_drunkman::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Side_Idle", false);
  h->addAnimation(0, "DrunkMan_Box_Walk1", false);
  h->runAction(seq({
      delay(3.0),
      call([h] { h->addAnimation(0, "DrunkMan_Box_Walk2", true); }),
      moveTo(1.0, designPoint(327, 350)),
      call([this, h] {
        h->clearTracks();
        h->addAnimation(0, "DrunkMan_Box_Walk3", false);
        drunkMan_->clearTracks();
        drunkMan_->addAnimation(0, "Box", false);
        drunkMan_->addAnimation(0, "Box_Idle", true);
        drunkMan_->runAction(seq({delay(1.8), SoundAction::create("snd_wood_punch.mp3", 0.43f)}));
      }),
      delay(3.5),
      call([this] {
        playWalkSound();
        // Starts at (327, 350), the point the moveTo() above ended on.
        hero_->Character_Walk(0, designPoint(327, 350), designPoint(1000, 350), 6.0f);
      }),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_4_drunkman::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "DrunkMan_Throw_Botle", false);
  h->addAnimation(0, "DrunkMan_Throw_Botle_Idle", false);
  h->runAction(seq({delay(2.2), SoundAction::create("snd_sward.mp3", 0.6f), delay(0.3),
                    SoundAction::create("snd_drink_syrup.mp3", 2.47f)}));
  drunkMan_->clearTracks();
  drunkMan_->addAnimation(0, "Catch_Botle", false);
  // The 4.66 s has to suit the hero's throw and its sounds above, which run on another node;
  // changed alone, the bottle would break too early or too late. The verdict follows at 5.99 s and
  // game over at 6.99 s.
  drunkMan_->runAction(seq({
      delay(4.66),
      call([this] {
        drunkMan_->clearTracks();
        drunkMan_->addAnimation(0, "Idle_BrokenBotle", true);
        Audio::get().playEffect("Ch_Ouch_Boy_Sfx.mp3");
        Audio::get().playEffect("Glass_Broken.mp3");
      }),
      delay(1.33),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
