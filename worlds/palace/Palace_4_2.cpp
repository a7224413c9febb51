/*
 * Plays a meeting with a guard, in which the heroine walks across wearing a helmet or stops before
 * him with a sword and is left dizzy. The tool is shown on her own figure through a slot, so init
 * adds no separate tool sprites. On the wrong road the guard's frames, the sounds and her reaction
 * run in parallel.
 */
#include "worlds/palace/Palace_4_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P42 = nullptr;
Main_Character_Prince* Character_P42 = nullptr;

VTR_LEVEL_SCENE(Palace_4_2)

Palace_4_2::Palace_4_2() : PalaceScene(gui_P42, Character_P42) {}

bool Palace_4_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_4_2_BG.png", Vec2(384, 512));
  guard_ = addSprite("Palace_4_2_Sepoy_1.png", Vec2(487, 552));
  walkInSounds(2.5);
  addHero();
  openBubble();
  addTools();
  endSetUp();
  return true;
}

void Palace_4_2::Right_Tool() {
  hero_->Character_SlotShow("Helmet", 1);
  background_->runAction(seq({delay(2), rightEnd()}));
  startWalkSound(1);
  hero_->Character_Walk(1, designPoint(110, 285), designPoint(850, 285), 4);
}

void Palace_4_2::Wrong_Tool() {
  hero_->Character_SlotShow("Sword", 1);
  hero_->Character_Walk(0, designPoint(110, 285), designPoint(280, 285), 1.5f);
  // The steps last exactly as long as the 1.5 s walk; a longer walk needs a longer delay here.
  background_->runAction(seq({delay(0), call([this] { playWalkSound(); }), delay(1.5),
                              call([this] { stopWalkSound(); }), delay(1),
                              call([] { Audio::get().playEffect("Ch_Huh_Sfx.mp3"); })}));
  // The guard begins to move when she stops at 1.5 s; the sword sounds at 1.7 s and she turns
  // dizzy at 2 s.
  Frame_Animation(guard_, 2, 1.5f, 0.2f, "Palace_4_2_Sepoy_", 2);
  background_->runAction(seq({delay(1.7), call([] { Audio::get().playEffect("snd_sward.mp3"); })}));
  background_->runAction(
      seq({delay(2), call([this] { hero_->Character_Animation("Dizziness", false); }), wrongEnd()}));
}

}  // namespace vtr
