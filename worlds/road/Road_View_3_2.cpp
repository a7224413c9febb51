/*
 * Plays a road scene in which two eagles attack the walking hero and he is freed by a battery wire
 * or bread, or carried off on a rope. init scripts the whole approach as parallel timelines on the
 * hero, the background and both eagles, with the hero turned to face left at its end. Right_Tool
 * branches on the tag, and both branches share successTail for the verdict and walkOffStep for the
 * walk. The looping wing sound is started once for both birds, and its id in birdSoundId_ must be
 * stopped on every way out.
 */
#include "worlds/road/Road_View_3_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_RV_3_2 = nullptr;
Main_Character_Prince* Character_RV_3_2 = nullptr;

VTR_LEVEL_SCENE(Road_View_3_2)

Road_View_3_2::Road_View_3_2() : RoadScene(gui_RV_3_2, Character_RV_3_2) {}

bool Road_View_3_2::init() {
  beginSetUp();
  addSprite("RV_1_Sky.png", Vec2(384, 530));
  addSkyParticle();
  addCloudBand(kBandHigh);
  background_ = addSprite("RV_3_2_Bg.png", Vec2(750, 512));
  eagle_[0] = addSkeleton("Road_3_2_Eagle_2", Vec2(-200, 1000), -0.45f, 0.45f, 1);
  eagle_[1] = addSkeleton("Road_3_2_Eagle_2", Vec2(-250, 1000), -0.45f, 0.45f, 1);
  addHero(Vec2(-200, 300));
  battery_ = addSkeleton("Battery", Vec2(301, 232), -1, 1, 2);
  battery_->setVisible(false);
  addToolButtons("RV_3_2_Icon_%d.png", {Vec2(189, 183), Vec2(378, 183), Vec2(567, 183)}, 2);
  gateTool(3, "Road_6_3_Icon_3.png", "RV_3_2_Icon_4.png");

  // The walk with the view, the eagles' attack, and the hero turning to them.
  SkeletonNode* h = heroSkeleton();
  h->setAnimation(0, "Walk1", false);
  h->addAnimation(0, "Walk2", true);
  // The hero stops walking at 3.0 + 2.3 + 3.0 = 8.3 s. After the short last step he is heard hurt
  // at 9.57 s and is mirrored at 9.77 s. During his pause of 2.3 s the background, sliding from
  // 3.0 to 9.0 s, keeps him moving through the view.
  h->runAction(seq({
      moveTo(3.0, designPoint(180, 300)),
      delay(2.3),
      moveTo(3.0, designPoint(364, 300)),
      call([this] {
        SkeletonNode* s = heroSkeleton();
        // Queued behind the looping walk, not set, so that the stride can finish. The short move
        // of 0.47 s that follows carries him the last 6 units meanwhile.
        s->addAnimation(0, "Walk3", false);
        s->addAnimation(0, "Road3_2_Eagle_Attack1", false);
        s->addAnimation(0, "Road3_2_Eagle_Attack2", true);
        stopWalkSound();
      }),
      moveTo(0.47, designPoint(370, 300)),
      call([] { playOnce("Eagle_Sfx.mp3"); }),
      delay(0.8),
      call([] { playOnce("Ch_Ouch_Boy_Sfx.mp3"); }),
      delay(0.2),
      scaleTo(0, -0.55f * designScaleX(), 0.45f * designScaleY()),
  }));
  startWalkSound(1.0);
  background_->runAction(seq({delay(3.0), moveTo(6.0, designPoint(0, 512))}));
  for (int e = 0; e < 2; ++e) {
    SkeletonNode* eagle = eagle_[e];
    eagle->runAction(seq({
        delay(3.0),
        call([this, e, eagle] {
          // Only the first eagle starts the loop; a second start would overwrite the id and leave
          // one sound that could not be stopped.
          if (e == 0) playInto(birdSoundId_, "Bird_Fly.mp3", true);
          eagle->setAnimation(0, "Fly", false);
          for (int k = 0; k < 4; ++k) eagle->addAnimation(0, "Fly", false);
          if (e == 0) eagle->addAnimation(0, "Hit_Prince", false);
          eagle->addAnimation(0, "Fly", true);
        }),
        call([] { playOnce("Eagle_Sfx.mp3"); }),
        call([e, eagle] {
          // Both birds set off at 3.0 s. The one with the hit animation arrives at 10.0 s and the
          // other at 13.0 s.
          if (e == 0)
            eagle->runAction(moveTo(7.0, designPoint(376, 280)));
          else
            eagle->runAction(moveTo(10.0, designPoint(210, 230)));
        }),
    }));
  }
  hero_->Character_Thinking_Popup_WO_Anim(9.8f, 2.0f);
  // The hero faces left by then: the text must not read mirrored.
  runAction(seq({delay(9.8), call([this] {
                   // Runs at 9.8 s, just after the hero is mirrored at 9.77 s. The tag 100 is used
                   // on two levels, first for the bubble on the skeleton and then for the text
                   // inside it. If either is absent, nothing is done.
                   Node* bubble = heroSkeleton()->getChildByTag(100);
                   Node* text = bubble ? bubble->getChildByTag(100) : nullptr;
                   if (text) text->setScaleX(-1);
                 })}));
  endSetUp(Delay_Duration);
  return true;
}

