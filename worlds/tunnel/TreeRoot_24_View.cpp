/*
 * Plays a level where five swinging roots and a thick one block the hero's way. init starts an
 * endless swing on each of the five. Right_Tool fades the thick root and drops the others one by
 * one while strokeStep jumps the hero forward, then lets him cheer and walk off. Wrong_Tool just
 * slides him forward over the same distance and ends the game.
 */
#include "worlds/tunnel/TreeRoot_24_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_TR_24 = nullptr;
Main_Character_Prince* Character_TR_24 = nullptr;

VTR_LEVEL_SCENE(TreeRoot_24_View)

TreeRoot_24_View::TreeRoot_24_View() : TunnelScene(gui_TR_24, Character_TR_24) {}

bool TreeRoot_24_View::init() {
  beginSetUp();
  background_ = addBackground("TR_24_Bg.png");
  thickRoot_ = addSprite("TR_42_Big_Root.png", Vec2(497, 551));
  for (Sprite*& root : roots_) {
    root = addSprite("TR_24_Root.png", Vec2(497, 551));
    // Anchored at the top edge, so rotating the root swings its lower end; the position set
    // further down is where it hangs.
    root->setAnchorPoint(Vec2(0.5f, 1));
    // Each root draws its own swing once, so the five swing out of step.
    const int d1 = randomInt(3, 7);
    const int a1 = randomInt(7, 10);
    const int d2 = randomInt(3, 7);
    const int a2 = randomInt(7, 10);
    root->runAction(repeat(seq({easeIn(rotateTo(d1, static_cast<float>(a1)), 1),
                                easeIn(rotateTo(d2, -static_cast<float>(a2)), 1)}),
                           kRepeatForever));
  }
  roots_[1]->setFlippedX(true);
  roots_[3]->setFlippedX(true);
  const Vec2 at[5] = {{358, 738}, {409, 743}, {465, 751}, {538, 751}, {600, 753}};
  for (int k = 0; k < 5; ++k) roots_[k]->setPosition(designPoint(at[k].x, at[k].y));
  roof_ = addSprite("TR_24_Bg_up.png", Vec2(384, 512));
  heroComesIn();
  addTools();
  endSetUp();
  return true;
}

void TreeRoot_24_View::Right_Tool() {
  thickRoot_->runAction(fadeOut(3.33));
  for (int k = 1; k <= 5; ++k) {
    roots_[k - 1]->stopAllActions();
    // Root k falls at 0.57 x k seconds, from 0.57 s for the first to 2.85 s for the fifth. The
    // last is down at 3.35 s, about when the thick root is gone.
    roots_[k - 1]->runAction(seq({delay(0.57 * k), moveBy(0.5, designPoint(0, -1000))}));
  }
  // The sword sounds at 0, 0.75, 1.5, 2.25 and 3 s, and strokeStep follows each by 0.75 s.
  runAction(
      repeat(seq({call([] { playOnce("Sword_Sfx.mp3"); }), delay(0.75), call([this] { strokeStep(); })}), 5));
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Turnal_View_24_Sword", true);
  // The first move only waits; it keeps the strokes' jumps.
  s->runAction(seq({moveBy(3.33, designPoint(0, 0)), call([s] {
                      s->clearTracks();
                      s->setAnimation(0, "Happy", false);
                      playOnce("Ch_Yay.mp3");
                    }),
                    delay(1), call([this, s] {
                      playWalkSound(false);
                      s->clearTracks();
                      s->setAnimation(0, "Walk_1", false);
                      s->addAnimation(0, "Walk_2", true);
                    }),
                    moveBy(5, designPoint(800, 0)), call([this] { Prince_Go(tools_[1]); }), delay(0.2),
                    verdict(true)}));
}

void TreeRoot_24_View::strokeStep() {
  ++strokes_;
  // The fifth stroke comes at 3.75 s, when the cheer begun at 3.33 s is already playing, so it
  // moves nothing. The four before it add up to 300, the distance Wrong_Tool covers in one move.
  if (strokes_ > 4) return;
  SkeletonNode* s = heroSkeleton();
  s->setPosition(s->position() + designPoint(75, 0));
}

void TreeRoot_24_View::Wrong_Tool() {
  playOnce("Throw_Object.mp3");
  heroSkeleton()->setAnimation(0, "Turnal_View_24_Bat", false);
  runAction(repeat(seq({delay(0.75), call([] { playOnce("Throw_Object.mp3"); })}), 4));
  heroSkeleton()->runAction(
      seq({moveBy(3.33, designPoint(300, 0)), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); }), wrongEnd()}));
}

}  // namespace vtr
