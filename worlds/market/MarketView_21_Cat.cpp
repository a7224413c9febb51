/*
 * Stages a crying cat in a tree, with a trampoline and a swarm of bees kept hidden until a tool
 * needs them. The cry is a loop started in init() and ended from Button_Come(), so its id is held
 * in catSoundId_ between the two. Each outcome is timed by a sequence on the hero's skeleton,
 * while background_, trampoline_ and bees_ run their own shorter actions beside it. Those side
 * actions are not waited for, so their lengths have to fit the hero's delays.
 */
#include "worlds/market/MarketView_21_Cat.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market21 = nullptr;
Main_Character_Prince* Character_Market21 = nullptr;

VTR_LEVEL_SCENE(MarketView_21_Cat)

MarketView_21_Cat::MarketView_21_Cat() : MarketScene(gui_Market21, Character_Market21) {}

bool MarketView_21_Cat::init() {
  beginSetUp();
  addBackground();
  addTools();
  const Vec2 treeAt[3] = {{558, 744}, {541, 758}, {537, 743}};
  // Local z-orders for parts 1 to 3: part 2 is drawn at the back, part 1 over it and part 3 in
  // front.
  const int treeZ[3] = {2, 1, 3};
  for (int i = 0; i < 3; ++i) {
    char file[32];
    // The pictures are numbered from 1. A name takes 18 characters and the terminator, which fits
    // the 32 bytes.
    std::snprintf(file, sizeof file, "MV_Tree_Part_%d.png", i + 1);
    treeParts_[i] = addSprite(file, treeAt[i]);
    treeParts_[i]->setLocalZOrder(treeZ[i]);
  }
  cat_ = addSkeleton("Cat", Vec2(415, 260), 1, 1, 5);
  cat_->addAnimation(0, "Look_Down2", true);
  bees_ = addSkeleton("Bee21", Vec2(600, 318), 1, 1, 11);
  bees_->setVisible(false);
  trampoline_ = addSprite("MV_jump_trampoline.png", Vec2(358.8f, 380), 4);
  trampoline_->setVisible(false);

  // The walk sound step starts the cat's cry with the footsteps.
  runAction(seq({delay(1.5), call([this] {
                   playWalkSound();
                   catSoundId_ = Audio::get().playEffect("Cat_SFX.mp3", true);
                 })}));
  addHero(Vec2(-150, 330), 10);
  walkIn({Vec2(83, 350), {}, "Ch_Upset_Boy_Sfx.mp3"});
  hero_->Character_Thinking_Popup(4.7f);
  hero_->Character_Thinking_Text(10.3f, 1.0f, 4);
  endSetUp(Delay_Duration);
  return true;
}

void MarketView_21_Cat::Button_Come() {
  // Runs on the layer, so it stops the cry whether or not a tool is tapped.
  runAction(seq({delay(1.0), call([this] { Audio::get().stopEffect(catSoundId_); })}));
  // The override replaces the base step, so it has to be called by name for its own work to
  // happen.
  MarketScene::Button_Come();
}

void MarketView_21_Cat::Right_Tool() {
  cat_->clearTracks();
  cat_->addAnimation(0, "Look_Down3_Jump", false);
  playOnce("snd_cat_speak.mp3");
  trampoline_->setVisible(true);
  background_->runAction(seq({delay(0.6), SoundAction::create("snd_fall.mp3", 0.26f)}));
  heroSkeleton()->runAction(seq({
      delay(0.7),
      call([this] {
        trampoline_->runAction(seq({delay(0.3), hide()}));
        // Only the end's stop of all effects ends this walk loop.
        playWalkSound();
        playOnce("Ch_Yay.mp3");
        // Moves the cat from the tree position (415, 260) to 50 design units higher, now that the
        // jump animation has had its 0.7 s.
        cat_->setPosition(designPoint(415, 310));
        hero_->Character_Walk(1.0f, designPoint(83, 320), designPoint(980, 320), 8.5f);
        hero_->Character_Thinking_Emoji(1.0f, 1.0f, 3, 0);
      }),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(8.5),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_21_Cat::Wrong_Tool() {
  playWalkSound();
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  // setAnimation() starts the first step cycle, and the calls below queue the rest behind it. None
  // of them loops.
  h->setAnimation(0, "Walk2_2", false);
  h->addAnimation(0, "Walk2_2", false);
  h->addAnimation(0, "Walk2_2", false);
  h->addAnimation(0, "Walk2_3", false);
  h->runAction(seq({
      moveTo(4.0, designPoint(350, 350)),
      delay(0.5),
      call([this, h] {
        stopWalkSound();
        h->clearTracks();
        h->setAnimation(0, "Cat_Smash_Tree1", false);
        for (int i = 0; i < 3; ++i) h->addAnimation(0, "Cat_Smash_Tree2", false);
        h->addAnimation(0, "Cat_Smash_Tree3_Bee_Down", false);
        h->addAnimation(0, "Cat_Smash_Tree4_Bee_Out", false);
        h->addAnimation(0, "Cat_Smash_Tree5_Scared_Loop", true);
        // Three hits for the three Cat_Smash_Tree2 swings, each 0.48 + 0.25 s long: they sound
        // 0.23, 0.96 and 1.69 s after the hero reaches the tree.
        background_->runAction(
            seq({delay(0.23), repeat(seq({SoundAction::create("snd_bat_hit.mp3", 0.48f), delay(0.25)}), 3)}));
        // The bees appear and start falling at 1.6 s. Their two buzzes last 2 x 3.84 = 7.68 s and
        // end at about 9.3 s, inside the 10 s (2 + 2 + 6) before the verdict.
        bees_->runAction(seq({delay(1.5999), show(), call([this] {
                                bees_->addAnimation(0, "Down", false);
                                bees_->addAnimation(0, "Bee_Out", false);
                                bees_->addAnimation(0, "Fly_Around_Prince", true);
                              }),
                              repeat(SoundAction::create("snd_grasshoper.mp3", 3.84f), 2)}));
      }),
      delay(2.0),
      call([] { playOnce("Ch_Ouch_Boy_Sfx.mp3"); }),
      delay(2.0),
      call([] { playOnce("Ch_sad.mp3"); }),
      delay(6.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
