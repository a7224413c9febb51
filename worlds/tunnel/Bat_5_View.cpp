/*
 * Runs a dark cave scene in which light reveals a bat that either flies off or swoops at the hero.
 * Each tool handler plays the hero's part, lifts the darkness and sets a one-shot timer, whose
 * callback moves the bat and ends the scene with rightEnd or wrongEnd.
 */
#include "worlds/tunnel/Bat_5_View.h"

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Bat5 = nullptr;
Main_Character_Prince* Character_Bat5 = nullptr;

VTR_LEVEL_SCENE(Bat_5_View)

Bat_5_View::Bat_5_View() : TunnelScene(gui_Bat5, Character_Bat5) {}

bool Bat_5_View::init() {
  beginSetUp();
  background_ = addBackground();
  heroComesIn();
  bat_ = addSkeleton("Bat", Vec2(461, 677), 0.55f, 0.55f);
  bat_->setAnimation(0, "Idle", true);
  // Over the hero, the bat and the bubble; the tools are drawn above it.
  darkness_ = addBackground("CM_Black_Screen.png");
  addTools();
  endSetUp();
  return true;
}

void Bat_5_View::Right_Tool() {
  // Loops, so the id is kept; Bat_Fly_to_Outside stops it 4.0 s later.
  smallFireSoundId_ = Audio::get().playEffect("Small_Fire.mp3", true);
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Fire_Bat", false);
  s->addAnimation(0, "Happy_EB", false, 0);
  darkness_->setVisible(false);
  scheduleOnce([this] { Bat_Fly_to_Outside(); }, 4.0, "Bat_Fly_to_Outside");
}

void Bat_5_View::Bat_Fly_to_Outside() {
  Audio::get().stopEffect(smallFireSoundId_);
  playOnce("Ch_Yay.mp3");
  // Queued behind the looping "Idle", so the wings change when the current round of it ends rather
  // than with a jump.
  bat_->addAnimation(0, "Tap", true, 0);
  playOnce("snd_bat.mp3");
  // setScaleX overwrites the old value, so both the 0.55 and the design factor are needed. The
  // sign sets the facing: positive here, negative in Bat_Fly_to_Char.
  bat_->setScaleX(0.55f * designScaleX());
  bat_->runAction(seq({delay(0.2), moveTo(3, designPoint(900, 677)), rightEnd()}));
  // The walk and its sound are both given 4, which keeps them in step.
  hero_->Character_Walk(4, designPoint(83, 350), designPoint(750, 350), 3);
  startWalkSound(4);
}

void Bat_5_View::Wrong_Tool() {
  playOnce("snd_TourchOn.mp3");
  hero_->Character_Animation("Tourch", false);
  darkness_->setVisible(false);
  scheduleOnce([this] { Bat_Fly_to_Char(); }, 2.0, "Bat_Fly_to_Char");
}

void Bat_5_View::Bat_Fly_to_Char() {
  bat_->setAnimation(0, "Idle_to_Tap", false);
  bat_->addAnimation(0, "Tap", true, 0);
  playOnce("snd_Vampire.mp3");
  playOnce("Ch_Scare.mp3");
  bat_->setScaleX(-0.55f * designScaleX());
  // The bat is over the hero at 1.2 s, when he starts to cry, and hovers for 1 s. It is gone at
  // 4.2 s, which is 6.2 s after the tool was used.
  bat_->runAction(seq({delay(0.2), moveTo(1, designPoint(301, 677)), call([this] {
                         SkeletonNode* s = heroSkeleton();
                         s->clearTracks();
                         s->setAnimation(0, "Tap8Cry", false);
                         s->addAnimation(0, "Sad_EB", true, 0);
                         playOnce("ch_Cry.mp3");
                       }),
                       delay(1), moveTo(2, designPoint(-200, 690)), wrongEnd()}));
}

}  // namespace vtr
