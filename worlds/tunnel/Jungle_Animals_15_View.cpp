/*
 * Stages a fox that blocks the hero's path, then plays either its retreat or its attack. init()
 * sets up both actors, and the overridden sound steps fit the fox's cry into the base class's
 * walk-in. Right_Tool() hands the story to Prince_Go(), while Wrong_Tool() runs it as one sequence
 * on the fox. foxSoundId_ is shared by these steps, so that the fox can be silenced without
 * stopping other effects.
 */
#include "worlds/tunnel/Jungle_Animals_15_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_JA_15 = nullptr;
Main_Character_Prince* Character_JA_15 = nullptr;

VTR_LEVEL_SCENE(Jungle_Animals_15_View)

Jungle_Animals_15_View::Jungle_Animals_15_View() : TunnelScene(gui_JA_15, Character_JA_15) {}

bool Jungle_Animals_15_View::init() {
  beginSetUp();
  background_ = addBackground("JA_15_Bg.png");
  addHero();
  startWalkSounds();
  // The fox comes in from the right and stops in the hero's way.
  fox_ = addSkeleton("Fox", Vec2(1200, 305), 0.6f, 0.6f);
  // The clips follow each other by their own lengths, while the 3 s move runs separately. A change
  // to the move's time therefore needs a matching change to this queue.
  fox_->setAnimation(0, "Walk_2", false);
  fox_->addAnimation(0, "Walk_2", false);
  fox_->addAnimation(0, "Walk_3", false);
  fox_->addAnimation(0, "Idal", true);
  fox_->runAction(moveTo(3, designPoint(700, 350)));
  think();
  addTools();
  endSetUp();
  return true;
}

void Jungle_Animals_15_View::walkSoundStep() {
  foxSoundId_ = Audio::get().playEffect("Fox_Scream_Sfx.mp3");
  TunnelScene::walkSoundStep();
}

void Jungle_Animals_15_View::hmmStep() {
  stopWalkSound();
  Audio::get().stopEffect(foxSoundId_);
  playOnce("Ch_hmm.mp3");
}

void Jungle_Animals_15_View::Right_Tool() {
  // The verdict is timed apart from the story: it comes at 4 s, while the hero's own sequence
  // reaches nextStep() at 6 + 2 + 4 = 12 s.
  tools_[1]->runAction(seq({call([this] { Prince_Go(); }), delay(4), verdict(true)}));
}

void Jungle_Animals_15_View::Prince_Go() {
  fox_->clearTracks();
  fox_->setAnimation(0, "Walk_2", true);
  fox_->runAction(seq({delay(0.5), moveBy(6, designPoint(1000, 0))}));
  playOnce("Fire_Lamp.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Fire_Bat", false);
  s->runAction(seq({delay(6), call([this] {
                      Audio::get().stopEffect(foxSoundId_);
                      cheerThenWalk();
                      playOnce("Ch_AHHAN.mp3");
                      // Run on the scene beside the hero's sequence, so the footsteps start at 8
                      // s, together with his move.
                      runAction(seq({delay(2), call([this] { playWalkSound(false); })}));
                    }),
                    delay(2), moveBy(4, designPoint(800, 0)), nextStep()}));
}

void Jungle_Animals_15_View::Wrong_Tool() {
  playOnce("Gun_Sfx.mp3");
  SkeletonNode* s = heroSkeleton();
  fox_->clearTracks();
  s->clearTracks();
  s->setAnimation(0, "GunA", false);
  s->addAnimation(0, "FallDown", false);
  s->addAnimation(0, "Death", false);
  fox_->setAnimation(0, "Tap", false);
  for (const char* a : {"Walk_2", "Walk_3", "Attack"}) fox_->addAnimation(0, a, false);
  fox_->addAnimation(0, "Idal", true);
  playOnce("Fox_Walk.mp3");
  // Starting from x = 700, the fox creeps to 550, roars at 3.2 s, then leaps to 200 between 4.25 s
  // and 4.55 s.
  fox_->runAction(seq(
      {delay(1.3), call([this] { Audio::get().stopEffect(foxSoundId_); }), moveBy(1.4, designPoint(-150, 0)),
       call([] { playOnce("Ch_Scare.mp3"); }), delay(0.5), call([this] {
         // The old id is stopped before it is overwritten. The roar loops, so its id must be kept
         // for the stop near the end of this sequence.
         Audio::get().stopEffect(foxSoundId_);
         foxSoundId_ = Audio::get().playEffect("Wolf_Roar.mp3", true);
       }),
       delay(1.05), call([this] { stuckStep(); }), jumpBy(0.3, designPoint(-350, 0), 300, 1), delay(0.5),
       call([] { playOnce("Ch_Stuck_2.mp3"); }), call([this] { Audio::get().stopEffect(foxSoundId_); }),
       verdict(false), gameOverStep()}));
}

void Jungle_Animals_15_View::stuckStep() {
  // The 0.2 s wait makes the hero recoil at 4.45 s, just before the fox lands.
  heroSkeleton()->runAction(
      seq({delay(0.2), call([] { playOnce("Ch_Stuck_1.mp3"); }), moveBy(0.3, designPoint(150, 0))}));
}

}  // namespace vtr
