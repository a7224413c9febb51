/*
 * Plays a road scene in which three figures stand in the way and are either driven off or run at
 * the hero. init flies the hero in, scrolls the background and lets the figures approach by random
 * amounts. Two of the tools are right: Right_Tool branches on the tag, schedules Character_Runaway
 * and then Character_Walk_Road at times that suit the branch, and shares successTail for the
 * verdict. Wrong_Tool sends the figures left instead and has Smoke_Frame_Animation knock the hero
 * down. The stages are tied together by delays alone, so changing one means checking the others.
 */
#include "worlds/road/Road_View_7_3.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_7_3 = nullptr;
Main_Character_Prince* Character_Road_7_3 = nullptr;

namespace {
const Vec2 kFigureAt[3] = {{1000, 294}, {1050, 289}, {1000, 257}};
}

VTR_LEVEL_SCENE(Road_View_7_3)

Road_View_7_3::Road_View_7_3() : RoadScene(gui_Road_7_3, Character_Road_7_3) {}

bool Road_View_7_3::init() {
  beginSetUp();
  addSprite("Road_3_3_Sky.png", Vec2(768, 512));
  addSkyParticle();
  addCloudBand(kBandHigh);
  bg_ = addSprite("RV_7_3_Bg.png", Vec2(768, 512));
  // The scroll lasts from 5.0 to 10.0 s, exactly while the landed hero walks on the spot.
  bg_->runAction(seq({delay(5.0), moveBy(5.0, designPoint(-750, 0))}));

  // It lands from the broomstick flight of the scene before.
  addHero(Vec2(-200, 1000));
  SkeletonNode* s = heroSkeleton();
  s->setScale(0.45f * designScaleX(), 0.35f * designScaleY());
  skeletonWalkIn({{"Road7_2_Fly_Broom1", false}, {"Road7_2_Fly_Broom2_Idle", true}}, Vec2(135, 300), 5.0,
                 {call([this, s] {
                    // The flight takes 5.0 s, so this is the landing. The looping flight has to be
                    // cleared before the walk can take over the track.
                    playWalkSound();
                    s->clearTracks();
                    s->setAnimation(0, "Walk1", false);
                    s->addAnimation(0, "Walk2", true);
                  }),
                  delay(5.0), call([this, s] {
                    stopWalkSound();
                    s->clearTracks();
                    s->setAnimation(0, "Walk2_3", false);
                  })},
                 true);
  runAction(seq({delay(0.5), call([] { playOnce("Fly_BroomStick_2.mp3"); }), delay(9.7),
                 call([] { playOnce("Ch_hmm.mp3"); })}));
  hero_->Character_Thinking_Popup(10.2f);

  for (int k = 0; k < 3; ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "B%d", k + 1);
    SkeletonNode* f = figures_[k] = addSkeleton(name, kFigureAt[k]);
    f->setAnimation(0, "Walk", true);
    // The numbers are drawn when the 8.0 s are over, not at set-up, and separately for the three
    // figures, so they don't move in step. With 400 and 4, the first figure goes from x 1000 to
    // 600 and turns idle at 12.0 s.
    f->runAction(seq({delay(8.0), call([f] {
                        const int by = randomInt(300, 500);
                        const int time = randomInt(2, 5);
                        f->runAction(seq({moveBy(time, designPoint(static_cast<float>(-by), 0)), call([f] {
                                            f->clearTracks();
                                            f->setAnimation(0, "Idle", true);
                                          })}));
                      })}));
  }
  cannon_ = addSkeleton("Cannon", Vec2(-260, 265));
  cannon_->setAnimation(0, "Move", true);
  // A child of bg_, so the scroll carries it along; its position and its later flight are relative
  // to the background.
  crow_ = addSkeleton("Crow2", Vec2(1244, 840), 1, 1, 0, bg_);
  crow_->setAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Sound", false);
  crow_->addAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Tail", true);

  addToolButtons("RV_7_3_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  gateTool(3, "Road_3_3_Icon_3.png", "RV_7_3_Icon_4.png");
  endSetUp(Delay_Duration);
  return true;
}

// Drives off the figures and the crow. Their current tracks are cleared first, as the looping
// animations would otherwise go on.
void Road_View_7_3::Character_Runaway() {
  for (int k = 1; k <= 3; ++k) {
    SkeletonNode* f = figures_[k - 1];
    f->clearTracks();
    f->setAnimation(0, "Idle", false);
    const int by = randomInt(700, 900);
    const int time = randomInt(2, 3);
    // k / 3 is an integer division: the first two figures start at once, the third after 1 s.
    f->runAction(seq({delay(k / 3), call([f] {
                        // The negative x scale mirrors the figure, so it faces right, the way it
                        // now runs.
                        f->setScale(-1 * designScaleX(), designScaleY());
                        f->clearTracks();
                        f->setAnimation(0, "Runaway2", true);
                      }),
                      moveBy(time, designPoint(static_cast<float>(by), 0))}));
  }
  crow_->clearTracks();
  crow_->setAnimation(0, "Fly1", false);
  crow_->addAnimation(0, "Fly2", true);
  crow_->runAction(moveBy(7.0, designPoint(static_cast<float>(randomInt(700, 900)), 350)));
}

