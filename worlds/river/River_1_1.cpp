/*
 * Opens with the hero walking to the river's edge, where a tool decides how he crosses. init
 * stacks the scene by drawing order: front water at 2, the near bank at 3, the fan boat at 4 and
 * the hero at 5. Right_Tool reveals the boat, lets the hero jump aboard and moves both away
 * together, while Wrong_Tool drops him behind the front water.
 */
#include "worlds/river/River_1_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_1_1 = nullptr;
Main_Character_Prince* Character_River_1_1 = nullptr;

namespace {
// Shared by the back strip and the front strip, so both wave alike.
const RiverWave kStrip{3, 3, 3, 3, 5, true, true};
}

VTR_RIVER_SCENE(River_1_1)

River_1_1::River_1_1() : RiverScene(gui_River_1_1, Character_River_1_1) {
  frame_.input = SetUpInput::EnableOnly;
  frame_.verdictZ = 6;
}

bool River_1_1::init() {
  beginSetUp();
  backdrop_ = placeSprite(this, "River_1_1_BG_1.png", kRiverCentre, 0, DesignScale::Axes);
  addCloudPair();
  addSprite("River_1_1_BG_2.png", kRiverCentre);
  addSprite("River_1_1_BG_3.png", kRiverCentre);
  addWideWaveStrip("River_1_1_BG_3.png", kStrip);
  addShimmer("River_1_1_WaterWave_Back_");
  addSprite("River_1_1_BG_6.png", kRiverCentre, 3);

  addHero(Vec2(-150, 480), 5);
  hero_->Character_Walk(0, designPoint(-150, 480), designPoint(0, 480), 0.5f);
  hero_->Character_Thinking_Popup(2);
  runAction(seq({delay(2.0), soundStep("Ch_sad.mp3")}));

  addWideWaveStrip("River_1_1_BG_4.png", kStrip, 2);
  addShimmer("River_1_1_WaterWave_Up_", kRiverCentre, 2);
  addTools(5);

  // The boat waits hidden from the start, its fan already turning.
  fanBoat_ = placeSprite(this, "River_1_1_UseTool_2.png", Vec2(450, 471), 0, DesignScale::Plain);
  fanBoat_->setScale(0);
  fanBoat_->setVisible(false);
  // Above the bank at 3 and below the hero at 5, so he is drawn in front of his boat.
  fanBoat_->setLocalZOrder(4);
  addFan(fanBoat_, Vec2(110, 128));

  endSetUp(Delay_Duration);
  return true;
}

void River_1_1::onTouchEnded(Touch* t) {
  LevelScene::onTouchEnded(t);
  // Counted after LevelScene has handled the touch, which therefore still sees the old count.
  ++TempCNT;
}

void River_1_1::Right_Tool(int) {
  fanBoat_->runAction(seq({show(), easeBackOut(scaleTo(0.2, uniformScale()))}));
  hero_->Character_Animation("Jump", false);
  hero_->Character_Move(0.3f, designPoint(0, 480), designPoint(403, 465), 1.5f);
  // Hero and boat are separate nodes, so each gets its own copy of the same sequence: wait 2.1 s,
  // dip by 10 and come back, then move on for 3 s. The move is relative, which keeps the hero's
  // 403 and the boat's 450 the same distance apart.
  for (Node* rider : {static_cast<Node*>(hero_), static_cast<Node*>(fanBoat_)})
    rider->runAction(seq({delay(2.1), jumpBy(0.5, designPoint(0, 0), -10, 1), moveBy(3.0, designPoint(800, 0))}));
  backdrop_->runAction(rightEnd(2.0, 2, 4.0));
}

void River_1_1::Wrong_Tool(int) {
  hero_->Character_Animation("River_View_1_1", false);
  // The verdict comes after the hero has dropped behind the water, and the game ends 2 s after it.
  backdrop_->runAction(seq({delay(2.0), call([this] {
                              // Behind the front water and the bank.
                              hero_->setLocalZOrder(1);
                              playOnce("snd_WaterPut.mp3");
                            }),
                            verdictStep(false, 1), delay(2.0), gameOverStep()}));
}

}  // namespace vtr
