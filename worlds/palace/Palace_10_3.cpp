/*
 * Builds a scene whose right tool shrinks the heroine for a walk across the screen, while the
 * wrong one slides a tool into place and leaves her stuck. init adds the sprites from back to
 * front, and each tool method then starts several action sequences side by side. Only their
 * delays, counted from the same moment, keep them in step.
 */
#include "worlds/palace/Palace_10_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P103 = nullptr;
Main_Character_Prince* Character_P103 = nullptr;

VTR_LEVEL_SCENE(Palace_10_3)

Palace_10_3::Palace_10_3() : PalaceScene(gui_P103, Character_P103) {}

bool Palace_10_3::init() {
  // This later scene writes its level too, before the panel reads it; the
  // level's first scene has put the same value there already.
  _CurrentStoryLevel = level();
  beginSetUp();
  background_ = addSprite("Palace_10_3_BG.png", Vec2(384, 512));
  stuckTool_ = addToolInUse("Palace_10_3_UseTool_2.png", palaceSpot(608, 378));
  addHero();
  openBubble();
  walkInSounds(2.0);
  foreground_ = addSprite("Palace_10_3_BGUP.png", Vec2(384, 512));
  fullForeground_ = addSprite("Palace_10_3_BGUpFull.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void Palace_10_3::Right_Tool() {
  hero_->Character_Animation("Phase_10_3_Liquied_Drinking", false);
  fullForeground_->runAction(seq({delay(1.2), call([] { Audio::get().playEffect("snd_drink_syrup.mp3"); })}));
  // The shrink runs from 3.3 s to 5.3 s, when the walk begins; the 6 s wait spans that walk, so
  // she grows back from 11.3 s.
  heroSkeleton()->runAction(seq({delay(3.3), call([] { Audio::get().playEffect("snd_magicSound.mp3"); }),
                                 scaleTo(2, 0.15f), delay(6), scaleTo(2, 0.45f)}));
  hero_->Character_Walk(5.3f, designPoint(17, 291), designPoint(726, 291), 6);
  startWalkSound(5.3);
  background_->runAction(seq({delay(11), rightEnd()}));
}

void Palace_10_3::Wrong_Tool() {
  Audio::get().playEffect("Hydrolic_Joystick.mp3");
  // The tool jumps 100 units left while still hidden, so the slide back ends on its placed spot at
  // 0.4 s.
  stuckTool_->runAction(seq({moveBy(0, designPoint(-100, 0)), show(), easeBackOut(scaleTo(0.2, 1)),
                             moveBy(0.2, designPoint(100, 0)),
                             call([this] { hero_->Character_Animation("Phase_10_3_Diamond", false); })}));
  background_->runAction(seq({delay(1.6), wrongEnd([] { Audio::get().playEffect("Ch_Stuck_2.mp3"); })}));
}

}  // namespace vtr
