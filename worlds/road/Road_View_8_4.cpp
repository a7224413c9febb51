/*
 * Stages a fire and an elephant on a scrolling background, with two ways past them and one way to
 * be run over. The fire, the ash and both elephant nodes are children of bg_, so they scroll with
 * it and are placed in its space. The elephant is two nodes on one spot, seated_ and elephant_,
 * and a handler swaps them by hiding one and showing the other. Right_Tool branches on the tag,
 * and both branches stop the looping sounds by their stored ids, send elephant and hero off
 * together and finish through Prince_Go and the verdict.
 */
#include "worlds/road/Road_View_8_4.h"

#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_8_4 = nullptr;
Main_Character_Prince* Character_Road_8_4 = nullptr;

VTR_LEVEL_SCENE(Road_View_8_4)

Road_View_8_4::Road_View_8_4() : RoadScene(gui_Road_8_4, Character_Road_8_4) {}

bool Road_View_8_4::init() {
  beginSetUp();
  addSprite("Road_3_3_Sky.png", Vec2(768, 512));
  addSkyParticle();
  addCloudBand(kBandHigh);
  bg_ = addSprite("RV_8_4_Bg.png", Vec2(768, 512));
  bg_->runAction(seq({delay(4.0), moveBy(3.0, designPoint(-600, 0))}));
  fire_ = Sprite::createEmpty();
  fire_->setTag(50);
  fire_->setPosition(designPoint(1100, 523));
  fire_->setScale(uniformScale());
  bg_->addChild(fire_, 3);
  // Needs fire_ to exist already, since the flame animation is put on it.
  Fire_Frame_Animation();
  ash_ = addSprite("Fire_Ash.png", Vec2(1100, 520), 3, 1, bg_);
  // Starts fully transparent; Right_Tool fades it in while the fire fades out.
  ash_->setOpacity(0);
  elephant_ = addSkeleton("Elephant", Vec2(1300, 490), 1, 1, 0, bg_);
  elephant_->setAnimation(0, "Idle", true);
  // Hidden while seated_ shows, so that one elephant is seen at a time.
  elephant_->setVisible(false);
  seated_ = addSkeleton("Ele_Sit", Vec2(1300, 490), 1, 1, 0, bg_);
  seated_->setAnimation(0, "Idle", true);
  startWalkSound(1.3);

  addHero(Vec2(-300, 230));
  // Eleven clips: "Walk1", seven times "Walk2", "Walk3" and two scared ones. Just the last is
  // flagged to loop, so the hero goes on sweating until a tool handler clears the tracks.
  AnimPlan walk{{"Walk1", false}};
  walk.insert(walk.end(), 7, {"Walk2", false});
  walk.insert(walk.end(), {{"Walk3", false}, {"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}});
  skeletonWalkIn(walk, Vec2(80, 230), 4.0, {delay(3.2), call([this] {
                                              stopWalkSound();
                                              playOnce("Ch_Scare.mp3");
                                            })});
  hero_->Character_Thinking_Popup_WO_Anim(7.2f, 2.0f);
  // Waits off to the left; Wrong_Tool slides it 700 units in, to x 150, and back again.
  fan_ = addSkeleton("Fan", Vec2(-550, 218), 1, 1, 5);
  fan_->setAnimation(0, "Idle_Off", true);

  addToolButtons("RV_8_4_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  // Concerns the third button, so the buttons are made first.
  gateTool(3, "RV_3_2_Icon_3.png", "RV_8_4_Icon_3.png");
  endSetUp(Delay_Duration);
  return true;
}

// Frames run 1 2 3 4 3 2, leaving out a second 1 and 4 so that the loop turns round without a
// doubled frame; one round takes 6 x 0.15 = 0.9 s. The sound loops too, so its id is kept for
// stopping it.
void Road_View_8_4::Fire_Frame_Animation() {
  fireSoundId_ = Audio::get().playEffect("Fire_SFX.mp3", true);
  Animation flame;
  for (int k : {1, 2, 3, 4, 3, 2}) flame.addFrame("Fire_Frame_" + std::to_string(k) + ".png");
  flame.setDelayPerFrame(0.15);
  fire_->runAction(repeatForever(animate(flame)));
}

// The negative x scale turns the elephant round. Its move has the same length and time as the
// hero's in Right_Tool, so both leave side by side; change the two together.
void Road_View_8_4::elephantWalksOff() {
  playWalkSound();
  elephant_->setScaleX(-1 * designScaleX());
  elephant_->clearTracks();
  elephant_->setAnimation(0, "Walk", true);
  elephant_->runAction(moveBy(5.0, designPoint(1000, 0)));
}

void Road_View_8_4::Right_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  // Tag 1 is the banana; any other tag takes the water branch below.
  if (tag == 1) {
    waterSoundId_ = Audio::get().playEffect("Water_Bottle_Water.mp3", true);
    seated_->setVisible(false);
    elephant_->setVisible(true);
    elephant_->clearTracks();
    elephant_->setAnimation(0, "Water", false);
    elephant_->addAnimation(0, "Take_Banana", false);
    // The elephant comes forward 50 and then 270 units, and is in place after 4.0 s.
    elephant_->runAction(
        seq({moveBy(1.0, designPoint(-50, 0)), delay(2.0), moveBy(1.0, designPoint(-270, 0))}));
    fire_->runAction(fadeOut(3.0));
    ash_->runAction(fadeIn(4.5));
    s->runAction(seq({delay(1.0), call([this, s] {
                        playOnce("snd_flower_take.mp3");
                        // Counted from inside a call at 1.0 s, so the water stops at 4.3 s, once
                        // the elephant has come to rest.
                        runAction(seq({delay(3.3), call([this] {
                                         Audio::get().stopEffect(waterSoundId_);
                                         playOnce("snd_flower_take.mp3");
                                       })}));
                        // As a child of bg_ its local order sorts it among bg_'s children alone;
                        // the global order lifts it above nodes outside bg_.
                        elephant_->setGlobalZOrder(1);
                        s->clearTracks();
                        s->setAnimation(0, "Road8_4_Banana1_Idle", false);
                        s->addAnimation(0, "Road8_4_Banana2_Give", false);
                        s->addAnimation(0, "Walk1", false);
                        s->addAnimation(0, "Walk2", true);
                      }),
                      delay(4.5), call([this] {
                        Audio::get().stopEffect(fireSoundId_);
                        elephantWalksOff();
                      }),
                      moveBy(5.0, designPoint(1000, 0))}));
  } else {
    waterSoundId_ = Audio::get().playEffect("Tube_Water.mp3", true);
    fire_->runAction(fadeOut(3.0));
    ash_->runAction(fadeIn(3.0));
    s->runAction(seq({delay(0), call([s] {
                        s->clearTracks();
                        s->setAnimation(0, "Road8_4_Water1", false);
                        s->addAnimation(0, "Road8_4_Water2", false);
                        s->addAnimation(0, "Walk1", false);
                        s->addAnimation(0, "Walk2", true);
                      }),
                      delay(4.0), call([this] {
                        Audio::get().stopEffect(waterSoundId_);
                        Audio::get().stopEffect(fireSoundId_);
                        seated_->setVisible(false);
                        elephant_->setVisible(true);
                        elephantWalksOff();
                      }),
                      moveBy(5.0, designPoint(1000, 0))}));
  }
  // At 7.0 s the hero is already on his way out in either branch, having set off at 5.5 s or 4.0
  // s. Prince_Go is called before the verdict.
  tools_.at(tag - 1)->runAction(seq({delay(7.0), call([this] { Prince_Go(); }), delay(0),
                                     call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

// Adds no move of its own for the hero, as the one from Right_Tool is still running.
void Road_View_8_4::Prince_Go() { timedExit(5.0, nullptr, "Ch_Yay.mp3"); }

void Road_View_8_4::Wrong_Tool(int tag) {
  // In at 0.5 s and out again from 5.5 s, the moment the elephant charges.
  fan_->runAction(seq({moveBy(0.5, designPoint(700, 0)), call([] { playOnce("fan_start_sfx.mp3"); }),
                       delay(5.0), moveBy(0.5, designPoint(-700, 0))}));
  fan_->clearTracks();
  fan_->setAnimation(0, "Idle_On", false);
  for (int i = 0; i < 3; ++i) fan_->addAnimation(0, "Idle_On_Wind1", false);
  fan_->addAnimation(0, "Idle_Off", true);
  // Same 5.5 s as the show() on elephant_ below; with unequal delays there would be two elephants
  // or none for a while.
  seated_->runAction(seq({delay(5.5), hide()}));
  elephant_->runAction(seq({delay(5.5), show(), call([this] {
                              elephant_->setGlobalZOrder(3);
                              playOnce("Ch_Scare.mp3");
                              playOnce("Elephant_Sfx.mp3");
                              elephant_->clearTracks();
                              elephant_->setAnimation(0, "Run_Over_Prince", true);
                              // Run as an action of its own so that this sequence is not held up
                              // for 1.5 s. The hit then comes 0.6 s into the charge, when the
                              // elephant has covered 400 of its 1000 units.
                              elephant_->runAction(moveBy(1.5, designPoint(-1000, -200)));
                            }),
                            delay(0.6), call([this] {
                              playOnce("Ch_Stuck_2.mp3");
                              SkeletonNode* s = heroSkeleton();
                              s->clearTracks();
                              s->setAnimation(0, "Road8_4_Elephant_Hit1", false);
                              s->addAnimation(0, "Road8_4_Elephant_Hit2_Idle", true);
                            })}));
  // Verdict at 1.0 s, game over at 11.0 s, well after the hit at 6.1 s.
  bg_->runAction(seq({delay(1.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(10.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
