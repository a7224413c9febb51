/*
 * Plays one level scene in two passes, digging down and rising again, each in its own instance of
 * the class. A global flag carries the choice from one instance to the next: Character_Go sets it,
 * the new init reads it, and Next_Palace or onExit clears it. In the rising pass nothing waits for
 * a tool; init itself starts the climb and the right ending.
 */
#include "worlds/palace/Palace_7_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"

namespace vtr {

using namespace eng;

// Kept outside the class because it has to outlive the instance that sets it.
bool isPalace7_CharCome = false;

GUI_Panal* gui_P71 = nullptr;
Main_Character_Prince* Character_P71 = nullptr;

VTR_LEVEL_SCENE(Palace_7_1)

Palace_7_1::Palace_7_1() : PalaceScene(gui_P71, Character_P71) {}

bool Palace_7_1::init() {
  // The copy keeps this instance's pass fixed even after the global flag is cleared.
  rising_ = isPalace7_CharCome;
  beginSetUp();
  background_ = addSprite("Palace_7_1_BG_1.png", Vec2(384, 512));
  hole_ = addSprite("Palace_7_1_Hole_6.png", Vec2(384, 301));
  hole_->setOpacity(0);
  // In the rising pass she starts far below the screen, at the x of the hole.
  addHero(rising_ ? Vec2(292, -500) : row().placedAt);
  front_ = addSprite("Palace_7_1_BG_Up.png", Vec2(384, 512));
  front_->setVisible(false);
  doorTool_ = addToolInUse("Palace_7_1_UseTool_1.png", palaceSpot(550, 525));
  addTools();
  if (rising_) {
    // The tools stand full grown from the start; a tap on one only locks,
    // without the tap sound.
    for (Button* b : toolButtons()) {
      b->setScale(1);
      b->addTouchEventListener([this](Ref* sender, TouchType type) { holdStill(sender, type); });
    }
    background_->setTexture("Palace_7_1_BG_2.png");
    CharacterCome();
    buttonsAt_ = 3;
  } else {
    walkInSounds(2.0);
    walkIn();
    openBubble();
  }
  endSetUp();
  return true;
}

void Palace_7_1::onExit() {
  // Leaving by any other way than the hand-over to the rising pass (the
  // back key in either pass, the game over) leaves the next visit to start
  // with the digging.
  if (!handedOver_) isPalace7_CharCome = false;
  PalaceScene::onExit();
}

void Palace_7_1::Button_Come() {
  if (!rising_) PalaceScene::Button_Come();
}

void Palace_7_1::holdStill(Ref*, TouchType type) {
  // A touch reports several phases; acting on the end alone makes one tap lock once.
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  setKeyboardEnabled(false);
  setAllInput(false);
}

void Palace_7_1::Next_Palace() {
  // Cleared before the base class moves on, so the flag cannot send a later visit straight to the
  // rising pass.
  isPalace7_CharCome = false;
  PalaceScene::Next_Palace();
}

void Palace_7_1::Right_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Dig", false);
  // Seven strokes 0.7 s apart, at 0.3 s to 4.5 s, finish before the hole fades in at 5 s.
  background_->runAction(seq(
      {delay(0.3), repeat(seq({call([] { Audio::get().playEffect("snd_shovel.mp3"); }), delay(0.7)}), 7)}));
  hole_->runAction(seq({delay(5), fadeIn(0.3)}));
  front_->runAction(seq({delay(5.1), show(), call([this] { Character_Go(); })}));
}

void Palace_7_1::Character_Go() {
  // Set ahead of the scene change, since the new instance reads it during set-up. If the scene is
  // left during the walk or the fall, handedOver_ is still false and onExit takes the flag back.
  isPalace7_CharCome = true;
  playWalkSound(false);
  hero_->Character_Walk(0, designPoint(128, 288), designPoint(292, 287), 1);
  hero_->Character_Move(1.5f, designPoint(292, 287), designPoint(292, -500), 2);
  // She reaches the hole at 1 s, drops from 1.5 s to 3.5 s, and the scene is replaced as the drop
  // ends (1 + 0.5 + 2).
  background_->runAction(
      seq({delay(1), call([this] { stopWalkSound(); }), delay(0.5), call([this] {
             hero_->Character_Animation("FallDown", false);
             Audio::get().playEffect("Ch_Jump.mp3");
           }),
           delay(2), call([this] { Replace_HoleCharCome(); })}));
}

void Palace_7_1::Replace_HoleCharCome() {
  // The new scene's panel silences what still plays.
  handedOver_ = changeSceneTo(this, className(), Transition::CrossFade, 0.5);
}

void Palace_7_1::CharacterCome() {
  // init made the hole fully transparent and hid the front layer; this pass skips the digging that
  // would reveal them.
  hole_->setOpacity(255);
  hole_->setVisible(true);
  front_->setVisible(true);
  hero_->Character_Setposition(designPoint(292, -500));
  hero_->Character_Move(1, designPoint(292, -500), designPoint(292, 287), 2);
  background_->runAction(seq({delay(2), rightEnd()}));
  // The climb runs from 1 s to 3 s, and the walk starts from its end point at that moment, with
  // the cheer and the steps.
  hero_->Character_Walk(3, designPoint(292, 287), designPoint(900, 287), 4);
  runAction(seq({delay(3), call([this] {
                   Audio::get().playEffect("Ch_Yay.mp3");
                   playWalkSound();
                 })}));
}

void Palace_7_1::Wrong_Tool() {
  doorTool_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 0.9f)), delay(0.5),
                            call([] { Audio::get().playEffect("snd_doorclose.mp3"); }),
                            spawn({moveTo(0.2, designPoint(650, 525)), scaleTo(0.2, 1)})}));
  background_->runAction(seq({delay(2), call([this] {
                                hero_->Character_Animation("Tap3Sad", true);
                                Audio::get().playEffect("Ch_Scare.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
