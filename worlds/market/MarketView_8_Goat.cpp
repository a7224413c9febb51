/*
 * Stages a market scene in which a goat walks in hungry and one of two tools decides the outcome.
 * init() builds the nodes up front, with the grass scaled to nothing and the flower hung on the
 * pot, and hands Enter_Goat to endSetUp. Right_Tool and Wrong_Tool start timelines side by side on
 * different nodes; the one on the hero's skeleton gives the verdict and closes the scene, so the
 * delays on the others have to stay in step with it.
 */
#include "worlds/market/MarketView_8_Goat.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market8 = nullptr;
Main_Character_Prince* Character_Market8 = nullptr;

VTR_LEVEL_SCENE(MarketView_8_Goat)

MarketView_8_Goat::MarketView_8_Goat() : MarketScene(gui_Market8, Character_Market8) {}

bool MarketView_8_Goat::init() {
  beginSetUp();
  addBackground();
  // Right after the background: everything later draws over the buttons.
  addTools();
  worker_ = addSkeleton("Worker", Vec2(1200, 448), 1, 1);
  worker_->addAnimation(0, "Walk2", true);
  goat_ = addSkeleton("Goat", Vec2(1000, 386), 1, 1);
  goat_->addAnimation(0, "Walk2", true);
  grass_ = addSprite("MV_Grass.png", Vec2(344, 411));
  // Scale zero keeps the grass unseen until Right_Tool restores it with a scaleTo of zero
  // duration.
  grass_->setScale(0);
  pot_ = addSprite("MV_Pot.png", Vec2(275, 542));
  flower_ = Sprite::create("MV_Flower.png");
  // The flower becomes the pot's child, so this place is in the pot's own space: half its width
  // and height, the middle.
  flower_->setPosition(Vec2(pot_->contentSize().width / 2, pot_->contentSize().height / 2));
  pot_->addChild(flower_);
  startWalkSound(1.5);
  addHero(Vec2(-150, 355));
  walkIn({Vec2(129, 355), {}, "Ch_Upset_Boy_Sfx.mp3"});
  hero_->Character_Thinking_Popup(4.7f);
  endSetUp(
      Delay_Duration, [this] { Enter_Goat(); }, 0);
  return true;
}

void MarketView_8_Goat::Enter_Goat() {
  // The goat covers x 1000 to 529 in 2 s. Its looping walk is cleared on arrival; Hungry1 then
  // plays once and hands over to the looping Hungry2.
  goat_->runAction(seq({moveTo(2.0, designPoint(529, 386)), call([this] {
                          goat_->clearTracks();
                          goat_->setAnimation(0, "Hungry1", false);
                          goat_->addAnimation(0, "Hungry2", true);
                        })}));
}

void MarketView_8_Goat::Enter_Worker() {
  // Wrong_Tool calls this 1.7 s into its timeline, so the worker arrives and turns angry at about
  // 3.7 s.
  worker_->runAction(seq({moveTo(2.0, designPoint(693.6f, 448)), call([this] {
                            worker_->clearTracks();
                            worker_->addAnimation(0, "Angry", true);
                            worker_->runAction(repeat(SoundAction::create("snd_male_no.mp3", 0.77f), 2));
                          })}));
}

void MarketView_8_Goat::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Goat_LookAt_Grass1", false);
  h->addAnimation(0, "Goat_LookAt_Grass2_Loop", true);
  grass_->runAction(seq({scaleTo(0, designScaleX(), designScaleY()), delay(1.0),
                         repeat(SoundAction::create("snd_eatting.mp3", 2.43f), 2), delay(4.0)}));
  goat_->clearTracks();
  goat_->addAnimation(0, "Eat_Grass", true);
  // The verdict falls at 5.6 s and starts the walk off. leaveScene follows at 10.6 s, while the
  // 6.0 s walk is still under way.
  h->runAction(seq({
      delay(5.6),
      call([this] { Wrong_Right_Check(true, 2); }),
      call([this] {
        playWalkSound();
        Audio::get().playEffect("Ch_Yay.mp3");
        hero_->Character_Walk(0, designPoint(127, 330), designPoint(850, 330), 6.0f);
      }),
      delay(5.0),
      call([this] { leaveScene(); }),
  }));
}

void MarketView_8_Goat::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Goat_Take_Flower1", false);
  h->addAnimation(0, "Goat_Take_Flower2", false);
  // The 0.6 s wait matches the hero's first move, so the flower goes once he has reached the pot.
  flower_->runAction(seq({delay(0.6), SoundAction::create("snd_flower_take.mp3", 0.29f), hide()}));
  h->runAction(seq({
      moveTo(0.6, designPoint(200, 410)),
      delay(1.1),
      call([this, h] {
        // This move runs beside the enclosing sequence, which goes straight on to its next delay.
        h->runAction(moveTo(0.6, designPoint(200, 320)));
        h->clearTracks();
        h->setAnimation(0, "Goat_Take_Flower4", false);
        h->addAnimation(0, "Goat_Take_Flower5_Idle", true);
        goat_->clearTracks();
        goat_->addAnimation(0, "Eat_Flowers", false);
        goat_->addAnimation(0, "Idle", false);
        Enter_Worker();
      }),
      delay(1.0),
      SoundAction::create("snd_eatting.mp3", 2.46f),
      delay(0.2),
      call([h] {
        h->clearTracks();
        h->setAnimation(0, "Goat_Take_Flower6_Sad1", false);
        h->addAnimation(0, "Goat_Take_Flower6_Sad2_Loop", true);
      }),
      delay(1.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
