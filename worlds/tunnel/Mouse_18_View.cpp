/*
 * Stages a mouse on the hero's path, with two endings: a cat drives it off, or cheese draws five
 * more mice. init() creates the whole cast at once, keeping the cat and the cheese hidden and five
 * mice waiting at the sides, while two others run endless loops across the floor. The tool
 * handlers then start parallel sequences on separate nodes, and the hero's sequence carries the
 * verdict. mouseSoundId_ is set by whichever handler runs, so the later steps can stop that sound
 * alone.
 */
#include "worlds/tunnel/Mouse_18_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Mouse_18 = nullptr;
Main_Character_Prince* Character_Mouse_18 = nullptr;

VTR_LEVEL_SCENE(Mouse_18_View)

Mouse_18_View::Mouse_18_View() : TunnelScene(gui_Mouse_18, Character_Mouse_18) {}

bool Mouse_18_View::init() {
  beginSetUp();
  background_ = addBackground("Mouse_18_Bg.png");
  mainMouse_ = addSkeleton("Mouse", Vec2(524, 342), -1, 1);
  mainMouse_->setAnimation(0, "Setting_Idle", true);
  mainMouse_->runAction(moveBy(1, designPoint(-13, 45)));
  sand_ = addSprite("Mouse_18_Sand.png", Vec2(498, 374));
  heroComesIn();
  cat_ = addSkeleton("Cat_1", Vec2(-200, 350), 0.55f, 0.55f);
  cat_->setVisible(false);
  cat_->setAnimation(0, "Idal", true);
  cheese_ = addSprite("Mouse_18_Cheese.png", Vec2(170, 476), 0, 0.3f);
  cheese_->setVisible(false);
  // Entry k belongs to mice_[k]. The first five are the places where mice stop to eat, and the
  // last two are where the floor runners start and end each round.
  const Vec2 places[7] = {{484, 358}, {447, 339}, {440, 403}, {367, 388}, {371, 355}, {645, 246}, {70, 246}};
  for (int k = 0; k < 7; ++k) {
    places_[k] = designPoint(places[k].x, places[k].y);
    // Each mouse starts at the height of its place, so the first five later come in along a level
    // line.
    mice_[k] = addSkeleton("Mouse", Vec2(850, places[k].y), -1, 1);
  }
  // Mice 4 and 5 wait off the left edge, facing right.
  for (int k : {3, 4}) {
    mice_[k]->setScale(1);
    mice_[k]->setPositionX(designPoint(-50, 0).x);
  }
  // Mice 6 and 7 run about the floor for as long as the scene lasts.
  SkeletonNode* m6 = mice_[5];
  SkeletonNode* m7 = mice_[6];
  m6->setScale(-0.75f, 0.75f);
  m6->setRotation(-60);
  m7->setScale(0.75f);
  m7->setRotation(60);
  m6->addAnimation(0, "Walk", true);
  m7->addAnimation(0, "Walk", true);
  // An endless repeat cannot stand inside a sequence, so each is placed first.
  m6->setPosition(places_[5]);
  // The zero-length scaleTo calls flip the mouse at each end of its run. The last one restores the
  // starting scale, so each 10 s round begins like the first.
  m6->runAction(repeatForever(seq({moveTo(5, designPoint(560, -50)), scaleTo(0, 0.75f, 0.75f),
                                   moveTo(5, places_[5]), scaleTo(0, -0.75f, 0.75f)})));
  m7->setPosition(places_[6]);
  // A round takes 13.5 s and ends at the starting point with the rotation back at 60, so the
  // repeat shows no jump.
  m7->runAction(repeatForever(
      seq({moveTo(2, designPoint(170, 94)), spawn({rotateTo(0.3, 0), moveTo(2, designPoint(350, 94))}),
           spawn({rotateTo(0.3, -90), moveTo(2, designPoint(350, 210))}),
           spawn({rotateTo(1, -270), moveBy(1, designPoint(-35, 0))}), moveTo(2, designPoint(320, 94)),
           spawn({rotateTo(0.4, -180), moveTo(2, designPoint(170, 120))}),
           spawn({rotateTo(0.4, -110), moveTo(2, places_[6])}), rotateTo(0.5, 60)})));
  addTools();
  endSetUp();
  return true;
}

