/*
 * Plays a road scene in which a second skeleton slides in to face the hero and two buttons decide
 * the outcome. init builds the picture between beginSetUp and endSetUp and leaves the entrances to
 * timers. A tool handler then replaces the animations of both skeletons and starts one timed
 * sequence for the sounds and the verdict. The right tool calls Prince_Go before the verdict; the
 * wrong one ends in failToGameOver.
 */
#include "worlds/road/Road_View_4_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_4_1 = nullptr;
Main_Character_Prince* Character_Road_4_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_4_1)

Road_View_4_1::Road_View_4_1() : RoadScene(gui_Road_4_1, Character_Road_4_1) {}

bool Road_View_4_1::init() {
  beginSetUp();
  addSprite("Road_4_1_Sky.png", Vec2(384, 512));
  addSkyParticle();
  addCloudBand(kBandLow);
  background_ = addSprite("Road_4_1_BG.png", Vec2(384, 512));
  knight_ = addSkeleton("Knight", Vec2(1078, 250));
  knight_->setAnimation(0, "Idle", true);
  // From x 1078 the knight waits 4.0 s, the same time the hero's walk-in is given below, then
  // slides 400 left to x 678 in 0.5 s.
  knight_->runAction(
      seq({delay(4.0), call([] { playOnce("Tool_Exit.mp3"); }), moveBy(0.5, designPoint(-400, 0))}));
  startWalkSound(1.0);
  addHero(Vec2(-300, 247));
  AnimPlan walk{{"Walk1", false}};
  for (int i = 0; i < 4; ++i) walk.push_back({"Walk2", false});
  walk.push_back({"Walk3", false});
  walk.push_back({"Side_Sad", true});
  skeletonWalkIn(walk, Vec2(220, 247), 4.0, 0.3, nullptr, 0, true);
  hero_->Character_Thinking_Popup_WO_Anim(3.9f, 2.0f);
  addToolButtons("Road_4_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

// The knife hits the knight.
void Road_View_4_1::Right_Tool(int) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Road4_1_Knife", false);
  knight_->clearTracks();
  knight_->setAnimation(0, "Knife_Hit1", false);
  knight_->addAnimation(0, "Knife_Hit2_Idle", true);
  // The throw sounds at 0.5 s and the hit at 0.75 s; exit and verdict follow at once, as no delay
  // lies between them.
  background_->runAction(seq({delay(0.5), call([] { playOnce("Throw_Object.mp3"); }), delay(0.25),
                              call([] { playOnce("Ch_Stuck_1.mp3"); }), call([this] { Prince_Go(); }),
                              call([this] { Wrong_Right_Check(true, 1); })}));
}

void Road_View_4_1::Prince_Go() { timedExit(2.0, nullptr, "Ch_Yay.mp3"); }

// The arrow does not stop the knight.
void Road_View_4_1::Wrong_Tool(int) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Road4_1_Arrow1", false);
  knight_->clearTracks();
  knight_->setAnimation(0, "Arrow1", false);
  knight_->addAnimation(0, "Arrow2_Idle", true);
  // Counted from the tap: shot sound at 0.5 s, hit at 3.9 s, verdict at 4.9 s, game over at 5.9 s.
  // From the hit on, the hero animates at nine tenths speed.
  toolButtons()[1]->runAction(
      seq({delay(0.5), call([] { playOnce("Gun_Sfx.mp3"); }), delay(3.4), call([this] {
             heroSkeleton()->setTimeScale(0.9f);
             playOnce("Arrow_Sfx.mp3");
             playOnce("Ch_Stuck_1.mp3");
           }),
           delay(1.0), call([this] { Wrong_Right_Check(false, 2); }), delay(1.0),
           call([this] { failToGameOver(); })}));
}

}  // namespace vtr
