/*
 * Plays a storm with a whirlpool that the raft can cross by rocket, while a fan drives it into
 * trouble and the third tool calls down lightning. init hangs the rockets, flame and fan on the
 * hero's skeleton at scale zero, so they travel with him and a tool has only to enlarge them.
 * Ship_Come brings the raft in; Right_Tool then calls Ship_Out after a pause and goes on to the
 * next step. Both wrong tools finish through wrongEnd on step_.
 */
#include "worlds/river/River_7_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_7_3 = nullptr;
Main_Character_Prince* Character_River_7_3 = nullptr;

VTR_RIVER_SCENE(River_7_3)

River_7_3::River_7_3() : RiverScene(gui_River_7_3, Character_River_7_3) {}

bool River_7_3::init() {
  beginSetUp();
  step_ = addStepSprite();
  addSprite("River_7_3_BG_1.png", kRiverCentre);
  addSprite("River_7_3_BG_2.png", kRiverCentre);
  addShimmer("River_7_3_WaterWave_");
  Sprite* storm = addSprite("River_7_3_Storm_1.png", Vec2(628, 420));
  // The storm builds up once, in 6 frames of 0.3 seconds, or 1.8 in total. The back and front
  // loops wait exactly that long, so a change to the frame count or rate here must reach their
  // delays too.
  Frame_Animation(storm, 1, 0, 0.3f, "River_7_3_Storm_", 6);
  Sprite* stormBack = addSprite("River_7_3_Storm_Back_1.png", Vec2(628, 420));
  stormBack->setVisible(false);
  Frame_Animation(stormBack, -1, 1.8f, 0.3f, "River_7_3_Storm_Back_", 2);
  thunder_ = addSprite("River_7_3_Thunder_1.png", Vec2(246, 973));
  thunder_->setScale(0);
  Frame_Animation(thunder_, -1, 0, 0.1f, "River_7_3_Thunder_", 2);
  startRaftingAt(1);

  addHero(Vec2(-300, 404));
  hero_->Character_SlotShow("Wood4", 1);
  hero_->Character_setAnimation("Paddle_Water2", true);
  hero_->Character_Thinking_Popup(4);

  // The rockets and the fan ride on the boat, unseen until their tool.
  SkeletonNode* s = heroSkeleton();
  // The position is measured in the skeleton's own space, so it is an offset from the hero. The
  // depth of -1 puts the rocket behind him.
  rocket1_ = placeSprite(s, "River_7_3_Rocket_1.png", Vec2(-286, 189), -1);
  rocket1_->setScale(0);
  rocket2_ = placeSprite(s, "River_7_3_Rocket_2.png", Vec2(-317, -27));
  rocket2_->setScale(0);
  flame_ = placeSprite(s, "River_7_3_RocketAir_1.png", Vec2(-435, 68), -1);
  flame_->setScale(0);
  Frame_Animation(flame_, -1, 0, 0.2f, "River_7_3_RocketAir_", 2);
  Fan fan = addFan(s, Vec2(-286, 108));
  fan_ = fan.fan;
  fan_->setScale(0);
  fanAir_ = fan.air;
  // The blast and the short gust are children of the fan, so its zero scale hides them and its
  // later size applies to them.
  fanBlast_ = placeSprite(fan_, "River_1_2_FanBlast_1.png", Vec2(95, 200), -1, DesignScale::Plain);
  fanBlast_->setVisible(false);
  fanShort_ = placeSprite(fan_, "River_1_2_FanShort_1.png", Vec2(55, 140), 0, DesignScale::Plain);
  fanShort_->setVisible(false);

  addSprite("River_7_3_WaterFront.png", kRiverCentre);
  addShimmer("River_7_3_WaterWaveFront_");
  // Added after the hero and the front water, so the storm closes over the raft from both sides.
  Sprite* stormFront = addSprite("River_7_3_Storm_Front_1.png", Vec2(628, 420));
  stormFront->setVisible(false);
  Frame_Animation(stormFront, -1, 1.8f, 0.3f, "River_7_3_Storm_Front_", 2);
  addTools();

  Ship_Come();
  endSetUp(Delay_Duration);
  return true;
}

void River_7_3::Ship_Come() {
  rideRaftIn(2.8, Vec2(198, 404), "Ch_Upset_Boy_Sfx.mp3");
}

void River_7_3::Right_Tool(int) {
  rocket1_->setScale(2);
  rocket2_->setScale(2);
  flame_->setScale(2);
  step_->runAction(
      seq({delay(2), call([this] { Ship_Out(); }), delay(3), verdictStep(true, 2), delay(6), nextStep()}));
}

void River_7_3::Ship_Out() {
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_Move(1, designPoint(198, 525), designPoint(1050, 525), 6);
}

void River_7_3::Wrong_Tool1() {
  fan_->setScale(1.55f);
  // Stops what was running on the fan itself. Its children have their own actions, so the air
  // keeps going until it is shrunk at 1.5 seconds.
  fan_->stopAllActions();
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  // The tracks are empty after the clear, so this first added animation starts without waiting.
  s->addAnimation(0, "Scared1_2_Sweat", false);
  s->addAnimation(0, "Scared2_2_Sweat", true);
  hero_->Character_Move(0.5f, designPoint(198, 404), designPoint(350, 404), 1);
  fanAir_->runAction(seq({delay(1.5), scaleTo(0, 0)}));
  // The 15 gust frames of 0.05 seconds last from 1.5 to 2.25, and the blast starts at 2, so the
  // two overlap briefly.
  Frame_Animation(fanShort_, 1, 1.5f, 0.05f, "River_1_2_FanShort_", 15);
  Frame_Animation(fanBlast_, 1, 2, 0.05f, "River_1_2_FanBlast_", 11);
  s->runAction(seq({delay(3), soundStep("Panel_Entry.mp3"), rotateTo(2, 60)}));
  // Starts where the first push ended, at x 350, so the raft does not jump. It runs from 3.6 to
  // 5.6 seconds, while the tilt to 60 degrees lasts from 3 to 5.
  hero_->Character_Move(3.6f, designPoint(350, 404), designPoint(643, 195), 2);
  step_->runAction(wrongEnd(5, 1, 1));
}

void River_7_3::Wrong_Tool2() {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->addAnimation(0, "Scared1_2_Sweat", false);
  s->addAnimation(0, "Scared2_2_Sweat", true);
  playOnce("snd_Thunder_Sound.mp3");
  thunder_->setScale(2);
  hero_->Character_Animation("Whirlpool_Current_Loop", true);
  step_->runAction(wrongEnd(2, 3, 1));
}

}  // namespace vtr
