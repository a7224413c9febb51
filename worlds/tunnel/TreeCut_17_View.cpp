/*
 * Plays a level where the tree's skeleton shows the effect of either tool. The hero's own sequence
 * is the clock of both endings: it paces the cutting sounds, the cheer and the walk, or waits out
 * the jug before the game over. The front picture is added after the hero and the tree, so he
 * passes behind it.
 */
#include "worlds/tunnel/TreeCut_17_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_TC_17 = nullptr;
Main_Character_Prince* Character_TC_17 = nullptr;

VTR_LEVEL_SCENE(TreeCut_17_View)

TreeCut_17_View::TreeCut_17_View() : TunnelScene(gui_TC_17, Character_TC_17) {}

bool TreeCut_17_View::init() {
  beginSetUp();
  background_ = addBackground("TC_17_Bg.png");
  heroComesIn();
  tree_ = addSkeleton("TreeCut_17", Vec2(176, 238));
  tree_->setAnimation(0, "Idal", true);
  foreground_ = addSprite("Fire_21_Bg_Up.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void TreeCut_17_View::Right_Tool() {
  tree_->setAnimation(0, "Sciccors", false);
  SkeletonNode* s = heroSkeleton();
  // Six cuts of 0.7 s after 0.2 s end at 4.4 s, and the walk runs from 4.6 s to 8.6 s. Prince_Go
  // only starts its 5 s wait there, so the mark still shows at 8.8 s, before the scene changes at
  // 13.6 s.
  s->runAction(seq({delay(0.2), repeat(seq({call([] { playOnce("Tree_Cutter.mp3"); }), delay(0.7)}), 6),
                    call([] { playOnce("Ch_Yay.mp3"); }), delay(0.2), call([this, s] {
                      playWalkSound(false);
                      s->setAnimation(0, "Walk_2", true);
                    }),
                    moveBy(4, designPoint(800, 0)), call([this] { Prince_Go(tools_[1]); }), delay(0.2),
                    verdict(true)}));
}

void TreeCut_17_View::Wrong_Tool() {
  Sprite* jug = addJug(Vec2(600, 580));
  const ActionPtr swing =
      seq({easeIn(moveBy(0.7, designPoint(-150, 0)), 1), easeIn(moveBy(0.7, designPoint(150, 0)), 1)});
  jug->runAction(seq({delay(0.15), call([this] {
                        playOnce("Water_Jug_Sfx.mp3");
                        tree_->setAnimation(0, "Water", false);
                      }),
                      repeat(swing, 3), call([this] {
                        heroSkeleton()->clearTracks();
                        heroSkeleton()->setAnimation(0, "Sad_EB", true);
                        playOnce("Ch_Upset_Boy_Sfx.mp3");
                      }),
                      removeSelf()}));
  // Run on the hero because the jug removes itself at 0.15 + 3 x 1.4 = 4.35 s and could not carry
  // the rest.
  heroSkeleton()->runAction(seq({delay(5.3), wrongEnd()}));
}

}  // namespace vtr
