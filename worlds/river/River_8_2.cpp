/*
 * Plays a rope bridge that breaks as the raft nears it and is mended by turning time back.
 * Enter_Effect breaks it shortly after the scene opens. Right_Tool mends it fully, and Prince_Go
 * then sails on; Wrong_Tool mends it halfway, lets the hero set off and breaks it again. Both
 * directions use playBridge, which runs numbered frames up or down on one sprite, so two bridge
 * animations should not overlap.
 */
#include "worlds/river/River_8_2.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_82 = nullptr;
Main_Character_Prince* Character_82 = nullptr;

VTR_RIVER_SCENE(River_8_2)

namespace {
// Shared by the rear water and the grass, so a change here alters both strips.
Rect wideStrip() { return Rect(0, -100, 1600, 1000); }
}  // namespace

River_8_2::River_8_2() : RiverScene(gui_82, Character_82) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 5;
}

bool River_8_2::init() {
  beginSetUp();
  startRiverLoop();
  bank_ = addSprite("River_82_BG_Up.png", kRiverCentre);
  // The picture must be added to the strip, not to the scene, for the strip's waves to bend it.
  NodeGrid* rear = addWaveStrip({10, 15, 15, 5, 20, true, false}, 0, nullptr, wideStrip());
  addSprite("River_43_Bg_Water.png", Vec2(384, 250), 0, 1, rear);
  NodeGrid* water = addWaveStrip({10, 15, 15, 5, 20, true, true});
  addSprite("River_43_Bg_Water_Up.png", Vec2(384, 270), 0, 1, water);
  NodeGrid* grass = addWaveStrip({10, 7, 7, 5, 10, true, true}, 0, nullptr, wideStrip());
  addSprite("River_82_Grass.png", Vec2(384, 470), 0, 1, grass);
  startRaftingAt(1);

  addHero(Vec2(-200, 350), 1);
  SkeletonNode* s = heroSkeleton();
  // Doubles the speed of the hero's animations but not of his moves. It stays in force until
  // Prince_Go sets 1.5.
  s->setTimeScale(2);
  hero_->Character_SetScale(0.55f, 0.45f);
  s->setAnimation(0, "River_View_5_1_Arrow", true);
  hero_->Character_SlotShow("River_View_4/Wood", 1);
  rideRaftIn(5, Vec2(100, 350), "Ch_Upset_Boy_Sfx.mp3", [this] {
    SkeletonNode* h = heroSkeleton();
    h->clearTracks();
    playAnimations(h, {{"River_View_5_1_Arrow_Hide", false}, {"River_View_5_1_Arrow_Idal", true}});
    // The bobbing starts once the ride is over, so it does not disturb the arrival point.
    h->runAction(bobbing(Vec2(0, -25), 2));
  });
  hero_->Character_Thinking_Popup(6);

  NodeGrid* bridgeStrip = addWaveStrip({10, 7, 7, 5, 5, false, true});
  bridge_ = addSprite("River_82_Bridge_1.png", Vec2(490, 679), 0, 1, bridgeStrip);
  // Lies exactly over the main bridge and stays hidden until the break.
  extraBridge_ = addSprite("River_82_Extra_Bridge.png", Vec2(490, 679));
  extraBridge_->setVisible(false);
  addTools(4);

  endSetUp(Delay_Duration);
  scheduleOnce([this] { Enter_Effect(); }, 0.5, "Enter_Effect");
  return true;
}

// Plays the frames from first to last, both included, counting down when first is the larger. From
// 9 to 2 that is 8 frames, or 1.2 seconds at 0.15 each; equal ends give a single frame. The
// pattern must hold exactly one integer placeholder.
void River_8_2::playBridge(const char* pattern, int first, int last, double each) {
  Animation frames;
  frames.setDelayPerFrame(each);
  const int step = first <= last ? 1 : -1;
  for (int k = first;; k += step) {
    char file[64];
    // A name longer than 63 characters would be cut short and would then point to the wrong file.
    std::snprintf(file, sizeof file, pattern, k);
    frames.addFrame(file);
    // The test comes after the frame is added; as a loop condition it would have to differ for the
    // two directions and could drop the last frame.
    if (k == last) break;
  }
  bridge_->runAction(animate(frames));
}

