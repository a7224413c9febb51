/*
 * Brings a hungry hero in by raft and feeds him or not, depending on the tool. init() places him
 * between a rear and a front wave strip and rides him in. Right_Tool() leaves the action to
 * Prince_Go(), which spears a meal and paddles on, and adds only the verdict; Wrong_Tool() times
 * its whole ending on the button's own chain.
 */
#include "worlds/river/River_4_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_43 = nullptr;
Main_Character_Prince* Character_43 = nullptr;

namespace {
// Shared by both strips, so that the water behind and before the raft waves alike.
const RiverWave kStrip{6, 5, 5, 4, 20, true, false};
}  // namespace

VTR_RIVER_SCENE(River_4_3)

River_4_3::River_4_3() : RiverScene(gui_43, Character_43) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 1;
}

bool River_4_3::init() {
  beginSetUp();
  runAction(seq({delay(1.0), call([this] { startRiverLoop(); })}));
  addSprite("River_43_Bg_Water.png", kRiverCentre);
  addSprite("River_43_Bg_Up.png", kRiverCentre);
  NodeGrid* rear = addWaveStrip(kStrip, 0, nullptr, Rect(-100, -100, 1000, 1000));
  placeSprite(rear, "River_43_Bg_Water_Up.png", Vec2(384, 502), 0, DesignScale::Axes);
  startRafting();

  addHero(Vec2(-200, 412));
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(2);
  hero_->Character_SetScale(0.55f, 0.45f);
  queueArrowStrokes(s, 5);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  rideRaftIn(5.0, Vec2(300, 412), "Ch_hmm.mp3");
  hero_->Character_Thinking_Popup(6);

  NodeGrid* front = addWaveStrip(kStrip, 0, nullptr, Rect(-100, -100, 1000, 450));
  Sprite* water = addSprite("River_43_Bg_Water.png", Vec2(384, 350), 0, 1, front);
  // 100 of 255 lets the raft show through the front water.
  water->setOpacity(100);
  placeSprite(front, "River_43_Bg_Water_Up.png", Vec2(384, 350), 0, DesignScale::Axes);
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_4_3::Right_Tool(int) {
  Prince_Go();
  // The ride off in Prince_Go() starts at 5.3 seconds and lasts 3, so this verdict comes 0.3
  // seconds before the next step.
  tool(2)->runAction(seq({delay(8.0), verdictStep(true, 2)}));
}

void River_4_3::Prince_Go() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_4_3_Arrow", false);
  s->runAction(seq({delay(0.7), soundStep("Spear_Tool_Sfx.mp3"), delay(2.6), soundStep("Chewing_Food.mp3"),
                    delay(2.0), call([this, s] {
                      startRafting();
                      s->clearTracks();
                      s->setTimeScale(2);
                      s->setAnimation(0, "River_View_5_1_Arrow", true);
                    }),
                    moveBy(3.0, designPoint(700, 0)), nextStep()}));
}

void River_4_3::Wrong_Tool(int) {
  playOnce("Fishing_Reel.mp3");
  heroSkeleton()->setAnimation(0, "River_View_4_3_Shoes", false);
  // Splash at 4 seconds, verdict at 7, game over at 8.
  tool(1)->runAction(seq({delay(4.0), soundStep("Pond_Water.mp3"), delay(3.0), call([this] {
                            playOnce("Ch_Upset_Boy_Sfx.mp3");
                            Wrong_Right_Check(false, 1);
                          }),
                          delay(1.0), gameOverStep()}));
}

}  // namespace vtr
