/*
 * Plays a street meeting as timed actions: the hero walks in, three girls come from the right, and
 * the chosen tool makes them run off or crowd round him. init builds the nodes and keeps pointers
 * to those the tool handlers animate later. Right_Tool leads into Prince_Go and then the verdict,
 * while Wrong_Tool gives its verdict midway and closes with failToGameOver. Both handlers start
 * separate sequences on several nodes at once, so the outer delays count from the same moment and
 * have to be changed together.
 */
#include "worlds/road/Road_View_8_3.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_8_3 = nullptr;
Main_Character_Prince* Character_Road_8_3 = nullptr;

namespace {
// Start places in design units. The walk-in of -700 brings the girls to x 490, 590 and 690, and
// the step lengths in Wrong_Tool depend on those values.
const Vec2 kGirlAt[3] = {{1190, 297}, {1290, 307}, {1390, 244}};
}

VTR_LEVEL_SCENE(Road_View_8_3)

Road_View_8_3::Road_View_8_3() : RoadScene(gui_Road_8_3, Character_Road_8_3) {}

bool Road_View_8_3::init() {
  beginSetUp();
  addSprite("River_32_Sky.png", Vec2(384, 512));
  addSkyParticle();
  addCloudBand(kBandLow);
  bg_ = addSprite("RV_8_3_Bg_Up.png", Vec2(684, 512));
  bg_->runAction(seq({delay(3.6), moveBy(5.0, designPoint(-680, 0))}));
  startWalkSound(1.3);

  addHero(Vec2(-300, 300), 1);
  SkeletonNode* s = heroSkeleton();
  skeletonWalkIn(AnimPlan(9, {"Walk2", false}), Vec2(150, 300), 3.6, {delay(4.9), call([this, s] {
                                                                        s->clearTracks();
                                                                        s->setAnimation(0, "Walk3", false);
                                                                        stopWalkSound();
                                                                        playOnce("Ch_hmm.mp3");
                                                                      })},
                 true);
  hero_->Character_Thinking_Popup(8.8f);

  for (int i = 1; i <= 3; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "P%d", i);
    SkeletonNode* g = girls_[i - 1] = addSkeleton(name, Vec2(0, 0), 1, 1, 1);
    g->setAnimation(0, "Walk", true);
    // Starts are staggered at 7.5, 8.0 and 8.5 s. The leading delay also allows the real positions
    // to be set further down, because moveBy measures from where the girl stands when it begins.
    g->runAction(seq({delay(7 + 0.5 * i), moveBy(4.0, designPoint(-700, 0)), call([g] {
                        g->clearTracks();
                        g->setAnimation(0, "Idle", true);
                      })}));
    // A child of the girl, so it travels with her.
    smallBubbles_[i - 1] = addSprite("RV_8_3_Popup_Small.png", Vec2(30, 370), 0, 1, g);
  }
  smallBubbles_[1]->setPosition(designPoint(30, 330));
  girls_[0]->setLocalZOrder(0);
  for (int i = 0; i < 3; ++i) girls_[i]->setPosition(designPoint(kGirlAt[i].x, kGirlAt[i].y));
  bigBubble_ = addSprite("RV_8_3_Popup_Big.png", Vec2(150, 585), 3);
  bigBubble_->setVisible(false);
  // Pulses from the start although hidden, so Wrong_Tool just has to make it visible.
  bigBubble_->runAction(repeatForever(seq({scaleTo(0.09, 1.12f), scaleTo(0.09, 1.0f)})));

  addToolButtons("RV_8_3_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_View_8_3::Right_Tool(int tag) {
  // Has to fire after the 1.0 s call further down, which fills eatSoundId_; the eating sound is
  // thus cut after 1.15 s.
  runAction(seq({delay(2.15), call([this] {
                   playOnce("Windy swish.mp3");
                   Audio::get().stopEffect(eatSoundId_);
                 })}));
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road8_3_Eat_Burp", false);
  s->addAnimation(0, "Idle", true);
  for (int i = 1; i <= 3; ++i) {
    SkeletonNode* g = girls_[i - 1];
    g->runAction(seq({delay(5.0 + 0.1 * i), call([g] {
                        // setScale replaces the whole scale, so the design factors are given again
                        // together with the flip.
                        g->setScale(-1 * designScaleX(), designScaleY());
                        g->clearTracks();
                        g->setAnimation(0, "Run_Sad", true);
                      }),
                      moveBy(5.0, designPoint(1000, 0))}));
  }
  // Tags count from 1 and tools_ from 0. The exit starts at 6.0 s, when the last girl has been
  // running since 5.3 s.
  tools_.at(tag - 1)->runAction(
      seq({delay(1.0), call([this] { eatSoundId_ = Audio::get().playEffect("snd_eatting.mp3"); }), delay(5.0),
           call([this, tag] {
             Prince_Go();
             Wrong_Right_Check(true, tag);
           })}));
}

// Next_Palace comes 2.9333 + 8.0 = 10.9333 s after this call, and "Walk2" loops until then.
void Road_View_8_3::Prince_Go() {
  playOnce("Ch_Yay.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Happy", false);
  s->addAnimation(0, "Walk1", false);
  s->addAnimation(0, "Walk2", true);
  // The walk sound and the move wait for "Happy" to end.
  s->runAction(
      seq({delay(2.9333), call([this] { playWalkSound(); }),
           moveBy(8.0, designPoint(1000, 0)), call([this] { Next_Palace(); })}));
}

void Road_View_8_3::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road8_3_Perfume1", false);
  s->addAnimation(0, "Road8_3_Perfume2", false);
  s->addAnimation(0, "Road8_3_Perfume3", true);
  // The spray is heard at 1.0 and 1.3 s. The bubble follows at 1.6 + 3.0 = 4.6 s, just after the
  // third girl arrives at 4.5 s.
  runAction(seq({delay(1.0), repeat(seq({call([] { playOnce("snd_spray.mp3"); }), delay(0.3)}), 2),
                 delay(3.0), call([this] {
                   bigBubble_->setVisible(true);
                   playOnce("Ch_Stuck_2.mp3");
                 })}));
  // From 490, 590 and 690 the girls go 250, 350 and 450 to the left, so the three meet at x 240,
  // next to the hero at 150.
  for (int i = 1; i <= 3; ++i) {
    SkeletonNode* g = girls_[i - 1];
    g->runAction(seq({delay(1.2 + 0.1 * i), call([g] {
                        g->clearTracks();
                        g->setAnimation(0, "Walk", true);
                      }),
                      moveBy(3.0, designPoint(-150.0f - 100.0f * i, 0)), call([g] {
                        playOnce("Kiss.mp3");
                        g->clearTracks();
                        g->setAnimation(0, "With_Prince", true);
                      })}));
  }
  // Verdict at 3.0 s and game over at 6.0 s; the smoke at 5.0 s has to fall before the latter.
  bg_->runAction(seq({delay(3.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(3.0),
                      call([this] { failToGameOver(); })}));
  scheduleOnce([this] { Smoke_Frame_Animation(); }, 5.0, "Smoke_Frame_Animation");
}

void Road_View_8_3::Smoke_Frame_Animation() {
  playOnce("Ch_Scare.mp3");
  addSmokePuffs(75);
}

}  // namespace vtr
