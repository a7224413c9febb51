/*
 * Plays a road scene that opens with the hero already down beside a stone skeleton, so there is no
 * walk-in to wait for. init layers the picture and starts the opening sounds, with Frame_Animation
 * adding a smoke puff on the way. A tap restarts the hero's track, and a sequence on another node
 * times the sounds and the verdict. Success goes through Prince_Go to timedExit, failure through
 * Wrong_Right_Check to failToGameOver.
 */
#include "worlds/road/Road_View_7_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_7_1 = nullptr;
Main_Character_Prince* Character_Road_7_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_7_1)

Road_View_7_1::Road_View_7_1() : RoadScene(gui_Road_7_1, Character_Road_7_1) { frame_.verdictZ = 5; }

bool Road_View_7_1::init() {
  beginSetUp();
  addSprite("Road_4_1_Sky.png", Vec2(384, 512));
  addSkyParticle();
  addCloudBand(kBandLow);
  bgUp_ = addSprite("RV_7_1_Bg_Up.png", Vec2(384, 512));

  // No walk-in: the hero lies where it fell.
  addHero(Vec2(-75, 300));
  SkeletonNode* h = heroSkeleton();
  h->setScale(0.55f * designScaleX(), 0.45f * designScaleY());
  h->clearTracks();
  h->setAnimation(0, "Road7_1_Fall", false);
  h->addAnimation(0, "Road7_1_Fall_Stuck", true);
  // The stuck cry grows out of the hero's own skeleton.
  hero_->OtherCharacter_Thinking_Text(4.5f, 2.0f, 8, h, designPoint(600, 600), 2.0f);

  stone_ = addSkeleton("7_1_Stone", Vec2(72, 319), 0.4f, 0.35f, 1);
  stone_->setAnimation(0, "Stone_Idle", true);
  // The delays add up from the start of the scene: scare at 0.5 s, stuck cry at 1.5 s, puff at 2.2
  // s, upset cry at 2.4 s.
  stone_->runAction(
      seq({delay(0.5), call([] { playOnce("Ch_Scare.mp3"); }), delay(1.0),
           call([] { playOnce("Ch_Stuck_1.mp3"); }), delay(0.7), call([this] { Frame_Animation(); }),
           delay(0.2), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); })}));
  bgBottom_ = addSprite("RV_7_1_Bg_Bottom_Up.png", Vec2(231, 160), 3);

  addToolButtons("RV_7_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)}, 5);
  endSetUp(Delay_Duration);
  return true;
}

// Starts from an empty sprite, since the animation supplies the pictures. removeSelf comes last in
// the sequence, so the puff leaves the scene once its frames have played and needs no member to
// track it.
void Road_View_7_1::Frame_Animation() {
  Sprite* puff = Sprite::createEmpty();
  puff->setScale(0.5f);
  puff->setPosition(designPoint(290, 400));
  addChild(puff, 2);
  playOnce("Small_Blast.mp3");
  puff->runAction(seq({animate(Animation::fromPrefix("Smoke_Anim_", 24, 0.1)), removeSelf()}));
}

void Road_View_7_1::Right_Tool(int tag) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Road7_1_Eat_Pills", false);
  // Lifts the hero to z 2, above the stone at 1 and still below the bottom strip at 3.
  hero_->setLocalZOrder(2);
  // Tags count from 1 and tools_ from 0, hence tag - 1. Prince_Go runs 0.5 + 0.7 + 2.0 + 1.0 = 4.2
  // s after the tap, and the verdict follows it.
  tools_.at(tag - 1)->runAction(
      seq({delay(0.5), call([] { playOnce("Pill_Eat.mp3"); }), delay(0.7),
           call([] { playOnce("Ch_Yahoo_Sfx.mp3"); }), delay(2.0), call([] { playOnce("Ch_Walk.mp3"); }),
           delay(1.0), call([this] { Prince_Go(); }), delay(0),
           call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

void Road_View_7_1::Prince_Go() { timedExit(4.0); }

void Road_View_7_1::Wrong_Tool(int tag) {
  playOnce("Rope_Swoosh.mp3");
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Road7_1_Stones1", false);
  h->addAnimation(0, "Road7_1_Stones2", true);
  stone_->clearTracks();
  stone_->setAnimation(0, "Stone_Fall", false);
  stone_->addAnimation(0, "Stone_Fall_Idle", true);
  // The sounds fall at 1.0, 2.0, 2.5 and 3.0 s, the verdict at 5.0 s and the game over at 5.2 s.
  bgUp_->runAction(seq({delay(1.0), call([] { playOnce("Rope_Swoosh.mp3"); }), delay(1.0),
                        call([] { playOnce("Ch_Stuck_2.mp3"); }), delay(0.5),
                        call([] { playOnce("Single_Stone_Fall.mp3"); }), delay(0.5),
                        call([] { playOnce("Ch_Stuck_1.mp3"); }), delay(2.0),
                        call([this, tag] { Wrong_Right_Check(false, tag); }), delay(0.2),
                        call([this] { failToGameOver(); })}));
}

}  // namespace vtr
