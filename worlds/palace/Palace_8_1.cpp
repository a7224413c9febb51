/*
 * Sets up a wall with its cracks, rubble and falling stones all present but unseen, then reveals
 * them on a timetable. The right road runs from Right_Tool() through four timed punches to
 * Wall_Cracked(), which clears the wall and walks the heroine on. The wrong road runs from
 * Wrong_Tool() through the bomb's sequence to BigStone_Effect(). The timings are spread over
 * several nodes, so changing one delay means checking the others.
 */
#include "worlds/palace/Palace_8_1.h"

#include <cstdio>

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P81 = nullptr;
Main_Character_Prince* Character_P81 = nullptr;

VTR_LEVEL_SCENE(Palace_8_1)

namespace {
// Where each big stone falls and how long after the blast it shows.
const struct {
  Vec2 at;
  // Counted from BigStone_Effect(), not from the tap. The second row has the longest wait, so the
  // stones do not appear in array order.
  double wait;
} kBigStones[6] = {
    {{499, 365}, 0},  {{121, 390}, 0.3}, {{164, 361}, 0.25},
    {{90, 359}, 0.2}, {{55, 326}, 0.15}, {{179, 337}, 0.1},
};
}  // namespace

Palace_8_1::Palace_8_1() : PalaceScene(gui_P81, Character_P81) {}

bool Palace_8_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_8_1_BG.png", Vec2(384, 512));
  wall_ = addSprite("Palace_8_1_Wall.png", Vec2(472, 562));
  char file[40];
  for (int k = 0; k < 4; ++k) {
    std::snprintf(file, sizeof file, "Palace_8_1_Crack_%d.png", k + 1);
    cracks_[k] = addSprite(file, Vec2(472, 562));
    // Hidden rather than transparent, because Right_Tool() reveals the cracks with show(); the
    // rubble and big stones start at opacity 0 because they come in through fadeIn().
    cracks_[k]->setVisible(false);
  }
  rubble_[0] = addSprite("Palace_8_1_Stone_1.png", Vec2(289, 374));
  rubble_[0]->setOpacity(0);
  addHero();
  openBubble();
  walkInSounds(2.0);
  // Added after the heroine, while the first piece of rubble was added before her, so the two lie
  // on either side of her in the adding order.
  rubble_[1] = addSprite("Palace_8_1_Stone_2.png", Vec2(644, 321));
  rubble_[1]->setOpacity(0);
  for (int k = 0; k < 6; ++k) {
    std::snprintf(file, sizeof file, "Palace_8_1_BigStone_%d.png", k == 0 ? 1 : 2);
    bigStones_[k] = addSprite(file, kBigStones[k].at);
    bigStones_[k]->setOpacity(0);
  }
  bomb_ = addToolInUse("Palace_8_1_UseTool_2.png", palaceSpot(348, 390));
  addTools();
  endSetUp();
  return true;
}

// The move's 4.0 and 2.2 add up to 6.2, the base of the crack delays. The cracks then show at 6.8,
// 7.4, 8.0 and 8.6, and the wall gives way at 9.2, one more beat of 0.6 later.
void Palace_8_1::Right_Tool() {
  runAction(seq({delay(0.2), call([] { Audio::get().playEffect("door_open.mp3"); }), delay(0.8),
                 call([] { Audio::get().playEffect("Pill_Eat.mp3"); })}));
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Phase_8_1Eat", false);
  s->addAnimation(0, "Phase_8_1_Walk1", false, 0);
  s->addAnimation(0, "Phase_8_1_Walk2", false, 0);
  s->addAnimation(0, "Phase_8_1_Walk3", false, 0);
  s->addAnimation(0, "Phase_8_1_Fight", true, 0);
  hero_->Character_Move(4.0f, designPoint(16, 316), designPoint(245, 316), 2.2f);
  runAction(seq({delay(4.0), call([] { Audio::get().playEffect("Ch_Walk.mp3", true); })}));
  // The punches keep their beat from the tap, however long her walk takes.
  for (int k = 0; k < 4; ++k)
    cracks_[k]->runAction(seq({delay(6.2 + 0.6 * (k + 1)), call([] {
                                 Audio::get().playEffect("snd_Punching.mp3");
                                 Audio::get().playEffect("Ch_Huh_Sfx.mp3");
                               }),
                               show()}));
  wall_->runAction(seq({delay(9.2), call([this] { Wall_Cracked(); }), fadeOut(0.2)}));
}

void Palace_8_1::Wall_Cracked() {
  for (Sprite* c : cracks_) c->runAction(fadeOut(0.2));
  hero_->Character_IdealEB();
  for (Sprite* r : rubble_) r->runAction(fadeIn(0.2));
  background_->runAction(rightEnd());
  hero_->Character_Walk(0.3f, designPoint(245, 316), designPoint(900, 316), 3.0f);
  runAction(seq({delay(0.3), call([] { Audio::get().playEffect("Ch_Walk.mp3", true); })}));
}

// The bomb takes 0.2 seconds to grow and waits 0.5, so the stones are set off at 0.7, just after
// the blast sound at 0.6. The slowest stone is fully in at 0.7 + 0.3 + 0.1 = 1.1, well before
// wrongEnd() at 2.0.
void Palace_8_1::Wrong_Tool() {
  bomb_->runAction(
      seq({show(), easeBackOut(scaleTo(0.2, 1)), delay(0.5), call([this] { BigStone_Effect(); })}));
  Frame_Animation(bomb_, 1, 0.2f, 0.1f, "Palace_8_1_Bomb_Blast_", 9);
  background_->runAction(seq({delay(0.6), call([] { Audio::get().playEffect("snd_Bomb_Blast.mp3"); }),
                              delay(0.3), call([] { Audio::get().playEffect("Ch_Scare.mp3"); })}));
  background_->runAction(seq({delay(2.0), wrongEnd()}));
}

void Palace_8_1::BigStone_Effect() {
  hero_->Character_Animation("Phase_8_1_Bomeblast", false);
  wall_->setTexture("Palace_8_1_Wall1.png");
  for (int k = 0; k < 6; ++k) bigStones_[k]->runAction(seq({delay(kBigStones[k].wait), fadeIn(0.1)}));
}

}  // namespace vtr