// Walks the hero out by 1000, from x 135 to 1135. Right_Tool schedules it after the runaway so
// that the road is clear first.
void Road_View_7_3::Character_Walk_Road() {
  playOnce("Ch_Yay.mp3");
  playWalkSound();
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->addAnimation(0, "Walk1", false);
  s->addAnimation(0, "Walk2", true);
  s->runAction(moveBy(5.0, designPoint(1000, 0)));
}

void Road_View_7_3::Right_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  // Cannon: it rolls from x -260 to 140 in 2.0 s, the shot sounds at 6.0 s, the figures run at 7.0
  // s and the hero walks at 9.0 s. The other tool needs no approach, so its shot, runaway and walk
  // come at 1.0, 2.5 and 5.0 s.
  if (tag == 1) {
    playOnce("snd_PanelEntry.mp3");
    cannon_->runAction(seq({moveBy(2.0, designPoint(400, 0)), call([this, s] {
                              cannon_->clearTracks();
                              cannon_->setAnimation(0, "Move_Stop", false);
                              cannon_->addAnimation(0, "Idle", false);
                              cannon_->addAnimation(0, "Fire", false);
                              cannon_->addAnimation(0, "Idle_After_Fire", true);
                              playOnce("Snd_Match_Box_Ignite.mp3");
                              s->clearTracks();
                              s->setAnimation(0, "Road7_3_Fire", false);
                              s->addAnimation(0, "Smile", true);
                            })}));
    runAction(seq({delay(6.0), call([] { playOnce("snd_gun.mp3"); })}));
    scheduleOnce([this] { Character_Runaway(); }, 7.0, "Character_Runaway");
    scheduleOnce([this] { Character_Walk_Road(); }, 9.0, "Character_Walk_Road");
  } else {
    s->clearTracks();
    s->setAnimation(0, "Road7_3_Gun", false);
    s->addAnimation(0, "Smile", false);
    runAction(seq({delay(1.0), call([] { playOnce("Gun_Sfx.mp3"); })}));
    scheduleOnce([this] { Character_Runaway(); }, 2.5, "Character_Runaway");
    scheduleOnce([this] { Character_Walk_Road(); }, 5.0, "Character_Walk_Road");
  }
  successTail(tag);
}

// Both right tools report success 5.1 s after the tap. For the cannon that is before the shot at
// 6.0 s, for the gun just after the walk begins at 5.0 s.
void Road_View_7_3::successTail(int tag) {
  tools_.at(tag - 1)->runAction(seq({delay(5.1), call([this, tag] {
                                       Prince_Go();
                                       Wrong_Right_Check(true, tag);
                                     })}));
}

// Counted from the 5.1 s in successTail, 8.5 s reach to 13.6 s after the tap, which leaves room
// for the cannon branch's late walk at 9.0 s.
void Road_View_7_3::Prince_Go() { timedExit(8.5); }

void Road_View_7_3::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road7_3_Idle_Coins1", false);
  s->addAnimation(0, "Road7_3_Idle_Coins_Scared1", false);
  s->addAnimation(0, "Road7_3_Idle_Coins_Scared2", true);
  for (SkeletonNode* f : figures_) {
    f->clearTracks();
    f->setAnimation(0, "Runaway2", true);
    // An absolute target, since the figures stopped at random places. The random time gives them
    // different speeds.
    f->runAction(moveTo(randomInt(2, 5), designPoint(-195, 330)));
  }
  scheduleOnce([this] { Smoke_Frame_Animation(); }, 0.7, "Smoke_Frame_Animation");
  // The verdict comes at 1.5 s, after the fall that starts at 0.7 s, and the game over at 2.5 s.
  bg_->runAction(seq({delay(1.5), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(1.0),
                      call([this] { failToGameOver(); })}));
}

// Clears the coin animations Wrong_Tool queued 0.7 s earlier, so whatever part of them has not
// played by then is dropped in favour of the fall.
void Road_View_7_3::Smoke_Frame_Animation() {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Cow_Throw_Stick_Fall", false);
  s->addAnimation(0, "Cow_Throw_Stick_Fall_Idle", false);
  playOnce("Ch_Scare.mp3");
  addSmokePuffs(75);
}

}  // namespace vtr
