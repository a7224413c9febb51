/*
 * Plays a road scene in which a cage drops over the hero and he gets out by fist or key, or is
 * shocked by a current. init hangs the cage parts 1000 units above their resting places, with the
 * hero added between the back and the front parts. Character_Walk_Road, scheduled from init,
 * scrolls the view and then drops the parts together. Right_Tool opens the door by changing the
 * texture of cageFront_, lifts the hero in front of it and walks him off, with walkOffStep and
 * successTail shared by both tools.
 */
#include "worlds/road/Road_View_3_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_3_3 = nullptr;
Main_Character_Prince* Character_Road_3_3 = nullptr;

VTR_LEVEL_SCENE(Road_View_3_3)

Road_View_3_3::Road_View_3_3() : RoadScene(gui_Road_3_3, Character_Road_3_3) {}

bool Road_View_3_3::init() {
  beginSetUp();
  addSprite("Road_3_3_Sky.png", Vec2(768, 512));
  addSkyParticle();
  addCloudBand(kBandHigh);
  background_ = addSprite("Road_3_3_BG.png", Vec2(768, 512));
  // The cage hangs out of sight above; its back behind the hero, the rest over him.
  cageBack_ = addSprite("Road_3_3_Cage_Back.png", Vec2(300, 1512));
  addHero(Vec2(-300, 247));
  // The parts fall by exactly 1000 units, so 1000 off the y gives the resting place: this one ends
  // at 755, the top at 512 and the front at 450. The smoke is placed at ground level from the
  // start and stays hidden.
  doorExtra_ = addSprite("Road_3_3_Door_Extra_Part.png", Vec2(440, 1755));
  cageTop_ = addSprite("Road_3_3_Cage_Up.png", Vec2(300, 1512));
  cageFront_ = addSprite("Road_3_3_Cage_Front.png", Vec2(388, 1450));
  cageSmoke_ = addSprite("Road_3_3_Cage_Smoke.png", Vec2(287, 313));
  cageSmoke_->setVisible(false);
  addToolButtons("Road_3_3_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  gateTool(3, nullptr, "Road_3_3_Icon_4.png");

  skeletonWalkIn({{"Walk1", false}, {"Walk2", true}}, Vec2(280, 247), 3.1,
                 {delay(3.1), call([this] {
                    // Queued so that the looping walk ends with a proper last step.
                    heroSkeleton()->addAnimation(0, "Walk3", false);
                    stopWalkSound();
                  }),
                  delay(1.0), call([this] {
                    playOnce("Ch_Scare.mp3");
                    heroSkeleton()->addAnimation(0, "Rain_Scared_After_Fire_Tree1", false);
                    heroSkeleton()->addAnimation(0, "Rain_Scared_After_Fire_Tree2_Loop", true);
                  })});
  startWalkSound(1.0);
  // The scroll runs from 3.0 to 6.6 s, the cage lands at 7.1 s and the thinking popup is set for
  // 7.3. Moving one of these means moving the others.
  scheduleOnce([this] { Character_Walk_Road(); }, 3.0, "Character_Walk_Road");
  hero_->Character_Thinking_Popup_WO_Anim(7.3f, 2.0f);
  liftBubble(2);
  endSetUp(Delay_Duration);
  return true;
}

// The view scrolls past the walking hero and the cage drops over him.
void Road_View_3_3::Character_Walk_Road() {
  background_->runAction(moveTo(3.6, designPoint(0, 512)));
  // Makes a separate sequence for each part with the same wait and fall, which keeps the cage in
  // one piece. The optional step plays the sound, and just one part passes it so that it is heard
  // once.
  auto drop = [](ActionPtr atFall) {
    std::vector<ActionPtr> steps{delay(3.6)};
    if (atFall) steps.push_back(atFall);
    steps.push_back(moveBy(0.5, designPoint(0, -1000)));
    return seq(std::move(steps));
  };
  cageBack_->runAction(drop(call([] { playOnce("Cage_Enter.mp3"); })));
  cageTop_->runAction(drop(nullptr));
  cageFront_->runAction(drop(nullptr));
  doorExtra_->runAction(drop(nullptr));
  // The smoke appears at 4.15 s, just after the fall ends at 3.6 + 0.5 = 4.1 s. show() is needed
  // first, as a fade alone would leave the hidden sprite unseen.
  cageSmoke_->runAction(seq({delay(4.15), show(), fadeOut(1.0)}));
}

void Road_View_3_3::walkOffStep() {
  playOnce("Ch_Yay.mp3");
  playWalkSound(false);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk1", false);
  h->addAnimation(0, "Walk2", true);
}

void Road_View_3_3::successTail(int tag) {
  // The exit and verdict start at 5.1 s, when the door is open and the hero is already walking in
  // both cases.
  toolButtons()[tag - 1]->runAction(seq({delay(5.1), call([this, tag] {
                                           Prince_Go();
                                           Wrong_Right_Check(true, tag);
                                         })}));
}

void Road_View_3_3::Prince_Go() { timedExit(10.0); }

void Road_View_3_3::Right_Tool(int tag) {
  SkeletonNode* h = heroSkeleton();
  // Any tag other than 2 is handled as the key and reported as tag 3.
  if (tag == 2) {
    // The fist punches the door open.
    h->clearTracks();
    h->setAnimation(0, "Road3_3_Aron_Fist1", false);
    h->addAnimation(0, "Road3_3_Aron_Fist2_To_Walk", false);
    // The punch sounds at 0.6 s and the walk begins at 1.3 s. The door changes picture at 1.0 and
    // 1.15 s, so it is open before he moves.
    h->runAction(seq({delay(0.6), call([] { playOnce("Punch_To_Door.mp3"); }), delay(0.7),
                      call([this] { walkOffStep(); }), moveBy(4.0, designPoint(700, 0))}));
    cageFront_->runAction(seq({delay(1.0), call([this] { cageFront_->setTexture("Road_3_3_2_1.png"); }),
                               delay(0.15), call([this] {
                                 cageFront_->setTexture("Road_3_3_2_2.png");
                                 playOnce("Metal_Door_Fall.mp3");
                               }),
                               delay(0.8), call([this] { hero_->setLocalZOrder(2); })}));
    successTail(2);
    return;
  }
  // The key turns in the lock.
  playOnce("Key_Unlock_Door.mp3");
  Sprite* key = addSprite("Road_3_3_Key.png", Vec2(400, 478));
  Sprite* lock = addSprite("Road_3_3_Lock_Up.png", Vec2(376, 481));
  // Hides the lock at the moment the door picture first changes.
  lock->runAction(seq({delay(3.36), hide()}));
  // A turn about the horizontal axis, seen flat: the key narrows to an edge and back.
  const float s = uniformScale();
  // One turn takes 0.14 + 0.14 + 0.14 + 0.15 = 0.57 s, and six take 3.42 s, close to the door
  // opening at 3.36 s. The two moves cancel out and the scale returns to s, so the turns do not
  // add up to a drift.
  key->runAction(seq({repeat(seq({moveBy(0.14, designPoint(15, 0)), scaleTo(0.14, s, 0),
                                  moveBy(0.14, designPoint(-15, 0)), scaleTo(0.15, s, s)}),
                             6),
                      removeSelf()}));
  cageFront_->runAction(seq({delay(3.36), call([this] {
                               cageFront_->setTexture("Road_3_3_3_1.png");
                               playOnce("Metal_Door_Sfx.mp3");
                             }),
                             delay(0.15), call([this] { cageFront_->setTexture("Road_3_3_3_2.png"); }),
                             delay(0.8), call([this] { hero_->setLocalZOrder(2); })}));
  // The open door picture is in place at 3.36 + 0.15 = 3.51 s, so walking from 3.8 s takes him
  // through an open door.
  h->runAction(seq({delay(3.8), call([this] { walkOffStep(); }), moveBy(4.0, designPoint(700, 0))}));
  successTail(3);
}

// The current shocks the hero.
void Road_View_3_3::Wrong_Tool(int) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Road3_3_Current_1", false);
  h->addAnimation(0, "Road3_3_Current_2", true);
  // Sounds come at 0.35 s, the verdict at 1.35 s and the game over at 2.65 s, while the shock
  // animation keeps looping.
  background_->runAction(seq({delay(0.35), call([] {
                                playOnce("ShortCircuit_Tool.mp3");
                                playOnce("Ch_Fear_Sfx.mp3");
                              }),
                              delay(1.0), call([this] { Wrong_Right_Check(false, 1); }), delay(1.3),
                              call([this] { failToGameOver(); })}));
}

}  // namespace vtr