// Starts sound and animation but no movement, so the caller must add the moveBy and turn the hero
// back to the right.
void Road_View_3_2::walkOffStep() {
  playWalkSound(false);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk1", false);
  h->addAnimation(0, "Walk2", true);
}

void Road_View_3_2::successTail(int tag) {
  // The button index is the tag minus one. The exit timer starts first and the verdict follows
  // almost at once, while the chosen tool's own animation plays on.
  toolButtons()[tag - 1]->runAction(seq({call([this] { Prince_Go(); }), delay(0), call([this, tag] {
                                           Audio::get().stopEffect(birdSoundId_);
                                           Wrong_Right_Check(true, tag);
                                         }),
                                         delay(2.0), call([] { playOnce("Ch_Yay.mp3"); })}));
}

// The hero's movement comes from Right_Tool. Its longer branch, the bread, lasts 8.05 s and so
// ends inside the 10.
void Road_View_3_2::Prince_Go() { timedExit(10.0); }

void Road_View_3_2::Right_Tool(int tag) {
  SkeletonNode* h = heroSkeleton();
  // Every tag other than 1 falls through to the bread, which reports itself as tag 3.
  if (tag == 1) {
    // The battery wire shocks both eagles.
    playOnce("ShortCircuit_Tool.mp3");
    battery_->setVisible(true);
    battery_->setAnimation(0, "Wire_Up", false);
    battery_->addAnimation(0, "Wire_Up_Idle", false);
    battery_->addAnimation(0, "Wire_Up_Idle_Blink", true);
    h->clearTracks();
    h->setAnimation(0, "Road3_2_Wire_Up", false);
    successTail(1);
    h->runAction(seq({delay(1.7), call([this] {
                        Audio::get().stopEffect(birdSoundId_);
                        playOnce("ShortCircuit_Tool.mp3");
                        for (SkeletonNode* e : eagle_) {
                          e->clearTracks();
                          e->addAnimation(0, "Stuck_Current", true);
                        }
                        walkOffStep();
                        // Undoes the mirroring from init. The size matches the one set there with
                        // a negative x, so he turns without growing or shrinking.
                        heroSkeleton()->setScale(0.55f * designScaleX(), 0.45f * designScaleY());
                      }),
                      moveBy(4.0, designPoint(700, 0))}));
    return;
  }
  // The bread: the eagles take it and let the hero go.
  eagle_[1]->runAction(moveTo(1.0, designPoint(320, 260)));
  successTail(3);
  // Counted from the tap, the second eagle takes bread at 0.25 s, the hero acts at 0.55 s and the
  // first eagle takes bread at 1.05 s. The cheer comes at 2.05 s and the walk at 4.05 s.
  runAction(seq({delay(0.25), call([this] {
                   eagle_[1]->clearTracks();
                   eagle_[1]->addAnimation(0, "Take_Bread", false);
                 }),
                 delay(0.3), call([this] {
                   SkeletonNode* s = heroSkeleton();
                   s->clearTracks();
                   s->setAnimation(0, "Road3_2_Bread1", false);
                   s->addAnimation(0, "Road3_2_Bread2", false);
                   s->runAction(
                       seq({delay(0.5), call([this] {
                              eagle_[0]->clearTracks();
                              eagle_[0]->addAnimation(0, "Take_Bread", false);
                              playOnce("Eagle_Sfx.mp3");
                            }),
                            delay(1.0), call([] { playOnce("Ch_Yahoo_Sfx.mp3"); }), delay(2.0), call([this] {
                              heroSkeleton()->setScale(0.55f * designScaleX(), 0.45f * designScaleY());
                              walkOffStep();
                            }),
                            moveBy(4.0, designPoint(700, 0))}));
                 })}));
}

// The rope: the eagles carry the hero off.
void Road_View_3_2::Wrong_Tool(int) {
  // Puts the hero over the eagles, which were added at 1.
  hero_->setLocalZOrder(2);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Road3_2_Fly1", false);
  playOnce("Rope_Swoosh.mp3");
  background_->runAction(seq({
      delay(0.4667),
      call([this] {
        // Both birds may still be in their looping flight, so their tracks are emptied before the
        // carrying animation starts in step with the hero's.
        for (SkeletonNode* e : eagle_) {
          e->clearTracks();
          e->setAnimation(0, "Fly_With_Prince", false);
        }
        SkeletonNode* s = heroSkeleton();
        s->clearTracks();
        s->setAnimation(0, "Road3_2_Fly2", false);
        playOnce("Eagle_Sfx.mp3");
        playOnce("Ch_Stuck_1.mp3");
        s->runAction(moveBy(2.33, designPoint(-75, -75)));
      }),
      delay(1.0),
      call([] { playOnce("Ch_Stuck_2.mp3"); }),
      delay(1.0),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(0.2),
      call([this] {
        Audio::get().stopEffect(birdSoundId_);
        failToGameOver();
      }),
  }));
}

}  // namespace vtr
