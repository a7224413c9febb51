/*
 * Brings the hero and an elephant before two gunmen and plays the result of the chosen tool. The
 * gunmen step in on a timer set in init(), while Character_Walk_Road() scrolls the road.
 * Right_Tool() does the whole walk-off itself before calling Prince_Go(), and Wrong_Tool() swaps
 * elephant_ for the hidden seated_ and ends the game. Each tool method first clears the looping
 * animations, then queues its own.
 */
#include "worlds/road/Road_9_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_9_2 = nullptr;
Main_Character_Prince* Character_Road_9_2 = nullptr;

VTR_LEVEL_SCENE(Road_9_2)

Road_9_2::Road_9_2() : RoadScene(gui_Road_9_2, Character_Road_9_2) {}

bool Road_9_2::init() {
  beginSetUp();
  sky_ = addSprite("Road_9_1_Sky.png", Vec2(768, 512));
  addCloudPair();
  bg_ = addSprite("Road_9_2_BG.png", Vec2(768, 512));
  // The reference is needed: the loop stores the new pointers in gunmen_ itself.
  for (SkeletonNode*& g : gunmen_) {
    g = addSkeleton("Knight", Vec2(0, 0), 1, 1, 1);
    g->setAnimation(0, "Idle_Gun", true);
    // Relative move, so it works from the positions assigned after the loop. Both gunmen go from x
    // 1120 to 720 between 5.8 and 6.8 s.
    g->runAction(seq({delay(5.8), moveBy(1.0, designPoint(-400, 0))}));
  }
  gunmen_[1]->setPosition(designPoint(1120, 250));
  gunmen_[0]->setPosition(designPoint(1120, 350));
  elephant_ = addSkeleton("Elephant", Vec2(-200, 350), -1, 1);
  elephant_->setAnimation(0, "Walk", true);
  elephant_->runAction(moveTo(3.0, designPoint(200, 350)));
  // Waits hidden at the point where elephant_ stops, so that Wrong_Tool() can exchange the two
  // without a jump. Moving one means moving the other.
  seated_ = addSkeleton("Ele_Sit", Vec2(200, 350), -1, 1);
  seated_->setAnimation(0, "Idle", true);
  seated_->setVisible(false);
  startWalkSound(1.3);

  addHero(Vec2(-300, 260));
  heroMoveWalkIn(Vec2(-300, 260), Vec2(200, 260), 3.0);
  hero_->Character_Thinking_Popup_WO_Anim(6.2f, 2.0f);

  addToolButtons("Road_9_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

// In 3 s the sky travels 768 and the road 638 (768 to 130). The walk sound stops and the moods
// change only when the road has come to rest.
void Road_9_2::Character_Walk_Road() {
  sky_->runAction(moveTo(3.0, designPoint(0, 512)));
  bg_->runAction(seq({moveTo(3.0, designPoint(130, 512)), call([this] {
                        heroSkeleton()->clearTracks();
                        heroSkeleton()->setAnimation(0, "Side_Sad", true);
                        stopWalkSound();
                        playOnce("Ch_Upset_Boy_Sfx.mp3");
                        elephant_->clearTracks();
                        elephant_->setAnimation(0, "Angry", true);
                      })}));
}

// Both gunmen fire at once, each with his own first animation, then share a queue ending in the
// looping Knife_Hit_9_2. Walking starts at 1.666 s, the cheer comes at 3.666 s, and Prince_Go()
// runs at 8.666 s, just as the 7 s walk ends.
void Road_9_2::Right_Tool(int tag) {
  playOnce("Gun_Sfx.mp3");
  elephant_->clearTracks();
  elephant_->setAnimation(0, "Idle_Shield", true);
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road9_2_Shield_Idle", true);
  gunmen_[0]->clearTracks();
  gunmen_[0]->setAnimation(0, "Gun_Fire_Shield2", false);
  gunmen_[1]->clearTracks();
  gunmen_[1]->setAnimation(0, "Gun_Fire_Shield", false);
  for (SkeletonNode* g : gunmen_) {
    g->addAnimation(0, "Idle_Gun", false);
    g->addAnimation(0, "Knife_Hit_9_1", false);
    g->addAnimation(0, "Knife_Hit_9_2", true);
  }
  // Runs on the first button whatever the tag; only the verdict uses the tag.
  tools_.at(0)->runAction(
      seq({delay(1.666), call([this, s] {
             // The gunmen were added at z 1, so 2 draws the elephant and the hero in front of them
             // as they pass.
             elephant_->setLocalZOrder(2);
             hero_->setLocalZOrder(2);
             elephant_->clearTracks();
             elephant_->setAnimation(0, "Walk_Shield", true);
             playWalkSound();
             s->clearTracks();
             s->setAnimation(0, "Road9_2_Shield_Walk1", false);
             s->addAnimation(0, "Road9_2_Shield_Walk2", true);
             s->runAction(moveBy(7.0, designPoint(1000, 0)));
             elephant_->runAction(moveBy(7.0, designPoint(1000, 0)));
           }),
           delay(2.0), call([] { playOnce("Ch_Yay.mp3"); }), delay(5.0), call([this] { Prince_Go(); }),
           delay(0), call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

// The walk-off is the tool's own; this only waits.
void Road_9_2::Prince_Go() { timedExit(7.0); }

// The hero is hit at once and the elephant drops at 1 s. The verdict comes at 4 s, followed
// directly by failToGameOver() with no further wait.
void Road_9_2::Wrong_Tool(int tag) {
  playOnce("Gun_Sfx.mp3");
  for (SkeletonNode* g : gunmen_) {
    g->clearTracks();
    g->setAnimation(0, "Gun_Fire_Shield", false);
    g->addAnimation(0, "Idle_Gun", false);
  }
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road9_2_Gun_Hit1", false);
  s->addAnimation(0, "Road9_2_Gun_Hit2_Idle", true);
  bg_->runAction(seq({delay(1.0), call([this] {
                        playOnce("Ch_Stuck_2.mp3");
                        // Both visibility changes sit in one callback, so there is never a frame
                        // with two elephants or none.
                        seated_->setVisible(true);
                        elephant_->setVisible(false);
                        seated_->clearTracks();
                        seated_->setAnimation(0, "Injury1", false);
                        seated_->addAnimation(0, "Injury2", true);
                      }),
                      delay(3.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
