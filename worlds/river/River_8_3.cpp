/*
 * Stages a fallen trunk as parallel timed sequences. init builds the picture, drops the tree and
 * brings the raft in; Right_Tool cuts the trunk in two and hands over to Prince_Go, which rows off
 * and changes the scene; Wrong_Tool saws at it until the tool breaks. The hero, tree, halves and
 * sawdust do not wait for one another: their delays count from the same tap, so a change to one
 * must be carried to the others. Both tools place and restart the one sawdust emitter.
 */
#include "worlds/river/River_8_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_83 = nullptr;
Main_Character_Prince* Character_83 = nullptr;

VTR_RIVER_SCENE(River_8_3)

River_8_3::River_8_3() : RiverScene(gui_83, Character_83) { frame_.princeWithChain = true; }

bool River_8_3::init() {
  beginSetUp();
  addSprite("River_43_Bg_Water.png", kRiverCentre);
  NodeGrid* water = addWaveStrip({7, 10, 10, 5, 20, true, true});
  addSprite("River_43_Bg_Water_Up.png", kRiverCentre, 0, 1, water);
  addSprite("River_43_Bg_Water_Up.png", Vec2(584, 312), 0, 1, water);
  backdrop_ = addSprite("River_83_Up_Bg.png", kRiverCentre);
  addSprite("River_83_Up_Down.png", kRiverCentre);
  tree_ = addSprite("River_83_Wood_1.png", Vec2(524, 97));
  tree_->setAnchorPoint(Vec2(0.5f, 0));
  // The trunk shakes seven times at 0.4 s, then tips over in 0.5 s, so it is down at 4.3 s, before
  // the raft stops at 5 s. Rotation goes back to 0 because the lying trunk is a separate picture
  // with its own position.
  tree_->runAction(
      seq({delay(1), soundStep("Tree_Fall.mp3"), repeat(seq({rotateBy(0.2, 2), rotateBy(0.2, -2)}), 7),
           rotateTo(0.5, -20), call([this] {
             tree_->setRotation(0);
             tree_->setTexture("River_83_Wood.png");
             tree_->setPosition(designPoint(495, 172));
           })}));
  sawCut_ = addSprite("River_83_HandSaw_Wood_Cut.png", Vec2(535, 494));
  // Scale 0 hides the saw cut until Wrong_Tool grows it.
  sawCut_->setScale(0);
  cut1_ = addSprite("River_83_Wood_Cut_1.png", Vec2(407, 427));
  cut1_->setAnchorPoint(Vec2(0.5f, 0));
  cut1_->setVisible(false);
  cut2_ = addSprite("River_83_Wood_Cut_2.png", Vec2(628, 513));
  cut2_->setAnchorPoint(Vec2(0.5f, 1));
  cut2_->setVisible(false);
  startRaftingAt(1);

  addHero(Vec2(-200, 345));
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  playAnimations(s, {{"Paddle_Water2", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water3", false}});
  hero_->Character_SlotShow("Wood", 1);
  s->runAction(seq({moveBy(5, designPoint(490, 0)), call([this] { stopRafting(); })}));
  hero_->Character_Thinking_Popup(5.3f);

  sawdust_ = addParticle("River_83_Cut_Wood_Particle.plist", Vec2(555, 490));
  // The emitter stays quiet until a cut calls resetSystem.
  sawdust_->stopSystem();
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_8_3::Right_Tool(int tag) {
  sawdust_->setPosition(designPoint(555, 490));
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  playAnimations(s, {{"01_Idle_To_Axe", false},
                     {"01_Axe_Cut_Loop", false},
                     {"01_Axe_Cut_Loop", false},
                     {"01_Axe_Cut_Loop", false},
                     {"01_Axe_Cut_Loop", false},
                     {"01_Axe_Cut_Loop", false},
                     {"01_Axe_Cut_To_Idle", false}});
  // Prince_Go comes after 0.67 + 4 × 0.5 + 2 = 4.67 s. It clears the animation tracks, so an
  // earlier call would cut the axe clips short.
  s->runAction(seq({delay(0.67), repeat(seq({moveBy(0.2, designPoint(0, -3)), delay(0.3)}), 4), delay(2),
                    call([this] { Prince_Go(); }), verdictStep(true, tag)}));
  tree_->runAction(seq({delay(0.5), hide()}));
  auto chop = call([this] {
    sawdust_->resetSystem();
    playOnce("Axe.mp3");
  });
  // Four chops of 0.65 s start at 0.84 s and turn this half by 20 degrees; at 3.44 s it breaks
  // away, and later drifts off to the left. The other half repeats the 0.84 and 0.65 so that both
  // part together.
  cut1_->runAction(
      seq({delay(0.5), show(), delay(0.34), repeat(seq({chop, rotateBy(0.15, 5), delay(0.5)}), 4),
           soundStep("Axe.mp3"), spawn({rotateBy(0.3, 100), moveBy(0.3, designPoint(0, 250))}), delay(1),
           moveBy(2, designPoint(-900, 0))}));
  cut2_->runAction(seq({delay(0.5), show(), delay(0.34), repeat(seq({rotateBy(0.15, -5), delay(0.5)}), 4),
                        spawn({rotateBy(0.3, -30), moveBy(0.3, designPoint(0, -100))})}));
}

void River_8_3::Prince_Go() {
  startRafting();
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Paddle_Water2", true);
  // The raft moves 3 s up past the trunk and 7 s out, so the scene changes 10 s after the call.
  s->runAction(seq({moveBy(3, designPoint(50, 120)), moveBy(7, designPoint(1500, 0)), nextStep()}));
}

void River_8_3::Wrong_Tool(int) {
  // The saw path emits for its own time, from its first cut.
  sawdust_->setDuration(6.5);
  sawdust_->setPosition(designPoint(555, 490));
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  std::vector<std::pair<std::string, bool>> saw{{"01_Idle_To_Saw", false}};
  for (int i = 0; i < 10; ++i) saw.push_back({"01_Saw_Cut_Loop", false});
  saw.push_back({"01_Saw_Break", false});
  saw.push_back({"01_Saw_Angry", true});
  playAnimations(s, saw);
  // The looping saw sound runs from 0.6 s to 8.0 s and needs sawId_ to be stopped. Dust starts at
  // 1.3 s, together with the growing cut, and its 6.5 s end at 7.8 s, just before the sound does.
  sawdust_->runAction(
      seq({delay(0.6), call([this] { sawId_ = Audio::get().playEffect("HandSaw.mp3", true); }), delay(0.7),
           call([this] { sawdust_->resetSystem(); }), delay(6.7), call([this] {
             Audio::get().stopEffect(sawId_);
             playOnce("Ch_Upset_Boy_Sfx.mp3");
           })}));
  sawCut_->runAction(seq({delay(1.3), scaleTo(6, 0.65f)}));
  backdrop_->runAction(wrongEnd(9, 2, 1));
}

}  // namespace vtr
