/*
 * Wrecks a fruit shop with a passing tornado and then lets the hero undo it or patch it. init
 * places the shop whole and hands tornado_animation to endSetUp, which moves the roof and both
 * apples to their fallen places. Right_Tool brings them back to the home points; Wrong_Tool leaves
 * them where they fell and only changes the roof's picture and angle. The home constants are
 * therefore shared by the build and the rewind and must serve both.
 */
#include "worlds/market/MarketView_13_Tornedo.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market13 = nullptr;
Main_Character_Prince* Character_Market13 = nullptr;

namespace {
// Both home points are plain design coordinates and go through designPoint when used in a move,
// unlike the landing members, which are already converted.
const Vec2 kAppleHome(315, 599);
const Vec2 kShopUpHome(405.6f, 656.23f);

}  // namespace

VTR_LEVEL_SCENE(MarketView_13_Tornedo)

MarketView_13_Tornedo::MarketView_13_Tornedo() : MarketScene(gui_Market13, Character_Market13) {}

bool MarketView_13_Tornedo::init() {
  beginSetUp();
  addBackground();

  // The buttons come first so that every prop and the hero draw above them;
  // an apple follows each button, both on one point until the tornado.
  Sprite* apples[2];
  // Tags 1 and 2 fill slots 0 and 1. The callback has to run for both before addTools returns, as
  // the local array is read right after it.
  addTools([&](int tag) { apples[tag - 1] = addSprite("MV_Apple.png", kAppleHome); });
  apple1_ = apples[0];
  apple2_ = apples[1];
  apple1Landing_ = designPoint(462, 505.69f);
  apple2Landing_ = designPoint(501.6f, 500.28f);

  fruitBox_ = addSprite("MV_Fruit_Box.png", Vec2(618, 507.49f));
  shop_ = addSprite("MV_Shop.png", Vec2(405.6f, 603.04f));
  shopUp_ = addSprite("MV_Shop_Up.png", kShopUpHome);
  shopUp_->setRotation(0);
  tornado_ = addSprite("MV_13_Tornado_1.png", Vec2(1000, 607));

  startWalkSound(1.5);
  addHero(Vec2(-150, 393));
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Walk2_2", false);
  for (const char* name : {"Walk2_2", "Walk2_2", "Walk2_3", "Scared1_1", "Scared1_2", "Scared1_3"})
    h->addAnimation(0, name, false);
  // The standard walk-in with one more step: the sad sigh 3.0 s after the scare.
  h->runAction(seq({moveTo(4.0, designPoint(132, 393)), delay(0.5), call([this] {
                      stopWalkSound();
                      playOnce("Ch_Scare.mp3");
                    }),
                    delay(3.0), call([] { playOnce("Ch_sad.mp3"); })}));
  hero_->Character_Thinking_Popup(7.0f);
  // The 4.2 given for the tornado lies between the hero's halt at 4.0 s and his scare at 4.5 s.
  endSetUp(
      Delay_Duration, [this] { tornado_animation(); }, 4.2);
  return true;
}

// Three timelines run side by side and meet by their numbers. The tornado arrives at 1.5 s, just
// as the roof ends its fall (1.3 + 0.2). Ten spins of two 0.1 s frames last 2.0 s, so it turns on
// the spot for another 0.5 s and hides as the apples land (1.8 + 0.2).
void MarketView_13_Tornedo::tornado_animation() {
  Animation spin;
  spin.addFrame("MV_13_Tornado_1.png");
  spin.addFrame("MV_13_Tornado_2.png");
  spin.setDelayPerFrame(0.1);
  playOnce("snd_wind.mp3");
  tornado_->runAction(seq({spawn({moveTo(1.5, designPoint(436, 607)), repeat(animate(spin), 10)}), hide()}));
  shopUp_->runAction(seq({delay(1.3), spawn({rotateTo(0.2, -20), moveTo(0.2, designPoint(374.4f, 560))})}));
  apple1_->runAction(seq({delay(1.8), moveTo(0.2, apple1Landing_)}));
  apple2_->runAction(seq({delay(1.8), moveTo(0.2, apple2Landing_)}));
}

void MarketView_13_Tornedo::start_clock_sound() {
  clockTickId_ = Audio::get().playEffect("snd_ClockTick.mp3", true);
}

// The ticking starts at 1.0 s, the shop is restored at 4.0 s, and at 7.0 s the hero walks off and
// the result is reported. The scene is left at 12.0 s.
void MarketView_13_Tornedo::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([this, h] {
        h->clearTracks();
        h->setAnimation(0, "Shop_Clock1", false);
        h->addAnimation(0, "Shop_Clock2_Idle", true);
        scheduleOnce([this] { start_clock_sound(); }, 1.0, "start_clock_sound");
      }),
      delay(4.0),
      call([this, h] {
        playOnce("snd_pullHandle.mp3");
        // The roof first slides home and then straightens, 0.6 s in all, while the apples jump
        // back at once.
        shopUp_->runAction(seq({moveTo(0.3, designPoint(kShopUpHome.x, kShopUpHome.y)), rotateTo(0.3, 0)}));
        apple1_->setPosition(designPoint(kAppleHome.x, kAppleHome.y));
        apple2_->setPosition(designPoint(kAppleHome.x, kAppleHome.y));
        // start_clock_sound set this id about 3 s earlier; shortening the 4.0 s wait below 1.0 s
        // would stop the wrong id and leave the tick looping.
        Audio::get().stopEffect(clockTickId_);
        h->clearTracks();
        h->setAnimation(0, "Idle", false);
      }),
      delay(3.0),
      call([this] {
        hero_->Character_Walk(0, designPoint(132, 393), designPoint(950, 393), 8.0f);
        playWalkSound();
        playOnce("Ch_ahhaann.mp3");
      }),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(5.0),
      call([this] { leaveScene(); }),
  }));
}

void MarketView_13_Tornedo::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  shopUp_->runAction(seq({
      call([h] {
        h->clearTracks();
        h->setAnimation(0, "Shop_Idle_To_Hammer", false);
        h->addAnimation(0, "Shop_Hammer_Loop", false);
      }),
      delay(0.75),
      call([this, h] {
        hammerTapId_ = Audio::get().playEffect("snd_HammerTap.mp3", true);
        // Set upright where the tornado threw it.
        shopUp_->setRotation(0);
        shopUp_->setTexture("MV_Shop_Up_2.png");
        // No clearTracks here: these clips queue behind the hammering already on the track, so the
        // swing is not cut short.
        h->addAnimation(0, "Shop_Hammer_Loop", false);
        h->addAnimation(0, "Shop_Hammer_To_Idle_Angry", false);
        h->addAnimation(0, "Shop_Hammer_Idle_Angry", true);
      }),
      delay(0.75),
      call([this] {
        shopUp_->setTexture("MV_Shop_Up_3.png");
        Audio::get().stopEffect(hammerTapId_);
      }),
      delay(1.0),
      call([this] {
        playOnce("Ch_Huh_Sfx.mp3");
        Wrong_Right_Check(false, 1);
      }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
