/*
 * Shows a burning shop and either rains the fire out or spreads it along the street. init()
 * creates the ten flames and the rain up front: three flames burn with smoke above them, seven
 * stay hidden, and the rain is stopped. The right tool works on the first three flames and their
 * smoke, the wrong one on the hidden seven, each timed by a sequence on the hero's skeleton. The
 * fire sound loops from init() on, so its id is kept for the outcome to stop.
 */
#include "worlds/market/MarketView_20_Fire.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market20 = nullptr;
Main_Character_Prince* Character_Market20 = nullptr;

namespace {
// Entries 0 to 2 burn from the start and pair by index with the three smoke emitters; entries 3 to
// 9 are lit only by Wrong_Tool(). Reordering the table changes which flames start lit and the
// order in which the rest catch.
const Vec2 kFireAt[10] = {{681.6f, 721.18f}, {456, 620},       {288, 585},        {226.8f, 416.56f},
                          {394.8f, 404.85f}, {576, 452.62f},   {717.6f, 435.49f}, {304.8f, 341.75f},
                          {458.4f, 336.34f}, {639.6f, 342.65f}};

}  // namespace

VTR_LEVEL_SCENE(MarketView_20_Fire)

MarketView_20_Fire::MarketView_20_Fire() : MarketScene(gui_Market20, Character_Market20) {}

bool MarketView_20_Fire::init() {
  beginSetUp();
  addBackground();
  // The tool buttons go in between the apples, before every other prop.
  addTools([this](int tag) {
    if (tag == 1)
      apple1_ = addSprite("MV_Apple.png", Vec2(462, 505.69f));
    else
      apple2_ = addSprite("MV_Apple.png", Vec2(501.6f, 500.28f));
  });
  fruitBox_ = addSprite("MV_Fruit_Box.png", Vec2(618, 507.49f));
  shop_ = addSprite("MV_Shop.png", Vec2(405.6f, 603.04f));
  shopRoof_ = addSprite("MV_Shop_Up.png", Vec2(363.6f, 586.82f));
  shopRoof_->setRotation(-20);

  const Vec2 smokeAt[3] = {{686, 738}, {456, 689}, {282, 670}};
  for (int i = 0; i < 3; ++i)
    smokes_[i] = placeParticle(this, "MV_smoke.plist", smokeAt[i], 0, DesignScale::Axes);
  for (int i = 0; i < 10; ++i) {
    fires_[i] = addSprite("MV_Fire_Anim_1.png", kFireAt[i]);
    // With the base as anchor, a flame shrinks down towards its foot when the rain scales it to 0.
    fires_[i]->setAnchorPoint(Vec2(0.5f, 0));
    if (i < 3)
      Fire_Animation(fires_[i]);
    else
      fires_[i]->setVisible(false);
  }
  // The shop's own flame burns smaller.
  fires_[0]->setScale(0.5f);

  // Starts above the top of the screen; not stretched with it.
  rain_ = ParticleSystem::create("River_5_1_Rain.plist");
  rain_->setPosition(Vec2(Director::get().winSize().width / 2, I5Height + 1005));
  rain_->setScale(designScaleX(), designScaleY());
  addChild(rain_);
  // Keeps the rain off until Right_Tool() restarts it with resetSystem().
  rain_->stopSystem();

  startWalkSound(1.5);
  addHero(Vec2(-150, 330));
  walkIn({Vec2(83, 350), {{"Scared1_2_Sweat", false}, {"Scared2_2_Sweat", true}}, "Ch_Scare.mp3", 0.6});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 3.0f);
  endSetUp(Delay_Duration);
  // Played while the scene is built, so it is heard during the incoming fade.
  fireSoundId_ = Audio::get().playEffect("Fire_On_wood.mp3", true);
  return true;
}

void MarketView_20_Fire::Right_Tool() {
  rain_->resetSystem();
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      call([this, h] {
        h->clearTracks();
        h->addAnimation(0, "Fire_Rain1", false);
        h->addAnimation(0, "Fire_Rain2", false);
        rainSoundId_ = Audio::get().playEffect("snd_rain_1.mp3", true);
        // Flame i waits i + 1 s, then loses its smoke and shrinks for 2 s. The three are out at 3,
        // 4 and 5 s, before the rain stops at 6 s.
        for (int i = 0; i < 3; ++i) {
          ParticleSystem* smoke = smokes_[i];
          fires_[i]->runAction(
              seq({delay(i + 1.0), call([smoke] { smoke->stopSystem(); }), scaleTo(2.0, 0)}));
        }
      }),
      delay(6.0),
      call([this] {
        rain_->stopSystem();
        // Both sounds were started as loops, so they would play on without these stops.
        Audio::get().stopEffect(fireSoundId_);
        Audio::get().stopEffect(rainSoundId_);
        playWalkSound();
        playOnce("Ch_Yay.mp3");
        hero_->Character_Walk(1.0f, designPoint(83, 350), designPoint(950, 350), 8.0f);
      }),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_20_Fire::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Fire_Fuel1", false);
  h->addAnimation(0, "Fire_Fuel2", true);
  h->runAction(seq({
      call([this] {
        // Four pours of 0.84 s after a 0.4 s wait end at 3.76 s, just before the hero's scare at
        // 4.0 s.
        background_->runAction(seq({delay(0.4), repeat(SoundAction::create("snd_WaterPut.mp3", 0.84f), 4)}));
        // n counts flames from 1, hence fires_[n - 1]. Flame 4 appears at 2.0 s and flame 10 at
        // 5.0 s, one each half second, so the last two catch after the scare has begun. The
        // sequence reaches fireFailureEnd() at 4.0 + 1.2 + 4.0 = 9.2 s, with the whole row alight.
        for (int n = 4; n <= 10; ++n) {
          Sprite* fire = fires_[n - 1];
          fire->runAction(seq({delay(n * 0.5), show(), call([this, fire] { Fire_Animation(fire); })}));
        }
      }),
      delay(4.0),
      call([this, h] {
        hero_->Character_Thinking_Emoji(1.2f, 1.0f, 7, 0);
        // Queued behind the looping pour: it runs out its cycle first.
        h->addAnimation(0, "Fire_Fuel3_Scared1", false);
        h->addAnimation(0, "Fire_Fuel3_Scared2", true);
        playOnce("Ch_Scare.mp3");
      }),
      delay(1.2),
      call([] { playOnce("Ch_Scare.mp3"); }),
      delay(4.0),
      call([this] { fireFailureEnd(); }),
  }));
}

}  // namespace vtr
