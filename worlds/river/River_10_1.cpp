/*
 * Stages a raft ride up to a locked cave gate, where a coin opens the padlock and a key fails.
 * init() builds the cave from back to front, with the hero between the rear and front water, and
 * lets the raft ride in. Each tool handler starts separate timelines at the tap, on the prop, on
 * tools_[0] or on sky_, and they are matched only by their delays, so changing one duration means
 * checking the others.
 */
#include "worlds/river/River_10_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_10_1 = nullptr;
Main_Character_Prince* Character_10_1 = nullptr;

VTR_RIVER_SCENE(River_10_1)

namespace {
const RiverWave kCaveWave{15, 10, 10, 5, 14, true, false};
}

River_10_1::River_10_1() : RiverScene(gui_10_1, Character_10_1) {
  // Right_Tool() starts the rafting loop again and nothing there stops it, so it has to be ended
  // on leaving.
  raftingStopsOnLeave_ = true;
  frame_.princeWithChain = true;
  frame_.verdictZ = 2;
}

bool River_10_1::init() {
  beginSetUp();
  startRiverLoop(0.8f, 0.8f);
  sky_ = addSprite("River_10_1_Up_Bg.png", kRiverCentre);
  addCloudBand(CloudWait::EveryCycle);
  placeSprite(this, "River_84_Water.png", Vec2(384, 500), 0, DesignScale::Axes);
  addSprite("River_10_1_Cave_Back.png", kRiverCentre);
  NodeGrid* rear = addWaveStrip(kCaveWave);
  placeSprite(rear, "River_84_Water.png", Vec2(384, 500), 0, DesignScale::Axes)->setOpacity(230);
  placeSprite(rear, "River_43_Bg_Water_Up.png", Vec2(384, 250), 0, DesignScale::Axes);
  gate_ = addSprite("River_10_1_Gate_Close.png", Vec2(484, 600));
  padlock_ = addSprite("River_10_1_Gate_Close_Lock.png", Vec2(484, 600), 1);
  startRaftingAt(1);

  addHero(Vec2(-200, 350), 1);
  SkeletonNode* s = heroSkeleton();
  // Doubled only for the ride; rideRaftIn() sets the pace back to 1 on arrival. The rafting loop
  // set for 1 s ends there too, at 5.8 s.
  s->setTimeScale(2);
  hero_->Character_SetScale(0.55f, 0.45f);
  queueArrowStrokes(s, 6, true);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  rideRaftIn(5.8, Vec2(210, 370), "Ch_hmm.mp3", [this] { heroSkeleton()->runAction(bobbing(Vec2(0, 10), 1)); });
  hero_->Character_Thinking_Popup(6.6f);

  // At z 1 like the hero but added after, so this half-clear water is drawn over the raft; the
  // cave front follows for the same reason, and the tools stay above at z 2.
  NodeGrid* front = addWaveStrip(
      kCaveWave, 1, nullptr,
      Rect(-100, -100, 1000, 1000));
  Sprite* frontWater = addSprite("River_84_Water.png", Vec2(384, 270), 0, 1, front);
  frontWater->setOpacity(150);
  frontWater->setFlippedX(true);
  addSprite("River_10_1_Cave_Front.png", kRiverCentre, 1);
  addTools(2);
  endSetUp(Delay_Duration);
  return true;
}

void River_10_1::Right_Tool(int tag) {
  // The coin spins in depth on its way into the lock.
  Sprite* coin = makeTurnableSprite("River_10_1_Use_1.png");
  coin->setPosition(designPoint(410, 625));
  coin->setScale(0.75f * uniformScale());
  addChild(coin, 0);
  playOnce("Coin_Sfx.mp3");
  // The spin lasts 20 * 0.2 = 4 s beside the 5 s slide, so the coin glides flat for the last
  // second. Each pair of turns cancels out.
  coin->runAction(repeat(seq({turnBy3D(0.1, {0, 360, 0}), turnBy3D(0.1, {0, -360, 0})}), 20));
  coin->runAction(seq({moveBy(5, designPoint(70, 0)), call([this] {
                         padlock_->setVisible(false);
                         gate_->setTexture("River_10_1_Gate_Open.png");
                         playOnce("Metal_Door_Sfx.mp3");
                         startRafting();
                         SkeletonNode* s = heroSkeleton();
                         s->setTimeScale(2);
                         s->setAnimation(0, "River_View_5_1_Arrow", true);
                         s->runAction(moveBy(10, designPoint(1000, 100)));
                       }),
                       removeSelf()}));
  Prince_Go();
  // Counted from the tap: the gate opens at 5 s, the verdict falls at 7 s and Prince_Go() leaves
  // at 13 s. By then the raft has done 8 of its 10 s, about 800 design units, and is past the
  // right edge.
  tools_[0]->runAction(seq({delay(7), verdictStep(true, tag)}));
}

void River_10_1::Prince_Go() { tools_[0]->runAction(seq({delay(13), nextStep()})); }

void River_10_1::Wrong_Tool(int tag) {
  Sprite* key = makeTurnableSprite("River_10_1_Use_2.png");
  key->setPosition(designPoint(407, 615));
  key->setScale(uniformScale());
  addChild(key, 0);
  playOnce("Key_Unlock_Door.mp3");
  // Six tries of 0.57 s end at 3.42 s, then the key falls for 3 s. The spin is started from a call
  // because an endless action inside the sequence would keep the fall from ever starting.
  key->runAction(seq({repeat(seq({moveBy(0.14, designPoint(30, 0)), turnBy3D(0.14, {-90, 0, 0}),
                                  moveBy(0.14, designPoint(-30, 0)), turnBy3D(0.15, {90, 0, 0})}),
                             6),
                      call([key] { key->runAction(repeatForever(rotateBy(0.3, 360))); }),
                      moveBy(3, designPoint(0, -1000))}));
  // The 3.8 s delay puts the hero's reaction and the first splash shortly after the fall begins;
  // the verdict comes at 4.3 s and the game over at 7.3 s.
  sky_->runAction(seq({delay(3.8), call([this] {
                         SkeletonNode* s = heroSkeleton();
                         s->clearTracks();
                         playAnimations(s, {{"Angry", false}, {"Sad", true}});
                         playOnce("Key_Drop_IN_Water1.mp3");
                       }),
                       delay(0.5), call([] {
                         playOnce("Key_Drop_IN_Water2.mp3");
                         playOnce("Ch_Upset_Boy_Sfx.mp3");
                       }),
                       verdictStep(false, tag), delay(3), gameOverStep()}));
}

}  // namespace vtr
