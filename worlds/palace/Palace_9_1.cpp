/*
 * Covers the hall and the heroine with a black picture, and each tool method then works by fading
 * that picture. The right road removes it for good once the stick burns; the wrong road brings it
 * back. Her animation, her movement, the sounds and the darkness run as separate sequences that
 * share only the moment of the tap.
 */
#include "worlds/palace/Palace_9_1.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P91 = nullptr;
Main_Character_Prince* Character_P91 = nullptr;

VTR_LEVEL_SCENE(Palace_9_1)

Palace_9_1::Palace_9_1() : PalaceScene(gui_P91, Character_P91) {}

bool Palace_9_1::init() {
  beginSetUp();
  background_ = addSprite("Palace_9_1_BG.png", Vec2(384, 512));
  fireStick_ = addSprite("Palace_9_1_Fire_Stick_1.png", Vec2(384, 456));
  fireStick_->setVisible(false);
  addHero();
  // The dark hides her, not her thoughts.
  raiseBubble(openBubble());
  walkInSounds(2.0);
  // Added after the heroine so that it covers her.
  darkness_ = addSprite("Palace_9_1_Black.png", Vec2(384, 512));
  addTools();
  endSetUp();
  return true;
}

// Walking sounds run from 2.0 to 4.0, matching the move. The stones are struck at 5.0 and 6.0, and
// the second strike starts the looping fire sound just as the dark begins to fade.
void Palace_9_1::Right_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Phase_9_1_Stone", false);
  s->addAnimation(0, "Phase_9_1_Stone_Walk1", false, 0);
  s->addAnimation(0, "Phase_9_1_Stone_Walk2", false, 0);
  // Queued twice to repeat the step a fixed number of times; a looping entry would not hand over
  // to the fire animation by itself.
  s->addAnimation(0, "Phase_9_1_Stone_Walk2", false, 0);
  s->addAnimation(0, "Phase_9_1_Stone_Fire", false, 0);
  s->addAnimation(0, "Idle_EB", true, 0);
  hero_->Character_Move(2.0f, designPoint(12, 330), designPoint(167, 347), 2.0f);
  Frame_Animation(fireStick_, -1, 6.0f, 0.1f, "Palace_9_1_Fire_Stick_", 12);
  darkness_->runAction(seq({delay(6.0), fadeOut(0.5)}));
  background_->runAction(seq({delay(6.2), rightEnd()}));
  runAction(seq({delay(2.0), call([this] { playWalkSound(); }), delay(2.0),
                 call([this] { stopWalkSound(); }), delay(1.0),
                 call([] { Audio::get().playEffect("Stone_mortar.mp3"); }), delay(1.0), call([] {
                   Audio::get().playEffect("Stone_mortar.mp3");
                   Audio::get().playEffect("Small_Fire.mp3", true);
                 }),
                 delay(1.5), call([this] {
                   Audio::get().playEffect("Ch_Yay.mp3");
                   SkeletonNode* h = heroSkeleton();
                   // Drops the looping idle that was queued last, so the happy pose at 7.5 seconds
                   // takes over at once.
                   h->clearTracks();
                   h->setAnimation(0, "Happy_EB", true);
                 })}));
}

// The hall is clear from 0.5 to 4.0 seconds. wrongEnd() starts at the moment the dark begins to
// return, and her sad reaction is passed to it as a callback.
void Palace_9_1::Wrong_Tool() {
  Audio::get().playEffect("snd_TourchOn.mp3");
  hero_->Character_Animation("Phase_9_1_Tourch", false);
  darkness_->runAction(seq({fadeOut(0.5), delay(3.5), fadeIn(0.5)}));
  background_->runAction(seq({delay(4.0), wrongEnd([this] {
                                Audio::get().playEffect("Ch_sad.mp3");
                                SkeletonNode* h = heroSkeleton();
                                h->clearTracks();
                                h->setAnimation(0, "Sad_EB", true);
                              })}));
}

}  // namespace vtr
