/*
 * Sets up a street with a garbage heap and plays either its removal by vacuum cleaner or a
 * spreading fire. init() prepares the flames at scale 0 and the smoke emitters stopped, so the
 * wrong outcome only has to grow and restart them. Both outcomes are timed by one sequence on the
 * hero's skeleton; the later flames branch off it with delays of their own and must be done before
 * it reaches fireFailureEnd().
 */
#include "worlds/market/MarketView_19_Garbage.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market19 = nullptr;
Main_Character_Prince* Character_Market19 = nullptr;

VTR_LEVEL_SCENE(MarketView_19_Garbage)

MarketView_19_Garbage::MarketView_19_Garbage() : MarketScene(gui_Market19, Character_Market19) {}

bool MarketView_19_Garbage::init() {
  beginSetUp();
  addBackground();
  startWalkSound(0.12);
  addTools();
  garbage_ = addSkeleton("Garbage", Vec2(352.8f, 390.31f), 0.5f, 0.5f);
  garbage_->addAnimation(0, "Idle", true);
  addHero(Vec2(0, 380));
  walkIn({Vec2(280, 380), {}, "Ch_Upset_Boy_Sfx.mp3", 0.7});
  hero_->Character_Thinking_Popup(4.5f);
  const Vec2 smokeAt[3] = {{661.2f, 557.97f}, {462, 523.72f}, {267.6f, 514.7f}};
  const Vec2 fireAt[3] = {{655.2f, 389.41f}, {470.4f, 381.3f}, {280.8f, 375.89f}};
  for (int i = 0; i < 3; ++i) {
    smokes_[i] = placeParticle(this, "MV_smoke.plist", smokeAt[i], 0, DesignScale::Axes);
    smokes_[i]->stopSystem();
    fires_[i] = addSprite("MV_Fire_Anim_1.png", fireAt[i]);
    // Anchored at the middle of the bottom edge, so a flame grows upwards from its base when it is
    // scaled up from 0.
    fires_[i]->setAnchorPoint(Vec2(0.5f, 0));
    fires_[i]->setScale(0);
  }
  // The third flame never shows; only its scare sound is heard.
  smokes_[2]->setVisible(false);
  fires_[2]->setVisible(false);
  endSetUp(Delay_Duration);
  return true;
}

void MarketView_19_Garbage::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Garbage_Vaccuum1", false);
  h->addAnimation(0, "Garbage_Vaccuum2_Walk2", true);
  // Runs beside the hero's sequence: the 2.0 s of footsteps begin at 0.6 s, just ahead of the 2.0
  // s move that begins at 0.667 s.
  background_->runAction(seq({delay(0.6), SoundAction::create("Ch_Walk.mp3", 2.0f)}));
  h->runAction(seq({
      delay(0.667),
      moveTo(2.0, designPoint(380, 380)),
      call([this, h] {
        // Ends the looping walk at once; animations added behind it would wait for the current
        // cycle to finish.
        h->clearTracks();
        playOnce("snd_waterpourlite_snd.mp3");
        h->addAnimation(0, "Garbage_Vaccuum3", false);
        h->addAnimation(0, "Garbage_Vaccuum4", false);
        garbage_->clearTracks();
        garbage_->addAnimation(0, "Vaccuum3", false);
      }),
      delay(4.0),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(2.0),
      call([this] {
        playWalkSound();
        playOnce("Ch_Yahoo_Sfx.mp3");
        // Starts at (380, 380), where the move above ended, so the hero does not jump. The 5.0 s
        // wait below matches the 5.0f given here.
        hero_->Character_Walk(0.0f, designPoint(380, 380), designPoint(950, 380), 5.0f);
      }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_19_Garbage::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Garbage_Matches1", false);
  h->addAnimation(0, "Garbage_Matches2", false);
  h->addAnimation(0, "Scared1_1", false);
  h->addAnimation(0, "Scared1_2", true);
  playOnce("Snd_Match_Box_Ignite.mp3");
  h->runAction(seq({
      delay(2.767),
      call([this] {
        playOnce("Ch_Scare.mp3");
        fireSoundId_ = Audio::get().playEffect("Fire_On_wood.mp3");
        fires_[0]->runAction(scaleTo(0.5, designScaleX(), designScaleY()));
        Fire_Animation(fires_[0]);
        smokes_[0]->resetSystem();
        // Flames 2 and 3 catch later, each with its own scare.
        const double waits[2] = {1.2, 2.4};
        const float heights[2] = {0.8f, 0.9f};
        // Counted from the first flame at 2.767 s, the second grows from 1.2 to 1.4 s and the
        // third from 2.4 to 2.6 s, both inside the 4.0 s before fireFailureEnd(). Unlike the
        // first, they start Fire_Animation() only once fully grown. The callbacks run after this
        // loop has ended, so they capture the local pointers by value and not the index.
        for (int i = 1; i <= 2; ++i) {
          Sprite* fire = fires_[i];
          ParticleSystem* smoke = smokes_[i];
          fire->runAction(
              seq({delay(waits[i - 1]), scaleTo(0.2, 1.0f * designScaleX(), heights[i - 1] * designScaleY()),
                   call([this, fire, smoke] {
                     playOnce("Ch_Scare.mp3");
                     Fire_Animation(fire);
                     smoke->resetSystem();
                   })}));
        }
      }),
      delay(4.0),
      call([this] { fireFailureEnd(); }),
  }));
}

}  // namespace vtr
