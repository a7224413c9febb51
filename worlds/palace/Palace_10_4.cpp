/*
 * Runs a pit scene in which a trolley comes down on a rope, stops for the heroine and carries her
 * on, or she walks over the edge and falls. The right road starts one 3 s descent, pauses it on
 * the way and resumes the same actions later, so her own moves must be timed to both parts. The
 * wrong road uses only delays on the hero, the scene and the background.
 */
#include "worlds/palace/Palace_10_4.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/placement.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P104 = nullptr;
Main_Character_Prince* Character_P104 = nullptr;

VTR_LEVEL_SCENE(Palace_10_4)

Palace_10_4::Palace_10_4() : PalaceScene(gui_P104, Character_P104) {}

bool Palace_10_4::init() {
  beginSetUp();
  background_ = addSprite("Palace_10_4_BG.png", Vec2(384, 512));
  pitEdge_ = addSprite("Palace_10_4_HolePart.png", Vec2(384, 98));
  rope_ = addRisingBar("Palace_10_4_Rope_Front.png", Vec2(384, 1006), 5, 1);
  rope_->setVisible(false);
  trolleyBack_ = placeSprite(this, "Palace_10_4_Trollly_Back.png", Vec2(384, 700), 0, DesignScale::Uniform);
  trolleyBack_->setVisible(false);
  ropeSide_ = placeSprite(this, "Palace_10_4_Rope_Side.png", Vec2(595, 825), 0, DesignScale::Uniform);
  ropeSide_->setVisible(false);
  pulley_ = placeSprite(this, "Palace_10_4_Pullye.png", Vec2(403, 818), 0, DesignScale::Uniform);
  edgeTool_ = addToolInUse("Palace_10_4_UseTool_1.png", palaceSpot(263, 61));
  addHero();
  openBubble();
  walkInSounds(2.0);
  // She rides between the trolley's back and front.
  trolleyFront_ = placeSprite(this, "Palace_10_4_Trollly_Front.png", Vec2(384, 700), 0, DesignScale::Uniform);
  trolleyFront_->setVisible(false);
  addTools();
  endSetUp();
  return true;
}

void Palace_10_4::Trolly_Come() {
  reelSoundId_ = Audio::get().playEffect("Fishing_Reel.mp3");
  ropeSide_->setVisible(true);
  trolleyFront_->setVisible(true);
  trolleyBack_->setVisible(true);
  rope_->setVisible(true);
  // Rope and trolley share the 3 s duration, which keeps the rope's end level with the trolley;
  // change one and the others must follow.
  rope_->runAction(spawn({progressFromTo(3, 5, 100), moveTo(3, designPoint(384, 586))}));
  trolleyBack_->runAction(moveTo(3, designPoint(384, 280)));
  trolleyFront_->runAction(moveTo(3, designPoint(384, 280)));
  // The pause comes at 2.1 s, 70 percent of the way: the trolley has dropped 294 of its 420 units
  // and 0.9 s of the descent is left. The timer belongs to the scene, which is not itself paused.
  scheduleOnce([this] { Trolly_Pause(); }, 2.1, "Trolly_Pause");
}

void Palace_10_4::Trolly_Pause() {
  rope_->pause();
  trolleyBack_->pause();
  trolleyFront_->pause();
}

void Palace_10_4::Trolly_Resume() {
  rope_->resume();
  trolleyBack_->resume();
  trolleyFront_->resume();
  // This replaces the id of the first reel sound, so that one has to be stopped before the resume.
  reelSoundId_ = Audio::get().playEffect("Fishing_Reel.mp3");
}

void Palace_10_4::Right_Tool() {
  Trolly_Come();
  hero_->Character_Walk(2.1f, designPoint(17, 291), designPoint(143, 291), 1);
  // She reaches the edge at 3.1 s and is put into the trolley at once, mirrored by the negative x
  // scale. At 4.1 s the descent resumes, and her 0.9 s move of 128 units matches the 126 the
  // trolley still has to go.
  heroSkeleton()->runAction(
      seq({delay(3.1), scaleTo(0, -0.45f, 0.45f), moveTo(0, designPoint(512, 162)), delay(1),
           call([this] { Trolly_Resume(); }), moveTo(0.9, designPoint(512, 34))}));
  background_->runAction(seq({delay(3), rightEnd()}));
  // The first reel sound ends where her steps begin.
  runAction(seq({delay(2.1), call([this] {
                   // At 2.1 s the id still names the first reel, since Trolly_Resume does not
                   // store a new one until 4.1 s.
                   Audio::get().stopEffect(reelSoundId_);
                   playWalkSound();
                 }),
                 delay(1), call([this] {
                   stopWalkSound();
                   Audio::get().playEffect("Ch_Yay.mp3");
                 })}));
}

void Palace_10_4::Wrong_Tool() {
  edgeTool_->runAction(seq({show(), easeBackOut(scaleTo(0, 1))}));
  hero_->Character_Walk(1, designPoint(17, 291), designPoint(228, 291), 1);
  // The walk ends at 2 s and the drop starts at 2.1 s from the same point, together with the
  // falling animation and the cry.
  hero_->Character_Move(2.1f, designPoint(228, 291), designPoint(228, -500), 2);
  runAction(seq({delay(1), call([this] { playWalkSound(); }), delay(1),
                 call([this] { stopWalkSound(); }), delay(0.1),
                 call([] { Audio::get().playEffect("Ch_Stuck_1.mp3"); })}));
  background_->runAction(
      seq({delay(2.1), call([this] { hero_->Character_Animation("FallDown", false); }), wrongEnd()}));
}

}  // namespace vtr
