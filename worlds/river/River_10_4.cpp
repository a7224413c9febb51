/*
 * Sets a magic door and a swinging chain ball around a hero who floats in on a tube. init creates
 * the props of both outcomes in advance, at scale 0 or hidden, and the tool methods merely reveal
 * and move them. Right_Tool grows the two halves of the door and sends the hero on to the right;
 * Wrong_Tool swings the chain, drops the ball and splashes. The closing steps run on backdrop_,
 * next to these movements.
 */
#include "worlds/river/River_10_4.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_10_4 = nullptr;
Main_Character_Prince* Character_River_10_4 = nullptr;

VTR_RIVER_SCENE(River_10_4)

River_10_4::River_10_4() : RiverScene(gui_River_10_4, Character_River_10_4) {}

bool River_10_4::init() {
  beginSetUp();
  backdrop_ = placeSprite(this, "River_10_4_BG_1.png", kRiverCentre, 0, DesignScale::Axes);
  addShimmer("River_2_1_WaterWave_");
  addSprite("River_10_4_BG_2.png", kRiverCentre);
  addSprite("River_10_4_BG_3.png", kRiverCentre);
  // The door's frames run from the start, unseen until it grows.
  door_ = addSprite("River_10_4_MagicDoor_1.png", Vec2(546, 555));
  door_->setScale(0);
  Frame_Animation(door_, -1, 0, 0.1f, "River_10_4_MagicDoor_", 4);
  // Rafting runs from 1 s to 3 s after the build, then the hero's sound follows.
  runAction(seq({delay(1), call([this] { startRafting(); }), delay(2), call([this] {
                   stopRafting();
                   playOnce("Ch_hmm.mp3");
                 })}));

  addHero(Vec2(-300, 410));
  hero_->Character_Animation("Stone_Tube2", true);
  hero_->Character_Move(0, designPoint(-300, 410), designPoint(94, 410), 3);
  hero_->Character_Thinking_Popup_WO_Anim(3.5f, 3);

  addSprite("River_10_4_BG_4.png", kRiverCentre);
  // Added after the hero, while door_ was added before him, so he passes between the two halves.
  // Keep this order when adding sprites.
  doorFront_ = addSprite("River_10_4_MagicDoorFront_1.png", Vec2(546, 555));
  doorFront_->setScale(0);
  Frame_Animation(doorFront_, -1, 0, 0.1f, "River_10_4_MagicDoorFront_", 4);
  // It hangs from above the screen by its top-left corner.
  chain_ = addSprite("River_10_4_ChainBall_1.png", Vec2(94, 1700));
  chain_->setAnchorPoint(Vec2(0, 1));
  chain_->setVisible(false);
  ball_ = addSprite("River_10_4_ChainBall_4.png", Vec2(484, 778));
  ball_->setRotation(-20);
  ball_->setVisible(false);
  splash_ = addSprite("River_10_4_Splase_3.png", Vec2(481, 263));
  splash_->setScale(0.8f * uniformScale());
  splash_->setVisible(false);
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_10_4::Right_Tool(int tag) {
  // The frames are already running, so setting the scale is enough to show the door; both halves
  // must grow together.
  door_->setScale(uniformScale());
  doorFront_->setScale(uniformScale());
  hero_->Character_Move(0, designPoint(94, 410), designPoint(1500, 410), 4);
  backdrop_->runAction(rightEnd(2, tag, 3));
}

void River_10_4::Wrong_Tool(int tag) {
  chain_->setVisible(true);
  // The angles are absolute: 18, back to 0, then -18 at 3 s, when the picture changes and the
  // crash sounds. The chain turns about its top-left anchor, so the lower end swings.
  chain_->runAction(seq({rotateTo(1, 18), rotateTo(1, 0), rotateTo(1, -18), call([this] {
                           playOnce("Car_Accedent.mp3");
                           chain_->setTexture("River_10_4_ChainBall_2.png");
                         }),
                         rotateTo(1, 0)}));
  // Appears at 3 s, as the chain changes its picture, already tilted by -20 to suit the chain's
  // -18. It turns for 0.2 s and falls for 0.6 s, reaching the water at 3.8 s, close to splash_ at
  // (481, 263).
  ball_->runAction(seq({delay(3), show(), rotateTo(0.2, -30), moveTo(0.6, designPoint(475, 255)),
                        soundStep("snd_WaterPut.mp3"), hide()}));
  Frame_Animation(splash_, 1, 4, 0.1f, "River_10_4_Splase_", 8);
  backdrop_->runAction(wrongEnd(4, tag, 1.5));
}

}  // namespace vtr
