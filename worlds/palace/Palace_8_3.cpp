/*
 * Fills a floor with animated mice from a table and either gathers them round cheese or brings out
 * a cat. The right road is a chain: Right_Tool() fades the mice out, a timer calls
 * Mouse_EatChees() to move them and fade them in, and a second timer leaves the scene. The table
 * gives both the first and the later places, and micePlaces_ holds whichever set is in use.
 */
#include "worlds/palace/Palace_8_3.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P83 = nullptr;
Main_Character_Prince* Character_P83 = nullptr;

VTR_LEVEL_SCENE(Palace_8_3)

namespace {
const Vec2 kCheeses[3] = {{287, 361}, {325, 331}, {428, 304}};
// Each mouse: where it stands at first, which way it faces, what it does,
// and where it eats once the cheese is down.
const struct {
  // One row per mouse is needed: the array size is fixed by kMice, so a missing row would still
  // compile and leave anim null.
  Vec2 at;
  bool mirrored;
  const char* anim;
  Vec2 eats;
} kMouse[Palace_8_3::kMice] = {
    {{406, 369}, true, "Eating", {360, 350}}, {{575, 399}, false, "Eating", {211, 343}},
    {{566, 380}, true, "Eating", {401, 314}}, {{739, 380}, true, "Tap", {382, 296}},
    {{488, 340}, true, "Tap", {506, 279}},    {{514, 323}, false, "Tap", {251, 303}},
    {{341, 280}, false, "Tap", {361, 277}},   {{698, 279}, true, "Tap", {485, 265}},
};
}  // namespace

Palace_8_3::Palace_8_3() : PalaceScene(gui_P83, Character_P83) {}

bool Palace_8_3::init() {
  beginSetUp();
  background_ = addSprite("Palace_8_3_BG.png", Vec2(384, 512));
  walkInSounds(2.0);
  addHero();
  openBubble();
  // The cheeses stand at scale 0 until the right tool grows them.
  for (int k = 0; k < 3; ++k) cheeses_[k] = addSprite("Palace_8_3_Chees.png", kCheeses[k], 0, 0);
  for (int k = 0; k < kMice; ++k) micePlaces_[k] = kMouse[k].at;
  for (int k = 0; k < kMice; ++k) {
    mice_[k] = addSkeleton("json_Mouse", micePlaces_[k], 0.8f, 0.8f);
    mice_[k]->setAnimation(0, kMouse[k].anim, true);
    // Each mouse keeps a pace of its own, from the shared generator.
    mice_[k]->setTimeScale(static_cast<float>(randomReal(0.8, 1.3)));
  }
  // A negative x scale turns the mouse round. The 0.8 repeats the size given to addSkeleton() and
  // must change with it. The later move sets position only, so the mouse keeps facing this way.
  for (int k = 0; k < kMice; ++k)
    if (kMouse[k].mirrored) mice_[k]->setScaleX(-0.8f * designScaleX());
  cat_ = addSkeleton("json_Cat", Vec2(0, -130));
  cat_->setAnimation(0, "Idle", true);
  cat_->setVisible(false);
  addTools();
  endSetUp();
  return true;
}

// The mice are gone at 0.5 + 0.5 = 1.0 seconds and moved at 1.1. With a shorter timer they would
// be seen jumping, and the two fades would overlap.
void Palace_8_3::Right_Tool() {
  for (SkeletonNode* m : mice_) m->runAction(seq({delay(0.5), fadeOut(0.5)}));
  for (Sprite* c : cheeses_) c->runAction(easeIn(scaleTo(0.2, 1), 0.5));
  background_->runAction(seq({delay(1.0), call([this] { Wrong_Right_Check(true, row().right); })}));
  scheduleOnce([this] { Mouse_EatChees(); }, 1.1, "Mouse_EatChees");
}

// Runs 1.1 seconds after the tap and asks for the next scene 2.0 seconds later, so the right road
// lasts about 3.1 seconds in all.
void Palace_8_3::Mouse_EatChees() {
  Audio::get().playEffect("snd_eatting.mp3");
  for (int k = 0; k < kMice; ++k) micePlaces_[k] = kMouse[k].eats;
  for (int k = 0; k < kMice; ++k) {
    SkeletonNode* m = mice_[k];
    m->clearTracks();
    m->setAnimation(0, "Setting_Eating", false);
    m->setPosition(designPoint(micePlaces_[k].x, micePlaces_[k].y));
    m->runAction(fadeIn(0.2));
  }
  scheduleOnce([this] { Next_Palace(); }, 2.0, "Next_Palace");
}

void Palace_8_3::Wrong_Tool() {
  Audio::get().playEffect("Cat_SFX.mp3");
  cat_->setVisible(true);
  cat_->setAnimation(0, "Attaca", false);
  background_->runAction(
      seq({delay(1.0), call([this] {
             hero_->Character_Animation("scared", false);
             Audio::get().playEffect("Ch_Stuck_1.mp3");
           }),
           delay(1.72), call([] { Audio::get().playEffect("Ch_Stuck_2.mp3"); }), wrongEnd()}));
}

}  // namespace vtr
