/*
 * Drops a cage in front of a raft and lifts it again for the right tool. init builds the layers
 * and calls Ship_Come itself, whose fixed delays bring the raft, the falling stone, the cage and
 * at last the buttons. Right_Tool runs the stone and cage moves backwards and calls Ship_Out when
 * they are done. The endings run on step_, a sprite kept as their carrier. The order in which init
 * adds sprites decides what is drawn over what.
 */
#include "worlds/river/River_9_3.h"

#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_9_3 = nullptr;
Main_Character_Prince* Character_River_9_3 = nullptr;

VTR_RIVER_SCENE(River_9_3)

River_9_3::River_9_3() : RiverScene(gui_River_9_3, Character_River_9_3) {}

bool River_9_3::init() {
  beginSetUp();
  step_ = addStepSprite();
  addSprite("River_9_3_BG_1.png", kRiverCentre);
  addSprite("River_9_3_BG_2.png", kRiverCentre);
  addShimmer("River_9_3_WaterWave_");
  cage_[0] = addSprite("River_9_3_Cage_1.png", Vec2(331, 797));
  // This piece waits unseen at the landing place; the other two start high up and fall to the same
  // point.
  cage_[0]->setVisible(false);
  cage_[1] = addSprite("River_9_3_Cage_2.png", Vec2(331, 1500));
  startRaftingAt(1);

  addHero(Vec2(-300, 407));
  hero_->Character_SetScale(0.5f, 0.5f);
  hero_->Character_Animation("Paddle_Water2", true);
  hero_->Character_SlotShow("Wood4", 1);
  hero_->Character_Thinking_Popup(5);
  // The bubble draws over the cage, the stones and the front scenery.
  if (Node* bubble = heroSkeleton()->getChildByTag(100)) {
    bubble->setGlobalZOrder(2);
    // The text is raised on its own so that it stays visible on its bubble.
    if (Node* text = bubble->getChildByTag(100)) text->setGlobalZOrder(2);
  }

  // Added after the hero, so it draws in front, while the second piece draws behind and the raft
  // ends up between them.
  cage_[2] = addSprite("River_9_3_Cage_3.png", Vec2(331, 1500));
  for (int k = 1; k <= 5; ++k)
    stone_[k - 1] =
        addSprite("River_9_3_Stone_" + std::to_string(k) + ".png", k == 4 ? Vec2(676, 516) : Vec2(638, 795));
  stone_[4]->setVisible(false);
  addSprite("River_9_3_BG_3.png", kRiverCentre);
  addShimmer("River_9_3_WaterWaveFront_");
  splash_ = addSprite("River_9_3_Splase_2.png", Vec2(706, 361));
  splash_->setVisible(false);
  addTools();

  Ship_Come();
  // Ship_Come has already scheduled the buttons with Delay_Duration, so -1 is passed here in place
  // of that delay.
  endSetUp(-1);
  return true;
}

void River_9_3::Ship_Come() {
  hero_->Character_Move(0, designPoint(-300, 407), designPoint(343, 407), 3);
  // The stone starts to fall as the raft arrives at 3 s, splashes at 3.5 s and has sunk by 4 s,
  // when the cage begins to drop.
  stone_[3]->runAction(seq({delay(3), moveTo(0.5, designPoint(712, 370)), call([this] {
                              Frame_Animation(splash_, 1, 0, 0.1f, "River_9_3_Splase_", 9);
                              playOnce("snd_WaterPut.mp3");
                            }),
                            moveBy(0.5, designPoint(0, -200))}));
  stone_[2]->runAction(seq({delay(3.2), hide(), call([this] {
                              hero_->Character_Animation("Paddle_Water3", false);
                              playOnce("Ch_hmm.mp3");
                              stopRafting();
                            })}));
  stone_[0]->runAction(seq({delay(4), hide()}));
  // Both pieces rise 400 from 4 s to 6 s, although the last one is still invisible. It must be in
  // place because Right_Tool shows it and moves both down by the same 400.
  for (Sprite* s : {stone_[1], stone_[4]}) s->runAction(seq({delay(4), moveBy(2, designPoint(0, 400))}));
  for (Sprite* c : {cage_[1], cage_[2]}) c->runAction(seq({delay(4), moveTo(2, designPoint(331, 797))}));
  cage_[0]->runAction(seq({delay(6), show()}));
  scheduleButtonCome(Delay_Duration);
}

void River_9_3::Right_Tool(int) {
  stone_[4]->setVisible(true);
  stone_[1]->runAction(moveBy(2, designPoint(0, -400)));
  // Ship_Out waits for the 2 s move, which is also how long the cage takes to rise, so the raft
  // leaves only once the way is clear.
  stone_[4]->runAction(seq({moveBy(2, designPoint(0, -400)), call([this] { Ship_Out(); })}));
  cage_[0]->setVisible(false);
  for (Sprite* c : {cage_[1], cage_[2]}) c->runAction(moveTo(2, designPoint(331, 1500)));
  stone_[0]->runAction(seq({delay(2), show()}));
}

void River_9_3::Ship_Out() {
  startRafting();
  hero_->Character_setAnimation("Paddle_Water2", true);
  hero_->Character_Move(0.1f, designPoint(343, 407), designPoint(343, 507), 1);
  // Starts at 1.1 s because the first leg begins at 0.1 s and lasts 1 s. Its start point has to
  // repeat that leg's end, or the raft would jump.
  hero_->Character_Move(1.1f, designPoint(343, 507), designPoint(1050, 507), 3);
  step_->runAction(rightEnd(3, 1, 1));
}

void River_9_3::Wrong_Tool(int) {
  // The first clip replaces the current one and the others queue behind it; only the last loops,
  // holding the pose until the scene ends.
  hero_->Character_setAnimation("Dumbbell1", false);
  for (const char* name :
       {"Dumbbell2_1", "Dumbbell2_2", "Dumbbell2_2", "Dumbbell_Walk1", "Dumbbell_Try_To_Break"})
    hero_->Character_addAnimation(name, false);
  hero_->Character_addAnimation("Dumbbell_Try_To_Break_Idle", true);
  step_->runAction(wrongEnd(10.41, 2, 1.5));
}

}  // namespace vtr
