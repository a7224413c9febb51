/*
 * Walks the hero in to where it gets stuck, then plays one of two outcomes. init places the pigs
 * and a flattened heap and keeps pointers to them, which the tool methods later animate.
 * Right_Tool and Wrong_Tool both clear the hero's looping stuck animation and run a timed sequence
 * that reports through Wrong_Right_Check. The right one also starts the walk-off in Prince_Go; the
 * wrong one ends in failToGameOver.
 */
#include "worlds/road/Road_10_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_10_1 = nullptr;
Main_Character_Prince* Character_Road_10_1 = nullptr;

VTR_LEVEL_SCENE(Road_10_1)

Road_10_1::Road_10_1() : RoadScene(gui_Road_10_1, Character_Road_10_1) {}

bool Road_10_1::init() {
  beginSetUp();
  addSprite("Road_10_1_Sky.png", Vec2(384, 512));
  addCloudPair();
  bg_ = addSprite("Road_10_1_BG.png", Vec2(384, 512));
  addSprite("Road_10_1_BGUp.png", Vec2(296, 140));

  // It walks in and gets stuck.
  addHero(Vec2(-300, 285));
  // The last clip loops, so the hero stays stuck until a tool clears the tracks. The extra steps
  // count from the end of the move: the walk sound stops at 3.0 + 0.3 = 3.3 s and the voice
  // follows at 3.5 s.
  skeletonWalkIn(
      {{"Walk1", false},
       {"Walk2", false},
       {"Walk2", false},
       {"Walk2", false},
       {"Road10_1_Walk3_Stuck1", false},
       {"Road10_1_Walk3_Stuck2", true}},
      Vec2(300, 285), 3.0,
      {delay(0.3), call([this] { stopWalkSound(); }), delay(0.2), call([] { playOnce("Ch_Stuck_1.mp3"); })});
  startWalkSound(1.3);
  hero_->Character_Thinking_Popup_WO_Anim(3.2f, 2.0f);

  pigs_[0] = addSkeleton("PigD", Vec2(503, 383));
  pigs_[1] = addSkeleton("PigD", Vec2(720, 388), -1, 1);
  for (SkeletonNode* p : pigs_) p->setAnimation(0, "Idle", true);
  heap_ = addSprite("River_10_1_Heap.png", Vec2(450, 284));
  heap_->setAnchorPoint(Vec2(0.5f, 0));
  // Flat until the food comes: it grows up from its bottom edge.
  heap_->setScale(uniformScale(), 0);

  addToolButtons("Road_10_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_10_1::Right_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_1_PFood1", false);
  s->addAnimation(0, "Road10_1_PFood2", false);
  s->addAnimation(0, "Road10_1_PFood3", false);
  // The heap is full height at 0.2 + 0.5 = 0.7 s, before the pigs set off at 1.0 s.
  heap_->runAction(seq({delay(0.2), scaleTo(0.5, uniformScale())}));
  SkeletonNode* one = pigs_[0];
  SkeletonNode* two = pigs_[1];
  two->runAction(seq({delay(1.0), call([two] {
                        two->clearTracks();
                        two->setAnimation(0, "Walk1", false);
                        two->addAnimation(0, "Walk2", true);
                      }),
                      moveTo(2.0, designPoint(550, 270)), call([two] {
                        two->clearTracks();
                        two->setAnimation(0, "Walk3", false);
                        two->addAnimation(0, "Eat", true);
                        Audio::get().playEffect("snd_eatting.mp3", true);
                      })}));
  // This pig walks left from 503 to 350, so it is mirrored on the way and turned back to face the
  // heap at 450. The other, mirrored since set-up, stops beyond the heap at 550 and needs no turn.
  one->runAction(seq({delay(1.0), call([one] {
                        one->setScaleX(-1 * designScaleX());
                        one->clearTracks();
                        one->setAnimation(0, "Walk1", false);
                        one->addAnimation(0, "Walk2", true);
                      }),
                      moveTo(1.3, designPoint(350, 270)), call([one] {
                        one->setScaleX(designScaleX());
                        one->clearTracks();
                        one->setAnimation(0, "Walk3", false);
                        one->addAnimation(0, "Eat", true);
                      })}));
  // Tags count from 1, hence the minus one.
  tools_.at(tag - 1)->runAction(seq({delay(6.0), call([this] { Prince_Go(); }), delay(0),
                                     call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

void Road_10_1::Prince_Go() {
  walkOffExit(1000);
}

void Road_10_1::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_1_Walk3_Stuck3", false);
  s->addAnimation(0, "Road10_1_Walk3_Stuck4_Shoes", true);
  // From the tap, the verdict comes at 1.3 + 1.7 = 3.0 s and game over at 5.0 s.
  bg_->runAction(seq({delay(1.3), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); }), delay(1.7),
                      call([this, tag] { Wrong_Right_Check(false, tag); }), delay(2.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
