/*
 * Lands the hero on a stone before a crocodile, with one wave strip drawn behind him and one in
 * front, and plays the ending for the tapped tool. Besides the usual tools there is a badge, an
 * extra button with tag 4. update() polls Video_Show and, once it is set, opens tool 3 and moves
 * the badge away. Both endings call lockBadge() to end that polling. The crocodile's sound ids are
 * kept until Wrong_Right_Check() stops them at the verdict.
 */
#include "worlds/river/River_4_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_41 = nullptr;
Main_Character_Prince* Character_41 = nullptr;

VTR_RIVER_SCENE(River_4_1)

River_4_1::River_4_1() : RiverScene(gui_41, Character_41) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 1;
  // Buttons 1 and 2 and the badge are enabled here; button 3 by the first frame.
  frame_.enable = ToolEnable::Never;
}

bool River_4_1::init() {
  beginSetUp();
  runAction(seq({delay(1.0), call([this] { startRiverLoop(); })}));
  addSprite("River_41_Bg_Water.png", kRiverCentre);
  NodeGrid* rear = addWaveStrip({7, 10, 10, 5, 13, true, true});
  addSprite("River_41_Bg_Water.png", kRiverCentre, 0, 1, rear);
  bank_ = addSprite("River_41_Bg_Up.png", kRiverCentre);
  addSprite("River_41_Bg_Stone.png", kRiverCentre);

  addHero(Vec2(300, 1000));
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_3_2_Perashoot", false);
  s->addAnimation(0, "Perashoot_Landing", false);
  s->addAnimation(0, "River_View_4_1_Crocodial_Scary", true);
  hero_->Character_Thinking_Popup_WO_Anim(6, 2);
  runAction(
      seq({delay(1.6), soundStep("Parachute_Close_Sfx.mp3"), delay(1.0), soundStep("Ch_Jump_On_Stone.mp3")}));
  // Two seconds down and two more for the landing put the scare at 4 seconds; until then
  // crocodileId_ is 0.
  s->runAction(seq({moveTo(2.0, designPoint(300, 400)), delay(2.0), call([this] {
                      playOnce("Ch_Scare.mp3");
                      crocodileId_ = Audio::get().playEffect("Crocodile_Sfx.mp3", true, 0.9f, 0.0f, 0.9f);
                    })}));

  NodeGrid* front = addWaveStrip(
      {6, 5, 5, 4, 20, true, false}, 0, nullptr,
      Rect(-100, -100, 1000, 430));
  Sprite* water = addSprite("River_43_Bg_Water.png", Vec2(384, 300), 0, 1, front);
  // 160 of 255 leaves the hero, added earlier, visible through the front water.
  water->setOpacity(160);
  placeSprite(front, "River_43_Bg_Water_Up.png", Vec2(384, 300), 0, DesignScale::Axes);

  addTools();
  badge_ = Button::create("RV_3_2_Icon_3.png");
  badge_->setEnabled(false);
  badge_->setTag(4);
  badge_->setScale(0);
  badge_->setPosition(designPoint(567, 183));
  badge_->addTouchEventListener([this](Ref* sender, TouchType type) { MainButtonClick(sender, type); });
  addChild(badge_);
  endSetUp(Delay_Duration);
  scheduleUpdate();
  return true;
}

// Clearing the flag makes it count once. The badge is moved far away and not removed, because
// Button_Come() and lockBadge() may still use badge_ afterwards.
void River_4_1::update(float) {
  if (!Video_Show) return;
  Video_Show = false;
  tool(3)->setEnabled(true);
  badge_->setPosition(designPoint(100000000, 100000000));
  unscheduleUpdate();
}

void River_4_1::Button_Come() {
  growToolButtons();
  tool(1)->setEnabled(true);
  tool(2)->setEnabled(true);
  badge_->setEnabled(true);
  badge_->runAction(easeOut(scaleTo(0.2, uniformScale()), 0.15));
}

void River_4_1::lockBadge() {
  badge_->setEnabled(false);
  // Without this a Video_Show set during the ending would still enable tool 3.
  unscheduleUpdate();
}

void River_4_1::Right_Tool(int tag) {
  tool(tag)->runAction(seq({call([this] { Prince_Go(); }), delay(3.0), verdictStep(true, tag)}));
  lockBadge();
}

void River_4_1::Prince_Go() {
  playOnce("Crocodile_Move_In_Water.mp3");
  playOnce("Pond_Water.mp3");
  heroSkeleton()->setAnimation(0, "River_View_4_1_Crocodial_Stick_Fish", false);
  // Button 2 carries the steps whichever right tool was tapped.
  tool(2)->runAction(seq({delay(3.0), soundStep("Ch_Jump.mp3"), delay(1.0), soundStep("Ch_Yahoo_Sfx.mp3"),
                          delay(5.0), nextStep()}));
}

void River_4_1::Wrong_Tool(int) {
  heroSkeleton()->setAnimation(0, "River_View_4_1_Crocodial_Arrow", false);
  // The attack sound starts at 5.7 seconds, the verdict that cuts it off follows at 6.7 and the
  // game over at 7.7.
  bank_->runAction(seq({delay(0.7), soundStep("Spear_Tool_Sfx.mp3"), delay(5.0), call([this] {
                          playOnce("Ch_Upset_Boy_Sfx.mp3");
                          attackId_ = Audio::get().playEffect("Crocodile_Attck.mp3", false, 0.5f, 0.0f, 0.8f);
                        }),
                        delay(1.0), verdictStep(false, 1), delay(1.0), gameOverStep()}));
  lockBadge();
}

// Silences the crocodile before the base class deals with the verdict. After a right tool
// attackId_ is still 0, since only Wrong_Tool() sets it.
void River_4_1::Wrong_Right_Check(bool right, int tag) {
  Audio::get().stopEffect(attackId_);
  Audio::get().stopEffect(crocodileId_);
  LevelScene::Wrong_Right_Check(right, tag);
}

}  // namespace vtr
