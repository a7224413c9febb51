/*
 * Plays a meeting between the hero and a witch over a rose in a pot. init() sets the scene and has
 * Enter_Witch() bring her in. Both outcomes then go through walkToWitch(), which is told what to
 * do on arrival and which steps follow. roseSounds() is started on arrival and runs beside that
 * main sequence on its own clock.
 */
#include "worlds/market/MarketView_24_Witch.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market24 = nullptr;
Main_Character_Prince* Character_Market24 = nullptr;

VTR_LEVEL_SCENE(MarketView_24_Witch)

MarketView_24_Witch::MarketView_24_Witch() : MarketScene(gui_Market24, Character_Market24) {}

bool MarketView_24_Witch::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addTools();
  pot_ = addSprite("MV_24_Pot.png", Vec2(520, 505.69f));
  rose_ = Sprite::create("MV_24_Pot_Flower.png");
  Size pot = pot_->contentSize();
  // The rose is a child of the pot, so this is the middle of the pot's own area and not a point on
  // the screen.
  rose_->setPosition(Vec2(pot.width / 2, pot.height / 2));
  pot_->addChild(rose_, 0);
  witch_ = addSkeleton("Witch", Vec2(1000, 388), 1, 1);
  witch_->addAnimation(0, "Walk", true);
  // Added last, so the hero draws in front of everything else at order 0.
  addHero(Vec2(-150, 330));
  walkIn({Vec2(83, 350), {}, "Ch_hmm.mp3"});
  hero_->Character_Thinking_Popup(4.7f);
  endSetUp(
      Delay_Duration, [this] { Enter_Witch(); }, 0);
  return true;
}

void MarketView_24_Witch::Enter_Witch() {
  witch_->runAction(seq({moveTo(3.5, designPoint(660, 388)), call([this] {
                           witch_->clearTracks();
                           witch_->addAnimation(0, "Idle", true);
                         })}));
}

void MarketView_24_Witch::walkToWitch(std::function<void()> there, std::vector<ActionPtr> then) {
  playWalkSound();
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk2_1", false);
  for (const char* name : {"Walk2_2", "Walk2_2", "Walk2_2", "Walk2_3"}) h->addAnimation(0, name, false);
  // `there` is captured by value because the callback fires four seconds later, after this
  // function has returned.
  std::vector<ActionPtr> steps{moveTo(4.0, designPoint(425, 350)), call([this, there] {
                                 stopWalkSound();
                                 witch_->clearTracks();
                                 there();
                               }),
                               delay(2.0)};
  steps.insert(steps.end(), then.begin(), then.end());
  h->runAction(seq(std::move(steps)));
}

void MarketView_24_Witch::roseSounds(double hideAfter, double sneezeAfter) {
  rose_->runAction(seq({delay(hideAfter), hide(), call([] { Audio::get().playEffect("snd_give_apple.mp3"); }),
                        delay(sneezeAfter), call([] { Audio::get().playEffect("snd_Sneezing.mp3"); }),
                        delay(1.0), call([] { Audio::get().playEffect("snd_fall.mp3"); })}));
}

void MarketView_24_Witch::Right_Tool() {
  walkToWitch(
      [this] {
        // walkToWitch() has just cleared her tracks, so this clip starts at once and the next two
        // queue behind it.
        witch_->addAnimation(0, "Take_Rose", false);
        witch_->addAnimation(0, "Smell_It1", false);
        witch_->addAnimation(0, "Smell_It2_Idle", true);
        roseSounds(0.15, 1.0);
      },
      {
          call([this] { Wrong_Right_Check(true, 2); }),
          call([this] {
            Audio::get().playEffect("Ch_Yay.mp3");
            // Nothing but the end's stop of all effects ends this walk sound.
            playWalkSound();
            // Starts from (425, 350), where walkToWitch() left him; change both together.
            hero_->Character_Walk(0.0f, designPoint(425, 350), designPoint(1000, 350), 5.0f);
          }),
          delay(4.0),
          call([this] { leaveScene(); }),
      });
}

void MarketView_24_Witch::Wrong_Tool() {
  walkToWitch(
      [this] {
        witch_->addAnimation(0, "Give_It_To_Prince", false);
        // walkToWitch() clears only the witch on arrival, so the hero's walk clips have to be
        // cleared here before his new ones are added.
        SkeletonNode* h = heroSkeleton();
        h->clearTracks();
        h->addAnimation(0, "Witch_Take_Rose", false);
        h->addAnimation(0, "Witch_Take_Rose_Idle", true);
        roseSounds(0, 1.2);
      },
      {
          call([this] { Wrong_Right_Check(false, 1); }),
          delay(2.0),
          call([this] { failToGameOver(); }),
      });
}

}  // namespace vtr
