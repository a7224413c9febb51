/*
 * Plays a scene that scrolls into the night and lets the player choose between two ways of making
 * light. Scenery in world_ moves with the scroll, while the hero, the darkness and the wind are
 * placed outside it and keep their screen positions. The brightness is the opacity of the
 * darkness_ sprite, which the scroll and both tools fade up or down. Each tool ends in one call,
 * Next_Palace or failToGameOver, timed on background_.
 */
#include "worlds/road/Road_5_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_5_2 = nullptr;
Main_Character_Prince* Character_Road_5_2 = nullptr;

VTR_LEVEL_SCENE(Road_5_2)

Road_5_2::Road_5_2() : RoadScene(gui_Road_5_2, Character_Road_5_2) {}

bool Road_5_2::init() {
  beginSetUp();
  world_ = addWorldLayer();
  background_ = placeSprite(world_, "Road_5_2_BG.png", Vec2(768, 512));
  addCloudBand(kBandHigh, world_);
  // Placed in landscape coordinates: after the scroll by -768 the stones stand at 1344 - 768 = 576
  // on the screen.
  stones_ = addSkeleton("Json_Stone", Vec2(1344, 291), 1, 1, 0, world_);
  stones_->setAnimation(0, "Fire", true);
  stones_->setVisible(false);
  addHero(Vec2(-300, 247));
  darkness_ = addSprite("Road_5_2_Dark_BG.png", Vec2(384, 512));
  darkness_->setOpacity(0);
  wind_[0] = addSprite("Road_5_2_wind_1.png", Vec2(1200, 342));
  wind_[1] = addSprite("Road_5_2_wind_2.png", Vec2(1300, 340));
  addToolButtons("Road_5_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});

  heroMoveWalkIn(Vec2(-300, 247), Vec2(200, 247), 3.0);
  scaredArrival(1.0, 5.3);
  // 6.3 is the sum of the two times given to scaredArrival, so the two lines belong together.
  hero_->Character_Thinking_Popup_WO_Anim(6.3f, 2.0f);
  endSetUp(Delay_Duration);
  return true;
}

// The landscape scrolls one screen and night falls.
void Road_5_2::Character_Walk_Road() {
  world_->runAction(moveTo(3.0, designPoint(-768, 0)));
  // Starts 0.2 s before the scroll ends and leaves the sprite slightly transparent, so the scene
  // can still be seen.
  darkness_->runAction(seq({delay(2.8), fadeTo(0.5, 220)}));
}

// The fire stones strike a fire that lights the night.
void Road_5_2::Right_Tool() {
  hero_->Character_setAnimation("Idle", true);
  stones_->setAnimation(0, "Stone1", false);
  stones_->addAnimation(0, "Fire", true);
  stones_->setVisible(true);
  // Three strokes of 0.89 s each, heard at 0.2, 1.09 and 1.98 s; the fire sound follows at 2.67 s.
  background_->runAction(
      seq({repeat(seq({delay(0.2), call([] { playOnce("Stone_mortar.mp3"); }), delay(0.69)}), 3),
           call([] { playOnce("snd_Fire.mp3"); })}));
  // Brighter by 5.2 s, when the hero cheers; the walk sound at 7.2 s comes just ahead of the 7.3
  // given to his walk.
  darkness_->runAction(seq({delay(4.7), fadeTo(0.5, 100), call([this] {
                              hero_->Character_setAnimation("Happy", false);
                              playOnce("Ch_Yay.mp3");
                            }),
                            delay(2.0), call([this] { playWalkSound(); })}));
  hero_->Character_Walk(7.3f, designPoint(200, 247), designPoint(950, 247), 3.0f);
  // Runs alongside the stroke sequence on the same node: verdict at 4.0 s, Next_Palace at 8.0 s.
  background_->runAction(seq({delay(4.0), call([this] { Wrong_Right_Check(true, 2); }), delay(4.0),
                              call([this] { Next_Palace(); })}));
}

// The lamp is lit, and the wind blows it out.
void Road_5_2::Wrong_Tool() {
  hero_->Character_setAnimation("Road5_2_Lamp1", false);
  hero_->Character_addAnimation("Road5_2_Lamp2", true);
  playOnce("snd_Lighter.mp3");
  // The lamp brightens the night to 140 by 1.5 s, the wind clip starts at 2.5 s, and by 4.0 s the
  // opacity is back at the 220 set by the scroll.
  darkness_->runAction(seq({delay(1.0), fadeTo(0.5, 140), delay(1.0), call([this] {
                              hero_->Character_setAnimation("Road5_2_Lamp3_Wind", false);
                              hero_->Character_addAnimation("Road5_2_Lamp4_Angry", true);
                            }),
                            delay(1.0), call([] { playOnce("Ch_sad.mp3"); }), fadeTo(0.5, 220)}));
  // moveBy is relative: this gust goes from 1200 to -300, the other from 1300 to -100, both
  // between 1.0 and 4.0 s.
  wind_[0]->runAction(
      seq({delay(1.0), call([] { playOnce("snd_wind.mp3"); }), moveBy(3.0, designPoint(-1500, 0))}));
  wind_[1]->runAction(seq({delay(1.0), moveBy(3.0, designPoint(-1400, 0))}));
  background_->runAction(seq({delay(2.0), call([this] { Wrong_Right_Check(false, 1); }), delay(3.0),
                              call([this] { failToGameOver(); })}));
}

}  // namespace vtr
