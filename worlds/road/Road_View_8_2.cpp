/*
 * Plays a road scene with a patch of sand that scrolls in as a child of the background. The right
 * tool queues the hero's whole reaction up to a looping walk, and Prince_Go later adds the
 * movement to it. The wrong tool walks the hero up, digs, and lets the sand crack over it.
 * Wrong_Right_Check is overridden because a failed verdict has to lift the sand out of the
 * background and a looping shovel sound has to end there.
 */
#include "worlds/road/Road_View_8_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_8_2 = nullptr;
Main_Character_Prince* Character_Road_8_2 = nullptr;

VTR_LEVEL_SCENE(Road_View_8_2)

Road_View_8_2::Road_View_8_2() : RoadScene(gui_Road_8_2, Character_Road_8_2) {}

bool Road_View_8_2::init() {
  beginSetUp();
  addSprite("River_32_Sky.png", Vec2(384, 512));
  addSkyParticle();
  addCloudBand(kBandLow);
  bg_ = addSprite("RV_8_2_Bg_Up.png", Vec2(684, 512));
  bg_->runAction(seq({delay(3.6), moveBy(5.0, designPoint(-680, 0))}));

  addHero(Vec2(-300, 330));
  SkeletonNode* s = heroSkeleton();
  // It walks on the spot from 3.6 s while the background scrolls.
  skeletonWalkIn({{"Walk1", false}, {"Walk2", true}}, Vec2(170, 300), 3.6,
                 {delay(5.0), call([this, s] {
                    // 3.6 + 5.0 = 8.6 s is also when the scroll ends, so the steps stop together
                    // with the ground.
                    s->clearTracks();
                    s->setAnimation(0, "Walk3", false);
                    stopWalkSound();
                    playOnce("Ch_hmm.mp3");
                  })},
                 true);
  startWalkSound(1.3);
  hero_->Character_Thinking_Popup(8.8f);

  // Part of the landscape: it scrolls in with the background.
  sand_ = addSkeleton("Sand", Vec2(1300, 372), 1, 1, 0, bg_);

  addToolButtons("RV_8_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_View_8_2::Right_Tool(int tag) {
  playOnce("Tube_Water.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road8_2_Water1", false);
  s->addAnimation(0, "Road8_2_Water2", false);
  s->addAnimation(0, "Smile", false);
  s->addAnimation(0, "Walk1", false);
  // Prince_Go relies on this loop: it moves the hero without setting an animation.
  s->addAnimation(0, "Walk2", true);
  sand_->clearTracks();
  sand_->setAnimation(0, "Water", false);
  sand_->addAnimation(0, "Water_Idle", false);
  // The cheer comes at 4.0 s and the exit at 7.0 s, which gives the water, smile and first walk
  // clips time to play.
  tools_.at(tag - 1)->runAction(
      seq({delay(4.0), call([] { playOnce("Ch_Yay.mp3"); }), delay(3.0), call([this, tag] {
             Prince_Go();
             Wrong_Right_Check(true, tag);
           })}));
}

void Road_View_8_2::Prince_Go() {
  // No cheer and no new walk animations: the tool's own queue walks on.
  playWalkSound();
  heroSkeleton()->runAction(moveBy(7.0, designPoint(1000, 0)));
  // As long as the move above, so the exit is not timed before the hero has covered its 1000.
  timedExit(7.0);
}

void Road_View_8_2::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  playWalkSound(false);
  s->runAction(seq({moveBy(1.2, designPoint(130, -25)), call([this] { stopWalkSound(); })}));
  s->clearTracks();
  s->setAnimation(0, "Walk1", false);
  s->addAnimation(0, "Walk2", false);
  s->addAnimation(0, "Walk3", false);
  s->addAnimation(0, "Road8_2_Shovel1", false);
  for (int i = 0; i < 6; ++i) s->addAnimation(0, "Road8_2_Shovel2", false);
  s->addAnimation(0, "Road8_2_Shovel3", false);
  s->addAnimation(0, "Road8_2_Shovel4", false);
  // The hero stops at 1.2 s and the digging sound and cracks start at 2.2 s. The verdict follows
  // at 7.2 s, the game over at 11.2 s.
  bg_->runAction(seq({delay(2.2), call([this] {
                        shovelSoundId_ = Audio::get().playEffect("snd_shovel.mp3", true);
                        sand_->clearTracks();
                        sand_->setAnimation(0, "Crack1", false);
                        sand_->addAnimation(0, "Crack2_Sand_on_Prince1", false);
                        sand_->addAnimation(0, "Crack2_Sand_on_Prince2_Idle", false);
                      }),
                      delay(5.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(4.0),
                      call([this] { failToGameOver(); })}));
}

void Road_View_8_2::Wrong_Right_Check(bool right, int tag) {
  if (!right) {
    playOnce("Ch_Upset_Boy_Sfx.mp3");
    // Out of the scrolling background and over the hero, where it fell.
    sand_->retain();
    sand_->removeFromParent();
    sand_->setRotation(0);
    // Scale and position were relative to the background, so they are set anew for the scene as
    // parent.
    sand_->setScale(designScaleX(), designScaleY());
    sand_->setPosition(designPoint(535, 234));
    addChild(sand_, 1);
    sand_->release();
  }
  // The shovel sound was started as a loop and Wrong_Tool does not stop it, so without this call
  // it would run on after the verdict.
  Audio::get().stopEffect(shovelSoundId_);
  RoadScene::Wrong_Right_Check(right, tag);
}

}  // namespace vtr
