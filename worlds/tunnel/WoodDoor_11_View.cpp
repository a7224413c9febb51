/*
 * Shows a door that is chopped open by the right tool and only battered by the wrong one. The
 * door's picture lies below the hero and a second one above it, hidden until `Button_Come`. Each
 * tool starts several timelines at once, all counted from the tap.
 */
#include "worlds/tunnel/WoodDoor_11_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_WoodDoor11 = nullptr;
Main_Character_Prince* Character_WoodDoor11 = nullptr;

VTR_LEVEL_SCENE(WoodDoor_11_View)

WoodDoor_11_View::WoodDoor_11_View() : TunnelScene(gui_WoodDoor11, Character_WoodDoor11) {}

bool WoodDoor_11_View::init() {
  beginSetUp();
  background_ = addBackground("Kichad_2_ViewBG.png");
  door_ = addSprite("WoodDoor_DoorAni_1.png", Vec2(641, 529));
  heroComesIn();
  // Added after the hero so that it is drawn over it.
  doorOverlay_ = addSprite("WoodDoor_DoorAni_0.png", Vec2(641, 529));
  doorOverlay_->setVisible(false);
  addTools();
  endSetUp();
  return true;
}

void WoodDoor_11_View::Button_Come() {
  doorOverlay_->setVisible(true);
  TunnelScene::Button_Come();
}

void WoodDoor_11_View::Right_Tool() {
  hero_->Character_AxeAnimation();
  Frame_Animation(door_, 1, 0.2f, 0.6f, "WoodDoor_DoorAni_", 6);
  playOnce("snd_woodDoorCut.mp3");
  background_->runAction(seq({delay(4), rightEnd()}));
  // The walk lasts from 6 s to 8 s, while the verdict falls at 4 s, so the row's success wait must
  // reach 4 s to show it all.
  hero_->Character_Walk(6, designPoint(400, 350), designPoint(900, 350), 2);
  runAction(seq({delay(4), call([this] {
                   playOnce("Ch_Yay.mp3");
                   heroSkeleton()->clearTracks();
                   heroSkeleton()->setAnimation(0, "Happy_EB", false);
                 }),
                 delay(2), call([this] { playWalkSound(); })}));
}

void WoodDoor_11_View::Wrong_Tool() {
  hero_->Character_BatAnimation();
  // Hits sound at 0.2, 0.86, 1.52, 2.18 and 2.84 s and the cry at 3.8 s; the verdict at 3 s falls
  // between, hence its own sequence.
  background_->runAction(
      seq({delay(0.2), repeat(seq({call([] { playOnce("snd_HitDoor.mp3"); }), delay(0.66)}), 5), delay(0.3),
           call([] { playOnce("ch_Cry.mp3"); })}));
  background_->runAction(seq({delay(3), wrongEnd()}));
}

}  // namespace vtr
