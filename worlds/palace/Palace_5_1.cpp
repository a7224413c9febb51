/*
 * Presents a skeleton figure that gets either a hair pin or the scissors, while the heroine stands
 * by. The figure's animations carry the result, and the background sprite serves as the clock for
 * sounds and endings.
 */
#include "worlds/palace/Palace_5_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P51 = nullptr;
Main_Character_Prince* Character_P51 = nullptr;

VTR_LEVEL_SCENE(Palace_5_1)

Palace_5_1::Palace_5_1() : PalaceScene(gui_P51, Character_P51) { lockAllInputFirst(); }

bool Palace_5_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_5_1_BG.png", Vec2(384, 512));
  figure_ = addSkeleton("prince_Phase_5", Vec2(173, 235));
  figure_->setAnimation(0, "Idle", true);
  walkInSounds(2.5);
  addHero();
  openBubble();
  addTools();
  endSetUp();
  return true;
}

void Palace_5_1::Right_Tool() {
  figure_->setAnimation(0, "Hair_pin", false);
  // Queued on the same track, the looping idle takes over once the pin animation has played
  // through.
  figure_->addAnimation(0, "Hair_pin_Idle", true, 0);
  background_->runAction(seq({delay(3), rightEnd()}));
  startWalkSound(3);
  hero_->Character_Walk(3, designPoint(23, 325), designPoint(750, 325), 4.5f);
}

void Palace_5_1::Wrong_Tool() {
  figure_->setAnimation(0, "Kecchi", true);
  // Seven snips 0.3 s apart end at 2.1 s, before the wrong ending at 3 s.
  background_->runAction(repeat(seq({delay(0.3), call([] { Audio::get().playEffect("snd_Scissors.mp3"); })}), 7));
  background_->runAction(seq({delay(3), wrongEnd()}));
}

}  // namespace vtr
