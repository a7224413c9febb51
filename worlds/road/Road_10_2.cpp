/*
 * Walks the hero in, scrolls the landscape past it and then waits for a tap, which Right_Tool
 * turns into a verdict and a scene change at once.
 */
#include "worlds/road/Road_10_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_10_2 = nullptr;
Main_Character_Prince* Character_Road_10_2 = nullptr;

VTR_LEVEL_SCENE(Road_10_2)

Road_10_2::Road_10_2() : RoadScene(gui_Road_10_2, Character_Road_10_2) {}

bool Road_10_2::init() {
  beginSetUp();
  sky_ = addSprite("Road_9_1_Sky.png", Vec2(768, 512));
  addCloudPair();
  bg_ = addSprite("Road_10_2_BG.png", Vec2(768, 512));
  walkInSound(1.3, 5.0, "Ch_hmm.mp3");

  addHero(Vec2(-300, 260));
  heroMoveWalkIn(Vec2(-300, 260), Vec2(108, 260), 3.0);
  hero_->Character_Thinking_Popup(6.3f);

  addToolButtons("Road_10_2_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

// heroMoveWalkIn calls this at 3.0 s, as the hero's glide ends, so the scroll runs until 6.0 s,
// just before the walk sound stops at 1.3 + 5.0 = 6.3 s.
void Road_10_2::Character_Walk_Road() {
  // The landscape scrolls past; the clouds stay.
  sky_->runAction(moveTo(3.0, designPoint(0, 512)));
  bg_->runAction(moveTo(3.0, designPoint(0, 512)));
}

void Road_10_2::Right_Tool(int tag) {
  Wrong_Right_Check(true, tag);
  leaveScene();
}

}  // namespace vtr
