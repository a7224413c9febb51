/*
 * Floats a raft, its fan and the hero in side by side, then lets a parachute lift him off or lets
 * all three tip into the water. They are separate nodes that look like one, held together merely
 * by equal durations in each sequence. Right_Tool calls Prince_Go for the hero's flight and sinks
 * the raft and fan without him. Wrong_Tool plays a rope or a fan attempt, and both end in tipOver.
 * The scene's closing steps run on fan_ or bank_.
 */
#include "worlds/river/River_3_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_31 = nullptr;
Main_Character_Prince* Character_31 = nullptr;

namespace {
// The rope animation's name holds a blank before "_Rope".
const char* const kRope = "River_View_3_1 _Rope";
}  // namespace

VTR_RIVER_SCENE(River_3_1)

River_3_1::River_3_1() : RiverScene(gui_31, Character_31) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 2;
}

bool River_3_1::init() {
  beginSetUp();
  // Sounds from the build on, until something stops all effects.
  startRiverLoop();
  addSprite("River_31_Bg_Sky.png", kRiverCentre);
  addCloudBand(CloudWait::Once);
  bank_ = addSprite("River_31_Bg_Up.png", kRiverCentre);
  addSprite("River_31_Bg_Water.png", kRiverCentre);
  NodeGrid* rear = addWaveStrip({7, 10, 10, 5, 13, true, true});
  addSprite("River_31_Wave_0.png", kRiverCentre, 0, 1, rear);
  NodeGrid* front = addWaveStrip({7, 5, 5, 3, 10, true, false});
  frontWave_ = addSprite("River_31_Wave_1.png", kRiverCentre, 0, 1, front);
  // Needs frontWave_, which is set just above.
  Wave_Frame_Animation();
  addSprite("River_31_Stone_1.png", Vec2(369, 503));
  addSkeleton("Tree_1", Vec2(57, 654))->setAnimation(0, "Loop", true);
  addSkeleton("Tree_2", Vec2(768, 613))->setAnimation(0, "Loop", true);
  addSprite("River_31_Tree_Stone.png", Vec2(43, 669));
  addSprite("River_31_Water_Stone_1.png", Vec2(580, 668));
  raft_ = placeSprite(this, "River_31_Wood.png", Vec2(-200, 360), 0, DesignScale::Plain);
  // The raft, the hero and the fan all get 4 s for the way in, so that they arrive together;
  // change the three as one.
  raft_->runAction(moveTo(4.0, designPoint(150, 360)));
  startRaftingAt(1.0);

  addHero(Vec2(-150, 340));
  SkeletonNode* s = heroSkeleton();
  queueArrowStrokes(s, 3);
  s->setTimeScale(1.3f);
  rideRaftIn(4.0, Vec2(185, 340), "Ch_sad.mp3");
  hero_->Character_Thinking_Popup(6);
  fan_ = placeSprite(this, "River_31_Fan_1.png", Vec2(-250, 400), 0, DesignScale::Plain);
  fan_->runAction(moveTo(4.0, designPoint(100, 400)));
  addSprite("River_31_Stone_2.png", kRiverCentre, 2);
  waterStone2_ = addSprite("River_31_Water_Stone_2.png", Vec2(559, 720));
  addTools(2);
  endSetUp(Delay_Duration);
  return true;
}

void River_3_1::Wave_Frame_Animation() {
  Animation a;
  // Starts with picture 2 because the sprite already shows picture 1. A full turn takes 0.4 s.
  a.addFrame("River_31_Wave_2.png");
  a.addFrame("River_31_Wave_1.png");
  a.setDelayPerFrame(0.2);
  frontWave_->runAction(repeatForever(animate(a)));
}

void River_3_1::Fan_Frame_Animation() {
  Animation turn;
  turn.addFrame("River_31_Fan_1.png");
  turn.addFrame("River_31_Fan_2.png");
  turn.setDelayPerFrame(0.2);
  fan_->runAction(repeatForever(animate(turn)));
  Sprite* air = Sprite::createEmpty();
  air->setPosition(designPoint(0, 110));
  // As a child of fan_, the air moves and tilts with it.
  fan_->addChild(air);
  Animation puff;
  for (int i = 1; i <= 10; ++i) puff.addFrame("River_3_1_Fan_Air_" + std::to_string(i) + ".png");
  puff.setDelayPerFrame(0.05);
  // Ten pictures at 0.05 s make 0.5 s, and ten rounds make 5 s; then the sprite removes itself.
  air->runAction(seq({repeat(animate(puff), 10), removeSelf()}));
}

