/*
 * Brings burning logs down across a tunnel and lets the hero put them out or fail with a bucket of
 * water. init creates the particle systems stopped and the big stone hidden; Enter_Effect then
 * wakes them in stages through landingStep and fireStep. fireStep stores the id of the looping
 * fire sound, which either tool handler later stops. The handlers act on the same fire_ and smoke_
 * nodes, and each builds its tool's sprites afresh and has them remove themselves.
 */
#include "worlds/tunnel/Fire_21_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Fire_21 = nullptr;
Main_Character_Prince* Character_Fire_21 = nullptr;

VTR_LEVEL_SCENE(Fire_21_View)

Fire_21_View::Fire_21_View() : TunnelScene(gui_Fire_21, Character_Fire_21) {}

bool Fire_21_View::init() {
  beginSetUp();
  background_ = addBackground("Fire_21_Bg.png");
  smokeBurst_ = addParticle("Fire_21_Smoke_Blast.plist", Vec2(430, 700));
  smokeBurst_->stopSystem();
  // Each stone draws its scale from the platform source, then its x from the shared generator.
  roof_ = addRoofFall([](int) {
    // Drawn into named locals because C++ does not fix the order in which constructor arguments
    // are evaluated. The pair returned is x and scale, not a point.
    const float scale = static_cast<float>(0.7 + 1.8 * arcV());
    const int x = randomInt(100, 700);
    return Vec2(static_cast<float>(x), scale);
  });
  addSprite("Fire_21_Bg_Up.png", Vec2(384, 512));
  heroComesIn();
  sparks_ = addParticle("Fire_21_Wood_Spark_1.plist", Vec2(541, 362), 0, 1.7f);
  sparks_->stopSystem();
  bigStone_ = addSprite("Fire_21_Stone.png", Vec2(543, 362), 0, 2);
  bigStone_->setVisible(false);
  smoke_ = addParticle("Fire_21_Smoke.plist", Vec2(556, 362));
  smoke_->stopSystem();
  fire_ = addParticle("Fiew_21_Wood_2.plist", Vec2(541, 362));
  fire_->stopSystem();
  fire_->setRotation(5);
  addTools();
  endSetUp();
  scheduleRoofFall([this] { Enter_Effect(); });
  return true;
}

void Fire_21_View::hmmStep() {
  stopWalkSound();
  playOnce("Ch_Huh_Sfx.mp3");
  // The sad voice waits 2.6666 s after the first sound.
  heroSkeleton()->runAction(seq({delay(2.6666), call([] { playOnce("Ch_sad.mp3"); })}));
}

void Fire_21_View::Enter_Effect() {
  playOnce("Stone_Fall.mp3");
  for (int k = 7; k >= 1; --k) {
    // Two locals for the same reason of draw order. With 0.5 and 0.5 the stone falls 425 units in
    // 1.5 s, so the stones land unevenly.
    const double u1 = arcU();
    const double u2 = arcU();
    roof_.stones[k - 1]->runAction(
        easeBounceOut(moveBy(1 + u1, designPoint(0, -static_cast<float>(420 + 10 * u2)))));
  }
  smokeBurst_->resetSystem();
  // landingStep runs at 0.3 s, inside the 0.5 s bounce, and fireStep after the spawn has ended at
  // 0.5 s.
  roof_.holder->runAction(seq({spawn({easeBounceOut(moveBy(0.5, designPoint(125, -400))),
                                      seq({delay(0.3), call([this] { landingStep(); })})}),
                               delay(0), call([this] { fireStep(); })}));
}

void Fire_21_View::landingStep() {
  // The bundle spreads as it lands and a big stone shakes loose beside it.
  roof_.logs[0]->runAction(moveBy(0.15, designPoint(-50, 0)));
  // The middle log stays, so the gaps open by 50 and 70 units.
  roof_.logs[2]->runAction(moveBy(0.15, designPoint(70, 0)));
  playOnce("Stone_mortar.mp3");
  sparks_->resetSystem();
  // A round of the shake adds up to zero, so after five rounds, 1 s in total, the stone is back in
  // place. The last move then shifts it by 25 and -20 for good.
  bigStone_->runAction(
      seq({show(), repeat(seq({moveBy(0.1, designPoint(15, 15)), moveBy(0.1, designPoint(-15, -15))}), 5),
           moveBy(0.1, designPoint(25, -20))}));
}

void Fire_21_View::fireStep() {
  smoke_->resetSystem();
  fire_->resetSystem();
  fireSoundId_ = Audio::get().playEffect("Fire_On_wood.mp3", true);
  // Darkened to look charred; Right_Tool tints the logs back to full white.
  for (int k = 3; k >= 1; --k) roof_.logs[k - 1]->runAction(tintTo(1, 70, 70, 70));
  for (int k = 7; k >= 1; --k) roof_.stones[k - 1]->setLocalZOrder(5);
  bigStone_->setLocalZOrder(5);
}

