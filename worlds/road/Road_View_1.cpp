/*
 * Plays a road scene in which a tree blocks the hero and the player picks a tool to clear it. init
 * builds the picture from back to front, walks the hero in and offers two tool buttons. Right_Tool
 * and Wrong_Tool replace the looping tree animation and leave the rest to delayed actions on scene
 * nodes. Success runs through Prince_Go and a true verdict, failure through a false verdict and
 * failToGameOver.
 */
#include "worlds/road/Road_View_1.h"

#include "app/globals.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_RV_1 = nullptr;
Main_Character_Prince* Character_RV_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_1)

Road_View_1::Road_View_1() : RoadScene(gui_RV_1, Character_RV_1) {}

bool Road_View_1::init() {
  beginSetUp();
  addSprite("RV_1_Sky.png", Vec2(384, 760));
  addSkyParticle();
  addCloudBand(kBandHigh);
  background_ = addSprite("RV_1_Bg_Up.png", Vec2(600, 512));
  toolAnim_ = addSkeleton("Road_View_1_Tool_Anim", Vec2(430, 221));
  toolAnim_->setAnimation(0, "Idle", true);
  startWalkSound(1.0);
  addHero(Vec2(-200, 300));
  skeletonWalkIn({{"Walk1", false}, {"Walk2", false}, {"Walk2", false}, {"Walk2", false}, {"Walk3", false}},
                 Vec2(70, 300), 3.0, 0.3, "Ch_hmm.mp3", 0.2);
  hero_->Character_Thinking_Popup(3.5f);
  addToolButtons("RV_1_Icon_%d.png", {Vec2(264, 183), Vec2(504, 183)}, 2);
  endSetUp(Delay_Duration);
  return true;
}

// The axe: seven chops, then the tick and the walk-off.
void Road_View_1::Right_Tool(int) {
  toolAnim_->clearTracks();
  toolAnim_->setAnimation(0, "Cut_Axe", false);
  toolAnim_->addAnimation(0, "Cut_Idle", true);
  toolAnim_->runAction(seq({delay(0.15), repeat(SoundAction::create("Axe.mp3", 0.5f), 7)}));
  // The wait of 4 s leaves time for the chopping before the walk-off and verdict. Tool tags count
  // from 1 and buttons from 0, so verdict tag 1 goes with toolButtons()[0].
  toolButtons()[0]->runAction(seq(
      {delay(4.0), call([this] { Prince_Go(); }), delay(0), call([this] { Wrong_Right_Check(true, 1); })}));
}

void Road_View_1::Prince_Go() {
  walkOffExit(820);
}

// Fire: the tree burns and the hero is scared.
void Road_View_1::Wrong_Tool(int) {
  playInto(fireSoundId_, "Fire_On_wood.mp3");
  toolAnim_->clearTracks();
  toolAnim_->setAnimation(0, "Fire1", false);
  toolAnim_->addAnimation(0, "Fire2_Loop", true);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Rain_Scared_After_Fire_Tree1", false);
  h->addAnimation(0, "Rain_Scared_After_Fire_Tree2_Loop", true);
  // Counted from the tap, the cry comes at 0.3 s, the verdict at 2.3 s and the game over at 4.3 s.
  // The fire sound is stopped last, by the id that playInto stored.
  background_->runAction(seq({delay(0.3), call([] { playOnce("Ch_Upset_Boy_Sfx.mp3"); }), delay(2.0),
                              call([this] { Wrong_Right_Check(false, 2); }), delay(2.0), call([this] {
                                Audio::get().stopEffect(fireSoundId_);
                                failToGameOver();
                              })}));
}

}  // namespace vtr
