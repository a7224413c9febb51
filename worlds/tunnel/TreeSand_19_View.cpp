/*
 * Plays a level where two sand heaps are dug away or a tree grows in place of one. Right_Tool runs
 * a digging loop on each heap at its own pace and keeps the hero's sequence waiting until both are
 * done. Wrong_Tool lets a jug rock and calls growStep, which swaps the front heap for the growing
 * tree. walkOffStep and growStep hold the changes that must happen at one moment within those
 * sequences.
 */
#include "worlds/tunnel/TreeSand_19_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_TS_19 = nullptr;
Main_Character_Prince* Character_TS_19 = nullptr;

namespace {
// One shovelful: the heap's scale less 0.2, in single precision like every
// scale, so the last one leaves a few hundred-millionths rather than 0.
ActionPtr shrink(Node* heap) {
  // The scale is read when the step runs, not when it is built, so one step repeated five times
  // goes 0.8, 0.6, 0.4, 0.2 and about 0.
  return call([heap] { heap->setScale(heap->scale() - 0.2f); });
}
}  // namespace

VTR_LEVEL_SCENE(TreeSand_19_View)

TreeSand_19_View::TreeSand_19_View() : TunnelScene(gui_TS_19, Character_TS_19) {}

bool TreeSand_19_View::init() {
  beginSetUp();
  background_ = addBackground("TC_17_Bg.png");
  // Trees 5 down to 1, added empty, then given their pictures and places.
  for (int i = 4; i >= 0; --i) {
    // The order of adding sets the overlap, so tree 1, added last, lies over the others.
    trees_[i] = Sprite::createEmpty();
    addChild(trees_[i]);
  }
  const char* pictures[5] = {"TS_19_Tree_1.png", "TS_19_Tree_1.png", "TS_19_Tree_1.png", "TS_19_Tree_2.png",
                             "TS_19_Tree_3.png"};
  const Vec2 at[5] = {{392, 600}, {419, 626}, {376, 621}, {313, 614}, {674, 616}};
  for (int i = 0; i < 5; ++i) {
    trees_[i]->setTexture(pictures[i]);
    trees_[i]->setPosition(designPoint(at[i].x, at[i].y));
  }
  frontSand_ = addSprite("TS_19_Sand_Up.png", Vec2(534, 362));
  heroComesIn();
  backSand_ = addSprite("TS_19_Sand_Back.png", Vec2(335, 383));
  growingTree_ = addSkeleton("TS_19_Tree", Vec2(543, 328));
  growingTree_->setVisible(false);
  growingTree_->setTimeScale(0.4f);
  foreground_ = addSprite("TS_19_Bg_Up.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void TreeSand_19_View::Right_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(0.6f);
  s->setAnimation(0, "Turnal_View_19_Sovel", false);
  // A round takes 1.2 s after the first 0.13 s, so the front heap shrinks at 1.33 s and last at
  // 6.13 s. The back heap's rounds of 1.15 s end at 5.75 s. The cheer at 7.5 s must stay behind
  // both.
  frontSand_->runAction(seq({delay(0.13), repeat(seq({delay(0.5), call([] { playOnce("Shovel_1.mp3"); }),
                                                      delay(0.7), shrink(frontSand_)}),
                                                 5)}));
  backSand_->runAction(
      repeat(seq({delay(0.85), call([] { playOnce("Shovel_2.mp3"); }), delay(0.3), shrink(backSand_)}), 5));
  s->runAction(seq({delay(7.5), call([s] {
                      playOnce("Ch_Yay.mp3");
                      s->clearTracks();
                      s->setAnimation(0, "Happy_EB", false);
                    }),
                    delay(2), call([this] { walkOffStep(); }), moveBy(4, designPoint(800, 0)), delay(0),
                    verdict(true), call([this] { Prince_Go(tools_[1]); })}));
}

void TreeSand_19_View::walkOffStep() {
  SkeletonNode* s = heroSkeleton();
  // Undoes the 0.6 set for digging; otherwise the walk animation would play slowed while the 4 s
  // move kept its pace.
  s->setTimeScale(1);
  playWalkSound(false);
  s->setAnimation(0, "Walk_1", false);
  s->addAnimation(0, "Walk_2", true);
}

void TreeSand_19_View::Wrong_Tool() {
  Sprite* jug = addJug(Vec2(650, 580));
  const ActionPtr rock =
      seq({easeIn(moveBy(0.5, designPoint(-30, 20)), 1), easeIn(moveBy(0.5, designPoint(30, -20)), 1)});
  jug->runAction(seq({delay(0.5), call([this] { growStep(); }), repeat(rock, 3), removeSelf()}));
  SkeletonNode* s = heroSkeleton();
  // The jug is gone at 0.5 + 3 x 1 = 3.5 s, so the tree has time to grow before the hero turns sad
  // at 6 s. The game over follows at 6 + 2 + 2 = 10 s.
  s->runAction(seq({delay(6), call([s] {
                      playOnce("Ch_sad.mp3");
                      s->clearTracks();
                      s->setAnimation(0, "Sad_EB", true);
                    }),
                    delay(2), wrongEnd()}));
}

void TreeSand_19_View::growStep() {
  playOnce("Water_Jug_Sfx.mp3");
  playOnce("Plant_Growing.mp3");
  growingTree_->setVisible(true);
  // The tree stands where the front heap was, so the heap must vanish in the same step.
  frontSand_->setVisible(false);
  growingTree_->setAnimation(0, "Start", false);
  growingTree_->addAnimation(0, "End", true);
}

}  // namespace vtr