void Fire_21_View::Right_Tool() {
  playOnce("Fire_Ext_sfx.mp3");
  Sprite* ext = addSprite("Fire_21_Use_1.png", Vec2(269, 421), 5);
  ParticleSystem* spray = ParticleSystem::create("Fire_21_Ex_Particle.plist");
  spray->setPosition(Vec2(150, 100));
  ext->addChild(spray, -1);
  spray->resetSystem();
  // Grouped particles move with their emitter, so the jet follows the sweeping extinguisher.
  spray->setPositionType(ParticleSystem::PositionType::Grouped);
  // Five sweeps of 1 s; at 5 s the sprite goes and takes its child spray along.
  ext->runAction(
      seq({repeat(seq({moveBy(0.5, designPoint(250, 25)), moveBy(0.5, designPoint(-250, -25))}), 5),
           removeSelf()}));
  for (int k = 3; k >= 1; --k) roof_.logs[k - 1]->runAction(tintTo(3, 255, 255, 255));
  fire_->runAction(scaleTo(3, 0));
  smoke_->stopSystem();
  // Fire sound off at 3 s as the flames reach zero size, cheer at 7 s, walk at 9 s, Prince_Go at
  // 14 s and the verdict at 14.2 s.
  heroSkeleton()->runAction(seq({delay(3), call([this] { Audio::get().stopEffect(fireSoundId_); }), delay(4),
                                 call([this] { cheerStep(); }), delay(2), call([this] { playWalkSound(); }),
                                 moveBy(5, designPoint(1000, 0)), call([this] { Prince_Go(tools_[0]); }),
                                 delay(0.2), verdict(true)}));
}

void Fire_21_View::cheerStep() {
  playOnce("Ch_Yay.mp3");
  // Silences the walk for the cheer; Right_Tool starts it again 2 s later.
  stopWalkSound();
  cheerThenWalk();
}

void Fire_21_View::Wrong_Tool() {
  Sprite* bucket = addSprite("Fire_21_Use_2.png", Vec2(600, 550));
  // Puts the pivot at the middle of the base, so the bucket tips about its foot.
  bucket->setAnchorPoint(Vec2(0.5f, 0));
  Sprite* water = Sprite::create("Fire_21_Use_2_2.png");
  water->setAnchorPoint(Vec2(0, 0.5f));
  water->setPosition(Vec2(0, 70));
  bucket->addChild(water);
  smoke_->stopSystem();
  bucket->runAction(
      seq({rotateTo(0.15, -90), call([] { Audio::get().playEffect("Water_Bucket.mp3", false, 0.8f, 0, 1); }),
           delay(3), rotateTo(0.15, 0), removeSelf()}));
  // Starts just after the 0.15 s tilt. The water is in the bucket's own space, so it turns with
  // it, and it has shrunk away by 3.155 s, before the bucket is removed at 3.3 s.
  water->runAction(seq({delay(0.155), spawn({scaleTo(3, 0), moveBy(3, Vec2(10, 45))})}));
  // The fire shrinks for a moment and flares up again.
  fire_->runAction(seq({delay(0.155), spawn({scaleTo(3, 0), moveBy(2.8, designPoint(-200, 0))}), call([this] {
                          Audio::get().stopEffect(fireSoundId_);
                          playOnce("Ch_Upset_Boy_Sfx.mp3");
                        }),
                        spawn({scaleTo(3, 1), moveBy(1.5, designPoint(200, 0))})}));
  // Ends the scene at 5 s, while the fire, which regrows from 3.155 to 6.155 s, is still getting
  // bigger.
  heroSkeleton()->runAction(seq({delay(5), wrongEnd()}));
  Water_Animation();
}

// Both sprites are children of the scene and not of the bucket, so the tilt does not turn them.
// They start without an image and stay unseen until their delays are over.
void Fire_21_View::Water_Animation() {
  Sprite* flow = Sprite::createEmpty();
  flow->setFlippedX(true);
  flow->setScale(0.3f);
  flow->setPosition(designPoint(380, 450));
  addChild(flow, 2);
  flow->runAction(
      seq({delay(0.155), animate(Animation::fromPrefix("New_Water_Flow_", 10, 0.2)), removeSelf()}));
  Sprite* splash = Sprite::createEmpty();
  splash->setScale(0.3f);
  splash->setPosition(designPoint(380, 415));
  addChild(splash, 1);
  // Six frames of 0.1 s, four times over, run from 0.5 to 2.9 s, so the splash is gone before the
  // fire flares up.
  splash->runAction(seq(
      {delay(0.5), repeat(animate(Animation::fromPrefix("New_Water1Animation", 6, 0.1)), 4), removeSelf()}));
}

}  // namespace vtr
