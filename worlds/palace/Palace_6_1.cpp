/*
 * Stages a soldier who either marches up and beats the heroine or turns round and leaves the way
 * free for her. Each tool method hands the soldier's part to a Shipai method and keeps the hero
 * and the ending to itself. The two parts run side by side, so their delays must agree.
 */
#include "worlds/palace/Palace_6_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P61 = nullptr;
Main_Character_Prince* Character_P61 = nullptr;

VTR_LEVEL_SCENE(Palace_6_1)

Palace_6_1::Palace_6_1() : PalaceScene(gui_P61, Character_P61) {}

bool Palace_6_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_6_1_Icon_BG.png", Vec2(384, 512));
  addHero();
  openBubble();
  walkInSounds(3.5);
  soldier_ = addSkeleton("json_Shipai", Vec2(541, 293));
  soldier_->setAnimation(0, "Idle", true);
  toolPicture_ = addToolInUse("Palace_6_1_UseTool_2.png", palaceSpot(544, 475));
  addTools();
  endSetUp();
  return true;
}

void Palace_6_1::Shipai_COME() {
  Audio::get().playEffect("Ch_Walk.mp3");
  soldier_->setAnimation(0, "Walk_1", false);
  soldier_->addAnimation(0, "Walk_2", true, 0);
  // He arrives after 2 s, and only then do his stroke and her fight start together; she turns
  // dizzy at 3 s. Setting the stroke on track 0 also ends the looping walk.
  soldier_->runAction(seq({moveTo(2, designPoint(330, 294)), call([this] {
                             Audio::get().playEffect("snd_sward.mp3");
                             soldier_->setAnimation(0, "Tap", false);
                             hero_->Character_Animation("Sword_Fight", false);
                           }),
                           delay(1), call([this] {
                             hero_->Character_Animation("Dizziness", false);
                             Audio::get().playEffect("Ch_Stuck_1.mp3");
                           })}));
}

void Palace_6_1::Shipai_GO() {
  soldier_->setAnimation(0, "Walk_1", false);
  soldier_->addAnimation(0, "Walk_2", true, 0);
  // The negative scale mirrors him, so that he faces the way he leaves.
  soldier_->setScaleX(-1);
  soldier_->runAction(moveTo(3, designPoint(1000, 293)));
  // The soldier's steps take the walk sound's id over from here.
  playWalkSound();
}

void Palace_6_1::Right_Tool() {
  toolPicture_->runAction(
      seq({show(), easeBackOut(scaleTo(0.2, 1)), delay(1), easeBackOut(scaleTo(0.2, 0)), hide()}));
  // The tool picture is gone at 1.4 s (0.2 + 1 + 0.2), and he turns 0.1 s later. He needs 3 s to
  // get off, until 4.5 s; when she starts at 4 s he is already far ahead of her.
  background_->runAction(seq({delay(1.5), call([this] { Shipai_GO(); }), rightEnd()}));
  hero_->Character_Walk(4, designPoint(110, 285), designPoint(750, 285), 4);
  // Her own steps replace the soldier's.
  startWalkSound(4);
}

void Palace_6_1::Wrong_Tool() {
  Shipai_COME();
  hero_->Character_SlotShow("Sword_2", 1);
  // The ending begins at 2 s, as the blades meet.
  background_->runAction(seq({delay(2), wrongEnd()}));
}

}  // namespace vtr
