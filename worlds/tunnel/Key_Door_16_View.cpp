/*
 * Plays a locked door scene in which the hero either unlocks the door and walks through or strikes
 * sparks from it. init() prepares both door pictures, the padlock and the sparks, keeping hidden
 * or stopped what a later step will reveal. Each tool handler is one sequence on the hero's
 * skeleton that calls the private steps at fixed times, so the waits between calls must cover what
 * those steps start.
 */
#include "worlds/tunnel/Key_Door_16_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_KD_16 = nullptr;
Main_Character_Prince* Character_KD_16 = nullptr;

VTR_LEVEL_SCENE(Key_Door_16_View)

Key_Door_16_View::Key_Door_16_View() : TunnelScene(gui_KD_16, Character_KD_16) {}

bool Key_Door_16_View::init() {
  beginSetUp();
  background_ = addBackground("KD_16_Bg.png");
  openDoor_ = addSprite("KD_16_Door_Open.png", Vec2(718, 527));
  openDoor_->setVisible(false);
  closedDoor_ = addSprite("KD_16_Door_Close.png", Vec2(718, 527));
  heroComesIn();
  padlock_ = addSprite("KD_16_Lock_Front.png", Vec2(586, 543));
  padlock_->setVisible(false);
  sparks_ = addParticle("KD_16_Spark.plist", Vec2(578, 543));
  // The emitter stays stopped until sparkStep() restarts it with resetSystem().
  sparks_->stopSystem();
  addTools();
  endSetUp();
  return true;
}

void Key_Door_16_View::Right_Tool() {
  playWalkSound(false);
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Walk_2", false);
  s->addAnimation(0, "Walk_3", false);
  // The key is used at 2 s, the door opens at 5 s, the hero is through at 7 s and the verdict
  // follows at 7.2 s.
  s->runAction(seq({moveBy(2, designPoint(210, 0)), call([this] { keyStep(); }), delay(3),
                    call([this] { doorStep(); }), moveBy(2, designPoint(500, 0)),
                    call([this] { Prince_Go(tools_[1]); }), delay(0.2), verdict(true)}));
}

void Key_Door_16_View::keyStep() {
  stopWalkSound();
  heroSkeleton()->setAnimation(0, "Key", false);
  // The padlock is shown after 1 s and hidden after 1.86 s, inside the 3 s that Right_Tool() waits
  // before doorStep().
  padlock_->runAction(seq({delay(1), show(), delay(0.6), call([] { playOnce("Key_For_Door.mp3"); }),
                           delay(0.26), hide(), call([] { playOnce("Ch_Yay.mp3"); })}));
}

void Key_Door_16_View::doorStep() {
  playWalkSound(false);
  heroSkeleton()->setAnimation(0, "Walk_2", true);
  openDoor_->setVisible(true);
  // The door's edge is drawn over the hero walking through.
  closedDoor_->setTexture("KD_16_Door_Open_Up.png");
  closedDoor_->setLocalZOrder(1);
  playOnce("Metal_Door_Sfx.mp3");
}

void Key_Door_16_View::Wrong_Tool() {
  playWalkSound(false);
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Walk_2", false);
  s->addAnimation(0, "Walk_2", false);
  s->addAnimation(0, "Walk_3", false);
  // The hammer starts at 3 s, the sparks at 6 s, the cry at 10 s and the ending at 11 s.
  s->runAction(seq({moveBy(3, designPoint(260, 0)), call([this] { hammerStep(); }), delay(3),
                    call([this] { sparkStep(); }), delay(4), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); }),
                    delay(1), wrongEnd()}));
}

void Key_Door_16_View::hammerStep() {
  stopWalkSound();
  // Slow motion from here to the end of the scene.
  heroSkeleton()->setTimeScale(0.5f);
  heroSkeleton()->setAnimation(0, "Hammer", false);
}

void Key_Door_16_View::sparkStep() {
  sparks_->resetSystem();
  playOnce("Saw_uSE_For_DOOR.mp3");
}

}  // namespace vtr
