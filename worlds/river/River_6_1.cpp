/*
 * Plays a rain shower over the raft, which the hero either waits out under an umbrella or answers
 * by building a bamboo shelter that lightning strikes. init creates the shelter, fire and
 * lightning sprites unseen, starts the ride in and schedules Rain_Start for its end. Right_Tool
 * schedules Rain_Stop and then Ship_Out, in that order. Wrong_Tool reveals the waiting sprites on
 * fixed delays and ends in game over.
 */
#include "worlds/river/River_6_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_6_1 = nullptr;
Main_Character_Prince* Character_River_6_1 = nullptr;

VTR_RIVER_SCENE(River_6_1)

River_6_1::River_6_1() : RiverScene(gui_River_6_1, Character_River_6_1) {
  raftingStopsOnLeave_ = true;
}

bool River_6_1::init() {
  beginSetUp();
  step_ = addStepSprite();
  addSprite("River_6_1_BG_1.png", kRiverCentre);
  addSprite("River_6_1_BG_2.png", kRiverCentre);
  addShimmer("River_1_1_WaterWave_Back_", Vec2(384, 412));
  // Created before the hero so that it stands behind him; frontBamboo_ and the tent come after him
  // and cover him.
  rearBamboo_ = addSprite("River_6_1_Bamboo_3.png", Vec2(230, 664));
  rearBamboo_->setVisible(false);

  addHero(Vec2(-300, 404));
  hero_->Character_SetScale(0.5f, 0.4f);
  hero_->Character_Animation("Paddle_Water2", true);
  hero_->Character_SlotShow("Wood4", 1);
  // The ride in is louder than the river's other rides.
  startRafting(1.0f);
  hero_->Character_Thinking_Popup_WO_Anim(4, 3);

  frontBamboo_ = addSprite("River_6_1_Bamboo_1.png", Vec2(230, 664));
  frontBamboo_->setVisible(false);
  tent_ = addSprite("River_6_1_Tambu_1.png", Vec2(230, 664));
  tent_->setVisible(false);
  fireUp_ = addSprite("River_6_1_FireUp_1.png", Vec2(230, 664));
  fireUp_->setVisible(false);
  fireDown_ = addSprite("River_6_1_FireDown_1.png", Vec2(230, 664));
  fireDown_->setVisible(false);
  thunder_ = addSprite("River_6_1_Thunder_1.png", kRiverCentre);
  // The lightning flickers from the start at scale zero, so a strike is just a short change of
  // scale.
  thunder_->setScale(0);
  Frame_Animation(thunder_, -1, 0, 0.1f, "River_6_1_Thunder_", 2);
  RainSky sky = addRainSky();
  darkSky_ = sky.dark;
  rain_ = sky.rain;
  addTools();

  Ship_Come();
  // Three seconds is also the length of the ride, so the rain begins as the raft stops.
  scheduleOnce([this] { Rain_Start(); }, 3.0, "Rain_Start");
  endSetUp(Delay_Duration);
  return true;
}

void River_6_1::Ship_Come() {
  rideRaftIn(
      3, Vec2(220, 404), "Ch_Scare.mp3",
      [this] {
        SkeletonNode* s = heroSkeleton();
        // Drops the looping paddle animation, so that the scared sequence starts at once.
        s->clearTracks();
        playAnimations(s, {{"Paddle_Water3", false}, {"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}});
      },
      0.5);
}

void River_6_1::Rain_Start() {
  darkSky_->runAction(fadeIn(0.5));
  // The rain appears when the half-second darkening is done. A scaleTo of zero seconds works as an
  // instant switch inside a sequence.
  rain_->runAction(seq(
      {delay(0.5), scaleTo(0, uniformScale()), call([] { Audio::get().playEffect("snd_rain.mp3", true); })}));
}

void River_6_1::Rain_Stop() {
  darkSky_->runAction(fadeOut(2));
  // The rain goes when the two-second fade ends. Its sound was started as a loop, so it has to be
  // stopped here, and other effects playing at that moment stop too.
  rain_->runAction(seq({delay(2), scaleTo(0, 0), call([] { Audio::get().stopAllEffects(); })}));
}

void River_6_1::Right_Tool(int) {
  playOnce("sfx_Umbrella_Open.mp3");
  hero_->Character_setAnimation("River6_1_Umbrella_1", false);
  hero_->Character_addAnimation("River6_1_Umbrella_2_Loop", false);
  hero_->Character_addAnimation("River6_1_Umbrella_2_Loop", false);
  hero_->Character_addAnimation("River6_1_Umbrella_3", false);
  // The rain stops 2 seconds after this timer fires, at 3 + 2 = 5 seconds, which leaves about 2
  // seconds of clear sky before the raft departs.
  scheduleOnce([this] { Rain_Stop(); }, 3.0, "Rain_Stop");
  scheduleOnce([this] { Ship_Out(); }, 7.0267, "Ship_Out");
}

void River_6_1::Ship_Out() {
  startRafting(1.0f);
  hero_->Character_setAnimation("Paddle_Water2", true);
  hero_->Character_Move(0, designPoint(220, 404), designPoint(1050, 404), 3);
  step_->runAction(rightEnd(2, 1, 1));
}

void River_6_1::Wrong_Tool(int) {
  SkeletonNode* s = heroSkeleton();
  playAnimations(s, {{"Bamboo_Sit", false}, {"Bamboo_Sit_Make_Boat", true}});
  playOnce("snd_Thunder_Sound.mp3");
  tent_->runAction(seq({delay(0.5), show()}));
  frontBamboo_->runAction(seq({delay(0.5), show()}));
  // The rear poles show from 0.5 to 0.5 + 3.5 = 4 seconds, so they are gone before the verdict at
  // 5.
  rearBamboo_->runAction(seq({delay(0.5), show(), delay(3.5), hide()}));
  // The bolt is seen from 1 to 2 seconds; the upper fire and the burning tent start at 2, as it
  // vanishes.
  thunder_->runAction(seq({delay(1), scaleTo(0, uniformScale()), delay(1), scaleTo(0, 0)}));
  Frame_Animation(fireUp_, 1, 2, 0.1f, "River_6_1_FireUp_", 11);
  Frame_Animation(tent_, 1, 2, 0.3f, "River_6_1_Tambu_", 5);
  Frame_Animation(fireDown_, 3, 3, 0.1f, "River_6_1_FireDown_", 7);
  step_->runAction(seq({delay(5), verdictStep(false, 2), gameOverStep()}));
}

}  // namespace vtr
