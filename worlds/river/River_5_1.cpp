/*
 * Shows a choice of ways on a rainy river and scrolls the picture along as the hero paddles the
 * way that was tapped. init() hangs the pictures, the hero and the rain on backdrop_, while the
 * tool buttons stay outside it. Both endings move the backdrop left and the hero right at once; as
 * he is its child, his place on the screen is the sum of the two moves. The wrong way ends in a
 * crash with dust, the right way off screen.
 */
#include "worlds/river/River_5_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_51 = nullptr;
Main_Character_Prince* Character_51 = nullptr;

VTR_RIVER_SCENE(River_5_1)

River_5_1::River_5_1() : RiverScene(gui_51, Character_51) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 1;
}

bool River_5_1::init() {
  beginSetUp();
  // Two screens wide, so that moving it scrolls the picture under the buttons.
  backdrop_ = Layer::create();
  backdrop_->setContentSize(Size(2 * 768 * designScaleX(), 1024 * designScaleY()));
  addChild(backdrop_);
  backdrop_->setPosition(designPoint(0, 60));
  runAction(seq({delay(1.0), call([this] {
                   Audio::get().playEffect("Rain.mp3", true, 1.0f, 0.0f, 1.0f);
                   startRafting();
                 })}));

  const float low = 0.4f * I5Height;
  Sprite* water = placeSprite(backdrop_, "River_43_Bg_Water.png", Vec2(768, 512 - low), 0, DesignScale::Axes);
  // Overrides the width set by placeSprite(), so that the water, centred on x 768, stretches
  // across both screens.
  water->setScaleX(2 * designScaleX());
  NodeGrid* strip =
      addWaveStrip({6, 10, 10, 7, 22, true, false}, 0, backdrop_,
                   Rect(0, -100, 1600, 1000));
  Sprite* up = placeSprite(strip, "River_43_Bg_Water_Up.png", Vec2(768, 502 - low), 0, DesignScale::Axes);
  up->setScaleX(2 * designScaleX());
  addSprite("River_51_Bg_Up.png", kRiverCentre, 0, 1, backdrop_);
  addSprite("River_51_Garbage_Area.png", Vec2(1300, 610), 0, 1, backdrop_);
  // One dust source lies behind the hero and its twin, added after him at the same point, in
  // front. Both stay stopped until the crash in Wrong_Tool().
  dust_[0] = addParticle("River_5_1_Dust_Particle.plist", Vec2(1450, 580), 0, 1, backdrop_);
  dust_[0]->stopSystem();
  // 1152 is 768 + 384, the middle of the second screen.
  addSprite("River_51_Bg_Up.png", Vec2(1152, 512), 0, 1, backdrop_);
  addSprite("River_51_Board_1.png", Vec2(508, 709), 0, 1, backdrop_)
      ->setAnchorPoint(Vec2(0.5f, 0));

  addHero(Vec2(-300, 250), 0, backdrop_);
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(2);
  queueArrowStrokes(s, 5);
  rideRaftIn(5.0, Vec2(145, 250), "Ch_hmm.mp3", {}, 0.5);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  hero_->Character_Thinking_Popup(7);

  dust_[1] = addParticle("River_5_1_Dust_Particle.plist", Vec2(1450, 580), 0, 1, backdrop_);
  dust_[1]->stopSystem();
  addSprite("River_51_Garbage_Area1.png", Vec2(1300, 610), 0, 1, backdrop_);
  addSprite("River_51_Side_Land_1.png", Vec2(1280, 350), 0, 1, backdrop_);
  addSprite("River_51_Land.png", Vec2(720, 240), 0, 1, backdrop_);
  addSprite("River_51_Board_2.png", Vec2(680, 170), 0, 1, backdrop_)
      ->setAnchorPoint(Vec2(0.5f, 0));
  addParticle("River_5_1_Rain.plist", Vec2(384, 1300), 0, 1, backdrop_);

  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_5_1::Right_Tool(int) {
  // Lifts him over the land and the front board, which were added later at order 0; on the wrong
  // way he stays behind them.
  hero_->setLocalZOrder(1);
  Prince_Go();
  tool(2)->runAction(seq({delay(1.0), verdictStep(true, 2)}));
}

void River_5_1::Prince_Go() {
  backdrop_->runAction(moveTo(10.0, designPoint(-768, 0)));
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_5_1_Arrow", true);
  s->setTimeScale(2);
  startRafting();
  // The ride takes 13 seconds, 3 more than the scroll, and ends at x 145 + 30 + 2000 = 2175, which
  // is 1407 on the screen and so out of sight.
  s->runAction(seq({moveBy(5.0, designPoint(30, -150)), moveBy(8.0, designPoint(2000, 0)), nextStep()}));
}

void River_5_1::Wrong_Tool(int) {
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(2);
  startRafting();
  queueArrowStrokes(s, 10);
  backdrop_->runAction(moveTo(10.0, designPoint(-750, 0)));
  // Paddling stops at 10 seconds, as the scroll ends, and the crash follows at 10.5. He is then at
  // x 145 + 70 + 830 = 1045 in the backdrop, or 295 on the screen after the shift of -750. The
  // tilt of 20 is taken back by the -20 from 11.2 on, and the verdict falls at 13.1.
  s->runAction(
      seq({moveBy(3.0, designPoint(70, 70)), moveBy(7.0, designPoint(830, 160)),
           call([this] { stopRafting(); }), delay(0.5), call([this, s] {
             dust_[0]->resetSystem();
             dust_[1]->resetSystem();
             playOnce("Ch_Huh_Sfx.mp3");
             hero_->Character_SlotHide("River_View_4/Wood", 1);
             s->clearTracks();
             s->setAnimation(0, "Dig_out", false);
             s->addAnimation(0, "FallDown", true);
           }),
           spawn({rotateBy(0.5, 20), jumpBy(0.7, designPoint(300, -50), 150, 1)}),
           soundStep("Ch_Stuck_1.mp3"), rotateBy(0.2, -20), delay(0.7), soundStep("Ch_Stuck_2.mp3"),
           delay(1.0), soundStep("Ch_Stuck_1.mp3"), verdictStep(false, 1), delay(3.0), gameOverStep()}));
  // The short sound runs beside the fall.
  backdrop_->runAction(seq({delay(10.8), soundStep("Turtle_Up_Sfx.mp3"), delay(2.8),
                            soundStep("Ch_Stuck_2.mp3"), delay(1.0), soundStep("Ch_Stuck_1.mp3")}));
}

}  // namespace vtr
