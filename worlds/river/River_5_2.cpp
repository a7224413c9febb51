/*
 * Rafts the hero up to a broken power cable and lets him clear it or get caught. init() builds the
 * river and starts two events timed at 3 seconds: the ride in by Ship_Come() and the break in
 * Cable_Fall(), which uncovers the sparks. Right_Tool() switches the sparks and the lamp off and
 * goes on to Ship_Out(); Wrong_Tool() leaves them on. Sparks and lamp are hidden by scale 0, so
 * their nodes keep running actions meanwhile.
 */
#include "worlds/river/River_5_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_5_2 = nullptr;
Main_Character_Prince* Character_River_5_2 = nullptr;

namespace {
struct Tree {
  const char* skeleton;
  float scale;
  Vec2 at;
  int z;
};
// The tree at order 2 shares it with the hero, who is added later and so drawn over it.
const Tree kTrees[] = {
    {"json_Tree_1", 0.6f, {87, 619}, 1},  {"json_Tree_2", 0.7f, {226, 686}, 1},
    {"json_Tree_2", 0.8f, {385, 662}, 1}, {"json_Tree_1", 0.6f, {698, 598}, 2},
    {"json_Tree_2", 0.7f, {721, 691}, 1}, {"json_Tree_2", 0.8f, {615, 687}, 1},
};
}  // namespace

VTR_RIVER_SCENE(River_5_2)

River_5_2::River_5_2() : RiverScene(gui_River_5_2, Character_River_5_2) {
  raftingStopsOnLeave_ = true;
  frame_.princeWithChain = true;
}

bool River_5_2::init() {
  beginSetUp();
  step_ = addStepSprite();
  addSprite("River_5_2_BG_1.png", kRiverCentre);
  addCloudPair();
  addSprite("River_5_2_BG_2.png", kRiverCentre);
  addShimmer("River_1_1_WaterWave_Back_");
  addSprite("River_5_2_BG_3.png", kRiverCentre);
  for (const Tree& t : kTrees)
    addSkeleton(t.skeleton, t.at, t.scale, t.scale, t.z)->setAnimation(0, "Loop", true);
  cableSparks_ = addSprite("River_5_2_WireWave_Light_1.png", Vec2(610, 395));
  cableSparks_->setScale(0);
  Frame_Animation(cableSparks_, -1, 0, 0.3f, "River_5_2_WireWave_Light_", 2);
  poleCable_ = addSprite("River_5_2_Pole_Wire_1.png", Vec2(600, 626));
  dripSparks_ = addSprite("River_5_2_WireDrop_Light_1.png", Vec2(600, 626));
  dripSparks_->setScale(0);
  Frame_Animation(dripSparks_, -1, 0, 0.3f, "River_5_2_WireDrop_Light_", 2);
  poleLamp_ = addSprite("River_5_2_Pole_Light_1.png", Vec2(534, 914));
  Frame_Animation(poleLamp_, -1, 0, 0.3f, "River_5_2_Pole_Light_", 5);
  startRafting();

  addHero(Vec2(-300, 406), 2);
  hero_->Character_SetScale(0.5f, 0.4f);
  hero_->Character_setAnimation("Paddle_Water2", true);
  hero_->Character_SlotShow("Wood", 1);
  hero_->OtherCharacter_Thinking_Text(4, 2, 6, heroSkeleton(), designPoint(75, 890), 2.5f);
  addTools();
  Ship_Come();
  scheduleOnce([this] { Cable_Fall(); }, 3.0, "Cable_Fall");
  // Ship_Come() has already scheduled the buttons, so no Delay_Duration is passed here.
  endSetUp(-1);
  return true;
}

void River_5_2::Ship_Come() {
  // The bubble has already set when the tools come.
  scheduleButtonCome(Delay_Duration);
  rideRaftIn(3.0, Vec2(284, 391), "Ch_Scare.mp3", [this] {
    SkeletonNode* s = heroSkeleton();
    // Drops the paddling loop; the last entry below loops and holds him scared until a tool is
    // tapped.
    s->clearTracks();
    playAnimations(s, {{"Paddle_Water3", false}, {"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}});
  });
}

void River_5_2::Cable_Fall() {
  Frame_Animation(poleCable_, 1, 0, 0.1f, "River_5_2_Pole_Wire_", 4);
  // The four cable frames of 0.1 seconds take 0.4, so the sparks appear when the cable is down.
  for (Sprite* spark : {cableSparks_, dripSparks_})
    spark->runAction(seq({delay(0.4), call([spark] { spark->setScale(uniformScale()); })}));
}

void River_5_2::Right_Tool(int) {
  playOnce("snd_PanelEntry.mp3");
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Current_Slingshot1", false);
  s->addAnimation(0, "Current_Slingshot2", false);
  s->addAnimation(0, "Idle", true);
  Frame_Animation(poleCable_, 1, 1.2f, 0.1f, "River_5_2_Pole_WireDrop_", 3);
  // The 1.2 seconds match the start of the drop frames above, so the power goes off as the cable
  // falls. The lamp's chain goes on at scale 0 and calls Ship_Out() at 2 seconds.
  poleLamp_->runAction(seq({delay(1.2), call([this] {
                              cableSparks_->setScale(0);
                              dripSparks_->setScale(0);
                              poleLamp_->setScale(0);
                            }),
                            delay(0.8), call([this] { Ship_Out(); })}));
}

void River_5_2::Ship_Out() {
  startRafting();
  hero_->Character_Animation("Paddle_Water2", true);
  // Starts from (284, 391), where rideRaftIn() brought him; x 1300 is well past the right edge.
  hero_->Character_Move(0, designPoint(284, 391), designPoint(1300, 391), 5);
  step_->runAction(rightEnd(2.0, 2, 6.0));
}

void River_5_2::Wrong_Tool(int) {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Current_Magnet1", false);
  s->addAnimation(0, "Current_Magnet2_Loop", true);
  poleCable_->runAction(seq({delay(0.7), soundStep("snd_BatterySpark.mp3")}));
  step_->runAction(wrongEnd(2.0, 1, 1.0));
}

}  // namespace vtr
