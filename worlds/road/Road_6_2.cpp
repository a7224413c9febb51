/*
 * Plays a scene in which a row of stones drops after the landscape has scrolled, and the hero then
 * passes a bigger fall under one of two tools. Character_Walk_Road scrolls groundLayer_ and
 * schedules Stone_Fall, which reschedules itself until the seven stones are down. The tools show
 * bigStone_, which init keeps hidden, and time their outcome on ground_: Next_Palace for the
 * umbrella, failToGameOver for the shield.
 */
#include "worlds/road/Road_6_2.h"

#include <cstdio>
#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_6_2 = nullptr;
Main_Character_Prince* Character_Road_6_2 = nullptr;

VTR_LEVEL_SCENE(Road_6_2)

Road_6_2::Road_6_2() : RoadScene(gui_Road_6_2, Character_Road_6_2) { frame_.successFade = 1.0; }

bool Road_6_2::init() {
  beginSetUp();
  placeSprite(this, "Road_6_2_Sky.png", Vec2(384, 512));
  addCloudPair();
  sun_ = addSprite("Road_6_1_sun.png", Vec2(-200, 664));
  sun_->runAction(moveTo(2.0, designPoint(188, 879)));
  groundLayer_ = addWorldLayer();
  ground_ = placeSprite(groundLayer_, "Road_6_2_BG.png", Vec2(384, 512));
  // The loop variable is a reference to the pointer, so the assignment fills the array itself.
  for (SkeletonNode*& s : stones_) {
    s = addSkeleton("json_6_2Stone", Vec2(450, 229), 0.5f, 0.5f);
    // The first stone's tag counts the falls.
    s->setTag(1);
  }

  addHero(Vec2(-300, 247));
  heroMoveWalkIn(Vec2(-300, 247), Vec2(100, 247), 3.0);
  hero_->Character_Thinking_Popup(6.1f);
  walkInSound(1.0, 5.1, "Ch_hmm.mp3");

  bigStone_ = addSkeleton("json_6_2Stone", Vec2(450, 229), 0.5f, 0.5f);
  bigStone_->setAnimation(0, "Stone_Down_Shield_Idle", true);
  bigStone_->setVisible(false);

  addToolButtons("Road_6_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_6_2::Character_Walk_Road() {
  groundLayer_->runAction(
      seq({moveTo(3.0, designPoint(-768, 0)), call([this] {
             // The sound and the first stone are both set for 1.0 s after the scroll.
             ground_->runAction(seq({delay(1.0), call([] { playOnce("Stone_Fall.mp3"); })}));
             scheduleOnce([this] { Stone_Fall(); }, 1.0, "Stone_Fall_1");
           })}));
}

// Drops one stone per call. The tag of stones_[0] holds the number of the next stone, from 1 to 7,
// and picks both the skeleton and its clips: at 3, stones_[2] plays Stone_Down3_1 and then loops
// Stone_Down3_2. The last call leaves the tag at 8, which the range check turns away.
void Road_6_2::Stone_Fall() {
  const int n = stones_[0]->tag();
  if (n < 1 || n > 7) return;
  char name[32];
  std::snprintf(name, sizeof name, "Stone_Down%d_1", n);
  stones_[n - 1]->setAnimation(0, name, false);
  std::snprintf(name, sizeof name, "Stone_Down%d_2", n);
  stones_[n - 1]->addAnimation(0, name, true);
  stones_[0]->setTag(n + 1);
  // The next stone follows after 0.2 s, so the seventh falls 1.2 s after the first. The key
  // carries the stone's number, which keeps it apart from the timer now firing.
  if (n + 1 <= 7) scheduleOnce([this] { Stone_Fall(); }, 0.2, "Stone_Fall_" + std::to_string(n + 1));
}

void Road_6_2::Right_Tool() {
  playWalkSound();
  SkeletonNode* h = heroSkeleton();
  h->setAnimation(0, "Road6_2_Umbrella_1", false);
  h->addAnimation(0, "Road6_2_Umbrella_2", true);
  playOnce("Stone_Fall.mp3");
  playOnce("sfx_Umbrella_Open.mp3");
  hero_->Character_Move(0, designPoint(100, 247), designPoint(950, 247), 4.0f);
  bigStone_->setVisible(true);
  bigStone_->setAnimation(0, "Stone_Down_Umbrella", false);
  bigStone_->addAnimation(0, "Stone_Down_Umbrella_Idle", true);
  // Verdict at 2.0 s; Next_Palace at 4.0 s, matching the 4.0 given to the hero's move.
  ground_->runAction(seq({delay(2.0), call([this] {
                            playOnce("Ch_Yay.mp3");
                            Wrong_Right_Check(true, 2);
                          }),
                          delay(2.0), call([this] { Next_Palace(); })}));
}

void Road_6_2::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->setAnimation(0, "Road6_2_Shield_1", false);
  h->addAnimation(0, "Road6_2_Shield_2", true);
  playOnce("Stone_Fall.mp3");
  hero_->Character_Move(0, designPoint(100, 247), designPoint(300, 247), 2.23f);
  bigStone_->setVisible(true);
  bigStone_->setAnimation(0, "Stone_Down_Shield", false);
  bigStone_->addAnimation(0, "Stone_Down_Shield_Idle", true);
  // The first wait equals the 2.23 given to the hero's move, so he makes his sound as he stops.
  // The verdict follows at 2.23 + 1.87 = 4.1 s and the game over at 6.1 s.
  ground_->runAction(
      seq({delay(2.23), call([] { playOnce("Ch_Huh_Sfx.mp3"); }), delay(1.87),
           call([this] { Wrong_Right_Check(false, 1); }), delay(2.0), call([this] { failToGameOver(); })}));
}

}  // namespace vtr
