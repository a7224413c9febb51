/*
 * Stages a choice at a group of stones in a cave river. init builds the layers, brings the hero in
 * on a raft and keeps pointers to the stones, the raft and the ceiling for the outcome methods.
 * Right_Tool sends the hero over the water in four hops and calls Prince_Go, which times the next
 * step; Wrong_Tool ends a single hop in the water and plays Water_Animation on the way. Each
 * outcome runs several timed sequences side by side on different nodes, so a changed delay in one
 * has to be matched in the others.
 */
#include "worlds/river/River_10_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_10_2 = nullptr;
Main_Character_Prince* Character_10_2 = nullptr;

VTR_RIVER_SCENE(River_10_2)

namespace {
const Vec2 kStones[10] = {{768, 454}, {497, 449}, {650, 395}, {471, 309}, {737, 309},
                          {213, 253}, {648, 186}, {40, 102},  {378, 81},  {659, 52}};
}

River_10_2::River_10_2() : RiverScene(gui_10_2, Character_10_2) {
  raftingStopsOnLeave_ = true;
  frame_.princeWithChain = true;
  frame_.verdictZ = 2;
}

bool River_10_2::init() {
  beginSetUp();
  ceiling_ = addSprite("River_10_2_Cave_bg_up.png", kRiverCentre);
  addCloudBand(CloudWait::Once);
  addSprite("River_10_2_Cave_tree.png", kRiverCentre);
  placeSprite(this, "River_84_Water.png", Vec2(384, 500), 0, DesignScale::Axes);
  NodeGrid* rear = addWaveStrip({15, 10, 10, 5, 30, true, false});
  placeSprite(rear, "River_84_Water.png", Vec2(384, 530), 0, DesignScale::Axes)->setFlippedX(true);
  placeSprite(rear, "River_43_Bg_Water_Up.png", Vec2(384, 250), 0, DesignScale::Axes);
  addSprite("River_10_2_Cave_Back.png", kRiverCentre);
  raft_ = addSprite("River_10_2_Wood.png", Vec2(207, 409));
  raft_->setScale(0.85f * uniformScale());
  // Hidden while the hero's own "Wood" slot is shown; leaveRaft swaps the two, so one raft is seen
  // at a time.
  raft_->setVisible(false);
  Sprite* grass = addSprite("River_82_Grass.png", Vec2(355, 460), 1);
  grass->runAction(bobbing(Vec2(0, -6), 1));
  startRaftingAt(1);

  addHero(Vec2(-200, 430), 1);
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  playAnimations(s, {{"Paddle_Water1", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water3", false},
                     {"Idle", true}});
  hero_->Character_SlotShow("Wood", 1);
  rideRaftIn(
      5, Vec2(320, 370), "Ch_hmm.mp3", [this] { heroSkeleton()->runAction(bobbing(Vec2(0, 10), 1)); }, 1);
  hero_->Character_Thinking_Popup(5.5f);

  NodeGrid* front = addWaveStrip(
      {15, 10, 10, 5, 15, true, false}, 1, nullptr,
      Rect(-100, -100, 1000, 1000));
  // An opacity of 150 out of 255 lets what lies behind this water show through.
  addSprite("River_84_Water.png", Vec2(384, 200), 0, 1, front)->setOpacity(150);
  for (int k = 1; k <= 10; ++k) {
    Sprite* stone = placeSprite(this, "River_10_2_Stone.png", kStones[k - 1], 1, DesignScale::Plain);
    // The start is staggered by 0.2 s per stone, from 0.2 s for the first to 2 s for the tenth, so
    // they don't bob in unison. The two moves cancel out, which keeps a stone from drifting over
    // the endless repeats.
    stone->runAction(
        seq({delay(0.2 * k),
             repeat(seq({moveBy(1, designPoint(2, 4)), moveBy(1, designPoint(-2, -4))}), kRepeatForever)}));
    stone_[k - 1] = stone;
  }
  addSprite("River_10_2_Cave_Front.png", Vec2(356, 512), 1);
  addTools(2);
  endSetUp(Delay_Duration);
  return true;
}

void River_10_2::leaveRaft() {
  hero_->Character_SlotHide("Wood", 1);
  raft_->setVisible(true);
}

void River_10_2::Right_Tool(int tag) {
  // Lifts the hero above the stones and the cave front, which are at order 1.
  hero_->setLocalZOrder(2);
  leaveRaft();
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(1.3f);
  std::vector<std::pair<std::string, bool>> jumps;
  for (int i = 0; i < 3; ++i)
    for (const char* name : {"Stone_Jump1", "Stone_Jump2", "Stone_Jump3", "Idle"})
      jumps.push_back({name, false});
  playAnimations(s, jumps);
  // Builds a new action at each use, one for each of the last three hops. The first hop's sounds
  // are played directly below, as it starts at once.
  auto landing = [] {
    return call([] {
      playOnce("Ch_Jump_On_Stone.mp3");
      playOnce("Ch_Jump.mp3");
    });
  };
  playOnce("Ch_Jump.mp3");
  playOnce("Ch_Jump_On_Stone.mp3");
  // The hops start at about 0, 3.69, 6.69 and 10.39 s, and the last one ends at about 11.15 s. The
  // verdict runs on tools_[0] instead, so it doesn't wait for them.
  s->runAction(seq({jumpTo(0.76, designPoint(516, 450), 70, 1), delay(2.9333), landing(),
                    jumpTo(0.7, designPoint(655, 375), 70, 1), delay(2.3), landing(),
                    jumpTo(0.76, designPoint(755, 450), 70, 1), delay(2.9333), landing(),
                    jumpTo(0.76, designPoint(890, 355), 70, 1)}));
  Prince_Go();
  tools_[0]->runAction(seq({delay(0), verdictStep(true, tag)}));
}

// Waits 12 s, just past the 11.15 s that the hops in Right_Tool take; longer hops need a longer
// wait here. It needs the sprites from addTools, since the action runs on tools_[0].
void River_10_2::Prince_Go() { tools_[0]->runAction(seq({delay(12), nextStep()})); }

void River_10_2::Wrong_Tool(int tag) {
  playOnce("Ch_Jump.mp3");
  playOnce("Ch_Jump_On_Stone.mp3");
  // Puts the first four stones behind the hero, who stays at order 1 here.
  for (int k = 0; k < 4; ++k) stone_[k]->setLocalZOrder(0);
  leaveRaft();
  SkeletonNode* s = heroSkeleton();
  playAnimations(
      s, {{"Stone_Jump1", false}, {"Stone_Jump2", false}, {"Stone_Jump3", false}, {"Stone_Turttle", false}});
  // Lands at 0.6 s, screams at 1.2 s, splashes at 2.2 s and sinks from 3.2 to 4.2 s. The scream's
  // id is kept so that just that sound is cut off at the end.
  s->runAction(
      seq({jumpTo(0.6, designPoint(450, 295), 100, 1), delay(0.2), soundStep("Turtle_Up_Sfx.mp3"), delay(0.4),
           call([this] { scareId_ = Audio::get().playEffect("Ch_Scare.mp3"); }), delay(1), call([this] {
             Water_Animation();
             playOnce("Ch_Jump_In_Water_Sfx.mp3");
           }),
           delay(1), moveBy(1, designPoint(0, -200)), call([this] { Audio::get().stopEffect(scareId_); })}));
  // stone_[3] stands at (471, 309), next to the landing point (450, 295), and vanishes 0.73 s
  // after the hero lands.
  stone_[3]->runAction(seq({delay(1.33), hide()}));
  ceiling_->runAction(wrongEnd(7, tag, 10));
}

void River_10_2::Water_Animation() {
  Sprite* splash = placeSprite(this, "River_82_Water_1.png", Vec2(450, 250), 1, DesignScale::Plain);
  // The splash takes itself out of the scene after its frames, so nothing has to keep a pointer to
  // it.
  splash->runAction(seq({animate(Animation::fromPrefix("River_82_Water_", 8, 0.15)), removeSelf()}));
}

}  // namespace vtr
