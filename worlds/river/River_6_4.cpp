/*
 * Plays a stop where the hero arrives dirty and has to be washed by rain. init puts the dirt on
 * him as a skeleton slot and keeps the rain and the spray can unseen. Right_Tool passes straight
 * to Rain_Start, which removes the dirt during the shower and calls Ship_Out once the sky is
 * clear. The two wrong tools play their own scenes and end in failure.
 */
#include "worlds/river/River_6_4.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_6_4 = nullptr;
Main_Character_Prince* Character_River_6_4 = nullptr;

VTR_RIVER_SCENE(River_6_4)

River_6_4::River_6_4() : RiverScene(gui_River_6_4, Character_River_6_4) {}

bool River_6_4::init() {
  beginSetUp();
  step_ = addStepSprite();
  backdrop_ = addSprite("River_6_4_BG_1.png", kRiverCentre);
  addShimmer("River_1_1_WaterWave_Back_");
  addSprite("River_6_4_BG_2.png", kRiverCentre);
  addCloudPair();
  addSprite("River_6_4_BG_3.png", kRiverCentre);
  startRafting();

  addHero(Vec2(-300, 406));
  hero_->Character_SetScale(0.5f, 0.4f);
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  // This slot is the dirt; Rain_Start hides the same name and number, so the two calls must stay
  // in step.
  hero_->Character_SlotShow("River_View_6/E_1_", 4);
  hero_->Character_Thinking_Popup(6);

  RainSky sky = addRainSky();
  darkSky_ = sky.dark;
  rain_ = sky.rain;
  spray_ = addSprite("River_6_4_UseTool_1.png", Vec2(582, 634));
  spray_->setScale(0);
  spray_->setVisible(false);
  // The mist sits behind the can and moves with it.
  mist_ = Sprite::create("River_6_4_SpreyParticle_1.png");
  mist_->setPosition(designPoint(-46, 165));
  mist_->setVisible(false);
  // As a child, the mist also takes the can's scale and visibility, so it cannot be seen before
  // the can is.
  spray_->addChild(mist_, -1);
  addTools();

  Ship_Come();
  endSetUp(Delay_Duration);
  return true;
}

void River_6_4::Ship_Come() {
  rideRaftIn(5, Vec2(386, 405), "Ch_hmm.mp3", [this] {
    playAnimations(heroSkeleton(), {{"River_View_5_1_Arrow_Hide", false}, {"River_View_5_1_Arrow_Idal", false}});
  });
}

void River_6_4::Right_Tool(int) { Rain_Start(); }

void River_6_4::Rain_Start() {
  // Ship_Out is called at 0.5 + 4 + 0.5 = 5 seconds.
  darkSky_->runAction(seq({fadeIn(0.5), delay(4), fadeOut(0.5), call([this] { Ship_Out(); })}));
  // The rain falls from 0.5 to 4.5 seconds, between the two fades. Its stop-all comes half a
  // second before Ship_Out, so it cannot silence what starts there.
  rain_->runAction(seq({delay(0.5), scaleTo(0, uniformScale()), soundStep("snd_rain.mp3"), delay(4),
                        call([] { Audio::get().stopAllEffects(); }), scaleTo(0, 0)}));
  // The dirt goes at 2 seconds, in the middle of the shower.
  step_->runAction(seq({delay(2), call([this] { hero_->Character_SlotHide("River_View_6/E_1_", 4); })}));
}

void River_6_4::Ship_Out() {
  startRafting();
  hero_->Character_Animation("River_View_5_1_Arrow", true);
  hero_->Character_Move(0, designPoint(386, 405), designPoint(1050, 405), 3);
  backdrop_->runAction(rightEnd(2, 2, 1));
}

void River_6_4::Wrong_Tool1() {
  // The can was both hidden and at scale zero, so it has to be shown before its growth can be
  // seen. The spray sound loops until the stop-all at the end of the backdrop's sequence.
  spray_->runAction(seq({show(), easeBackOut(scaleTo(0.2, uniformScale())),
                         call([] { Audio::get().playEffect("snd_spray.mp3", true); }), delay(2),
                         call([this] { hero_->Character_Animation("River_View_6_4_Spray", false); })}));
  Frame_Animation(mist_, -1, 0.2f, 0.1f, "River_6_4_SpreyParticle_", 3);
  // Written out rather than using wrongEnd, because the looping spray must be silenced just before
  // the failure.
  backdrop_->runAction(seq({delay(2), verdictStep(false, 1), delay(1), call([this] {
                              Audio::get().stopAllEffects();
                              failToGameOver();
                            })}));
}

void River_6_4::Wrong_Tool2() {
  hero_->Character_Animation("River_View_6_4_Shop", false);
  step_->runAction(seq({soundStep("snd_Soap_Rub.mp3"), delay(3), soundStep("snd_PanelEntry.mp3")}));
  backdrop_->runAction(wrongEnd(5, 3, 2));
}

}  // namespace vtr
