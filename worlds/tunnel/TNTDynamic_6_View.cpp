/*
 * Plays a level that starts under a black picture, which both endings take away. Right_Tool lifts
 * it at once and sends the hero off after 2 s. Wrong_Tool leaves the scene dark for 4 s until
 * BlastTNT lifts it together with the explosion. The background carries the sequences that end the
 * scene.
 */
#include "worlds/tunnel/TNTDynamic_6_View.h"

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_TNTDynamic6 = nullptr;
Main_Character_Prince* Character_TNTDynamic6 = nullptr;

VTR_LEVEL_SCENE(TNTDynamic_6_View)

TNTDynamic_6_View::TNTDynamic_6_View() : TunnelScene(gui_TNTDynamic6, Character_TNTDynamic6) {}

bool TNTDynamic_6_View::init() {
  beginSetUp();
  background_ = addBackground();
  dynamite_ = addSprite("TNTDynamic_dynamite.png", Vec2(372, 455));
  blast_[0] = addSprite("TNTDynamic_Bomb_Ani_1.png", Vec2(288, 472));
  blast_[1] = addSprite("TNTDynamic_Bomb_Ani_1.png", Vec2(452, 416), 0, 0.5f);
  for (Sprite* b : blast_) b->setVisible(false);
  heroComesIn();
  // Over everything so far, the hero's bubble included; the tools come above it.
  darkness_ = addBackground("CM_Black_Screen.png");
  addTools();
  endSetUp();
  return true;
}

void TNTDynamic_6_View::BlastTNT() {
  for (Sprite* b : blast_) Frame_Animation(b, 1, 0, 0.1f, "TNTDynamic_Bomb_Ani_", 6);
  hero_->Character_Animation("Tap4Bomeblast", true);
  darkness_->setVisible(false);
  playOnce("snd_Bomb_Blast.mp3");
}

void TNTDynamic_6_View::Right_Tool() {
  playOnce("snd_TourchOn.mp3");
  hero_->Character_Animation("Tourch", false);
  darkness_->setVisible(false);
  // The scene moves on at 2 + 4 = 6 s, one second after the hero's walk from 2 s to 5 s has ended.
  background_->runAction(seq({delay(2), rightEnd()}));
  hero_->Character_Walk(2, designPoint(83, 350), designPoint(900, 350), 3);
  runAction(seq({delay(2), call([this] {
                   playOnce("Ch_Yay.mp3");
                   playWalkSound();
                 })}));
}

void TNTDynamic_6_View::Wrong_Tool() {
  hero_->Character_Animation("MatchBox", false);
  // wrongEnd follows in the same sequence, so the mark comes with the blast and the game over 1 s
  // later.
  background_->runAction(seq({delay(4), call([this] { BlastTNT(); }), wrongEnd()}));
}

}  // namespace vtr
