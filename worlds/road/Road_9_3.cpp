/*
 * Walks the hero and an elephant in while the road scrolls, drops the hero into a water hole and
 * plays the chosen tool. Unlike a walk-in followed by a scroll, init() starts both together by
 * scheduling Character_Walk_Road() with no delay. Depth does much of the work: the hero starts in
 * front of the hole's rim and is moved behind it as he lands. Right_Tool() continues to
 * Prince_Go(); Wrong_Tool() ends in failToGameOver().
 */
#include "worlds/road/Road_9_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/grid.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_9_3 = nullptr;
Main_Character_Prince* Character_Road_9_3 = nullptr;

VTR_LEVEL_SCENE(Road_9_3)

Road_9_3::Road_9_3() : RoadScene(gui_Road_9_3, Character_Road_9_3) { frame_.verdictZ = 10; }

bool Road_9_3::init() {
  beginSetUp();
  sky_ = addSprite("Road_9_1_Sky.png", Vec2(768, 512));
  addCloudPair();
  bg_ = addSprite("Road_9_3_BG.png", Vec2(768, 512));
  // The wave effect runs on this grid node and water_ is its only child, so the rest of the scene
  // stays undistorted.
  waves_ = NodeGrid::create();
  waves_->setContentSize(Size(2000, 1300));
  addChild(waves_, 0);
  waves_->runAction(repeatForever(waves(3.0, 7, 7, 3, 5, true, true)));
  water_ = addSprite("Road_9_3_water_in_hole.png", Vec2(1106, 238), 0, 1, waves_);
  // At z 1 the rim lies between the hero's first depth, 2, and his later one, 0.
  holeFront_ = addSprite("Road_9_3_BGUp.png", Vec2(1111, 130), 1);

  elephant_ = addSkeleton("Elephant", Vec2(-200, 350), -1, 1);
  elephant_->setAnimation(0, "Walk_Shield", false);
  elephant_->addAnimation(0, "Walk_Shield_Throw", false);
  elephant_->addAnimation(0, "Walk", true);
  // The two legs last 2 + 4 = 6 s, the length of the scroll. The second leads back left, from x
  // 150 to 70, as the road slides by; the hero's legs below have the same timing.
  elephant_->runAction(seq({moveTo(2.0, designPoint(150, 260)), moveTo(4.0, designPoint(70, 350))}));
  startWalkSound(1.3);

  // Both throw their shields away on the way in.
  addHero(Vec2(-300, 310), 2);
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Road9_2_Shield_Walk1", false);
  s->addAnimation(0, "Road9_2_Shield_Walk2", false);
  s->addAnimation(0, "Road9_3_Shield_Throw_Walk2", false);
  s->addAnimation(0, "Walk2", true);
  s->runAction(seq({moveTo(2.0, designPoint(150, 260)), moveTo(4.0, designPoint(-40, 310))}));
  scheduleOnce([this] { Character_Walk_Road(); }, 0, "Character_Walk_Road");
  hero_->Character_Thinking_Popup_WO_Anim(10.0f, 2.0f);

  // At z 6 the blast covers the buttons at z 5, while the verdict, set to 10 in the constructor,
  // stays above both.
  blast_ = addSprite("Palace_8_1_UseTool_2.png", Vec2(160, 330), 6);
  blast_->setScale(0.7f * uniformScale());
  blast_->setVisible(false);

  addToolButtons("Road_9_3_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)}, 5);
  endSetUp(Delay_Duration);
  return true;
}

void Road_9_3::Character_Walk_Road() {
  // The road scrolls left by 668 while both walk in.
  sky_->runAction(moveTo(6.0, designPoint(100, 512)));
  // Rim and water must shift exactly as far as bg_ or the hole comes apart: 1111 - 443 and 1106 -
  // 438 are both 668.
  holeFront_->runAction(moveTo(6.0, designPoint(443, 130)));
  water_->runAction(moveTo(6.0, designPoint(438, 238)));
  bg_->runAction(seq({moveTo(6.0, designPoint(100, 512)), call([this] {
                        SkeletonNode* s = heroSkeleton();
                        s->clearTracks();
                        s->setAnimation(0, "Road9_3_Fall1", false);
                        s->addAnimation(0, "Road9_3_Fall2_Stuck", true);
                        stopWalkSound();
                        playOnce("Ch_Fear_Sfx.mp3");
                        elephant_->clearTracks();
                        elephant_->setAnimation(0, "Angry", true);
                      }),
                      delay(1.5),
                      call([this] { heroSkeleton()->runAction(jumpTo(0.3, designPoint(100, 300), 300, 1)); }),
                      delay(0.2), call([this] {
                        // The 0.3 s jump starts at 7.5 s and this runs at 7.7 s, so the splash and
                        // the depth change come 0.1 s before he lands.
                        playOnce("Ch_Jump_In_Water_Sfx.mp3");
                        playOnce("Ch_Ouch_Boy_Sfx.mp3");
                        // In the hole now: its near rim covers him.
                        hero_->setLocalZOrder(0);
                      })}));
}

// The blast plays first. At 1.5 s the elephant jumps in and the hero climbs out, at 2.0 s the
// splash sounds, at 3.0 s the hero speaks, and at 7.0 s Prince_Go() runs, then the verdict.
void Road_9_3::Right_Tool(int tag) {
  vtr::Frame_Animation(blast_, 1, 0, 0.1f, "Palace_8_1_Bomb_Blast_", 9);
  playOnce("snd_Bomb_Blast.mp3");
  runAction(seq({delay(1.5), call([this, tag] {
                   playOnce("Elephant_Sfx.mp3");
                   elephant_->clearTracks();
                   elephant_->setAnimation(0, "Jump_In_Water1", false);
                   elephant_->addAnimation(0, "Jump_In_Water2", true);
                   SkeletonNode* s = heroSkeleton();
                   s->clearTracks();
                   s->setAnimation(0, "Road9_3_Fall3_Out", false);
                   // Shifts the scenery and the elephant 100 to the left between 2.5 and 3.0 s;
                   // the hero is left out and so gains on them. The casts give the braced list a
                   // single element type.
                   for (Node* n :
                        {static_cast<Node*>(elephant_), static_cast<Node*>(sky_),
                         static_cast<Node*>(holeFront_), static_cast<Node*>(water_), static_cast<Node*>(bg_)})
                     n->runAction(seq({delay(1.0), moveBy(0.5, designPoint(-100, 0))}));
                   tools_.at(tag - 1)->runAction(
                       seq({delay(0.5), call([] { playOnce("Ch_Jump_In_Water_Sfx.mp3"); }), delay(1.0),
                            call([] { playOnce("Ch_AHHAN.mp3"); }), delay(4.0), call([this] { Prince_Go(); }),
                            delay(0), call([this, tag] { Wrong_Right_Check(true, tag); })}));
                 })}));
}

void Road_9_3::Prince_Go() { timedExit(2.0); }

// Timeline: cry at 3.5 s, splash at 4.0 s, verdict at 6.0 s, game over at 9.0 s.
void Road_9_3::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  // Puts the hero straight from the hole to the middle of the screen, with no glide, before the
  // plank animations start.
  s->setPosition(designPoint(512, 310));
  s->clearTracks();
  s->setAnimation(0, "Road9_3_Wood_Idle", false);
  s->addAnimation(0, "Road9_3_Wood_Walk_Fall", false);
  s->addAnimation(0, "Road9_3_Wood_Walk_Fall_Idle", true);
  bg_->runAction(seq({delay(3.5), call([] { playOnce("Ch_Ouch_Boy_Sfx.mp3"); }), delay(0.5),
                      call([] { playOnce("Ch_Jump_In_Water_Sfx.mp3"); }), delay(2.0),
                      call([this, tag] { Wrong_Right_Check(false, tag); }), delay(3.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
