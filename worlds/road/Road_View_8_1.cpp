/*
 * Plays a road scene with glass in the hero's way and a fan kept off to the left until it is
 * chosen. The right tool brings the fan in, plays the glass's wind animations and then lets
 * Prince_Go walk the hero out and move on to the next scene itself. The wrong tools send the hero
 * into the glass, fast or slowly depending on the tag, and share one failure sequence. Button_Come
 * is overridden to settle the hero before the buttons grow.
 */
#include "worlds/road/Road_View_8_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_8_1 = nullptr;
Main_Character_Prince* Character_Road_8_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_8_1)

Road_View_8_1::Road_View_8_1() : RoadScene(gui_Road_8_1, Character_Road_8_1) {}

bool Road_View_8_1::init() {
  beginSetUp();
  addSprite("Road_3_3_Sky.png", Vec2(768, 512));
  addSkyParticle();
  addCloudBand(kBandHigh);
  bg_ = addSprite("RV_8_1_Bg.png", Vec2(384, 512));
  glass_ = addSkeleton("Glass", Vec2(437, 218));
  fan_ = addSkeleton("Fan", Vec2(-630, 218), 1, 1, 5);
  fan_->setAnimation(0, "Idle_Off", true);

  addHero(Vec2(-300, 300));
  SkeletonNode* s = heroSkeleton();
  // The walk ends at 5.0 s and this step runs at 5.2 s, shortly before the popup at 5.5 s. It must
  // clear the looping Walk2 and stop the walk sound, which have no end of their own.
  skeletonWalkIn({{"Walk1", false}, {"Walk2", true}}, Vec2(180, 300), 5.0, {delay(0.2), call([this, s] {
                                                                              s->clearTracks();
                                                                              s->setAnimation(0, "Walk3",
                                                                                              false);
                                                                              stopWalkSound();
                                                                              playOnce("Ch_hmm.mp3");
                                                                            })});
  startWalkSound(1.3);
  hero_->Character_Thinking_Popup(5.5f);

  addToolButtons("RV_8_1_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  gateTool(3, "Road_3_3_Icon_3.png", "RV_8_1_Icon_3.png");
  endSetUp(Delay_Duration);
  return true;
}

void Road_View_8_1::Button_Come() {
  // Back to idle before the tools come, though the bubble queued it already.
  hero_->Character_IdealEB();
  // The base version is not called here, so this call is what brings the buttons in.
  growToolButtons();
}

void Road_View_8_1::Right_Tool(int tag) {
  // The fan slides from x -630 to 70. Its animations start at the tap, during the slide, while the
  // start sound waits until it has arrived.
  fan_->runAction(seq({moveBy(0.5, designPoint(700, 0)), call([] { playOnce("fan_start_sfx.mp3"); })}));
  fan_->clearTracks();
  fan_->setAnimation(0, "Idle_On", false);
  for (int i = 0; i < 3; ++i) fan_->addAnimation(0, "Idle_On_Wind1", false);
  fan_->addAnimation(0, "Idle_Off", true);
  // The glass reacts at 1.0 s, half a second after the fan has arrived. Exit and verdict follow at
  // 5.0 s.
  tools_.at(0)->runAction(seq({delay(1.0), call([this] {
                                 glass_->clearTracks();
                                 glass_->setAnimation(0, "Wind1", false);
                                 glass_->addAnimation(0, "Wind2_Idle", false);
                               }),
                               delay(4.0), call([this, tag] {
                                 Prince_Go();
                                 Wrong_Right_Check(true, tag);
                               })}));
}

// Runs its own exit instead of timedExit. Next_Palace is called after 1.5 + 3.0 = 4.5 s, when the
// hero has covered 630 of its 700 and stands at x 810.
void Road_View_8_1::Prince_Go() {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->addAnimation(0, "Walk1", false);
  s->addAnimation(0, "Walk2", true);
  // Started over whatever the old id holds.
  walkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true);
  s->runAction(moveBy(5.0, designPoint(700, 0)));
  tools_.at(0)->runAction(
      seq({delay(1.5), call([] { playOnce("Ch_Yay.mp3"); }), delay(3.0), call([this] { Next_Palace(); })}));
}

void Road_View_8_1::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  // Both branches move the hero from x 180 to 430, right at the glass at 437. The broom takes 0.4
  // s, the other tool 2.3 s, and the cry waits for the end of the move.
  if (tag == 2) {
    // The id is kept in a member so that the callback at the end of the dash can stop the sound.
    broomSoundId_ = Audio::get().playEffect("Magic_Stick_1.mp3");
    s->runAction(seq({moveBy(0.4, designPoint(250, 0)), call([this] {
                        Audio::get().stopEffect(broomSoundId_);
                        playOnce("Ch_Ouch_Boy_Sfx.mp3");
                      })}));
    s->clearTracks();
    s->setAnimation(0, "Road8_1_Fly_Broom3_Fall", false);
    s->addAnimation(0, "Road8_1_Fly_Broom3_Fall_Idle", false);
  } else {
    playWalkSound(false);
    s->runAction(seq({moveBy(2.3, designPoint(250, 0)), call([this] {
                        stopWalkSound();
                        playOnce("Ch_Ouch_Boy_Sfx.mp3");
                      })}));
    s->clearTracks();
    s->setAnimation(0, "Road8_1_WoodWalk1", false);
    s->addAnimation(0, "Road8_1_WoodWalk2", false);
    s->addAnimation(0, "Road8_1_WoodWalk3_Fall", false);
    s->addAnimation(0, "Road8_1_WoodWalk3_Fall_Idle", false);
  }
  // Shared by both branches: 3.0 s is later than the slower move of 2.3 s, so the verdict never
  // comes before the hero's cry.
  bg_->runAction(seq({delay(3.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(3.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
