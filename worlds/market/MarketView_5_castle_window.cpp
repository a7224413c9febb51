/*
 * Lets an octopus come out at a shop window and then be cut or strike the hero. init() parks it
 * far off screen and invisible; Enter_Octopus() puts it in place and knocks the shop's top and the
 * apples loose. Both outcomes start from that state and run their main sequence on the hero's
 * skeleton, switching the octopus's clips along with his.
 */
#include "worlds/market/MarketView_5_castle_window.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market5 = nullptr;
Main_Character_Prince* Character_Market5 = nullptr;

VTR_LEVEL_SCENE(MarketView_5_castle_window)

MarketView_5_castle_window::MarketView_5_castle_window() : MarketScene(gui_Market5, Character_Market5) {}

bool MarketView_5_castle_window::init() {
  beginSetUp();
  addBackground();
  shop_ = addSprite("MV_Shop.png", Vec2(405.6f, 603.04f));
  shopUp_ = addSprite("MV_Shop_Up.png", Vec2(405.6f, 656.23f));
  // Each button is followed by an apple, so the apples, the octopus, the
  // hero and the foreground all draw over the buttons.
  addTools([this](int tag) { apples_[tag - 1] = addSprite("MV_Apple.png", Vec2(315, 599)); });
  // Stored already converted by designPoint(), so Enter_Octopus() hands these to moveTo() as they
  // are.
  appleLanding_[0] = designPoint(462, 505.69f);
  appleLanding_[1] = designPoint(501.6f, 500.28f);
  octopus_ = addSkeleton("Octopus", Vec2(7000, 7000), 0.5f, 0.5f);
  octopus_->setOpacity(0);
  startWalkSound(1.5);
  addHero(Vec2(-150, 330));
  walkIn({Vec2(126, 350), {{"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 3.0f);
  foreground_ = addSprite("MV_bg_5_1.png", Vec2(718.8f, 761.69f));
  endSetUp(
      Delay_Duration, [this] { Enter_Octopus(); }, 4.0);
  return true;
}

void MarketView_5_castle_window::Enter_Octopus() {
  octopus_->setPosition(designPoint(121, 336));
  octopus_->addAnimation(0, "Come_Out", false);
  octopus_->addAnimation(0, "Idle", true);
  // The fade takes no time: it makes the octopus fully visible in one step, 0.1 s after Come_Out
  // was started.
  octopus_->runAction(seq({delay(0.1), fadeTo(0, 255)}));
  shopUp_->runAction(
      seq({delay(0.6), spawn({rotateTo(0.2, -20), moveTo(0.2, designPoint(363.6f, 586.82f))})}));
  // The apples set off at 0.7 s, halfway through the 0.2 s tilt of the shop's top that begins at
  // 0.6 s, and land at 0.9 s. Both slots must have been filled by the addTools() callback in
  // init(), which needs the tags 1 and 2.
  for (int i = 0; i < 2; ++i) apples_[i]->runAction(seq({delay(0.7), moveTo(0.2, appleLanding_[i])}));
}

void MarketView_5_castle_window::Right_Tool() {
  // From here the hero stands in front of the foreground and the octopus.
  hero_->setLocalZOrder(1);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Octopus_Sword", false);
  octopus_->clearTracks();
  octopus_->addAnimation(0, "Cut", false);
  octopus_->addAnimation(0, "Cut_Idle", false);
  h->runAction(seq({
      delay(0.3),
      SoundAction::create("snd_throwknife.mp3", 0.82f),
      delay(1.5),
      call([this] { Wrong_Right_Check(true, 1); }),
      call([this] {
        Audio::get().playEffect("Ch_Yay.mp3");
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 12, 0);
        playWalkSound();
        hero_->Character_Walk(0, designPoint(139, 330), designPoint(950, 330), 6.0f);
      }),
      delay(6.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_5_castle_window::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Octopus_Throw", false);
  h->runAction(seq({
      delay(0.5),
      SoundAction::create("snd_swordraw.mp3", 1.18f),
      delay(1.5),
      call([this, h] {
        // Both figures switch in one callback so that the blow and the hurt start together. The
        // verdict comes at the same moment, and the five seconds before game over leave the attack
        // time to play.
        octopus_->clearTracks();
        octopus_->setAnimation(0, "Attack", false);
        h->clearTracks();
        h->addAnimation(0, "Octopus_Attack", false);
        h->addAnimation(0, "Octopus_Attack_Idle", false);
        Audio::get().playEffect("Ch_Huh_Sfx.mp3");
      }),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(5.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
