/*
 * Plays the raft's meeting with a hippopotamus, which a tapping crow sends back under water.
 * Ship_Come brings in the raft and then the animal. Right_Tool flies the crow in, Crow_Out sends
 * it away and Ship_Out sails on; each calls the next when its flight is over, so a change to one
 * flight shifts what follows. The wrong tools play a rope or a wood scene and lead to game over.
 */
#include "worlds/river/River_8_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_8_1 = nullptr;
Main_Character_Prince* Character_River_8_1 = nullptr;

VTR_RIVER_SCENE(River_8_1)

River_8_1::River_8_1() : RiverScene(gui_River_8_1, Character_River_8_1) {
  // Enabled from the start; only their growth makes them reachable.
  frame_.toolsBornEnabled = true;
  frame_.enable = ToolEnable::Never;
}

bool River_8_1::init() {
  beginSetUp();
  step_ = addStepSprite();
  backdrop_ = addSprite("River_8_1_BG_1.png", kRiverCentre);
  addCloudPair();
  addSprite("River_8_1_BG_2.png", kRiverCentre);
  addSprite("River_8_1_BG_3.png", kRiverCentre);
  addSprite("River_8_1_BG_4.png", kRiverCentre);
  addShimmer("River_8_1_WaterWave_Back_");
  startRaftingAt(1);

  addHero(Vec2(-300, 407));
  hero_->Character_SetScale(0.5f, 0.4f);
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  // The cry rides with the hero.
  hero_->OtherCharacter_Thinking_Text(6, 2, 7, heroSkeleton(), designPoint(140, 920), 2.2f);

  // This layer and the front waves are drawn over the hero. Ship_Out hides both before he sails
  // on.
  backdrop5_ = addSprite("River_8_1_BG_5.png", kRiverCentre);
  frontWaves_ = addShimmer("River_8_1_WaterWave_Front_");
  // The crow waits high up and well above the raft until its tool is chosen.
  crow_ = addSkeleton("json_River_View_8_Crow", Vec2(83, 1200));
  crow_->setAnimation(0, "Idal", true);
  addTools();

  // The buttons' entry is scheduled directly here, and endSetUp below is given -1 in place of
  // Delay_Duration.
  scheduleButtonCome(Delay_Duration);
  Ship_Come();
  endSetUp(-1);
  return true;
}

void River_8_1::Ship_Come() {
  hero_->Character_Move(0, designPoint(-100, 407), designPoint(77, 407), 3);
  // The animal rises at 3 seconds, when the raft's move ends, and the looping fright replaces that
  // animation at 3 + 2 = 5.
  step_->runAction(seq({delay(3), call([this] {
                          hero_->Character_Animation("River_View_8_1_Hippo_In", false);
                          playOnce("snd_hippo.mp3");
                          stopRafting();
                        }),
                        delay(2), call([this] {
                          playOnce("Ch_Scare.mp3");
                          hero_->Character_Animation("River_View_8_1_Hippo_Scarry", true);
                        })}));
}

void River_8_1::Right_Tool(int) {
  Audio::get().playEffect("snd_CrowSound.mp3", true);
  // The last entry loops, so the crow goes on tapping until Crow_Out sets a new list.
  playAnimations(crow_,
                 {{"Flay_1", false}, {"Flay_2", false}, {"Flay_2", false}, {"Flay_3", false}, {"Tap", true}});
  // The looping caw is stopped on landing at 2.2 seconds. After 3 seconds of tapping the animal
  // sinks at 5.2, and with Crow_Out's own 2.2 seconds the raft leaves at 7.4.
  crow_->runAction(seq({moveTo(2.2, designPoint(649, 500)), call([] { Audio::get().stopAllEffects(); }),
                        delay(3), call([this] {
                          // Set before Crow_Out so that the animal goes down as the crow takes
                          // off.
                          hero_->Character_Animation("River_View_8_1_Hippo_In_Water", false);
                          Crow_Out();
                        })}));
}

void River_8_1::Crow_Out() {
  playOnce("snd_CrowSound.mp3");
  playAnimations(crow_, {{"Flay_1", false}, {"Flay_2", true}});
  // The raft waits for the end of this flight, which keeps the two departures apart.
  crow_->runAction(seq({moveTo(2.2, designPoint(968, 890)), call([this] { Ship_Out(); })}));
}

void River_8_1::Ship_Out() {
  backdrop5_->setVisible(false);
  frontWaves_->setVisible(false);
  startRafting();
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_Move(0, designPoint(77, 407), designPoint(1050, 405), 6);
  backdrop_->runAction(rightEnd(2, 1, 6));
}

void River_8_1::Wrong_Tool1() {
  hero_->Character_Animation("River_View_8_1_Rope", false);
  // The splash is timed by step_ and the ending by backdrop_, so the two run in parallel: splash
  // at 5 seconds, verdict at 10.
  step_->runAction(seq({delay(5), soundStep("snd_WaterPut.mp3")}));
  backdrop_->runAction(seq({delay(10), verdictStep(false, 2), delay(1), call([this] {
                              // Silences effects still playing before the failure screen is asked
                              // for.
                              Audio::get().stopAllEffects();
                              failToGameOver();
                            })}));
}

void River_8_1::Wrong_Tool2() {
  playOnce("snd_PanelEntry.mp3");
  step_->runAction(soundStep("snd_PanelEntry.mp3"));
  hero_->Character_Animation("River_View_8_1_Hippo_Wood", false);
  // The splash comes at 2 seconds, ahead of the ending that wrongEnd times from 5.
  step_->runAction(seq({delay(2), soundStep("snd_WaterPut.mp3")}));
  backdrop_->runAction(wrongEnd(5, 3, 2));
}

}  // namespace vtr
