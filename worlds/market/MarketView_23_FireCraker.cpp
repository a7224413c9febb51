/*
 * Stages a street scene and plays one of two timed outcomes on it. init() builds the whole set in
 * advance, with the box, the fire and its particles held back, so an outcome only reveals and
 * animates what is there. Both outcomes run a main sequence on the hero's skeleton, whose
 * callbacks start side sequences on the box and the background, and on the fire when the tool is
 * wrong. Only delays tie these together, so a time changed in one may need a matching change in
 * another.
 */
#include "worlds/market/MarketView_23_FireCraker.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market23 = nullptr;
Main_Character_Prince* Character_Market23 = nullptr;

VTR_LEVEL_SCENE(MarketView_23_FireCraker)

MarketView_23_FireCraker::MarketView_23_FireCraker() : MarketScene(gui_Market23, Character_Market23) {}

bool MarketView_23_FireCraker::init() {
  beginSetUp();
  addBackground();
  firecracker_ = addSprite("MV_Fire_Craker.png", Vec2(376.8f, 438.99f));
  startWalkSound(1.5);
  addHero(Vec2(-150, 324), 1);
  walkIn({Vec2(83, 324), {{"Side_Idle_Scared", true}}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 2.0f);
  addTools();

  // The box keeps its own scale: not stretched with the screen.
  box_ = SkeletonNode::create(SkeletonData::load("Box", 1.0f));
  box_->setScale(0.63f, 0.48f);
  box_->setPosition(designPoint(195.63f, 320.24f));
  box_->setVisible(false);
  // Loops unseen while the box is hidden; runBox() clears it before either outcome shows the box.
  box_->setAnimation(0, "Firecracker_Paper1", true);
  addChild(box_, 0);

  fire_ = addSprite("MV_11_fire.png", Vec2(364, 507), 2);
  fire_->setRotation(-20);
  fire_->setVisible(false);

  fireParticles_ = placeParticle(this, "MV_fire.plist", Vec2(358.8f, 507), 2, DesignScale::Axes);
  fireParticles_->stopSystem();

  endSetUp(Delay_Duration);
  return true;
}

// The first clip is set, the other five queue behind it and none loops, so the chain ends on the
// ear-covering pose. The callers pass runBox() the same name for its first clip, so the hero and
// the box must both have a clip called that.
void MarketView_23_FireCraker::walkToFirecracker(const char* boxAnimation) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk2_1", false);
  for (const char* name :
       {"Walk2_2", "Walk2_3", boxAnimation, "Firecracker_Hands_On Ear1", "Firecracker_Hands_On Ear2_Idle"})
    h->addAnimation(0, name, false);
}

void MarketView_23_FireCraker::runBox(const char* first, const char* second, const char* loop) {
  box_->clearTracks();
  box_->setAnimation(0, first, false);
  box_->addAnimation(0, second, false);
  box_->addAnimation(0, loop, true);
}

// Counted from the start, the hero arrives at 2.0 s, the box shows at 3.97 s, the firecracker
// sounds at 4.6 s, he walks on at 7.5 s, the verdict falls at 8.5 s and the scene ends at 13.5 s.
void MarketView_23_FireCraker::Right_Tool() {
  walkToFirecracker("Firecracker_Wood1");
  heroSkeleton()->runAction(seq({
      moveTo(2.0, designPoint(205, 324)),
      delay(1.5),
      call([this] {
        Audio::get().playEffect("snd_Box_Put.mp3");
        box_->runAction(seq({delay(0.47), show(), SoundAction::create("snd_Box_Put.mp3", 0.34f)}));
        background_->runAction(
            seq({delay(1.1), call([] { Audio::get().playEffect("snd_firecracker.mp3"); })}));
        runBox("Firecracker_Wood1", "Firecracker_Wood2", "Firecracker_Wood3");
      }),
      delay(4.0),
      call([this] {
        background_->stopAllActions();
        // Has to come before the voice and walk sounds below, or it would cut them off too.
        Audio::get().stopAllEffects();
        Audio::get().playEffect("Ch_AHHAN.mp3");
        hero_->Character_Walk(0.0f, designPoint(230, 324), designPoint(950, 324), 6.0f);
        playWalkSound();
      }),
      delay(1.0),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(5.0),
      call([this] { leaveScene(); }),
  }));
}

// Here the box shows at 3.95 s, the blast sounds at 4.7 s, the fire appears at 5.5 s, the verdict
// falls at 6.5 s and game over follows at 8.5 s.
void MarketView_23_FireCraker::Wrong_Tool() {
  walkToFirecracker("Firecracker_Paper1");
  heroSkeleton()->runAction(seq({
      moveTo(2.0, designPoint(205, 324)),
      delay(1.5),
      call([this] {
        box_->runAction(seq({delay(0.45), show(), SoundAction::create("snd_Box_Put.mp3", 0.34f)}));
        background_->runAction(seq({delay(1.2), call([] {
                                      Audio::get().playEffect("snd_firecracker.mp3");
                                      Audio::get().playEffect("snd_fire_blast.mp3");
                                    })}));
        fire_->runAction(seq({delay(2.0), show(), call([this] {
                                fireParticles_->resetSystem();
                                Audio::get().playEffect("Ch_Stuck_1.mp3");
                                SkeletonNode* h = heroSkeleton();
                                // Drops what is left of the ear-covering queue so that the fright
                                // starts at once. The main sequence on this same skeleton runs on
                                // to the verdict.
                                h->clearTracks();
                                h->setAnimation(0, "Firecracker_Paper3_Scared1", false);
                                h->addAnimation(0, "Firecracker_Paper3_Scared2", true);
                              })}));
        runBox("Firecracker_Paper1", "Firecracker_Paper2", "Firecracker_Paper3");
      }),
      delay(3.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(2.0),
      call([this] {
        background_->stopAllActions();
        Audio::get().stopAllEffects();
        failToGameOver();
      }),
  }));
}

}  // namespace vtr