void River_3_1::Right_Tool(int) {
  Prince_Go();
  hero_->setLocalZOrder(2);
  // Waits 4 s while the hero flies off, drifts for 2 s, tilts and spins down, which puts the
  // verdict at 7.15 s. The raft below has the same times, so the two sink as one.
  fan_->runAction(
      seq({delay(4.0), moveTo(2.0, designPoint(445, 400)), rotateTo(0.15, 45),
           soundStep("Ch_Jump_In_Water_Sfx.mp3"),
           spawn({rotateBy(1.0, 360), moveTo(1.0, designPoint(445, -100))}), verdictStep(true, 3)}));
  raft_->runAction(seq({delay(4.0), moveTo(2.0, designPoint(400, 360)), rotateTo(0.15, 45),
                        spawn({rotateBy(1.0, 360), moveTo(1.0, designPoint(445, -500))})}));
}

void River_3_1::Prince_Go() {
  playOnce("Parachute_Close_Sfx.mp3");
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "River_View_3_1_Perashoot", false);
  s->addAnimation(0, "River_View_3_2_Perashoot", true);
  hero_->Character_Move(3, designPoint(200, 412), designPoint(1000, 1000), 5);
  // The next step comes at 3 + 7 = 10 s, after the verdict that Right_Tool sets for 7.15 s. A
  // longer sinking there needs a longer wait here.
  bank_->runAction(seq({delay(3.0), soundStep("Ch_Yahoo_Sfx.mp3"), delay(7.0), nextStep()}));
}

void River_3_1::Wrong_Tool(int tag) {
  if (tag == 1) {
    SkeletonNode* s = heroSkeleton();
    // Without the rope animation the tip-over starts at once, so the path still ends.
    double rope = 0;
    if (s->data().hasAnimation(kRope))
      rope = s->data().duration(kRope);
    else
      log("vantrelle", std::string("no hero animation \"") + kRope + "\": the tip-over starts at once");
    s->setAnimation(0, kRope, false);
    // The swoosh comes at 2.2 s and the stone falls from 3.2 to 3.5 s, followed by the scream.
    // These times are fixed and don't follow the clip's length.
    waterStone2_->runAction(
        seq({delay(2.2), soundStep("Rope_Swoosh.mp3"), delay(1.0), soundStep("Pond_Water.mp3"),
             spawn({rotateBy(0.3, 405), moveBy(0.3, designPoint(0, -150))}), soundStep("Ch_Scare.mp3")}));
    tipOver(rope, 1);
  } else {
    playOnce("Switch_On_Off.mp3");
    // The id is kept so that tipOver can stop this sound by itself when the hero goes under.
    ceilingFanId_ = Audio::get().playEffect("Ceiling_Fan.mp3", false, 1.0f, 0.0f, 1.0f);
    Fan_Frame_Animation();
    tipOver(1.0, tag);
  }
}

// Tips the hero, raft and fan over together after the given wait: 2 s of drift, 0.15 s of tilt, 1
// s of spinning down. With a wait of 1 s the splash comes at 3.15 s, the verdict at 4.15 s and the
// end of the game at 5.15 s.
void River_3_1::tipOver(double after, int tag) {
  // Order 1 puts the hero behind River_31_Stone_2.png, which is at 2.
  auto lower = [this] { hero_->setLocalZOrder(1); };
  heroSkeleton()->runAction(
      seq({delay(after), call(lower), moveTo(2.0, designPoint(445, 340)), rotateTo(0.15, 45), call([this] {
             Audio::get().stopEffect(ceilingFanId_);
             playOnce("Ch_Jump_In_Water_Sfx.mp3");
           }),
           spawn({rotateBy(1.0, 360), moveTo(1.0, designPoint(445, -500))})}));
  raft_->runAction(seq({delay(after), call(lower), moveTo(2.0, designPoint(400, 360)), rotateTo(0.15, 45),
                        spawn({rotateBy(1.0, 360), moveTo(1.0, designPoint(445, -500))})}));
  // Carries the verdict as well, so it appears once the spin is over.
  fan_->runAction(seq({delay(after), moveTo(2.0, designPoint(445, 400)), rotateTo(0.15, 45),
                       spawn({rotateBy(1.0, 360), moveTo(1.0, designPoint(445, -100))}),
                       verdictStep(false, tag), delay(1.0), gameOverStep()}));
}

}  // namespace vtr
