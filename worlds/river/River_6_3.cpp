/*
 * Plays the meeting with a snake in a riverside tree, which an eagle can carry off before the raft
 * sails on. Right_Tool starts the eagle's flight and, at the same moment, Prince_Go's ten-second
 * wait for the next step. Wrong_Tool acts out either the rat or the flute, then lets Snake_Strike
 * bring the snake down before the verdict and game over. Backdrop and tool nodes serve as hosts
 * for the timing, so they must stay alive until their sequences end.
 */
#include "worlds/river/River_6_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_63 = nullptr;
Main_Character_Prince* Character_63 = nullptr;

VTR_RIVER_SCENE(River_6_3)

River_6_3::River_6_3() : RiverScene(gui_63, Character_63) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 0;
}

bool River_6_3::init() {
  beginSetUp();
  startRiverLoop();
  upperBg_ = addSprite("River_84_Up_Bg.png", kRiverCentre);
  addForestRiver();
  addTools();
  // The mark waits here, under the trees and the characters.
  Sprite* mark = Sprite::createEmpty();
  mark->setScale(0);
  mark->setPosition(designPoint(kSetUpMarkX, kSetUpMarkY));
  addChild(mark, 0);
  addSprite("River_84_Tree_Side.png", kRiverCentre);
  addSprite("RV_63_Tree.png", Vec2(392, 514), 1);
  startRafting();

  addHero(Vec2(-200, 350));
  SkeletonNode* s = heroSkeleton();
  // The queue plays in order and only the last entry loops, so the hero stays frightened until a
  // tool clears the tracks.
  playAnimations(s, {{"Paddle_Water1", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water2", false},
                     {"Paddle_Water3", false},
                     {"Scared1_2_Sweat", false},
                     {"Scared2_2_Sweat", true}});
  // The raft is moved by hand here: it arrives at 3 seconds, and the rafting sound and the cry
  // change over at 3.5.
  s->runAction(seq({moveTo(3, designPoint(80, 310)), delay(0.5), call([this] {
                      stopRafting();
                      playOnce("Ch_Scare.mp3");
                    })}));
  hero_->Character_SlotShow("Wood3", 1);
  hero_->Character_Thinking_Popup_WO_Anim(4, 3);

  snake_ = addSkeleton("RV_63_Snake", Vec2(68, 154), 0.7f, 0.7f);
  snake_->setAnimation(0, "Idle_Tree", true);
  eagle_ = addSkeleton("RV_6_3_Eagle", Vec2(-150, 1000));
  eagle_->setAnimation(0, "Idle", true);
  // The rat tumbles in depth when it flees.
  rat_ = makeTurnableSkeleton("Rat");
  rat_->setPosition(designPoint(85, 300));
  rat_->setAnimation(0, "Run", true);
  // Shown only when the rat tool is chosen.
  rat_->setVisible(false);
  addChild(rat_);
  ParticleSystem* leaves = addParticle("River_84_Leaf_Particle.plist", Vec2(273, 978));
  leaves->resetSystem();

  endSetUp(Delay_Duration);
  // verdict_ must hold a node here. The present mark is taken out of the scene before the pointer
  // moves to the new one, which was added early so that it is drawn below the trees.
  verdict_->removeFromParent();
  verdict_ = mark;
  return true;
}

void River_6_3::Right_Tool(int tag) {
  playOnce("Eagle_Sfx.mp3");
  // Two sequences share this tool's node: the verdict and the wait started by Prince_Go. They run
  // side by side, so the verdict does not delay the next step.
  tools_[1]->runAction(seq({call([this] { Prince_Go(); }), verdictStep(true, tag)}));
  eagle_->runAction(seq({moveTo(1, designPoint(490, 813)), call([this] {
                           eagle_->clearTracks();
                           eagle_->setAnimation(0, "Catch_Snake", false);
                           eagle_->setAnimation(0, "Idle", true);
                           playOnce("Snake_Repeat.mp3");
                           // The snake gets the same delay, distance and duration as the eagle
                           // below, so the two leave together as if it were carried. Change both
                           // or neither.
                           snake_->runAction(seq({delay(0.3), moveBy(0.7, designPoint(700, 0))}));
                         }),
                         delay(0.3), moveBy(0.7, designPoint(700, 0)), call([this] {
                           startRafting();
                           SkeletonNode* s = heroSkeleton();
                           s->clearTracks();
                           playAnimations(s, {{"Paddle_Water1", false}, {"Paddle_Water2", true}});
                           // The eagle's part takes 1 + 0.3 + 0.7 = 2 seconds, so this move ends
                           // at 9, a second before Prince_Go's wait runs out.
                           s->runAction(moveBy(7, designPoint(1000, 0)));
                         })}));
}

// Needs at least two tools, since the second one hosts the wait.
void River_6_3::Prince_Go() { tools_[1]->runAction(seq({delay(10), nextStep()})); }

void River_6_3::Snake_Strike() {
  playOnce("Snake_Repeat.mp3");
  snake_->runAction(seq({delay(1.5), soundStep("Snake_Attack.mp3")}));
  snake_->clearTracks();
  // Lifts the snake by 150 in one jump, in the same frame as the new animation starts. The step is
  // relative, so a second call would lift it again.
  snake_->setPosition(snake_->position() + designPoint(0, 150));
  playAnimations(snake_, {{"Tree_To_Wood", false}, {"Attack", false}, {"Wood_Idle", true}});
}

void River_6_3::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  // These defaults serve the rat: the snake strikes at once and the verdict follows 2 seconds
  // later.
  double strikeAt = 0, verdictAfter = 2;
  if (tag == 1) {
    s->setAnimation(0, "Smile", false);
    rat_->setVisible(true);
    rat_->clearTracks();
    // After running up and to the right for a second, the rat is mirrored at once by the negative
    // x scale, so it faces the way it flees. The hero's fright starts after that short dash.
    rat_->runAction(seq({moveBy(1, designPoint(40, 50)), scaleTo(0, -1, 1), moveBy(0.2, designPoint(-40, 0)),
                         call([this] {
                           SkeletonNode* h = heroSkeleton();
                           h->clearTracks();
                           playAnimations(h, {{"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}});
                         }),
                         turnTo3D(0.1, {-150, -150, 130})}));
  } else {
    playAnimations(s, {{"Snake_Play_Flute1", false},
                       {"Snake_Play_Flute2_Loop", false},
                       {"Snake_Play_Flute2_Loop", false},
                       {"Snake_Play_Flute_To_Pain", false},
                       {"Snake_Bite_Pain_Loop", true}});
    // The cry comes at 0.4 + 8.5 = 8.9 seconds. The strike starts at 6.4 and its attack sound at
    // 7.9, so the hero cries out one second after the bite is heard.
    snake_->runAction(
        seq({delay(0.4), soundStep("Snake_Flute.mp3"), delay(8.5), soundStep("Ch_Ouch_Boy_Sfx.mp3")}));
    strikeAt = 6.4;
    verdictAfter = 4;
  }
  // With the flute the verdict starts at 6.4 + 4 = 10.4 seconds, with the rat at 2. The sequence
  // runs on the backdrop, apart from the snake's and hero's own actions.
  upperBg_->runAction(seq({delay(strikeAt), call([this] { Snake_Strike(); }), delay(verdictAfter),
                           verdictStep(false, tag), delay(1), gameOverStep()}));
}

}  // namespace vtr
