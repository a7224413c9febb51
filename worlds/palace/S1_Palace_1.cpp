/*
 * Hangs the heroine from a rope and either cuts her free or sets the rope alight. The right road
 * goes from the knife's sequence in Right_Tool() to Prince_Go(), which turns her round, walks her
 * off and leaves the scene by itself. The wrong road lets the lighter and the fire run side by
 * side and hands over to wrongEnd().
 */
#include "worlds/palace/S1_Palace_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_S1P1 = nullptr;
Main_Character_Prince* Character_S1P1 = nullptr;

VTR_LEVEL_SCENE(S1_Palace_1)

S1_Palace_1::S1_Palace_1() : PalaceScene(gui_S1P1, Character_S1P1) {}

bool S1_Palace_1::init() {
  beginSetUp();
  background_ = addSprite("S1_P1_BG.png", Vec2(384, 512));
  addHero();
  // She hangs facing the other way until the rope is cut.
  hero_->Character_SetScale(-0.55f, 0.45f);
  hero_->Character_Animation("Rope", true);
  // openBubble() can give no bubble, and the text is looked up by its tag, so both are checked
  // before use.
  if (Node* bubble = openBubble()) {
    // The bubble sits on the mirrored skeleton: turn its text back so that
    // it still reads left to right.
    if (Node* text = bubble->getChildByTag(100)) text->setScaleX(-text->scaleX());
  }
  rope_ = addSprite("S1_P1_Rope_Prince_Hanging.png", Vec2(422, 749));
  addTools();
  lighter_ = addToolInUse("S1_P1_UseTool_1_1.png", palaceSpot(334, 578));
  knife_ = addToolInUse("S1_P1_UseTool_1_2.png", palaceSpot(290, 823));
  fire_ = addSprite("CM_Fire_1_Animation_1.png", Vec2(312, 741));
  // With no height the fire is invisible, and Wrong_Tool() makes it grow upwards by scaling it to
  // 1.
  fire_->setScale(1, 0);
  endSetUp();
  return true;
}

// Five strokes of 0.6 seconds follow the 0.2 of growing, so Prince_Go() runs at 3.2 and the mark
// comes at 4.2.
void S1_Palace_1::Right_Tool() {
  knife_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)),
                         repeat(seq({call([] { Audio::get().playEffect("snd_knife_select.mp3"); }),
                                     moveTo(0.3, designPoint(304, 859)), moveTo(0.3, designPoint(281, 805))}),
                                5),
                         call([this] { Prince_Go(); }), delay(1), call([this] { Wrong_Right_Check(true, 2); })}));
}

// The positive x scale undoes the mirroring from init(). The knife shrinks in an action of its own
// while its first sequence is still waiting to give the mark.
void S1_Palace_1::Prince_Go() {
  hero_->Character_SetScale(0.55f, 0.45f);
  rope_->setVisible(false);
  knife_->runAction(easeBackIn(scaleTo(0.2, 0)));
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Rope_Cut", false);
  s->addAnimation(0, "Walk_1", false, 0);
  s->addAnimation(0, "Walk_2", true, 0);
  s->runAction(seq({delay(1), call([] { Audio::get().playEffect("Ch_Yay.mp3"); }), delay(3),
                    call([] { Audio::get().playEffect("Ch_Walk.mp3", true); }), moveBy(5, designPoint(1000, 0))}));
  // Her move starts at 4 seconds and lasts 5, so the scene is left at 8 with her still moving,
  // about 11.2 seconds after the tap.
  background_->runAction(seq({delay(8), call([this] { Next_Palace(); })}));
}

void S1_Palace_1::Wrong_Tool() {
  lighter_->runAction(seq({show(), call([] {
                             Audio::get().playEffect("snd_Lighter.mp3");
                             Audio::get().playEffect("snd_Fire.mp3");
                           }),
                           easeBackOut(scaleTo(0.2, 1)), call([] { Audio::get().playEffect("Ch_Stuck_1.mp3"); })}));
  // The flames are up at 0.4 seconds, when her burning animation starts, and wrongEnd() follows at
  // 2.4.
  fire_->runAction(seq({delay(0.2), easeBackOut(scaleTo(0.2, 1)),
                        call([this] { hero_->Character_Animation("RopeFire", true); }), delay(2), wrongEnd()}));
  Frame_Animation(fire_, -1, 0.2f, 0.1f, "CM_Fire_1_Animation_", 8);
}

}  // namespace vtr
