/*
 * Stages a corridor barred by an iron stick. init() lays out the props, with the torch fire,
 * trapdoor and lever hidden, and each tool handler then starts several timelines that run side by
 * side on different nodes. Only the stick's or the trapdoor's timeline carries the step that ends
 * the attempt, so the other durations have to fit around it.
 */
#include "worlds/palace/S1_Palace_3.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_S1P3 = nullptr;
Main_Character_Prince* Character_S1P3 = nullptr;

VTR_LEVEL_SCENE(S1_Palace_3)

S1_Palace_3::S1_Palace_3() : PalaceScene(gui_S1P3, Character_S1P3) {}

bool S1_Palace_3::init() {
  beginSetUp();
  background_ = addSprite("S1_P3_BG.png", Vec2(384, 512));
  torchFire_ = addSprite("S1_P3_Wall_Mashal_Fire_1.png", Vec2(379, 635));
  torchFire_->setVisible(false);
  trapdoor_ = addSprite("S1_P3_Puling_Use_Effect_On_Floor.png", Vec2(156, 306));
  trapdoor_->setVisible(false);
  lever_ = addSprite("S1_P3_Puling_Use_1.png", Vec2(342, 349));
  lever_->setVisible(false);
  ironStick_ = addSprite("S1_P3_IronStick.png", Vec2(598, 372));
  walkInSounds(2.5);
  addHero();
  openBubble();
  upper_ = addSprite("S1_P3_UpBG.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void S1_Palace_3::Right_Tool() {
  hero_->Character_Animation("Fire", false);
  Frame_Animation(torchFire_, -1, 1.0f, 0.1f, "S1_P3_Wall_Mashal_Fire_", 8);
  // The stick is gone after 0.5 + 1.5 + 1 = 3 s, the same 3 passed to the walk and its sound
  // below, so change them together.
  ironStick_->runAction(seq({delay(0.5), call([] { Audio::get().playEffect("Small_Fire.mp3"); }), delay(1.5),
                             moveBy(1, designPoint(0, -1000)), call([this] { upper_->setVisible(false); }),
                             rightEnd()}));
  hero_->Character_Walk(3, designPoint(150, 295), designPoint(750, 282), 4);
  startWalkSound(3);
}

void S1_Palace_3::Wrong_Tool() {
  Audio::get().playEffect("snd_pullHandle.mp3");
  Frame_Animation(lever_, 1, 0, 0.1f, "S1_P3_Puling_Use_", 4);
  // The trapdoor shows 0.5 s in and the failure steps begin at 1.5 s.
  trapdoor_->runAction(
      seq({delay(0.5), call([] { Audio::get().playEffect("Ch_Stuck_1.mp3"); }), show(), delay(1), wrongEnd()}));
  hero_->Character_Animation("FallDown", false);
  hero_->Character_Move(0.5f, designPoint(83, 295), designPoint(83, -500), 2);
}

}  // namespace vtr
