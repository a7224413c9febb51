/*
 * Shows a pit that is either filled with cement and walked across, or bridged by a board that
 * cracks and lets the heroine fall. init places the pit, its cement and the tools behind her and
 * one more layer in front. Each tool method then starts separate sequences for tool, hero and
 * background, which meet only through matching delays.
 */
#include "worlds/palace/Palace_4_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P41 = nullptr;
Main_Character_Prince* Character_P41 = nullptr;

VTR_LEVEL_SCENE(Palace_4_1)

Palace_4_1::Palace_4_1() : PalaceScene(gui_P41, Character_P41) {}

bool Palace_4_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_4_1_BG.png", Vec2(384, 512));
  addSprite("Palace_4_1_Pit.png", Vec2(458, 306));
  cement_ = addRisingBar("Palace_4_1_Pit_Cement.png", Vec2(458, 306));
  container_ = addToolInUse("Palace_4_1_UseTool_1.png", palaceSpot(358, 408));
  board_ = addToolInUse("Palace_4_1_UseTool_2.png", palaceSpot(457, 317));
  pouring_ = addSprite("Palace_4_1_CementFall_1.png", Vec2(456, 342));
  pouring_->setVisible(false);
  addHero();
  openBubble();
  walkInSounds(2.5);
  addSprite("Palace_4_1_BGUP.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void Palace_4_1::Right_Tool() {
  // The container grows for 0.2 s and tilts for 0.2 s, so pouring starts at 0.4 s and is cut at
  // 2.4 s.
  container_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), rotateTo(0.2, 40), call([this] {
                               Audio::get().playEffect("snd_oil_idle.mp3");
                               Frame_Animation(pouring_, 9, 0, 0.1f, "Palace_4_1_CementFall_", 2);
                             }),
                             delay(2), call([this] {
                               // This silences every effect, not just the pouring; her steps start
                               // at 4 s and so are not cut off.
                               Audio::get().stopAllEffects();
                               pouring_->setScale(0);
                             }),
                             rotateTo(0.2, 0), hide()}));
  // The fill begins 0.2 s after the pouring and is complete at 2.1 s, well before she sets out at
  // 4 s.
  cement_->runAction(seq({delay(0.6), progressFromTo(1.5, 0, 100)}));
  background_->runAction(seq({delay(3), rightEnd()}));
  startWalkSound(4);
  hero_->Character_Walk(4, designPoint(110, 285), designPoint(750, 285), 3);
}

void Palace_4_1::Wrong_Tool() {
  board_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), delay(2.8), call([] {
                           Audio::get().playEffect("snd_woodCrack.mp3");
                           Audio::get().playEffect("Ch_Ouch_Boy_Sfx.mp3");
                         }),
                         delay(1), call([] { Audio::get().playEffect("Ch_Stuck_1.mp3"); })}));
  // The crack frames start at 3 s, the moment the crack sound plays in the sequence above (0.2 +
  // 2.8).
  Frame_Animation(board_, 1, 3, 0.1f, "Palace_4_1_UseTool_2_", 3);
  hero_->Character_Walk(0.4f, designPoint(110, 285), designPoint(367, 310), 2);
  // Steps onto the board with a single step sound.
  startWalkSound(0.4, false);
  // She has stood on the board since 2.4 s. The falling animation starts at 3.5 s, and the drop
  // itself 0.5 s later, at 4 s, along with the last cry. The drop must start from the point where
  // the walk ended, or she would jump.
  background_->runAction(seq({delay(3.5), call([this] {
                                hero_->Character_Animation("FallDown", false);
                                hero_->Character_Move(0.5f, designPoint(367, 310), designPoint(367, -500), 2);
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
