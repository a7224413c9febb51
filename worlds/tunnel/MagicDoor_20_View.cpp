/*
 * Plays a closed wall scene where a stick opens a way through or a joystick leads to failure.
 * init() places the open halves hidden at the wall's position and adds the closed wall later, so
 * that Right_Tool() can swap them. The hero's sequence then drives walkThroughStep(), cheerStep()
 * and walkOffStep() in that order, while the wall opens on its own timer.
 */
#include "worlds/tunnel/MagicDoor_20_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_MD_20 = nullptr;
Main_Character_Prince* Character_MD_20 = nullptr;

VTR_LEVEL_SCENE(MagicDoor_20_View)

MagicDoor_20_View::MagicDoor_20_View() : TunnelScene(gui_MD_20, Character_MD_20) {}

bool MagicDoor_20_View::init() {
  beginSetUp();
  background_ = addBackground("MD_20_Bg.png");
  joystick_ = addSprite("MD_20_Joystick_1.png", Vec2(343, 472));
  openLeft_ = addSprite("MD_20_Wall_3_1.png", Vec2(649, 527));
  openLeft_->setVisible(false);
  // The right half is drawn over the hero, who walks between the halves.
  openRight_ = addSprite("MD_20_Wall_3_2.png", Vec2(671, 528));
  openRight_->setLocalZOrder(2);
  openRight_->setVisible(false);
  heroComesIn();
  stick_ = Sprite::create("MD_20_Magic_Stick.png");
  stick_->setPosition(Vec2(155, 300));
  stick_->setVisible(false);
  // As a child of the hero's skeleton the stick moves with him, and its position is in his local
  // coordinates.
  heroSkeleton()->addChild(stick_);
  sparkles_ = addParticle("MD_20_Particle_1.plist", Vec2(620, 555), 2);
  sparkles_->stopSystem();
  roof_ = addSprite("Fire_21_Bg_Up.png", Vec2(384, 512));
  closedWall_ = addSprite("MD_20_Wall_1.png", Vec2(649, 527));
  addTools();
  endSetUp();
  return true;
}

void MagicDoor_20_View::Right_Tool() {
  stick_->setVisible(true);
  playOnce("Magic_Stick_1.mp3");
  sparkles_->resetSystem();
  // Even at 0.85 s for each of three frames the wall is gone by 2.7 s, before the hero sets off at
  // 3.5 s. Slower frames would have him walk into a closed wall.
  closedWall_->runAction(
      seq({delay(0.15), animate(Animation::fromPrefix("MD_20_Wall_", 3, 0.85)), hide(), call([this] {
             openLeft_->setVisible(true);
             openRight_->setVisible(true);
           })}));
  // He walks from 3.5 s to 7.5 s, cheers, moves on at 11.35 s and gets the verdict at 13.05 s.
  heroSkeleton()->runAction(
      seq({delay(0.5), call([] { playOnce("Magic_Stick_3.mp3"); }), delay(3),
           call([this] { walkThroughStep(); }), moveBy(4, designPoint(600, 0)), call([this] { cheerStep(); }),
           delay(3.85), call([this] { walkOffStep(); }), moveBy(1.5, designPoint(200, 0)),
           call([this] { Prince_Go(tools_[0]); }), delay(0.2), verdict(true)}));
}

void MagicDoor_20_View::walkThroughStep() {
  stick_->setVisible(false);
  playWalkSound(false);
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Walk_2", false);
  s->addAnimation(0, "Turnal_View_20_Magica", false);
  s->addAnimation(0, "Walk_2", true);
  runAction(seq({delay(2), call([] { playOnce("Magic_Stick_2.mp3"); })}));
}

void MagicDoor_20_View::cheerStep() {
  playOnce("Magic_Stick_2.mp3");
  // Stops the footsteps for the 3.85 s pause; walkOffStep() starts them again.
  stopWalkSound();
  playOnce("Ch_Yay.mp3");
}

// Only the sound is restarted, since walkThroughStep() has already queued a looping walk on the
// track.
void MagicDoor_20_View::walkOffStep() { playWalkSound(false); }

void MagicDoor_20_View::Wrong_Tool() {
  playOnce("Hydrolic_Joystick.mp3");
  joystick_->setTexture("MD_20_Joystick_2.png");
  heroSkeleton()->setAnimation(0, "Phase_10_3_Diamond", false);
  heroSkeleton()->runAction(seq({delay(1.5), call([] { playOnce("Ch_Scare.mp3"); }), delay(3), wrongEnd()}));
}

}  // namespace vtr
