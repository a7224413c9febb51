/*
 * Places a looping watcher and the heroine in a passage, then sends her along it in one of two
 * ways. Both tool methods start the animation, the move and the ending side by side, and the
 * ending begins before the move's time is up.
 */
#include "worlds/palace/Palace_8_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P82 = nullptr;
Main_Character_Prince* Character_P82 = nullptr;

VTR_LEVEL_SCENE(Palace_8_2)

Palace_8_2::Palace_8_2() : PalaceScene(gui_P82, Character_P82) {}

bool Palace_8_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_8_2_BG.png", Vec2(384, 512));
  watch_ = addSkeleton("json_Palace_8_2", Vec2(0, -100));
  watch_->setAnimation(0, "animation", true);
  walkInSounds(2.0);
  addHero();
  openBubble();
  addTools();
  endSetUp();
  return true;
}

void Palace_8_2::Right_Tool() {
  hero_->Character_Animation("Phase_8_2_BoxWalk", true);
  hero_->Character_Move(0, designPoint(44, 287), designPoint(900, 287), 4.0f);
  runAction(seq({delay(0), call([] { Audio::get().playEffect("Ch_Walk.mp3", true); })}));
  background_->runAction(seq({delay(2.0), rightEnd()}));
}

// Three walking parts play once in turn and the idle loops last.
void Palace_8_2::Wrong_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Phase_8_2_FruitsWalk1", false);
  s->addAnimation(0, "Phase_8_2_FruitsWalk2", false, 0);
  s->addAnimation(0, "Phase_8_2_FruitsWalk3", false, 0);
  s->addAnimation(0, "Phase_8_2_Idle_Fruits", true, 0);
  // The target is taken from her present scale, so 0.5 would become 0.45. She shrinks while her
  // path rises from y 287 to 306, which makes her seem to go deeper into the picture.
  s->runAction(scaleTo(2.0, s->scaleX() - 0.05f, s->scaleY() - 0.05f));
  hero_->Character_Move(0, designPoint(44, 287), designPoint(400, 306), 2.2f);
  background_->runAction(seq({delay(1.2), wrongEnd()}));
  runAction(seq({delay(2.2), call([] { Audio::get().playEffect("Ch_Walk.mp3"); })}));
}

}  // namespace vtr
