/*
 * Has the hero cut bamboo, build a raft and paddle away, or break his axe on the bamboo. init()
 * starts his ride in, and Character_RideDone() takes over after 2 seconds to walk him to the
 * bamboo. A right tool runs through Right_Tool(), Boat_Make() and Ship_Out(), each started by a
 * timed call from the one before; Wrong_Tool() is a single stage. Each walk or move begins at the
 * point where the last one ended, so these coordinates must be changed in pairs.
 */
#include "worlds/river/River_4_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_4_2 = nullptr;
Main_Character_Prince* Character_River_4_2 = nullptr;

VTR_RIVER_SCENE(River_4_2)

River_4_2::River_4_2() : RiverScene(gui_River_4_2, Character_River_4_2) {
  raftingStopsOnLeave_ = true;
  // The panel joins first, under the pictures, until the tools come.
  frame_.panelZ = 0;
}

bool River_4_2::init() {
  beginSetUp();
  step_ = addStepSprite(-1);
  addSprite("River_4_2_BG_1.png", kRiverCentre);
  addCloudPair();
  addSprite("River_4_2_BG_2.png", kRiverCentre);
  addSprite("River_4_2_BG_3.png", kRiverCentre);
  addShimmer("River_4_2_WaterWave_");
  addSprite("River_4_2_BG_4.png", kRiverCentre);
  addSprite("River_4_2_Bamboo_6.png", Vec2(565, 800));
  fullBamboo_ = placeSprite(this, "RV_4_2_Full_Bamboo.png", Vec2(443, 809), 0, DesignScale::Axes);
  fullBamboo_->setScaleX(1.15f * designScaleX());
  // The picture names count from 1, the array from 0.
  for (int i = 0; i < 4; ++i) {
    cuts_[i] = addSprite("River_4_2_BambooDrop_" + std::to_string(i + 1) + ".png", Vec2(593, 557));
    cuts_[i]->setVisible(false);
  }

  addHero(Vec2(-300, 280));
  hero_->Character_Animation("Croc_Ride", true);
  hero_->Character_Move(0, designPoint(-300, 280), designPoint(124, 280), 2);
  hero_->Character_Thinking_Popup(7);
  addSprite("River_4_2_BG_5.png", kRiverCentre);
  addShimmer("River_4_2_WaterWaveFront_");
  raft_ = placeSprite(this, "River_4_2_Boat.png", Vec2(481, 487), 3, DesignScale::Plain);
  // Scale 0 keeps the raft out of sight while its node still runs actions, which the hammer sounds
  // of both endings rely on.
  raft_->setScale(0);
  blast_ = addSprite("River_4_2_Blast_1.png", Vec2(394, 508), 3);
  blast_->setVisible(false);
  addTools();
  scheduleOnce([this] { Character_RideDone(); }, 2.0, "Character_RideDone");
  endSetUp(Delay_Duration);
  return true;
}

void River_4_2::Character_RideDone() {
  hero_->Character_setAnimation("Croc_FishDrop", false);
  hero_->Character_Walk(1.4667f, designPoint(124, 280), designPoint(277, 527), 2);
  heroSkeleton()->runAction(seq({delay(5.0), soundStep("Ch_Upset_Boy_Sfx.mp3")}));
}

void River_4_2::Button_Come() {
  // Lifts the panel from the 0 set in the constructor, so that the growing buttons are not hidden
  // by the pictures.
  if (panel()) panel()->setLocalZOrder(2);
  growToolButtons();
}

void River_4_2::Right_Tool(int) {
  fullBamboo_->setVisible(false);
  hero_->Character_setAnimation("Bamboo_Cutter", false);
  hero_->Character_addAnimation("Bamboo_Cutter_Cut", false);
  // Four taps of 0.732 seconds each after the half second wait: they sound at about 0.87, 1.60,
  // 2.33 and 3.06 and end at 3.43, just before the cut pieces show at 3.6.
  raft_->runAction(
      seq({delay(0.5), repeat(seq({delay(0.366), soundStep("snd_HammerTap.mp3"), delay(0.366)}), 4)}));
  for (Sprite* p : cuts_) p->runAction(seq({delay(3.6), show(), call([this] { hero_->setLocalZOrder(2); })}));
  hero_->Character_Walk(3.6f, designPoint(277, 527), designPoint(347, 469), 1);
  step_->runAction(seq({delay(4.6), call([this] { Boat_Make(); })}));
}

void River_4_2::Boat_Make() {
  hero_->Character_setAnimation("Bamboo_Sit", false);
  for (int i = 0; i < 3; ++i) hero_->Character_addAnimation("Bamboo_Sit_Make_Boat", false);
  hero_->Character_addAnimation("Bamboo_Stand", false);
  hero_->Character_addAnimation("Idle", true);
  Frame_Animation(blast_, 1, 0.5f, 0.2f, "River_4_2_Blast_", 11);
  raft_->runAction(seq({delay(0.5), soundStep("snd_MagicalCartoonSpell.mp3")}));
  // The raft pops up at 1.2 seconds, starts to slide at 2.2 and touches the water at 3.7, when the
  // hero's walk ends as well. Ship_Out() follows at 7.7.
  raft_->runAction(seq({delay(1.2), scaleTo(0, uniformScale()), delay(1.0),
                        moveTo(1.5, designPoint(480, 342)), call([this] {
                          hero_->setLocalZOrder(4);
                          playOnce("snd_WaterPut.mp3");
                        }),
                        delay(2.0), call([this] {
                          // The raft passes from its own sprite to a slot of the hero's skeleton
                          // in one step, so that it then moves with him.
                          hero_->Character_SlotShow("Wood3", 1);
                          raft_->setVisible(false);
                        }),
                        delay(2.0), call([this] { Ship_Out(); })}));
  for (Sprite* p : cuts_) p->runAction(seq({delay(1.0), hide()}));
  hero_->Character_Walk(3.7f, designPoint(347, 469), designPoint(372, 306), 2);
  step_->runAction(seq({delay(4.3), call([this] { startRafting(); })}));
}

void River_4_2::Ship_Out() {
  hero_->Character_setAnimation("Paddle_Water1", false);
  hero_->Character_addAnimation("Paddle_Water2", true);
  hero_->Character_Move(0, designPoint(372, 306), designPoint(1050, 306), 3);
  step_->runAction(seq({verdictStep(true, 2), delay(3.0), nextStep()}));
}

void River_4_2::Wrong_Tool(int) {
  fullBamboo_->setVisible(false);
  hero_->Character_setAnimation("Bamboo_Axe", false);
  for (int i = 0; i < 3; ++i) hero_->Character_addAnimation("Bamboo_Axe_Cut_Loop", false);
  hero_->Character_addAnimation("Bamboo_Axe_Break", false);
  hero_->Character_addAnimation("Bamboo_Axe_Break_Loop", true);
  // The wrong sound falls at about 2.9 seconds: 0.3333 + 3 x 0.732 + 0.366.
  raft_->runAction(
      seq({delay(0.3333), repeat(seq({delay(0.366), soundStep("snd_HammerTap.mp3"), delay(0.366)}), 3),
           delay(0.366), soundStep("snd_wrong_2.mp3")}));
  step_->runAction(wrongEnd(4.5, 1, 1.5));
}

}  // namespace vtr
