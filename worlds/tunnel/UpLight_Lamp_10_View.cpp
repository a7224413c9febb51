/*
 * Hangs a swinging lamp under a black sheet that darkens the whole scene. The right tool swaps the
 * lamp's picture and hides the sheet, then runs verdict, walk and sounds as parallel actions on
 * separate nodes, so their delays must agree by hand.
 */
#include "worlds/tunnel/UpLight_Lamp_10_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_UpLamp10 = nullptr;
Main_Character_Prince* Character_UpLamp10 = nullptr;

VTR_LEVEL_SCENE(UpLight_Lamp_10_View)

UpLight_Lamp_10_View::UpLight_Lamp_10_View() : TunnelScene(gui_UpLamp10, Character_UpLamp10) {}

bool UpLight_Lamp_10_View::init() {
  beginSetUp();
  background_ = addBackground("Kichad_2_ViewBG.png");
  lamp_ = addSprite("UpLight_Lamp_Lamp_1.png", Vec2(388, 786));
  // Pinned by its top centre, the lamp turns about the point it hangs from, not about its middle.
  lamp_->setAnchorPoint(Vec2(0.5f, 1));
  // The lamp swings on its cord for as long as the scene lasts.
  lamp_->runAction(repeatForever(seq({rotateTo(1, 10), rotateTo(1, 0), rotateTo(1, -10), rotateTo(1, 0)})));
  addSprite("CM_BG_Top.png", Vec2(384, 512));
  heroComesIn();
  // Over the hero and its bubble; only the tools are drawn above it.
  dark_ = addSprite("CM_Black_Screen.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

void UpLight_Lamp_10_View::Right_Tool() {
  lamp_->setTexture("UpLight_Lamp_Lamp_2.png");
  dark_->setVisible(false);
  playOnce("snd_TourchOn.mp3");
  background_->runAction(rightEnd());
  hero_->Character_Walk(1, designPoint(153, 350), designPoint(750, 350), 3);
  // The 1 s wait matches the first argument of `Character_Walk`, so steps and walk start together.
  runAction(
      seq({delay(1), call([this] { playWalkSound(); }), delay(1), call([] { playOnce("Ch_Yay.mp3"); })}));
}

void UpLight_Lamp_10_View::Wrong_Tool() {
  hero_->Character_Animation("Rod", false);
  background_->runAction(seq({delay(1), call([] { playOnce("snd_shortcircuit.mp3"); })}));
  // Runs beside the sound sequence, so its 3 s count from the tap.
  background_->runAction(seq({delay(3), wrongEnd()}));
}

}  // namespace vtr