// Shows a passing effect that removes itself after its last frame, so no pointer is kept. Frame 1
// must exist under the prefix, as it also creates the sprite.
void River_8_2::oneShot(const char* prefix, int count, double each, Vec2 at) {
  Sprite* s = addSprite(std::string(prefix) + "1.png", at);
  s->runAction(seq({animate(Animation::fromPrefix(prefix, count, each)), removeSelf()}));
}

void River_8_2::Enter_Effect() {
  playOnce("Bridge_Crash.mp3");
  Bridge_Anim();
  // The break takes 7 frames of 0.2 seconds, so the splash comes at 1.4, as the last frame ends.
  scheduleOnce([this] { Water_Animation(); }, 1.4, "Water_Animation");
}

void River_8_2::Bridge_Anim() {
  playOnce("Bridge_Crash.mp3");
  playBridge("River_82_Bridge_Single_Rope_%d.png", 1, 7, 0.2);
  // Six frames have passed at 1.2 seconds, so the extra piece appears together with the seventh.
  extraBridge_->runAction(seq({delay(1.2), show()}));
}

void River_8_2::Water_Animation() { oneShot("River_82_Water_", 8, 0.2, Vec2(540, 430)); }

void River_8_2::Bridge_Reverse_Anim_Right_Tool() {
  playOnce("Watch_Sfx.mp3");
  playOnce("Bridge_Repair.mp3");
  // Uses the frames of the whole bridge, unlike Bridge_Reverse_Anim, which rewinds the single-rope
  // set and so leaves a bridge that can break again.
  playBridge("River_82_Bridge_%d.png", 9, 2, 0.15);
  extraBridge_->runAction(seq({delay(0.15), hide()}));
}

void River_8_2::Bridge_Reverse_Anim() {
  playOnce("Bridge_Repair.mp3");
  playBridge("River_82_Bridge_Single_Rope_%d.png", 7, 1, 0.15);
  extraBridge_->runAction(seq({delay(0.15), hide()}));
}

void River_8_2::Blast_Animation() { oneShot("River_82_Blast_", 9, 0.09, Vec2(500, 679)); }

void River_8_2::Right_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(2);
  s->setAnimation(0, "River_View_8_2_Clock", false);
  // The mending runs from 0.5 to 1.7 seconds and the raft starts at 3, so the bridge is whole
  // before he moves. The verdict follows on this same node.
  tools_[0]->runAction(seq({delay(0.5), call([this] {
                              Bridge_Reverse_Anim_Right_Tool();
                              Blast_Animation();
                            }),
                            delay(2.5), call([this] { Prince_Go(); }), verdictStep(true, tag)}));
}

void River_8_2::Prince_Go() {
  startRafting();
  SkeletonNode* s = heroSkeleton();
  s->setTimeScale(1.5f);
  s->clearTracks();
  s->setAnimation(0, "River_View_5_1_Arrow", true);
  // At 1500 units in 15 seconds he covers 1000 by the time the wait below ends, so the next step
  // comes while he is still moving.
  s->runAction(moveBy(15, designPoint(1500, -300)));
  tools_[1]->runAction(seq({delay(10), nextStep()}));
}

void River_8_2::Wrong_Tool(int) {
  Bridge_Reverse_Anim();
  Blast_Animation();
  // The mending takes 7 × 0.15 = 1.05 seconds, so the hero sets off at 1 just as it ends. The
  // bridge breaks at 3, in the middle of his move; the splash comes at 4.5 and the verdict at 7.
  // The second break must stay later than 1.05, or both animations would change the same sprite.
  bank_->runAction(
      seq({delay(1), call([this] {
             SkeletonNode* s = heroSkeleton();
             s->clearTracks();
             playAnimations(s, {{"River_View_5_1_Arrow", false},
                                {"River_View_5_1_Arrow", false},
                                {"River_View_5_1_Arrow_Idal", false},
                                {"Sad_EB", false}});
             s->runAction(moveBy(3, designPoint(100, -50)));
           }),
           delay(2), call([this] { Bridge_Anim(); }), delay(1.5), call([this] { Water_Animation(); }),
           delay(2.5), verdictStep(false, 2), delay(1), gameOverStep()}));
}

}  // namespace vtr
