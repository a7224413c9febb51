/*
 * Moves the hero over two jumps to the last of three points, where the tool choice plays out. The
 * jumps are a chain of scheduled calls whose progress is kept in the tag of backdrop_. Right_Tool
 * drops a tube into the water and then hands over to WaterTube_Character, which carries the hero
 * off and ends the scene; Wrong_Tool plays a hit and a splash elsewhere. Both outcomes share the
 * one splash_ sprite and use backdrop_ to run their closing steps.
 */
#include "worlds/river/River_10_3.h"

#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_10_3 = nullptr;
Main_Character_Prince* Character_River_10_3 = nullptr;

VTR_RIVER_SCENE(River_10_3)

River_10_3::River_10_3() : RiverScene(gui_River_10_3, Character_River_10_3) {}

bool River_10_3::init() {
  beginSetUp();
  backdrop_ = placeSprite(this, "River_10_3_BG_1.png", kRiverCentre, 0, DesignScale::Axes);
  addShimmer("River_2_1_WaterWave_");
  for (int k = 2; k <= 5; ++k) addSprite("River_10_3_BG_" + std::to_string(k) + ".png", kRiverCentre);
  for (int k = 1; k <= 2; ++k) {
    Sprite* tool =
        addSprite("River_10_3_UseTool_" + std::to_string(k) + ".png", Vec2(k == 1 ? 322 : 431, 1500));
    // Scale 0 and hidden: Right_Tool has to undo both before the tube can be seen. The second
    // sprite is the one kept, as tube_.
    tool->setScale(0);
    tool->setVisible(false);
    if (k == 2) tube_ = tool;
  }
  splash_ = addSprite("River_10_3_Splase_4.png", Vec2(425, 410));
  splash_->setVisible(false);
  // Filled from index 1, so that the tag of backdrop_ can serve as the index.
  point_[1] = designPoint(0, 457);
  point_[2] = designPoint(78, 387);
  point_[3] = designPoint(253, 443);

  addHero(Vec2(0, 457));
  hero_->Character_SetScale(0.5f, 0.5f);
  // The index of the point where the hero stands. It must be 1 before the first Jump_Character,
  // which reads it.
  backdrop_->setTag(1);
  hero_->Character_Thinking_Popup(6);
  runAction(seq({delay(6), soundStep("Ch_hmm.mp3")}));
  addTools();

  scheduleOnce([this] { Jump_Character(); }, 1.0, "Jump_Character_1");
  endSetUp(Delay_Duration);
  return true;
}

void River_10_3::Jump_Character() {
  runAction(seq({delay(0.5), call([] {
                   playOnce("Ch_Jump.mp3");
                   playOnce("Ch_Jump_On_Stone.mp3");
                 })}));
  hero_->Character_setAnimation("Stone_Jump1", false);
  hero_->Character_addAnimation("Stone_Jump2", false);
  hero_->Character_addAnimation("Stone_Jump3", false);
  hero_->Character_addAnimation("Idle", true);
  // With tag 1 the hero goes from point 1 to 2 and the tag becomes 2, so another jump is
  // scheduled. That one goes from 2 to 3 and sets the tag to 3, which ends the chain before
  // point_[4], past the array, could be read.
  const int k = backdrop_->tag();
  hero_->Character_Move(0.6f, point_[k], point_[k + 1], 0.4333f);
  backdrop_->setTag(k + 1);
  if (backdrop_->tag() <= 2)
    scheduleOnce([this] { Jump_Character(); }, 2.0, "Jump_Character_" + std::to_string(backdrop_->tag()));
}

void River_10_3::Right_Tool(int) {
  splash_->setScale(0.65f * uniformScale());
  splash_->setPosition(designPoint(425, 410));
  tube_->setVisible(true);
  tube_->setScale(uniformScale());
  // Falls for 1 s, splashes, bobs 5 units up and back on the spot for 0.5 s, then rests for 2 s,
  // so the hero leaves 3.5 s after the choice.
  tube_->runAction(seq({moveTo(1, designPoint(431, 384)), call([this] {
                          Frame_Animation(splash_, 1, 0, 0.1f, "River_10_3_Splase_", 9);
                          playOnce("snd_WaterPut.mp3");
                        }),
                        jumpBy(0.5, designPoint(0, 0), 5, 1), delay(2), call([this] { WaterTube_Character(); })}));
}

void River_10_3::WaterTube_Character() {
  // The loose tube disappears in the same call that starts the hero's own tube clips.
  tube_->setVisible(false);
  hero_->Character_setAnimation("Stone_Tube1", false);
  hero_->Character_addAnimation("Stone_Tube2", true);
  hero_->Character_Move(1.4f, point_[3], designPoint(1500, 443), 4);
  backdrop_->runAction(seq({verdictStep(true, 2), delay(5), nextStep()}));
  startRaftingAt(1.4);
}

void River_10_3::Wrong_Tool(int) {
  hero_->Character_setAnimation("Stone_Hit_Paddle1", false);
  hero_->Character_addAnimation("Stone_Hit_Paddle2", true);
  splash_->setScale(0.65f * uniformScale());
  // Moved here because splash_ otherwise stands at (425, 410), where the tube lands.
  splash_->setPosition(designPoint(595, 298));
  Frame_Animation(splash_, 1, 1.1f, 0.1f, "River_10_3_Splase_", 9);
  splash_->runAction(
      seq({delay(0.5), soundStep("snd_HitDoor.mp3"), delay(0.5), soundStep("snd_WaterPut.mp3")}));
  backdrop_->runAction(wrongEnd(3, 1, 1.5));
}

}  // namespace vtr
