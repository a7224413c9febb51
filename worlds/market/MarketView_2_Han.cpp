/*
 * Brings in a hen and three chicks, then lets the chosen tool draw away either the hen or the
 * chicks. Enter_Hen() walks the hen to her waiting place, and Right_Tool() moves her on from
 * there. The chicks' landing places serve twice: init() sets the chicks out by them and
 * Wrong_Tool() sends the chicks to them. Each outcome runs sequences side by side on different
 * nodes, matched only by their delays.
 */
#include "worlds/market/MarketView_2_Han.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market2 = nullptr;
Main_Character_Prince* Character_Market2 = nullptr;

VTR_LEVEL_SCENE(MarketView_2_Han)

MarketView_2_Han::MarketView_2_Han() : MarketScene(gui_Market2, Character_Market2) {
  // Places around the food bowl at x 402, kept in design units and converted when the chicks move.
  chickPlaces_[0] = Vec2(330, 375);
  chickPlaces_[1] = Vec2(460, 394);
  chickPlaces_[2] = Vec2(439, 367);
}

bool MarketView_2_Han::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-150, 330));
  walkIn({Vec2(126, 350), {{"Side_Sad", true}}, "Ch_Upset_Boy_Sfx.mp3"});
  // Two picture bubbles, no text; the second decides when the tools come.
  hero_->Character_Thinking_Emoji(4.3f, 2.0f, 7, 0);
  hero_->Character_Thinking_Emoji(7.0f, 3.0f, 13, 0);
  addTools();
  foodBowl_ = addSprite("MV_2_Food_Bowl.png", Vec2(402, 410));
  foodBowl_->setVisible(false);
  hen_ = addSkeleton("Hen", Vec2(1200, 385), -1, 1);
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = chickPlaces_[i];
    // Each chick waits 500 units to the right of its landing place at the same height: the first
    // at x 830 for 330.
    chicks_[i] = addSkeleton("HenBaby", Vec2(p.x + 500, p.y), -1, 1);
    chicks_[i]->addAnimation(0, "Food", true);
  }
  grassHopper_ = addSkeleton("Grass_Hopper", Vec2(327.6f, 352.45f), -1, 1);
  grassHopper_->setVisible(false);
  endSetUp(
      Delay_Duration, [this] { Enter_Hen(); }, 1.0);
  return true;
}

void MarketView_2_Han::Enter_Hen() {
  hen_->addAnimation(0, "Walk2", true);
  hen_->runAction(seq({moveTo(3.0, designPoint(596.4f, 385)), call([this] {
                         // Clearing the looping walk lets Idle start at once instead of queuing
                         // behind it.
                         hen_->clearTracks();
                         hen_->addAnimation(0, "Idle", true);
                       })}));
}

void MarketView_2_Han::Right_Tool() {
  hero_->Character_Animation("LookAt_Hen_Throw_Grass_Hopper", false);
  // The grasshopper shows at 2.0 s and moves until 4.0 s. The hen turns at 3.5 s, so her run
  // overlaps the end of its flight.
  grassHopper_->runAction(seq({delay(2.0), show(), call([this] {
                                 Audio::get().playEffect("snd_grasshoper.mp3");
                                 grassHopper_->addAnimation(0, "Jump", true);
                               }),
                               moveBy(2.0, designPoint(500, 0))}));
  hen_->runAction(seq({
      delay(3.5),
      call([this] {
        // The hen turns to run after the grasshopper.
        hen_->setScale(designScaleX(), designScaleY());
        hen_->clearTracks();
        hen_->addAnimation(0, "Run2", true);
      }),
      moveBy(2.0, designPoint(300, 0)),
      call([this] { Wrong_Right_Check(true, 1); }),
      delay(0.2),
      call([this] {
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 2, 0);
        Audio::get().playEffect("Ch_Yahoo_Sfx.mp3");
        playWalkSound();
        hero_->Character_Walk(0, designPoint(124, 350), designPoint(850, 350), 6.0f);
      }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_2_Han::Wrong_Tool() {
  // The bowl carries the main sequence: anger at 1.0 s, verdict at 3.0 s, game over at 4.0 s. The
  // last chick arrives at 1.6 s, well before the verdict.
  foodBowl_->runAction(seq({
      show(),
      delay(1.0),
      call([this] {
        SkeletonNode* h = heroSkeleton();
        h->clearTracks();
        h->addAnimation(0, "Side_Idle_Angry", true);
        Audio::get().playEffect("Ch_Stuck_1.mp3");
      }),
      delay(2.0),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
  Audio::get().playEffect("snd_hen_baby.mp3");
  for (int i = 0; i < 3; ++i) {
    SkeletonNode* chick = chicks_[i];
    const Vec2 p = chickPlaces_[i];
    // Only the first chick lands left of the bowl, so only it turns round.
    const bool turn = i == 0;
    // The chicks leave at 0.2, 0.4 and 0.6 s and take one second each. The callback copies chick
    // and turn because both are locals of this loop and gone by the time it fires.
    chick->runAction(seq({delay(0.2 * (i + 1)), moveTo(1.0, designPoint(p.x, p.y)), call([chick, turn] {
                            if (turn) chick->setScaleX(designScaleX());
                            chick->clearTracks();
                            chick->addAnimation(0, "Food", true);
                          })}));
  }
}

}  // namespace vtr
