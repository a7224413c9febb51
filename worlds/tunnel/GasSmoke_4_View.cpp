#include "worlds/tunnel/GasSmoke_4_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_GasSmoke4 = nullptr;
Main_Character_Prince* Character_GasSmoke4 = nullptr;

VTR_LEVEL_SCENE(GasSmoke_4_View)

GasSmoke_4_View::GasSmoke_4_View() : TunnelScene(gui_GasSmoke4, Character_GasSmoke4) {}

bool GasSmoke_4_View::init() {
  beginSetUp();
  background_ = addBackground();
  gas_ = addSprite("GasSmoke_gus.png", Vec2(491, 544));
  gas_->runAction(repeatForever(seq({fadeTo(1, 180), fadeTo(1, 255)})));
  heroComesIn();
  fan_ = addUseTool("GasSmoke_UseTool_1.png", Vec2(252, 339 - i5HeightNew));
  fan_->setAnchorPoint(Vec2(0.5f, 0));
  // It spins from the start; scale 0 keeps it unseen until the fan is chosen.
  Frame_Animation(fan_, -1, 0, 0.1f, "GasSmoke_Fan_", 3);
  addTools();
  endSetUp();
  return true;
}

void GasSmoke_4_View::Right_Tool() {
  hero_->Character_SlotShow("Towal", 1);
  hero_->Character_Walk(2, designPoint(83, 350), designPoint(750, 350), 3);
  toolButtons()[1]->runAction(seq({delay(2), rightEnd()}));
  startWalkSound(2);
}

void GasSmoke_4_View::Wrong_Tool() {
  playOnce("Ceiling_Fan.mp3");
  const float u = uniformScale();
  fan_->runAction(repeatForever(seq({scaleTo(0.2, u, 0.9f * u), scaleTo(0.2, u, u)})));
  background_->runAction(seq({delay(0.2), call([] { playOnce("snd_PanelEntry.mp3"); })}));
  // Started after the wobble, so its scale is set last in each frame and
  // the fan shrinks to nothing.
  fan_->runAction(seq({delay(2), call([this] {
                         hero_->Character_Animation("Tap1Sad", false);
                         playOnce("Ch_sad.mp3");
                       }),
                       verdict(false), rotateTo(1, 0), easeBackIn(scaleTo(0.2, 0)), hide(), gameOverStep()}));
}

}  // namespace vtr
