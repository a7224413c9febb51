/*
 * Sets a looping growl and an animated monster against the hero, and plays both endings as one
 * sequence on the hero's skeleton. The ids of the growl and the shoe sound are kept so that later
 * steps can stop exactly those effects. The right ending leaves through `Prince_Go`, the wrong one
 * through `wrongEnd`.
 */
#include "worlds/tunnel/Worm_Monster_23_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_WM_23 = nullptr;
Main_Character_Prince* Character_WM_23 = nullptr;

VTR_LEVEL_SCENE(Worm_Monster_23_View)

Worm_Monster_23_View::Worm_Monster_23_View() : TunnelScene(gui_WM_23, Character_WM_23) {}

bool Worm_Monster_23_View::init() {
  beginSetUp();
  background_ = addBackground("WM_23_Bg.png");
  monster_ = addSkeleton("Phase_23_Worm_Monster", Vec2(242, 263), 0.8f, 0.8f);
  monster_->setAnimation(0, "Idal", true);
  // After the panel's stop of all effects, so it growls through the incoming fade.
  monsterSoundId_ = Audio::get().playEffect("Monster_Animal_Sfx.mp3", true, 0.85f, 0, 1);
  heroComesIn();
  addTools();
  endSetUp();
  return true;
}

void Worm_Monster_23_View::Right_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Turnal_View_23_Shoes", false);
  shoeSoundId_ = Audio::get().playEffect("Shoes_Smell_Sfx.mp3");
  // From the tap: the monster reacts at 5 s, the cheer comes at 8 s, the move runs from 10 s to 14
  // s, then `Prince_Go`, and the verdict at 14.2 s. `Prince_Go` waits on the tool's node, so this
  // sequence carries on meanwhile.
  s->runAction(seq({delay(5), call([this] { monsterStep(); }), delay(3), call([this] { cheerStep(); }),
                    delay(2), call([this] { playWalkSound(false); }), moveBy(4, designPoint(800, 0)),
                    call([this] { Prince_Go(tools_[1]); }), delay(0.2), verdict(true)}));
}

void Worm_Monster_23_View::monsterStep() {
  Audio::get().stopEffect(shoeSoundId_);
  // The monster draws back from the smell and keeps the last pose.
  monster_->setAnimation(0, "Shoes", false);
  // Queued, because a second `setAnimation` would cut "Shoes" off at once.
  monster_->addAnimation(0, "In", false);
}

void Worm_Monster_23_View::cheerStep() {
  playOnce("Ch_Yay.mp3");
  // The growl loops and would not end by itself, so both endings stop it.
  Audio::get().stopEffect(monsterSoundId_);
  stopWalkSound();
  cheerThenWalk("Happy");
}

void Worm_Monster_23_View::Wrong_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Turnal_View_23_Arrow", false);
  s->runAction(seq({delay(0.3), call([] { Audio::get().playEffect("Spear_Throw.mp3", false, 2.0f, 0, 1); }),
                    delay(2), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); }), delay(2),
                    call([this] { Audio::get().stopEffect(monsterSoundId_); }), wrongEnd()}));
}

}  // namespace vtr
