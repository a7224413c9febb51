/*
 * Builds a scene in which a ghost sits between two hidden cage sprites, then plays one of two
 * endings. init() must come first, because both tool handlers use the nodes it stores. Each
 * handler runs its timed sequence on a scenery sprite and finishes with an ending step inherited
 * from TunnelScene.
 */
#include "worlds/tunnel/Gost_8_View.h"

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Gost8 = nullptr;
Main_Character_Prince* Character_Gost8 = nullptr;

VTR_LEVEL_SCENE(Gost_8_View)

Gost_8_View::Gost_8_View() : TunnelScene(gui_Gost8, Character_Gost8) {}

bool Gost_8_View::init() {
  beginSetUp();
  background_ = addBackground();
  cageBack_ = addSprite("Gost_cage_Back.png", Vec2(538, 625));
  cageBack_->setVisible(false);
  ghost_ = addSkeleton("json_Ghost", Vec2(55, 348), 0.9f, 0.9f);
  ghost_->setAnimation(0, "Idle", true);
  cageFront_ = addSprite("Gost_cage_up.png", Vec2(538, 625));
  cageFront_->setVisible(false);
  heroComesIn();
  addTools();
  // Started after the panel's stop-all, so it is heard from the fade in on;
  // its id is not kept: the first stop of every sound ends it.
  Audio::get().playEffect("snd_ghost.mp3", true);
  endSetUp();
  return true;
}

void Gost_8_View::Right_Tool() {
  ghost_->setAnimation(0, "Tap", false);
  // The cheer comes at 4.8 s, before the walk due at 6 s. Stopping every effect here ends the
  // looping ghost sound while the footsteps are still to come.
  background_->runAction(seq({delay(4.8), call([this] {
                                Audio::get().stopAllEffects();
                                SkeletonNode* s = heroSkeleton();
                                s->clearTracks();
                                s->setAnimation(0, "Happy_EB", false);
                                playOnce("Ch_Yay.mp3");
                              }),
                              rightEnd()}));
  hero_->Character_Walk(6, designPoint(83, 350), designPoint(900, 350), 4);
  startWalkSound(6);
}

void Gost_8_View::Wrong_Tool() {
  // One sprite was added before the ghost and the other after it, so showing both puts the ghost
  // inside the cage.
  cageBack_->setVisible(true);
  cageFront_->setVisible(true);
  cageFront_->runAction(seq({delay(2), call([this] {
                               hero_->Character_Animation("Sad_EB", false);
                               playOnce("Ch_Upset_Boy_Sfx.mp3");
                             }),
                             wrongEnd()}));
}

}  // namespace vtr
