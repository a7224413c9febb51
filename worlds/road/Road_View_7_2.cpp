/*
 * Plays a road scene whose ground is made of two sprites that must scroll together. init walks the
 * hero in, then moves both halves left under it while it walks on the spot. The tool handlers
 * scroll the halves a second time from where the first scroll left them, with the hero in a flying
 * animation. One node carries the verdict callback, so the outcome is reported once although
 * several nodes move.
 */
#include "worlds/road/Road_View_7_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_7_2 = nullptr;
Main_Character_Prince* Character_Road_7_2 = nullptr;

VTR_LEVEL_SCENE(Road_View_7_2)

Road_View_7_2::Road_View_7_2() : RoadScene(gui_Road_7_2, Character_Road_7_2) { frame_.successFade = 1.0; }

bool Road_View_7_2::init() {
  beginSetUp();
  addSprite("River_32_Sky.png", Vec2(384, 512));
  addSkyParticle();
  addCloudBand(kBandLow);
  const float y = static_cast<float>(512 - i5Width);
  // The centres lie 768 apart. Both halves get the same delay, time and distance, or a gap or
  // overlap would open between them: from 384 and 1152 they end at -216 and 552 after 8.6 s.
  halves_[0] = addSprite("RV_7_2_Bg_Up_1.png", Vec2(384, y));
  halves_[1] = addSprite("RV_7_2_Bg_Up_2.png", Vec2(1152, y));
  for (Sprite* h : halves_) h->runAction(seq({delay(3.6), moveBy(5.0, designPoint(-600, 0))}));

  addHero(Vec2(-300, 330));
  SkeletonNode* s = heroSkeleton();
  s->setScale(0.55f * designScaleX(), 0.45f * designScaleY());
  // It stops at 3.6 s and walks on the spot while the halves scroll.
  skeletonWalkIn({{"Walk2", true}}, Vec2(100, 330), 3.6, {delay(4.8), call([this, s] {
                                                            // Walk-in and delay give 3.6 + 4.8 = 8.4 s, so the
                                                            // looping Walk2 is cut just before the scroll stops
                                                            // at 8.6 s.
                                                            s->clearTracks();
                                                            s->addAnimation(0, "Walk3", false);
                                                            stopWalkSound();
                                                          })},
                 true);
  startWalkSound(1.3);
  // 1.3 + 7.7 = 9.0 s, the moment also given to the thinking popup below.
  runAction(seq({delay(1.3 + 7.7), call([] { playOnce("Ch_hmm.mp3"); })}));
  hero_->Character_Thinking_Popup(9.0f);

  addToolButtons("RV_7_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_View_7_2::Right_Tool(int tag) {
  playOnce("Fly_BroomStick_2.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->addAnimation(0, "Road7_2_Fly_Broom1", false);
  s->addAnimation(0, "Road7_2_Fly_Broom2_Idle", true);
  for (Sprite* h : halves_) h->runAction(seq({delay(0.3), moveBy(5.0, designPoint(-600, 0))}));
  // The flight runs until 9.0 s after the tap, well past the verdict at 3.0 s, so the hero is
  // still moving when Prince_Go is called.
  s->runAction(seq({delay(1.0), moveBy(8.0, designPoint(1000, 500))}));
  tools_.at(0)->runAction(seq({delay(3.0), call([this, tag] {
                                 Prince_Go();
                                 playOnce("Ch_Yay.mp3");
                                 Wrong_Right_Check(true, tag);
                               })}));
}

void Road_View_7_2::Prince_Go() { timedExit(3.0); }

void Road_View_7_2::Wrong_Tool(int tag) {
  playOnce("Run_Sfx.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->addAnimation(0, "Road7_2_Fly_Glyder1", false);
  s->addAnimation(0, "Road7_2_Fly_Glyder2_Idle", false);
  s->addAnimation(0, "Road7_2_Fly_Glyder2_Fall", false);
  s->runAction(moveBy(1.5, designPoint(150, 0)));
  halves_[1]->runAction(seq({delay(0.3), moveBy(4.0, designPoint(-600, 0))}));
  // Same move as the other half, but this one also carries the outcome: verdict at 0.3 + 4.0 = 4.3
  // s, game over 5.0 s later at 9.3 s. The cry below comes at 4.0 s, just ahead of the verdict.
  halves_[0]->runAction(seq({delay(0.3), moveBy(4.0, designPoint(-600, 0)),
                             call([this, tag] { Wrong_Right_Check(false, tag); }), delay(5.0),
                             call([this] { failToGameOver(); })}));
  runAction(seq({delay(4.0), call([] { playOnce("Ch_Fear_Sfx.mp3"); })}));
}

}  // namespace vtr
