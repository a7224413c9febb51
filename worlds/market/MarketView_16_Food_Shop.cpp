/*
 * Sets up a food counter and plays a meal or a theft. init adds the shop, the buttons with their
 * burgers, the fries and the hero in drawing order, and leaves a squirrel hidden for Wrong_Tool.
 * Both endings run on the hero's skeleton, with sounds sent to the background as separate actions
 * so that they overlap the clips without delaying the sequence.
 */
#include "worlds/market/MarketView_16_Food_Shop.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market16 = nullptr;
Main_Character_Prince* Character_Market16 = nullptr;

VTR_LEVEL_SCENE(MarketView_16_Food_Shop)

MarketView_16_Food_Shop::MarketView_16_Food_Shop() : MarketScene(gui_Market16, Character_Market16) {}

bool MarketView_16_Food_Shop::init() {
  beginSetUp();
  addBackground();
  shop_ = addSprite("MV_16_Shop.png", Vec2(436.8f, 725.63f));

  // The buttons come before the food and the hero, which draw above them;
  // a burger follows each button.
  Sprite* burgers[2];
  // Tag 1 fills slot 0 and tag 2 slot 1; both must be filled by the time addTools returns. The
  // origin is only a placeholder until the positions are set below.
  addTools([&](int tag) { burgers[tag - 1] = addSprite("MV_16_Burger.png", Vec2(0, 0)); });
  burger1_ = burgers[0];
  burger2_ = burgers[1];
  burger1_->setPosition(designPoint(352.8f, 667.94f));
  burger2_->setPosition(designPoint(397.2f, 667.94f));
  fries_ = addSprite("MV_16_french_fries.png", Vec2(486, 689.58f));

  startWalkSound(1.5);
  addHero(Vec2(-150, 356));
  walkIn({Vec2(133, 356), {{"Worker_Hungry", true}}, "Ch_Upset_Boy_Sfx.mp3", 0.6});
  hero_->Character_Thinking_Popup_WO_Anim(5.0f, 3.0f);
  squirrel_ = addSkeleton("Squirrel", Vec2(350, 325), 0.45f, 0.45f);
  squirrel_->setVisible(false);
  endSetUp(Delay_Duration);
  return true;
}

// The walk off and the result share the 11.0 s mark, and the next scene is asked for at 16.0 s, so
// the hero is seen walking for 5 s.
void MarketView_16_Food_Shop::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([this, h] {
        h->clearTracks();
        h->setAnimation(0, "Food_Shop_Eat_Burger1", false);
        h->addAnimation(0, "Food_Shop_Eat_Burger2", false);
        h->addAnimation(0, "Food_Shop_Eat_Burger3", false);
        // Three bites of 2.0 s end at 7.0 s and the burp comes at 9.0 s, which fits in the 11.0 s
        // wait below; a longer meal needs a longer wait.
        background_->runAction(seq({delay(1.0), repeat(SoundAction::create("snd_eatting.mp3", 2.0f), 3),
                                    delay(2.0), call([] { playOnce("belching.mp3"); })}));
      }),
      delay(11.0),
      call([this] {
        playWalkSound();
        playOnce("Ch_Yahoo_Sfx.mp3");
        hero_->Character_Walk(0, designPoint(133, 356), designPoint(900, 350), 8.0f);
      }),
      call([this] { Wrong_Right_Check(true, 1); }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_16_Food_Shop::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([this, h] {
        h->clearTracks();
        h->setAnimation(0, "Food_Shop_Fries1", false);
        squirrel_->setVisible(true);
        // Nothing was queued on the squirrel in init, so the jump starts without clearing the
        // track.
        squirrel_->addAnimation(0, "Jump", false);
        squirrel_->runAction(seq({delay(0.2), SoundAction::create("snd_shovel.mp3", 0.73f)}));
      }),
      delay(1.1),
      call([this] {
        squirrel_->clearTracks();
        squirrel_->addAnimation(0, "Run2", true);
        // The run takes 4.0 s, matched by two 2.0 s step sounds. It starts at 1.1 s, so the game
        // over at 4.1 s comes while the squirrel is still running.
        squirrel_->runAction(moveTo(4.0, designPoint(1200, 320)));
        background_->runAction(repeat(SoundAction::create("snd_donkey_walk.mp3", 2.0f), 2));
      }),
      delay(2.0),
      call([this] {
        hero_->Character_Thinking_Emoji(0, 1.0f, 7, 0);
        playOnce("Ch_Huh_Sfx.mp3");
        Wrong_Right_Check(false, 2);
      }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
