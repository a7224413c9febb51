/*
 * Plays a road scene in which three cows block the way and the chosen tool either drives them off
 * or makes them charge. init sets the crow, the man and the cows moving on their own and walks the
 * hero in. Both tool methods start the hero's throw at once and run the cows' reaction later, from
 * a sequence on another node, so the parts meet only through matching delays. cowSoundId_ holds
 * the latest cow sound started through playInto, and the cow_ array is shared by init and both
 * reactions.
 */
#include "worlds/road/Road_View_2_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_RV_2_1 = nullptr;
Main_Character_Prince* Character_RV_2_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_2_1)

Road_View_2_1::Road_View_2_1() : RoadScene(gui_RV_2_1, Character_RV_2_1) {}

bool Road_View_2_1::init() {
  beginSetUp();
  addSprite("RV_2_1_Sky.png", Vec2(384, 760));
  addSkyParticle();
  addCloudBand(kBandQuick);
  background_ = addSprite("RV_2_1_Bg_Up.png", Vec2(384, 512));
  crow_ = addSkeleton("Crow2", Vec2(331, 861));
  // The first animation is set and the others queue behind it on track 0. Only the last one loops,
  // so the crow goes through its sounds once and then keeps moving its tail.
  crow_->setAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Sound", false);
  crow_->addAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Tail", true);
  man_ = addSkeleton("Man2", Vec2(623, 411));
  man_->setAnimation(0, "Idle1", false);
  man_->addAnimation(0, "Idle1_To_Idle2", false);
  man_->addAnimation(0, "Idle2", false);
  man_->addAnimation(0, "Idle1_Random1", true);
  // A moo with the first steps.
  runAction(seq({delay(1.0), call([this] {
                   playInto(cowSoundId_, "Cow_Sfx.mp3");
                   playWalkSound();
                 })}));
  addHero(Vec2(-200, 260), 2);
  skeletonWalkIn({{"Walk1", false},
                  {"Walk2", false},
                  {"Walk2", false},
                  {"Walk2", false},
                  {"Walk3", false},
                  {"Rain_Scared_After_Fire_Tree1", false},
                  {"Rain_Scared_After_Fire_Tree2_Loop", true}},
                 Vec2(100, 260), 3.0, 0.3, "Ch_Upset_Boy_Sfx.mp3", 0.25);
  hero_->Character_Thinking_Popup_WO_Anim(3.5f, 2.0f);
  const struct {
    const char* idle;
    Vec2 at;
  } cows[3] = {{"Cow1_Idle", Vec2(587, 325)}, {"Cow2_Idle", Vec2(402, 352)}, {"Cow3_Idle", Vec2(565, 246)}};
  for (int i = 0; i < 3; ++i) {
    cow_[i] = addSkeleton("Cow", cows[i].at, 0.75f, 0.75f, 1);
    cow_[i]->setAnimation(0, cows[i].idle, true);
  }
  // The third cow stands lowest on the screen, at y 246, and gets the full uniform scale in place
  // of the 0.75 given to it in the loop.
  cow_[2]->setScale(uniformScale());
  addToolButtons("RV_2_1_Icon_%d.png", {Vec2(264, 183), Vec2(504, 183)}, 2);
  endSetUp(Delay_Duration);
  return true;
}

