/*
 * Puts the heroine before a door that she either breaks through with timed hammering or fails to
 * pass when dynamite goes off. Each road splits picture, sound and reaction over separate nodes:
 * the door carries the ending on the right road, the blast on the wrong one. Their delays are
 * matched by hand to the frame counts and must change with them.
 */
#include "worlds/palace/S1_Palace_2.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_S1P2 = nullptr;
Main_Character_Prince* Character_S1P2 = nullptr;

VTR_LEVEL_SCENE(S1_Palace_2)

S1_Palace_2::S1_Palace_2() : PalaceScene(gui_S1P2, Character_S1P2) {}

bool S1_Palace_2::init() {
  beginSetUp();
  background_ = addSprite("S1_P2_BG.png", Vec2(384, 512));
  door_ = addSprite("S1_P2_DoorAni_1.png", Vec2(661, 535));
  door_->setTag(1);
  walkInSounds(4);
  addHero();
  openBubble();
  // Added after the heroine so that this part of the doorway lies over her as she goes through.
  addSprite("S1_P1_DoorUp_Part.png", Vec2(384, 512));
  addTools();
  dynamite_ = addToolInUse("S1_P1_UseTool_2_2.png", palaceSpot(430, 440));
  blast_ = addSprite("TNTDynamic_Bomb_Ani_1.png", Vec2(430, 440));
  blast_->setVisible(false);
  endSetUp();
  return true;
}

void S1_Palace_2::Character_BombBlast() { hero_->Character_Animation("Tap4Bomeblast", false); }

// Four door frames of 1.0 second make up the 4 seconds before she goes idle. The hammer falls six
// times from 0.5 to 3.5, inside that span. She sets off at 5, and rightEnd() starts at once
// without waiting for the walk.
void S1_Palace_2::Right_Tool() {
  hero_->Character_Animation("Wood", true);
  Frame_Animation(door_, 1, 0, 1.0f, "S1_P2_DoorAni_", 4);
  background_->runAction(
      seq({delay(0.5), repeat(seq({call([] { Audio::get().playEffect("snd_HammerTap.mp3"); }), delay(0.6)}), 6)}));
  door_->runAction(seq({delay(4), call([this] { hero_->Character_IdealEB(); }), delay(1), call([this] {
                          hero_->Character_Walk(0, designPoint(350, 305), designPoint(750, 305), 2);
                          Audio::get().playEffect("Ch_Walk.mp3", true);
                        }),
                        rightEnd()}));
}

// The mark comes at 0.2 seconds, her reaction at 0.3 and the game over at 1.8. The dynamite is
// hidden at 0.4, when the blast picture has already started in the same place.
void S1_Palace_2::Wrong_Tool() {
  dynamite_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), delay(0.2),
                            call([] { Audio::get().playEffect("snd_Bomb_Blast.mp3"); }), hide()}));
  // Her reaction comes between the mark and the end, so the end is written out.
  blast_->runAction(seq({delay(0.2), call([this] { Wrong_Right_Check(false, 2); }), delay(0.1),
                         call([this] { Character_BombBlast(); }), delay(1.5), call([this] { failToGameOver(); })}));
  Frame_Animation(blast_, 1, 0.2f, 0.1f, "TNTDynamic_Bomb_Ani_", 7);
}

}  // namespace vtr
