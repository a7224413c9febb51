#include "worlds/tunnel/Drop_oil_7_View.h"

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_DropOil7 = nullptr;
Main_Character_Prince* Character_DropOil7 = nullptr;

VTR_LEVEL_SCENE(Drop_oil_7_View)

Drop_oil_7_View::Drop_oil_7_View() : TunnelScene(gui_DropOil7, Character_DropOil7) {}

bool Drop_oil_7_View::init() {
  beginSetUp();
  background_ = addBackground();
  addSprite("DropOil_Drum1.png", Vec2(659, 478));
  addSprite("DropOil_Drum2.png", Vec2(550, 447));
  drumOil_ = addSprite("DropOil_DrumOil.png", Vec2(462, 404));
  oilPool_ = addSprite("DropOil_Oil.png", Vec2(425, 367));
  fire_ = addSkeleton("json_Phase_7", Vec2(432, 326));
  fire_->setAnimation(0, "Tap", true);
  fire_->setVisible(false);
  useTool_ = addUseTool("DropOil_UseTool_2.png", useToolAt_);
  addHero();
  think();
  addTools();
  endSetUp();
  // This scene starts its walk sounds after the tools; the times are the frame's.
  startWalkSounds();
  return true;
}

void Drop_oil_7_View::Right_Tool() {
  useTool_->runAction(seq({popIn(uniformScale()), call([this] {
                             SkeletonNode* s = heroSkeleton();
                             s->clearTracks();
                             s->setAnimation(0, "Happy_EB", false);
                             playOnce("Ch_Yay.mp3");
                           }),
                           delay(2)}));
  // The pool's stop-all at T = 2.2 comes before the layer's walk loop of the
  // same frame: the pool's action is put on first, so it is stepped first.
  oilPool_->runAction(
      seq({delay(0.2), call([] { Audio::get().playEffect("snd_liquidsuck.mp3", true); }),
           spawn({scaleTo(2, 0), fadeTo(2, 0)}), call([] { Audio::get().stopAllEffects(); }), rightEnd()}));
  drumOil_->runAction(seq({delay(0.2), hide()}));
  hero_->Character_Walk(2.2f, designPoint(83, 330), designPoint(750, 330), 3);
  startWalkSound(2.2);
}

void Drop_oil_7_View::Wrong_Tool() {
  hero_->Character_Animation("MatchBox", false);
  fire_->runAction(seq({delay(4), call([] { playOnce("snd_Fire.mp3"); }), show()}));
  background_->runAction(seq({delay(4), call([this] {
                                hero_->Character_Animation("Tap6Bomeblast", false);
                                playOnce("Ch_Stuck_1.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
