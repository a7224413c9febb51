/*
 * Plays a night scene in which a tornado comes up to the hero and he takes cover in a carriage or
 * a tent. init prepares the props of both endings, with the carriage and the sun at scale 0 until
 * they are needed. Right_Tool runs the tornado's passing, the sunrise and the waking as parallel
 * sequences whose delays meet at 4.0 and 6.0 s. Wrong_Tool leaves the ending to one clip on the
 * tent's skeleton.
 */
#include "worlds/road/Road_6_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_6_1 = nullptr;
Main_Character_Prince* Character_Road_6_1 = nullptr;

VTR_LEVEL_SCENE(Road_6_1)

Road_6_1::Road_6_1() : RoadScene(gui_Road_6_1, Character_Road_6_1) {}

bool Road_6_1::init() {
  beginSetUp();
  background_ = placeSprite(this, "Road_6_1_BG.png", Vec2(384, 512));
  addCloudBand(kBandHigh);
  sun_ = addSprite("Road_6_1_sun.png", Vec2(95, 664));
  sun_->setScale(0);
  // The carriage is two sprites, the back added before the hero and the front after him, so that
  // he can lie between them.
  carriageBack_ = addSprite("Road_6_1_carriage_back.png", Vec2(222, 583));
  carriageBack_->setScale(0);
  addHero(Vec2(-300, 262));
  carriageFront_ = addSprite("Road_6_1_carriage.png", Vec2(222, 583));
  carriageFront_->setScale(0);
  tent_ = addSkeleton("json_Tent", Vec2(272, 266));
  tent_->setAnimation(0, "Idle_Wind", true);
  // Built from the same skeleton data as the tent; the animation name decides which of the two is
  // seen.
  tornado_ = addSkeleton("json_Tent", Vec2(1200, 248));
  tornado_->setAnimation(0, "Tornado_Idle", true);
  darkness_ = addSprite("Road_5_2_Dark_BG.png", Vec2(384, 512));
  darkness_->setOpacity(100);
  moon_ = addSprite("Road_6_1_moon.png", Vec2(385, 896));
  addToolButtons("Road_6_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});

  heroWalkIn(Vec2(-300, 262), Vec2(276, 262), 3.0);
  tornado_->runAction(seq({moveTo(3.0, designPoint(334, 248)), call([] { playOnce("snd_wind.mp3"); })}));
  scaredArrival(1.0, 2.3);
  hero_->Character_Thinking_Popup_WO_Anim(3.3f, 2.0f);
  endSetUp(Delay_Duration);
  return true;
}

// The carriage: the hero sleeps while the tornado passes, and wakes to the morning.
void Road_6_1::Right_Tool() {
  carriageFront_->setScale(uniformScale());
  carriageBack_->setScale(uniformScale());
  hero_->Character_setAnimation("Road6_1_Idle_To_Sleep", false);
  hero_->Character_addAnimation("Road6_1_Sleep_Idle", true);
  hero_->Character_Setposition(designPoint(400, 477));
  // Leaves between 1.0 and 4.0 s, exactly while the darkness fades out below.
  tornado_->runAction(seq({delay(1.0), moveTo(3.0, designPoint(-500, 248))}));
  // At 4.0 s it is day and the tent goes; at 6.0 s the hero is lifted above the carriage and put
  // back on the road.
  darkness_->runAction(
      seq({delay(1.0), fadeTo(3.0, 0), call([this] { tent_->setVisible(false); }), delay(2.0), call([this] {
             hero_->setLocalZOrder(2);
             hero_->Character_IdealEB();
             hero_->Character_Setposition(designPoint(276, 262));
           })}));
  moon_->runAction(seq({delay(4.0), hide()}));
  // The sun appears at 4.0 s, as the moon is hidden, and has risen by 6.0 s. The verdict is given
  // then and Next_Palace is called at 10.0 s.
  sun_->runAction(
      seq({delay(4.0), scaleTo(0, uniformScale()), moveTo(2.0, designPoint(188, 879)),
           call([this] { Wrong_Right_Check(true, 1); }), delay(4.0), call([this] { Next_Palace(); })}));
  runAction(seq({delay(7.0), call([this] {
                   playOnce("Ch_Yay.mp3");
                   heroSkeleton()->setPosition(designPoint(276, 262));
                   hero_->Character_setAnimation("Happy", false);
                 })}));
  // Queued now but meant for 9.0 s, after the cheer at 7.0 s; its start point is the one the hero
  // is put back to at 6.0 s.
  hero_->Character_Walk(9.0f, designPoint(276, 262), designPoint(950, 262), 3.0f);
}

// The tent: the hero and the tornado are gone, the tent is blown away.
void Road_6_1::Wrong_Tool() {
  heroSkeleton()->setVisible(false);
  tornado_->setVisible(false);
  tent_->setAnimation(0, "Tornado_Tent", false);
  // Verdict at 4.1 s, game over at 6.1 s.
  tent_->runAction(seq({delay(4.1), call([this] { Wrong_Right_Check(false, 2); }), delay(2.0),
                        call([this] { failToGameOver(); })}));
}

}  // namespace vtr
