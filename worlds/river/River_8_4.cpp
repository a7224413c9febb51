/*
 * Plays a raft ride that bees interrupt. init brings the raft in and starts a looping bee sound,
 * whose id is kept in beeId_ until a right verdict stops it. Right_Tool and Prince_Go hang
 * separate timers on the same tool button, one for the verdict and one for the scene change, while
 * the hero's own sequence moves the raft. Wrong_Tool runs its ending on the sky sprite instead.
 */
#include "worlds/river/River_8_4.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_84 = nullptr;
Main_Character_Prince* Character_84 = nullptr;

VTR_RIVER_SCENE(River_8_4)

River_8_4::River_8_4() : RiverScene(gui_84, Character_84) {
  frame_.princeWithChain = true;
  raftingStopsOnLeave_ = true;
}

bool River_8_4::init() {
  beginSetUp();
  sky_ = addSprite("River_84_Up_Bg.png", kRiverCentre);
  addSprite("River_84_Water.png", Vec2(384, 517))->setScale(0);
  addForestRiver();
  addSprite("River_84_Tree_Side.png", kRiverCentre);
  Sprite* hive = addSprite("River_84_Bee_Hive.png", Vec2(462, 853));
  // The anchor at the top edge makes the swing turn about the hanging point.
  hive->setAnchorPoint(Vec2(0.5f, 1));
  hive->setScale(0);
  hive->runAction(repeatForever(seq({rotateTo(1, 3), rotateTo(1, -3)})));
  SkeletonNode* bees = addSkeleton("Bees", Vec2(252, 417), 0.55f, 0.45f);
  bees->setAnimation(0, "Idle", true);
  bees->runAction(seq({delay(3.75), hide()}));
  // Rafting and the bee sound start one second in. The old id is stopped before it is overwritten,
  // since a loop whose id is lost could no longer be stopped through beeId_.
  runAction(seq({delay(1), call([this] {
                   startRafting();
                   Audio::get().stopEffect(beeId_);
                   beeId_ = Audio::get().playEffect("Fly_Bee.mp3", true, 1.0f, 0.0f, 0.8f);
                 })}));

  addHero(Vec2(-200, 419));
  hero_->Character_SetScale(0.55f, 0.45f);
  hero_->Character_SlotShow("Wood3", 1);
  SkeletonNode* s = heroSkeleton();
  playAnimations(
      s,
      {{"Paddle_Water2", false}, {"Paddle_Water2", false}, {"Paddle_Water3", false}, {"02_Bee_Idle", true}});
  // The raft arrives at 3 s and rafting stops at 3.2 s, before the bees are hidden at 3.75 s.
  s->runAction(seq({moveBy(3, designPoint(450, 0)), delay(0.2), call([this] {
                      stopRafting();
                      playOnce("Ch_AHHAN.mp3");
                    })}));
  hero_->Character_Thinking_Popup_WO_Anim(4.5f, 3);

  addParticle("River_84_Leaf_Particle.plist", Vec2(273, 978))->resetSystem();
  NodeGrid* front = addWaveStrip(
      {15, 10, 10, 5, 15, true, false}, 0, nullptr,
      Rect(-100, -100, 1000, 1000));
  Sprite* frontWater = addSprite("River_84_Water.png", Vec2(384, 310), 0, 1, front);
  // Partly see-through, so the raft and the water behind still show through this front layer.
  frontWater->setOpacity(150);
  frontWater->setFlippedX(true);
  frontWater->setRotation(-5);
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_8_4::Right_Tool(int tag) {
  playOnce("Cigar.mp3");
  playAnimations(heroSkeleton(), {{"02_Idle_To_Cigar", false}, {"02_Idle_To_Cigar_Paddle", true}});
  Prince_Go();
  // The verdict is due at 7 s and the scene change from Prince_Go at 10 s.
  tools_[1]->runAction(seq({delay(7), verdictStep(true, tag)}));
  // The delays add up to 5 s before rafting resumes. The 7 s move would end at 12 s, so the scene
  // change at 10 s comes while the raft is still moving, about 857 of the 1200 units along.
  heroSkeleton()->runAction(seq({delay(1), soundStep("Cigar.mp3"), delay(2), soundStep("Panel_Entry.mp3"),
                                 delay(1), soundStep("Honey_Hive.mp3"), delay(1),
                                 call([this] { startRafting(); }), moveBy(7, designPoint(1200, 0))}));
}

void River_8_4::Prince_Go() { tools_[1]->runAction(seq({delay(10), nextStep()})); }

void River_8_4::Wrong_Tool(int) {
  playOnce("Fire_Lamp.mp3");
  SkeletonNode* s = heroSkeleton();
  // Half speed stretches the fire clips. The scale belongs to the skeleton and not to a clip, so
  // it has to be set back to 1 at 5.5 s.
  s->setTimeScale(0.5f);
  playAnimations(s, {{"02_Idle_To_Fire", false}, {"02_Idle_To_Fire_Idle", true}});
  sky_->runAction(seq({delay(5.5), call([this] {
                         heroSkeleton()->setTimeScale(1);
                         playOnce("Ch_Jump_In_Water_Sfx.mp3");
                       }),
                       delay(0.5), verdictStep(false, 1), delay(0.3), gameOverStep()}));
}

void River_8_4::Wrong_Right_Check(bool right, int tag) {
  if (right) Audio::get().stopEffect(beeId_);
  RiverScene::Wrong_Right_Check(right, tag);
}

}  // namespace vtr
