/*
 * Keeps a fountain running from looping frame animations and holds the foam, the two tools and the
 * flood back until a tool method needs them. The right road shakes the shampoo, shows the foam and
 * slides the heroine across; the wrong road turns the screw while water rises from below. In both,
 * the ending starts while other sequences are still running.
 */
#include "worlds/palace/Palace_9_3.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P93 = nullptr;
Main_Character_Prince* Character_P93 = nullptr;

VTR_LEVEL_SCENE(Palace_9_3)

Palace_9_3::Palace_9_3() : PalaceScene(gui_P93, Character_P93) {}

bool Palace_9_3::init() {
  beginSetUp();
  background_ = addSprite("Palace_9_3_BG.png", Vec2(384, 512));
  fountainWater_ = addSprite("Palace_9_3_FountainIn_Water_3.png", Vec2(347, 505));
  Frame_Animation(fountainWater_, -1, 0, 0.1f, "Palace_9_3_FountainIn_Water_", 8);
  fountainTop_ = addSprite("Palace_9_3_Fountain_Up_Part.png", Vec2(383, 439));
  fountainJet_ = addSprite("Palace_9_3_Fountain_1.png", Vec2(466, 474));
  Frame_Animation(fountainJet_, -1, 0, 0.1f, "Palace_9_3_Fountain_", 5);
  foam_ = addSkeleton("json_Sampoo", Vec2(0, -150));
  foam_->setAnimation(0, "Loop", true);
  foam_->setVisible(false);
  addHero();
  openBubble();
  walkInSounds(2.0);
  // The shower starts with her steps and runs with the fountain until the
  // scene is left.
  runAction(seq({delay(0.5), call([] { Audio::get().playEffect("snd_Shower.mp3", true); })}));
  shampoo_ = addToolInUse("Palace_9_3_UseTool_1.png", palaceSpot(196, 347));
  screw_ = addToolInUse("Palace_9_3_UseTool_2.png", palaceSpot(382, 500));
  // Moves the pivot off the centre, so the turns in Wrong_Tool() swing the screw about this point.
  screw_->setAnchorPoint(Vec2(0.8f, 0.7f));
  // Starts far below the picture; Wrong_Tool() raises it from y -350 to 535.
  flood_ = addSprite("Palace_9_3_WaterFill.png", Vec2(384, -350));
  addTools();
  endSetUp();
  return true;
}

void Palace_9_3::Right_Tool() {
  // Builds a fresh action at each call, so the two places in the sequence do not share one action
  // object.
  auto pop = [] { return call([] { Audio::get().playEffect("snd_BubblePop.mp3"); }); };
  // The bottle grows and tilts by 0.4 seconds, shakes for two rounds of one second and shrinks by
  // 2.6, when the foam shows and her sliding pose starts. Each round moves +300 and then -300, so
  // the bottle ends where it began.
  shampoo_->runAction(seq(
      {show(), easeBackOut(scaleTo(0.2, 1)), rotateTo(0.2, 20),
       repeat(seq({pop(), moveBy(0.5, designPoint(300, 0)), pop(), moveBy(0.5, designPoint(-300, 0))}), 2),
       scaleTo(0.2, 0), call([this] {
         SkeletonNode* s = heroSkeleton();
         s->setAnimation(0, "Phase_9_3_Sleep_DownA", false);
         s->addAnimation(0, "Phase_9_3_Sleep_DownB", true, 0);
       })}));
  hero_->Character_Move(2.5f, designPoint(16, 306), designPoint(950, 306), 3.0f);
  foam_->runAction(seq({delay(2.6), show()}));
  background_->runAction(seq({delay(2.5), rightEnd()}));
}

void Palace_9_3::Wrong_Tool() {
  // The screw gets its action before the background: in the frame where the
  // tenth turn and the game over fall together, the screw sounds first and
  // the game over's stop of all effects then silences it.
  screw_->runAction(seq(
      {show(), easeBackOut(scaleTo(0.2, 1)),
       repeat(
           seq({rotateTo(0.2, 40), call([] { Audio::get().playEffect("snd_Screw.mp3"); }), rotateTo(0.2, 0)}),
           10)}));
  flood_->runAction(seq({delay(0.2), call([this] {
                           SkeletonNode* s = heroSkeleton();
                           s->clearTracks();
                           s->setAnimation(0, "Sad_EB", false);
                           s->addAnimation(0, "Tap7Cry", false, 0);
                           Audio::get().playEffect("Ch_Scare.mp3");
                         }),
                         moveTo(3.0, designPoint(384, 535))}));
  background_->runAction(seq({delay(2.0), wrongEnd([] { Audio::get().playEffect("ch_Cry.mp3"); })}));
}

}  // namespace vtr