// Water: the cows take fright and run off to the right.
void Road_View_2_1::Right_Tool(int) {
  playOnce("Throw_Object.mp3");
  SkeletonNode* h = heroSkeleton();
  h->setAnimation(0, "Cow_Water1", false);
  h->addAnimation(0, "Cow_Water2", false);
  h->addAnimation(0, "Cow_Water3", false);
  // Counted from the tap, the water lands at 0.5 s, the cows bolt at 2.2 s and the hero leaves
  // with the verdict at 5.2 s. The slowest cow needs 0.5 + 2.2 s after bolting and is done at 4.9
  // s, so the road is clear before he walks.
  toolButtons()[1]->runAction(seq({
      delay(0.5),
      call([this] {
        playOnce("Water_Bottle_Water.mp3");
        cow_[1]->setAnimation(0, "Cow2_Up", false);
        cow_[2]->setAnimation(0, "Cow3_Up", false);
        // This cow goes straight to the scared look, while the other two first play their
        // getting-up animation and have the look queued behind it.
        cow_[0]->setAnimation(0, "Look_At_Water_Scared", false);
        cow_[1]->addAnimation(0, "Look_At_Water_Scared", false);
        cow_[2]->addAnimation(0, "Look_At_Water_Scared", false);
      }),
      delay(1.7),
      call([this] {
        playOnce("Cow_Sfx.mp3");
        cow_[0]->addAnimation(0, "Run1", true);
        cow_[1]->addAnimation(0, "Run2", true);
        cow_[2]->addAnimation(0, "Run3", true);
        // A negative x scale mirrors the cow so that it faces the way it runs. The other two turn
        // by a scaleTo of zero length inside their sequences, because they start later and must
        // not flip before they move.
        cow_[0]->setScale(-uniformScale(), uniformScale());
        cow_[0]->runAction(moveBy(1.5, designPoint(700, 0)));
        cow_[1]->runAction(
            seq({delay(0.7), scaleTo(0, -uniformScale(), uniformScale()), moveBy(1.6, designPoint(700, 0))}));
        cow_[2]->runAction(
            seq({delay(0.5), scaleTo(0, -uniformScale(), uniformScale()), moveBy(2.2, designPoint(700, 0))}));
      }),
      delay(3.0),
      call([this] { Prince_Go(); }),
      call([this] { Wrong_Right_Check(true, 2); }),
  }));
}

void Road_View_2_1::Prince_Go() {
  walkOffExit(800, 3.0, 4.0, "Ch_AHHAN.mp3");
}

// The stick: the cows charge and the hero falls in the dust.
void Road_View_2_1::Wrong_Tool(int) {
  playOnce("Throw_Object.mp3");
  SkeletonNode* h = heroSkeleton();
  h->setAnimation(0, "Cow_Throw_Stick", false);
  h->addAnimation(0, "Cow_Throw_Stick_Fall", false);
  h->addAnimation(0, "Cow_Throw_Stick_Fall_Idle", false);
  // The hero is shifted 100 units at 2.0 + 2.2 = 4.2 s, in one jump, to suit the fall animation.
  // The smoke scheduled at the end of this method starts at the same 4.2 s.
  h->runAction(seq({delay(2.0), call([] { playOnce("Throw_Object.mp3"); }), delay(2.2),
                    moveBy(0, designPoint(100, 0)), call([] { playOnce("Ch_Stuck_1.mp3"); })}));
  background_->runAction(seq({
      delay(3.0),
      call([this] {
        playInto(cowSoundId_, "Cow_angry_1.mp3");
        // The hero was added at 2 and the cows at 1, so dropping him to 0 lets the cows pass in
        // front of him.
        hero_->setLocalZOrder(0);
        const char* up[3] = {"Angry", "Cow2_Up", "Cow3_Up"};
        const char* run[3] = {"Run1", "Run2", "Run3"};
        for (int i = 0; i < 3; ++i) {
          cow_[i]->setAnimation(0, up[i], false);
          cow_[i]->addAnimation(0, run[i], true);
        }
        // The cows start 3.0 s after the tap and arrive at 4.5, 4.3 and 4.8 s. Their different
        // waits keep them from moving as one block, and the first arrives just after the smoke
        // starts.
        cow_[0]->runAction(seq({delay(1.0), moveTo(0.5, designPoint(176, 340))}));
        cow_[1]->runAction(seq({delay(0.3), moveTo(1.0, designPoint(379, 325))}));
        cow_[2]->runAction(seq({delay(0.6), moveTo(1.2, designPoint(286, 270))}));
      }),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(3.0),
      call([this] {
        // The game over comes at 6.0 s. The id is that of the angry sound, which replaced the id
        // of the moo from init.
        Audio::get().stopEffect(cowSoundId_);
        failToGameOver();
      }),
  }));
  scheduleOnce([this] { Smoke_Frame_Animation(); }, 4.2, "Smoke_Frame_Animation");
}

void Road_View_2_1::Smoke_Frame_Animation() { addSmokePuffs(); }

}  // namespace vtr
