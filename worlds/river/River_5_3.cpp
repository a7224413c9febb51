/*
 * Plays a raft ride that is blocked by a plant rising from below, which fire burns away and
 * scissors make larger. init builds the layers from back to front, sends the hero in and schedules
 * Plant_Come for the moment he arrives. Right_Tool burns the plant and finishes by calling
 * Ship_Out, while Wrong_Tool runs on to game over. The stages are joined by delays on separate
 * sprites, so changing one duration means checking those that run beside it.
 */
#include "worlds/river/River_5_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_5_3 = nullptr;
Main_Character_Prince* Character_River_5_3 = nullptr;

VTR_RIVER_SCENE(River_5_3)

River_5_3::River_5_3() : RiverScene(gui_River_5_3, Character_River_5_3) {
  raftingStopsOnLeave_ = true;
  frame_.princeWithChain = true;
}

bool River_5_3::init() {
  beginSetUp();
  step_ = addStepSprite();
  backdrop1_ = addSprite("River_5_3_BG_1.png", kRiverCentre);
  addSprite("River_5_3_BG_2.png", kRiverCentre);
  addSprite("River_5_3_BG_3.png", kRiverCentre);
  addShimmer("River_1_1_WaterWave_Back_", Vec2(384, 412));
  plant_ = addSprite("River_5_3_Plant.png", Vec2(581, 0));
  plant_->setScale(0.5f * uniformScale());
  // The anchor sits at the middle of the lower edge, so the later sway turns the plant about its
  // foot rather than its centre.
  plant_->setAnchorPoint(Vec2(0.5f, 0));
  fire_ = placeSprite(this, "River_5_3_Fire_1.png", Vec2(581, 524), 0, DesignScale::Plain);
  // Scale zero hides the flame while its frames keep looping; Right_Tool then needs no more than a
  // change of scale to show it burning.
  fire_->setScale(0);
  Frame_Animation(fire_, -1, 0, 0.1f, "River_5_3_Fire_", 9);
  startRafting();

  addHero(Vec2(-300, 404));
  hero_->Character_SetScale(0.5f, 0.4f);
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  rideRaftIn(3.0, Vec2(223, 404), "Ch_Ouch_Boy_Sfx.mp3");
  hero_->Character_Thinking_Popup(6);
  // Added after the hero, so these layers are drawn over him.
  backdrop5_ = addSprite("River_5_3_BG_5.png", kRiverCentre);
  frontWater_ = addShimmer("River_5_3_WaterWave_Front_");
  addSprite("River_5_3_BG_4.png", kRiverCentre);
  addTools();
  // The three seconds match the ride in, so the hero changes pose when the raft has arrived.
  scheduleOnce([this] { Plant_Come(); }, 3.0, "Plant_Come");
  endSetUp(Delay_Duration);
  return true;
}

void River_5_3::onTouchMoved(Touch* t) {
  LevelScene::onTouchMoved(t);
  // The flame follows the finger even while it is at scale zero, so it flares up where the last
  // drag left it.
  fire_->setPosition(lastTouch_);
}

void River_5_3::Plant_Come() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_5_1_Arrow_Hide", false);
  s->addAnimation(0, "River_View_5_3_Bot_weal_In", false);
  s->addAnimation(0, "River_View_5_3_Bot_weal_Idal", true);
  step_->runAction(seq({delay(0.5), call([this] { hero_->Character_SlotHide("River_View_4/Wood", 1); })}));
  // The rise ends after 2 + 1 = 3 seconds and the sway then repeats without end. Later moves of
  // the plant run alongside it.
  plant_->runAction(seq({delay(2.0), moveTo(1.0, designPoint(581, 380)),
                         repeat(seq({rotateTo(0.5, 5), rotateTo(0.5, -5)}), kRepeatForever)}));
}

void River_5_3::Right_Tool(int) {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_5_3_Bot_weal_Fire", false);
  s->addAnimation(0, "River_View_5_3_Bot_weal_Deth", false);
  // Flame and plant keep the same clock: the flame shows at 1 second, and at 1 + 5 = 6 seconds
  // both start to sink by 200. The plant is hidden at 7 and the raft leaves at 11.
  fire_->runAction(
      seq({delay(1.0), call([this] {
             fire_->setScale(uniformScale());
             playOnce("snd_Fire.mp3");
           }),
           delay(5.0), moveBy(1.0, designPoint(0, -200)), call([this] { fire_->setScale(0); })}));
  plant_->runAction(
      seq({delay(6.0), call([this] { hero_->Character_SlotShow("River_View_4/Wood", 1); }),
           moveBy(1.0, designPoint(0, -200)), hide(), delay(4.0), call([this] { Ship_Out(); })}));
}

void River_5_3::Ship_Out() {
  startRafting();
  backdrop5_->setVisible(false);
  frontWater_->setVisible(false);
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_Move(0, designPoint(223, 404), designPoint(1050, 404), 3);
  backdrop1_->runAction(rightEnd(2.0, 2, 1.0));
}

void River_5_3::Wrong_Tool(int) {
  hero_->Character_Animation("River_View_5_3_Bot_weal_Scissors", false);
  // Only the stop-all below ends this loop.
  Audio::get().playEffect("snd_Scissors.mp3", true, 1.0f, 0.0f, 1.0f);
  // init set the plant to half of uniformScale, so this doubles its size.
  plant_->runAction(seq({delay(3.0), scaleTo(0.5, uniformScale())}));
  step_->runAction(seq({delay(2.5), call([] {
                          // The splash has to start after the stop, or it would be cut off along
                          // with the scissors.
                          Audio::get().stopAllEffects();
                          playOnce("snd_WaterPut.mp3");
                        }),
                        delay(3.0), verdictStep(false, 1), gameOverStep()}));
}

}  // namespace vtr
