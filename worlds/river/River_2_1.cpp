/*
 * Brings the hero in on a raft that is part of his own skeleton and stops him among piranhas.
 * Ship_Come moves him and schedules the tool buttons; Right_Tool plays the battery clip and then
 * has Ship_Out carry him off, while Wrong_Tool plays the net clip and ends the try. The closing
 * steps run on step_, a sprite set apart for such sequences, and a hidden boat sprite times the
 * arrival.
 */
#include "worlds/river/River_2_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_2_1 = nullptr;
Main_Character_Prince* Character_River_2_1 = nullptr;

namespace {
// One background tree; scale applies to both width and height.
struct Tree {
  const char* skeleton;
  float scale;
  Vec2 at;
};
const Tree kTrees[] = {
    {"json_Tree_1", 0.6f, {108, 834}}, {"json_Tree_2", 0.7f, {229, 876}}, {"json_Tree_2", 0.8f, {376, 820}},
    {"json_Tree_1", 0.6f, {486, 878}}, {"json_Tree_2", 0.7f, {598, 813}}, {"json_Tree_2", 0.8f, {681, 900}},
};
}  // namespace

VTR_RIVER_SCENE(River_2_1)

River_2_1::River_2_1() : RiverScene(gui_River_2_1, Character_River_2_1) {}

bool River_2_1::init() {
  beginSetUp();
  step_ = addStepSprite();
  // Indexed by i - 1: pictures 2 and 3 are drawn over 1 and 4, even though 4 is added last.
  const int backdropZ[4] = {0, 1, 1, 0};
  for (int i = 1; i <= 4; ++i)
    addSprite("River_2_1_BG_" + std::to_string(i) + ".png", kRiverCentre, backdropZ[i - 1]);
  addCloudPair();
  for (const Tree& t : kTrees) {
    SkeletonNode* tree = addSkeleton(t.skeleton, t.at, t.scale, t.scale, 1);
    tree->setAnimation(0, "Loop", true);
  }
  // Made at scale 0 and never grown.
  Sprite* ray = addSprite("River_2_1_ElectricRay_1.png", Vec2(384, 347));
  ray->setScale(0);
  Frame_Animation(ray, -1, 0, 0.1f, "River_2_1_ElectricRay_", 4);
  addShimmer("River_2_1_WaterWave_");
  boatMarker_ = addSprite("River_1_1_UseTool_2.png", Vec2(-184, 471));
  boatMarker_->setVisible(false);

  addHero(Vec2(-100, 476), 5);
  hero_->Character_SlotShow("Wood2", 1);
  hero_->Character_Thinking_Popup_WO_Anim(4, 2);
  // Fixed to the skeleton, so the fan follows the hero without a move of its own.
  addFan(heroSkeleton(), Vec2(-340, 158), 1.55f);
  Sprite* battery = addSprite("River_2_1_UseTool_2.png", Vec2(452, 477));
  battery->setScale(0);
  battery->setVisible(false);
  Sprite* wire = addSprite("River_2_1_BettryWire_1.png", Vec2(452, 477));
  wire->setScale(0);
  wireSpark_ = addSprite("River_2_1_WireSaprk_1.png", Vec2(402, 439));
  wireSpark_->setScale(0);
  Frame_Animation(wireSpark_, -1, 0, 0.1f, "River_2_1_WireSaprk_", 4);

  addTools();
  Ship_Come();
  // Given -1 in place of Delay_Duration, because Ship_Come has just scheduled the buttons itself.
  endSetUp(-1);
  return true;
}

void River_2_1::onTouchMoved(Touch* t) {
  LevelScene::onTouchMoved(t);
  // Read after the base class has handled the move, so that the spark goes to the position it
  // leaves in lastTouch_.
  wireSpark_->setPosition(lastTouch_);
}

void River_2_1::Ship_Come() {
  // The bubble has already set when the tools come.
  scheduleButtonCome(Delay_Duration);
  hero_->Character_Move(0, designPoint(-184, 476), designPoint(218, 476), 3);
  // The marker stays invisible; its 3 s move matches the hero's, and the step after it starts the
  // piranha clips on his arrival.
  boatMarker_->runAction(seq({moveTo(3.0, designPoint(302, 471)), call([this] {
                                playOnce("Ch_Scare.mp3");
                                hero_->Character_setAnimation("Piranha_Look1", false);
                                hero_->Character_addAnimation("Piranha_Look2_Idle", true);
                              })}));
}

void River_2_1::Right_Tool(int) {
  hero_->Character_Animation("Piranha_Look2_Battery", false);
  // The spark sounds at 2 s and the raft leaves at about 4.83 s, counted from the start of the
  // battery clip.
  step_->runAction(
      seq({delay(2.0), soundStep("snd_BatterySpark.mp3"), delay(2.8333), call([this] { Ship_Out(); })}));
}

void River_2_1::Ship_Out() {
  // Starts at (218, 476), where Ship_Come left him, so he moves on without a jump. Change both
  // points together.
  hero_->Character_Move(0, designPoint(218, 476), designPoint(1050, 476), 3);
  step_->runAction(rightEnd(2.0, 2, 1.0));
}

void River_2_1::Wrong_Tool(int) {
  hero_->Character_Animation("Piranha_Look2_Net", false);
  playOnce("snd_WaterPut.mp3");
  step_->runAction(wrongEnd(4.0, 1, 1.0));
}

}  // namespace vtr
