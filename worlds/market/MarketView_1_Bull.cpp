/*
 * Plays a scene in which a bull runs up to the hero and threatens him in a loop until a tool
 * decides the outcome. init() places the hero and the bull, and Bull_Enter() brings the bull to
 * its stopping point. Both outcomes then run as a sequence on bull_: an attack on the spot, a run
 * off to the left, the verdict and the exit. Sounds that must fall during the run are started as a
 * second sequence on the same node.
 */
#include "worlds/market/MarketView_1_Bull.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market1 = nullptr;
Main_Character_Prince* Character_Market1 = nullptr;

VTR_LEVEL_SCENE(MarketView_1_Bull)

MarketView_1_Bull::MarketView_1_Bull() : MarketScene(gui_Market1, Character_Market1) {}

bool MarketView_1_Bull::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-165, 330));
  walkIn({Vec2(126, 350), {{"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 3.0f);
  logHeroAnimations();
  bull_ = addSkeleton("Bull", Vec2(1300, 352), 0.45f, 0.45f);
  addTools();
  endSetUp(
      Delay_Duration, [this] { Bull_Enter(); }, 2.8);
  return true;
}

// Reads the skeleton through heroSkeleton(), so init() calls it after addHero().
void MarketView_1_Bull::logHeroAnimations() {
  const SkeletonData& data = heroSkeleton()->data();
  for (const std::string& name : data.animationNames()) {
    char line[160];
    // snprintf keeps the text within the 160 bytes and terminates it, so a very long animation
    // name is cut short in the log.
    std::snprintf(line, sizeof line, "Character animations Name %s = %f", name.c_str(), data.duration(name));
    log("vantrelle", line);
  }
}

// Covers 1300 - 575 = 725 design units in 3.0 s, then swaps the walk for a looping attack that
// lasts until a tool clears it.
void MarketView_1_Bull::Bull_Enter() {
  bull_->addAnimation(0, "Walk2", true);
  bull_->runAction(seq({moveTo(3.0, designPoint(575, 352)), call([this] {
                          bull_->clearTracks();
                          bull_->addAnimation(0, "Bull_Attack_Prince", true);
                        })}));
}

void MarketView_1_Bull::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Bull_Red_Cloth", false);
  bull_->runAction(seq({
      call([this] {
        bull_->clearTracks();
        bull_->addAnimation(0, "Bull_Attack_Cloth", false);
        Audio::get().playEffect("snd_bull_roar.mp3");
      }),
      delay(2.133),
      call([this] {
        bull_->clearTracks();
        bull_->addAnimation(0, "Bull_Attack_Cloth1", false);
        // A separate action, so it runs alongside the moveTo() that follows: the sound comes 0.7 s
        // into the 1.9 s run. Placed in the outer sequence, it would hold the run back.
        bull_->runAction(seq({delay(0.7), repeat(SoundAction::create("snd_throwknife.mp3", 0.82f), 1)}));
      }),
      moveTo(1.9, designPoint(-200, 352)),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(0.2),
      call([this] {
        Audio::get().playEffect("Ch_Yay.mp3");
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 3, 0);
        SkeletonNode* s = heroSkeleton();
        s->clearTracks();
        playWalkSound();
        s->setAnimation(0, "Walk1_Side_Happy", false);
        s->addAnimation(0, "Walk2_Side_Happy", true);
        // Next_Palace() is called 5.0 s into this 8.0 s walk, when the hero has covered 5/8 of the
        // way, 625 of 1000 design units.
        s->runAction(moveBy(8.0, designPoint(1000, 0)));
      }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_1_Bull::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Bull_Attack_Stone", false);
  bull_->runAction(seq({
      call([this] {
        bull_->clearTracks();
        bull_->addAnimation(0, "Bull_Attack_Prince", false);
        Audio::get().playEffect("snd_attack.mp3");
      }),
      delay(3.133),
      call([this] {
        bull_->clearTracks();
        bull_->addAnimation(0, "Bull_Attack_Prince1", false);
        // Also parallel to the run: the two sounds come 0.7 and 1.7 s into it, before the bull
        // reaches its end point at 1.9 s.
        bull_->runAction(seq({delay(0.7), call([] { Audio::get().playEffect("snd_slap.mp3"); }), delay(1.0),
                              call([] { Audio::get().playEffect("Ch_Stuck_2.mp3"); })}));
      }),
      moveTo(1.9, designPoint(-200, 352)),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
