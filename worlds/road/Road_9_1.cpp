/*
 * Scrolls the hero and an elephant up to a wall, then plays out the chosen tool. init() sets the
 * stage, Character_Walk_Road() scrolls it, and Right_Tool() or Wrong_Tool() runs parallel
 * sequences on several nodes. The right path goes on to Prince_Go(), which walks both off and
 * leaves through timedExit(); the wrong one ends in failToGameOver(). Right_Tool() must store
 * stoneSoundId_ before Prince_Go() uses it to stop that sound.
 */
#include "worlds/road/Road_9_1.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_9_1 = nullptr;
Main_Character_Prince* Character_Road_9_1 = nullptr;

VTR_LEVEL_SCENE(Road_9_1)

Road_9_1::Road_9_1() : RoadScene(gui_Road_9_1, Character_Road_9_1) {}

bool Road_9_1::init() {
  beginSetUp();
  sky_ = addSprite("Road_9_1_Sky.png", Vec2(768, 512));
  addCloudPair();
  bg_ = addSprite("Road_9_1_BG.png", Vec2(768, 512));
  elephant_ = addSkeleton("Elephant", Vec2(-200, 350), -1, 1);
  elephant_->setAnimation(0, "Walk", true);
  elephant_->runAction(moveTo(3.0, designPoint(120, 350)));
  // Parented to bg_, so the wall scrolls in with the background; its x of 1300 is relative to bg_.
  wall_ = addSkeleton("Wall", Vec2(1300, 330), 1, 1, 0, bg_);
  wall_->setAnimation(0, "Idle", true);
  startWalkSound(1.3);

  // The skeleton jumps 20 above the placed point as the glide starts.
  addHero(Vec2(-300, 240));
  heroMoveWalkIn(Vec2(-300, 260), Vec2(108, 240), 3.0);
  hero_->Character_Thinking_Popup(9.2f);

  cannon_ = addSkeleton("Cannon", Vec2(-260, 230));
  cannon_->setAnimation(0, "Move", true);
  for (int i = 0; i < 2; ++i) {
    char file[40];
    std::snprintf(file, sizeof file, "Road_9_1_Wall_Extra_Part_%d.png", i + 1);
    wallPieces_[i] = addSprite(file, Vec2(768, 512));
    // The pieces are not children of bg_, so they would not follow the scroll. They are placed
    // where they belong once it has ended and stay hidden until then.
    wallPieces_[i]->setVisible(false);
  }
  wallPieces_[0]->setPosition(designPoint(482, 699));
  wallPieces_[1]->setPosition(designPoint(510, 693));

  addToolButtons("Road_9_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_9_1::Character_Walk_Road() {
  // Sky and background cover the same 768 in the same 6 s, so they move as one.
  sky_->runAction(moveTo(6.0, designPoint(0, 512)));
  bg_->runAction(seq({moveTo(6.0, designPoint(0, 512)), call([this] {
                        for (Sprite* p : wallPieces_) p->setVisible(true);
                        elephant_->clearTracks();
                        elephant_->setAnimation(0, "Angry", true);
                        stopWalkSound();
                        playOnce("Ch_hmm.mp3");
                      })}));
}

// The elephant's queue has four Hit_Wall runs, which the four crack sounds accompany. The wall
// starts to break at 3.4 s, the stones are heard at 9.9 s, and Prince_Go() runs at 10.4 s with the
// verdict right behind it.
void Road_9_1::Right_Tool(int tag) {
  playOnce("Spider_Walk.mp3");
  elephant_->clearTracks();
  elephant_->setAnimation(0, "Ant", false);
  for (int i = 0; i < 4; ++i) elephant_->addAnimation(0, "Hit_Wall", false);
  elephant_->addAnimation(0, "Idle", true);
  // Cracks sound at 3.4, 4.91, 6.42 and 7.93 s.
  runAction(seq({delay(3.4), repeat(seq({call([] { playOnce("wall_crack.mp3"); }), delay(1.51)}), 4)}));
  // Tags count from 1 and tools_ from 0, so tag 2 picks index 1. The button merely carries the
  // sequence.
  tools_.at(tag - 1)->runAction(seq(
      {delay(3.4), call([this] {
         wall_->clearTracks();
         wall_->setAnimation(0, "Elephant_Hit1", false);
         wall_->addAnimation(0, "Elephant_Hit2_Idle", true);
       }),
       delay(6.5), call([this] { stoneSoundId_ = Audio::get().playEffect("Stone_Fall.mp3"); }), delay(0.5),
       call([this] { Prince_Go(); }), delay(0), call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

void Road_9_1::Prince_Go() {
  // The stone-fall sound is cut off here, not the walk sound.
  Audio::get().stopEffect(stoneSoundId_);
  playOnce("Ch_Yay.mp3");
  playWalkSound();
  elephant_->runAction(moveBy(7.0, designPoint(1000, 0)));
  // Clearing tracks affects only the animation; the glide started above keeps running. Elephant
  // and hero both move 1000 in 7 s, so the gap between them holds, and timedExit() gets the same
  // 7.0.
  elephant_->clearTracks();
  elephant_->setAnimation(0, "Walk", true);
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Walk1", false);
  s->addAnimation(0, "Walk2", true);
  s->runAction(moveBy(7.0, designPoint(1000, 0)));
  timedExit(7.0);
}

// Two sequences run side by side. The one on cannon_ rolls it from x -260 to 90 in 2 s, sounds the
// shot at 6 s and saddens the hero at 7 s; the one on bg_ gives the verdict at 7 s and game over
// at 17 s.
void Road_9_1::Wrong_Tool(int tag) {
  playOnce("Panel_Entry.mp3");
  cannon_->runAction(seq({moveBy(2.0, designPoint(350, 0)), call([this] {
                            cannon_->clearTracks();
                            cannon_->setAnimation(0, "Move_Stop", false);
                            cannon_->addAnimation(0, "Idle", false);
                            cannon_->addAnimation(0, "Fire", false);
                            cannon_->addAnimation(0, "Idle_After_Fire", true);
                          }),
                          delay(0), call([this] {
                            playOnce("Snd_Match_Box_Ignite.mp3");
                            SkeletonNode* s = heroSkeleton();
                            s->clearTracks();
                            s->setAnimation(0, "Road7_3_Fire", false);
                            s->addAnimation(0, "Smile", true);
                            // Started as its own sequence on the scene so that this 1 s wait does
                            // not hold up the cannon's remaining steps. The wall's animation thus
                            // starts at 3 s.
                            runAction(seq({delay(1.0), call([this] {
                                             wall_->clearTracks();
                                             wall_->setAnimation(0, "Cannon_Fire1", false);
                                             wall_->addAnimation(0, "Cannon_Fire2_Idle", true);
                                           })}));
                          }),
                          delay(4.0), call([] { playOnce("snd_gun.mp3"); }), delay(1.0), call([this] {
                            playOnce("Ch_sad.mp3");
                            heroSkeleton()->clearTracks();
                            heroSkeleton()->setAnimation(0, "Side_Sad", true);
                          })}));
  bg_->runAction(seq({delay(7.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(10.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