void Mouse_18_View::Right_Tool() {
  mouseSoundId_ = Audio::get().playEffect("Mouse_sFX.mp3");
  // Five cries, at 0, 2, 4, 6 and 8 s; the last one comes after the cheer at 7.5 s.
  runAction(repeat(seq({call([] { playOnce("Cat_SFX.mp3"); }), delay(2)}), 5));
  cat_->setVisible(true);
  cat_->setAnimation(0, "Walk_2", true);
  // The cat gains on the mouse without reaching it: after 7 s it stops at x = 900, while the
  // mouse, which set off from about 511, is near 1001.
  cat_->runAction(moveBy(7, designPoint(1100, 0)));
  // The mouse turns round and runs off to the right.
  mainMouse_->setScale(1);
  mainMouse_->setAnimation(0, "Tap", false);
  mainMouse_->addAnimation(0, "Walk", false);
  mainMouse_->addAnimation(0, "Tap", false);
  mainMouse_->addAnimation(0, "Walk", true);
  mainMouse_->runAction(moveBy(10, designPoint(700, 0)));
  heroSkeleton()->runAction(
      seq({delay(7.5), call([this] { cheerStep(); }), delay(2), call([this] { playWalkSound(); }),
           moveBy(4, designPoint(800, 0)), call([this] { Prince_Go(tools_[1]); }), verdict(true)}));
}

void Mouse_18_View::cheerStep() {
  playOnce("Ch_Yay.mp3");
  Audio::get().stopEffect(mouseSoundId_);
  cheerThenWalk("Happy_EB", false);
}

void Mouse_18_View::Wrong_Tool() {
  // These run together, so the cheese appears, grows and flies from (170, 476) to (420, 376)
  // within half a second.
  cheese_->runAction(spawn({show(), scaleTo(0.5, 1), jumpBy(0.5, designPoint(250, -100), 150, 1),
                            call([this] { mouseSoundId_ = Audio::get().playEffect("Mouse_sFX.mp3"); })}));
  // Five more mice come one after another to eat.
  for (int k = 1; k <= 5; ++k) {
    SkeletonNode* m = mice_[k - 1];
    m->setLocalZOrder(3);
    // Mouse k sets off after k seconds and walks for 2, so the first arrives at 3 s and the fifth
    // at 7 s. The lambdas copy m and k because they run long after the loop has ended.
    m->runAction(seq({delay(k), call([m] {
                        m->setAnimation(0, "Walk", false);
                        m->addAnimation(0, "Walk", false);
                        m->addAnimation(0, "Tap", false);
                        m->addAnimation(0, "Eating", true);
                      }),
                      moveTo(2, places_[k - 1]), call([m, k] {
                        if (k == 2) m->setRotation(25);
                        if (k == 3) m->setRotation(-25);
                      })}));
  }
  mainMouse_->setLocalZOrder(2);
  // Must follow the loop, which gives this mouse order 3 like the others. It ends up behind the
  // main mouse at 2, with the other four in front.
  mice_[2]->setLocalZOrder(1);
  mainMouse_->setAnimation(0, "Setting_Eating", true);
  mainMouse_->runAction(seq({delay(0.55), moveBy(0.15, designPoint(-25, -15)), delay(2), call([this] {
                               heroSkeleton()->clearTracks();
                               heroSkeleton()->setAnimation(0, "Sad_EB", true);
                               playOnce("Ch_sad.mp3");
                             })}));
  // The verdict falls at 6 s, but the mouse sound plays on through the failure wait and stops just
  // before gameOverStep().
  heroSkeleton()->runAction(seq({delay(6), verdict(false), delay(row_.failure),
                                 call([this] { Audio::get().stopEffect(mouseSoundId_); }), gameOverStep()}));
}

}  // namespace vtr
