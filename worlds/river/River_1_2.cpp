/*
 * Brings a fan boat in, lets its fan break down and waits for a tool to mend it. The hero, the fan
 * and the fan's effects all hang on the boat, so moving boat_ carries them along. init starts
 * Ship_Come as its last step, once the nodes that it animates exist. Right_Tool works the
 * screwdriver and then calls Ship_Out, which restarts what Ship_Come stopped.
 */
#include "worlds/river/River_1_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_1_2 = nullptr;
Main_Character_Prince* Character_River_1_2 = nullptr;

VTR_RIVER_SCENE(River_1_2)

River_1_2::River_1_2() : RiverScene(gui_River_1_2, Character_River_1_2) {}

bool River_1_2::init() {
  beginSetUp();
  backdrop_ = placeSprite(this, "River_1_2_BG_1.png", kRiverCentre, 0, DesignScale::Axes);
  addCloudPair();
  addSprite("River_1_2_BG_2.png", kRiverCentre);
  addSprite("River_1_2_BG_3.png", kRiverCentre);
  addWideWaveStrip("River_1_2_BG_3.png", {3, 3, 3, 3, 5, true, true});
  addShimmer("River_1_1_WaterWave_Back_");
  Sprite* tree = addSprite("River_1_2_Tree_1.png", Vec2(376, 915));
  Frame_Animation(tree, -1, 0, 0.2f, "River_1_2_Tree_", 4);

  screwdriver_ = placeSprite(this, "River_1_2_UseTool_1_1.png", Vec2(235, 612), 0, DesignScale::Plain);
  screwdriver_->setScale(0);
  screwdriver_->setVisible(false);
  screwdriver_->setRotation(40);
  Frame_Animation(screwdriver_, -1, 0, 0.1f, "River_1_2_UseTool_1_", 2);

  boat_ = addSprite("River_1_1_UseTool_2.png", Vec2(-500, 469));
  Fan fan = addFan(boat_, Vec2(110, 128));
  fan_ = fan.fan;
  fanAir_ = fan.air;
  fanBlast_ = placeSprite(fan_, "River_1_2_FanBlast_1.png", Vec2(95, 200), -1, DesignScale::Plain);
  fanBlast_->setVisible(false);
  fanPuff_ = placeSprite(fan_, "River_1_2_FanShort_1.png", Vec2(55, 140), 0, DesignScale::Plain);
  fanPuff_->setVisible(false);

  // The hero rides in the boat.
  addHero(Vec2(0, 0), 0, boat_);
  // Relative to the boat, not to the screen, since boat_ is his parent.
  hero_->setPosition(designPoint(213, 68));
  hero_->Character_Thinking_Popup(4);
  addTools();
  endSetUp(Delay_Duration);
  Ship_Come();
  return true;
}

void River_1_2::Ship_Come() {
  // One rock takes 4 x 0.2 = 0.8 s and ends level, so it can be repeated without a jerk.
  ActionPtr rock = seq({rotateTo(0.2, 5), rotateTo(0.2, 0), rotateTo(0.2, 5), rotateTo(0.2, 0)});
  // Arrives at 2 s and rocks twice until 3.6 s, when the fan stops. The cable sound and the puff
  // are set for 3.8 s and the blast for 4.8 s, on other nodes, so they must be shifted by hand if
  // this changes.
  boat_->runAction(seq({moveTo(2.0, designPoint(316, 469)), call([this] {
                          hero_->Character_Animation("scared", false);
                          playOnce("Ch_Scare.mp3");
                        }),
                        repeat(rock, 2), call([this] {
                          // The fan stops; its air goes.
                          fan_->stopAllActions();
                          fanAir_->setScale(0);
                        })}));
  backdrop_->runAction(seq({delay(3.8), soundStep("snd_cablejoint.mp3")}));
  Frame_Animation(fanPuff_, 1, 3.8f, 0.1f, "River_1_2_FanShort_", 15);
  Frame_Animation(fanBlast_, 1, 4.8f, 0.1f, "River_1_2_FanBlast_", 11);
}

void River_1_2::Right_Tool(int) {
  // The screwdriver's sound is started as a loop, so it has to be stopped explicitly after 2 s;
  // this stops all other effects too. Ship_Out follows when the tool has shrunk away, 2.4 s after
  // the choice.
  screwdriver_->runAction(
      seq({show(), easeBackOut(scaleTo(0.2, uniformScale())),
           call([] { Audio::get().playEffect("snd_screwdriver.mp3", true, 1.0f, 0.0f, 1.0f); }), delay(2.0),
           call([] { Audio::get().stopAllEffects(); }), scaleTo(0.2, 0), call([this] { Ship_Out(); })}));
}

void River_1_2::Ship_Out() {
  fanAir_->setScale(1);
  // Ship_Come removed the fan's actions, so the turning has to be started anew; the air was just
  // scaled away and needs its scale back.
  Frame_Animation(fan_, -1, 0, 0.1f, "River_1_1_Fan_", 2);
  boat_->runAction(moveTo(4.0, designPoint(1500, 469)));
  backdrop_->runAction(rightEnd(2.0, 1, 4.0));
}

void River_1_2::Wrong_Tool(int) {
  hero_->Character_Animation("River_View_1_2", false);
  backdrop_->runAction(wrongEnd(2.0, 2, 2.0));
}

}  // namespace vtr
