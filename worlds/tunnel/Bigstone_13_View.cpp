/*
 * Lets the hero dig under a stone and come up beyond it, by moving the scenery rather than a
 * camera. Right_Tool leads to BG_Move, whose last callback starts Character_Come_From_Hole; the
 * steps are joined by matching delays, so a change to one shifts those after it. Wrong_Tool plays
 * a blast that leaves the stone standing.
 */
#include "worlds/tunnel/Bigstone_13_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Bigstone13 = nullptr;
Main_Character_Prince* Character_Bigstone13 = nullptr;

VTR_LEVEL_SCENE(Bigstone_13_View)

Bigstone_13_View::Bigstone_13_View()
    : TunnelScene(gui_Bigstone13, Character_Bigstone13),
      useToolAt_(488, 367 - static_cast<float>(i5HeightNew)) {}

bool Bigstone_13_View::init() {
  beginSetUp();
  background_ = addBackground();
  // The tunnel beyond the stone waits one screen to the right.
  farBackground_ = addSprite("Snake_BG.png", Vec2(1152, 512));
  stone_ = addSprite("Bigstone_13_Stone.png", Vec2(630, 468));
  nearHole_ = addSprite("Bigstone_13sand.png", Vec2(373, 379));
  nearHole_->setVisible(false);
  // 600 units right of the near hole, exactly the scroll distance: 973 - 600 = 373, so it ends up
  // where the near hole was and the hero can use the same x for both.
  farHole_ = addSprite("Bigstone_13sand.png", Vec2(973, 379));
  upper_ = addSprite("Bigstone_13_UpBG2.png", Vec2(384, 512));
  heroComesIn();
  // Over the hero, so that she stands in the hole.
  holeFront_ = addSprite("Bigstone_13_UpBG.png", Vec2(384, 512));
  holeFront_->setVisible(false);
  useTool_ = addUseTool("Bigstone_13_UseTool_1.png", useToolAt_);
  explosion_ = addSprite("TNTDynamic_Bomb_Ani_1.png", Vec2(493, 379));
  explosion_->setVisible(false);
  addTools();
  endSetUp();
  return true;
}

void Bigstone_13_View::BG_Move(float d) {
  for (Node* n : {static_cast<Node*>(background_), static_cast<Node*>(stone_), static_cast<Node*>(nearHole_),
                  static_cast<Node*>(farHole_)})
    n->runAction(seq({delay(d), moveBy(3, designPoint(-600, 0))}));
  // This sequence also carries the follow-up call, so the hero rises once, after the scroll has
  // ended.
  farBackground_->runAction(
      seq({delay(d), moveBy(3, designPoint(-600, 0)), call([this] { Character_Come_From_Hole(); })}));
  // The front piece does not scroll, so it is hidden while the ground moves and shown again when
  // the far hole has taken its place.
  holeFront_->runAction(seq({delay(d), hide()}));
}

void Bigstone_13_View::Character_Come_From_Hole() {
  holeFront_->setVisible(true);
  hero_->Character_Move(0.5f, designPoint(229, -500), designPoint(229, 352), 2);
  // Starts at 0.5 + 2 = 2.5 s, when the climb is over; the cheer and the walk sound below use the
  // same 2.5.
  hero_->Character_Walk(2.5f, designPoint(229, 352), designPoint(750, 352), 3);
  background_->runAction(seq({delay(1), rightEnd()}));
  runAction(seq({delay(2.5), call([this] {
                   playOnce("Ch_Yay.mp3");
                   playWalkSound();
                 })}));
}

void Bigstone_13_View::Right_Tool() {
  hero_->Character_Animation("Sovel", false);
  // Five strokes, 0.8 s apart, from 0.1 to 3.3 s; the hole opens at 4 s.
  background_->runAction(
      seq({delay(0.1), repeat(seq({call([] { playOnce("snd_shovel.mp3"); }), delay(0.8)}), 5)}));
  nearHole_->runAction(seq({delay(4), show()}));
  holeFront_->runAction(seq({delay(4), show()}));
  // Walks to the hole from 4.5 to 5.5 s, drops out of sight from 5.6 to 7.6 s, and the scroll
  // begins at that same 7.6.
  hero_->Character_Walk(4.5f, designPoint(61, 352), designPoint(229, 352), 1);
  hero_->Character_Move(5.6f, designPoint(229, 352), designPoint(229, -500), 2);
  BG_Move(7.6f);
}

void Bigstone_13_View::Wrong_Tool() {
  useTool_->runAction(seq({popIn(1), delay(1.2), hide()}));
  Frame_Animation(explosion_, 1, 1.0f, 0.1f, "TNTDynamic_Bomb_Ani_", 7);
  background_->runAction(seq({delay(1), call([] { playOnce("snd_Bomb_Blast.mp3"); }), delay(1), call([this] {
                                heroSkeleton()->clearTracks();
                                heroSkeleton()->setAnimation(0, "scared", true);
                                playOnce("Ch_Scare.mp3");
                              })}));
  // A second sequence on the same node, so that wrongEnd starts at 2 s together with the scare.
  background_->runAction(seq({delay(2), wrongEnd()}));
}

}  // namespace vtr
