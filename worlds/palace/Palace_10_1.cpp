/*
 * Stages a palace scene around a hole in the floor, which the heroine either passes through by
 * light or falls into. init() creates all props hidden, empty or transparent where they are not
 * yet needed, so the tool timelines only have to reveal and move them. Each road is split over
 * several nodes whose timelines start together and are matched by their delays alone; the right
 * road continues in Go_Caracter, and the background carries both endings.
 */
#include "worlds/palace/Palace_10_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"
#include "shell/placement.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P101 = nullptr;
Main_Character_Prince* Character_P101 = nullptr;

VTR_LEVEL_SCENE(Palace_10_1)

Palace_10_1::Palace_10_1() : PalaceScene(gui_P101, Character_P101) {}

bool Palace_10_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_10_1_BG.png", Vec2(384, 512));
  floorHole_ = placeSprite(this, "Palace_10_1_FloorHole.png", Vec2(378, 305), 0, DesignScale::Uniform);
  water_ = addRisingBar("Palace_10_1_Water.png", Vec2(378, 305));
  lightTool_ = addToolInUse("Palace_10_1_UseTool_1.png", palaceSpot(384, 512));
  vessel_ = addToolInUse("Palace_10_1_UseTool_2.png", palaceSpot(286, 417));
  addHero();
  openBubble();
  walkInSounds(2.0);
  waterfall_ = placeSprite(this, "Palace_10_1_WaterFall_1.png", Vec2(384, 348), 0, DesignScale::Uniform);
  waterfall_->setVisible(false);
  foreground_ = placeSprite(this, "Palace_4_1_BGUP.png", Vec2(384, 512), 0, DesignScale::Uniform);
  magicHole_ = placeSprite(this, "Palace_10_1_MagicHole.png", Vec2(384, 512), 0, DesignScale::Uniform);
  magicHole_->setVisible(false);
  // Held back by opacity, not visibility, because Right_Tool brings it in with fadeIn.
  light_ = placeSprite(this, "Palace_10_1_Icon_Light.png", Vec2(136, 389), 0, DesignScale::Uniform);
  light_->setOpacity(0);
  addTools();
  endSetUp();
  return true;
}

void Palace_10_1::Right_Tool() {
  lightTool_->runAction(seq({show(), easeBackOut(scaleTo(0, 1)), delay(0.3)}));
  magicHole_->setVisible(true);
  // Starts from (17, 291), where the table's walk-in leaves her; the step sound below lasts the
  // same 0.2 s.
  hero_->Character_Walk(0, designPoint(17, 291), designPoint(40, 291), 0.2f);
  runAction(seq({delay(0), call([this] { playWalkSound(); }), delay(0.2),
                 call([this] { stopWalkSound(); })}));
  // The fall is ordered at 0.4 s and, after its 0.5 s delay, runs from 0.9 s to 2.9 s. Meanwhile
  // the light fades, jumps to the far side and calls Go_Caracter at 2.6 s.
  light_->runAction(seq({delay(0.3), fadeIn(0.1), call([this] {
                           hero_->Character_Animation("FallDown", false);
                           hero_->Character_Move(0.5f, designPoint(40, 291), designPoint(40, -500), 2);
                         }),
                         delay(0.5), call([] { Audio::get().playEffect("Ch_AHHAN.mp3"); }), delay(1.5),
                         fadeOut(0.1), moveTo(0, designPoint(649, 389)), fadeIn(0.1),
                         call([this] { Go_Caracter(); }), delay(2.6), fadeOut(0.1)}));
}

// Its rise also waits 0.5 s, so it begins at 3.1 s of the right road, 0.2 s after the fall has
// ended. Shortening that delay would make the two moves overlap. The rise ends at 2.5 s from this
// call and the walk starts at 2.6 s.
void Palace_10_1::Go_Caracter() {
  hero_->Character_Animation("FallDown", false);
  hero_->Character_Move(0.5f, designPoint(557, -500), designPoint(557, 283), 2);
  hero_->Character_Walk(2.6f, designPoint(557, 283), designPoint(950, 283), 2);
  // The mark comes at 3.0 s and the next scene at 4.5 s, just before the walk off ends at 4.6 s.
  background_->runAction(
      seq({delay(1.5), call([] { Audio::get().playEffect("Ch_Yay.mp3"); }), delay(1.5), rightEnd()}));
  startWalkSound(2.6);
}

void Palace_10_1::Wrong_Tool() {
  vessel_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), rotateTo(0.2, 40), call([this] {
                            pourSoundId_ = Audio::get().playEffect("snd_oil_idle.mp3");
                            Frame_Animation(waterfall_, 9, 0, 0.1f, "Palace_10_1_WaterFall_", 2);
                          }),
                          delay(2), call([this] { waterfall_->setScale(0); }), rotateTo(0.2, 0), hide()}));
  // The bar is full at 2.1 s, which is when she starts walking; she reaches x 304 at 4.1 s and the
  // fall is ordered at 4.2 s. pourSoundId_ is set at 0.4 s by the vessel's timeline, so it must
  // run before the stop here.
  water_->runAction(seq({delay(0.6), progressFromTo(1.5, 0, 100),
                         call([this] { Audio::get().stopEffect(pourSoundId_); }), delay(2.1), call([this] {
                           hero_->Character_Animation("FallDown", false);
                           hero_->Character_Move(0.5f, designPoint(304, 291), designPoint(304, -500), 2);
                         }),
                         delay(0.3), call([] { Audio::get().playEffect("Ch_Scare.mp3"); })}));
  hero_->Character_Walk(2.1f, designPoint(17, 291), designPoint(304, 291), 2);
  // The mark falls at 4 s, and the table's 2 s put the game over at 6 s.
  background_->runAction(seq({delay(4), wrongEnd()}));
}

}  // namespace vtr
