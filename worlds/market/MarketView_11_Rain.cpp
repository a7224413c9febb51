/*
 * Builds the storm and plays one of two endings. init creates everything both endings need, keeps
 * the tree, flashes, smoke and fire unseen, and starts the looping rain sound. Right_Tool walks
 * the hero off to the right, while Wrong_Tool stops him at x 500, shows the tree and calls strike
 * for two of its parts. Each ending is a timed sequence on the hero's skeleton that reports
 * through Wrong_Right_Check and leaves one second later.
 */
#include "worlds/market/MarketView_11_Rain.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market11 = nullptr;
Main_Character_Prince* Character_Market11 = nullptr;

VTR_LEVEL_SCENE(MarketView_11_Rain)

MarketView_11_Rain::MarketView_11_Rain() : MarketScene(gui_Market11, Character_Market11) {}

bool MarketView_11_Rain::init() {
  beginSetUp();
  addBackground();
  addTools();

  // Tree, flashes, smoke and fire wait unseen for the strike.
  auto particles = [this](const char* plist, int z) {
    // Made at the origin and stopped at once, so nothing is emitted until strike calls
    // resetSystem; the real position is set further down.
    ParticleSystem* p = placeParticle(this, plist, Vec2(0, 0), z, DesignScale::Axes);
    p->stopSystem();
    return p;
  };
  // There are three tree parts but two of everything else. Passes 1 and 2 fill all the arrays;
  // pass 3 adds only MV_Tree_Part_3.png and breaks, since flashes_[2] would lie past the end of
  // its array.
  for (int n = 1; n <= 3; ++n) {
    char file[32];
    std::snprintf(file, sizeof file, "MV_Tree_Part_%d.png", n);
    treeParts_[n - 1] = addSprite(file, Vec2(0, 0));
    treeParts_[n - 1]->setVisible(false);
    if (n > 2) break;
    std::snprintf(file, sizeof file, "MV_11_light_%d.png", n);
    flashes_[n - 1] = addSprite(file, Vec2(0, 0), 1);
    flashes_[n - 1]->setOpacity(0);
    smokes_[n - 1] = particles("MV_smoke.plist", 2);
    fireSprites_[n - 1] = addSprite("MV_11_fire.png", Vec2(0, 0), 2);
    fireSprites_[n - 1]->setOpacity(0);
    fireParticles_[n - 1] = particles("MV_fire.plist", 2);
  }
  smokes_[0]->setPosition(designPoint(510, 786.93f));
  smokes_[0]->setRotation(30);
  smokes_[1]->setPosition(designPoint(733.2f, 723.83f));
  smokes_[1]->setRotation(-30);
  flashes_[0]->setPosition(designPoint(549.6f, 932.96f));
  flashes_[1]->setPosition(designPoint(259.2f, 871.66f));
  treeParts_[0]->setPosition(designPoint(675.6f, 730));
  treeParts_[1]->setPosition(designPoint(664.8f, 717.52f));
  treeParts_[2]->setPosition(designPoint(688.8f, 701.3f));
  fireSprites_[0]->setPosition(designPoint(519.6f, 801.35f));
  fireSprites_[1]->setPosition(designPoint(733.2f, 743.66f));
  fireSprites_[1]->setFlippedX(true);
  fireParticles_[0]->setPosition(designPoint(530.4f, 786.03f));
  fireParticles_[1]->setPosition(designPoint(730.8f, 722.93f));
  fireParticles_[1]->setRotation(-30);

  // No walk-in: the hero stands sad in the rain from the start.
  addHero(Vec2(83, 345));
  heroSkeleton()->clearTracks();
  heroSkeleton()->addAnimation(0, "Side_Sad", true);
  // Played while the scene is built, so it is heard during the incoming fade.
  playOnce("Ch_Scare.mp3");
  hero_->Character_Thinking_Popup_WO_Anim(2.0f, 2.0f);

  // Starts above the top of the screen; its place is not stretched.
  rain_ = ParticleSystem::create("River_5_1_Rain.plist");
  rain_->setPosition(Vec2(384, I5Height + 1005));
  rain_->setScale(designScaleX(), designScaleY());
  addChild(rain_);
  rainSoundId_ = Audio::get().playEffect("snd_rain_1.mp3", true);

  thunder_ = Sprite::create("River_6_1_Thunder_1.png");
  thunder_->setPosition(Vec2(750 - i5Width, 1000));
  thunder_->setScale(uniformScale());
  thunder_->setRotation(-100);
  addChild(thunder_);
  Frame_Animation(thunder_, -1, 0, 0.15f, "River_6_1_Thunder_", 2);

  endSetUp(Delay_Duration);
  return true;
}

// The umbrella clip gets 1.0 s and the walk 5.0 s, so the result is reported at 6.0 s and the
// scene is left at 7.0 s.
void MarketView_11_Rain::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Rain_Umbrella1", false);
  h->runAction(seq({
      delay(1.0),
      call([this, h] {
        playOnce("Ch_Yahoo_Sfx.mp3");
        hero_->Character_Thinking_Emoji(0.1f, 1.0f, 12, 0);
        h->clearTracks();
        h->addAnimation(0, "Rain_Umbrella2_Walk2", true);
        playWalkSound();
      }),
      moveTo(5.0, designPoint(900, 345)),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(1.0),
      call([this] {
        // The rain has looped since init, so its id is handed over together with that of the walk
        // sound.
        leaveScene({rainSoundId_, walkSoundId_});
      }),
  }));
}

// The flash appears, holds and fades in 0.2 s each, so the fire starts 0.6 s after the delay: at
// 0.6 s for strike(0, 0) and at 0.8 s for strike(1, 0.2). side must be 0 or 1.
void MarketView_11_Rain::strike(int side, double after) {
  // Part 0 does not burn, so side 0 takes treeParts_[1] and side 1 takes treeParts_[2].
  Sprite* burning = treeParts_[side + 1];
  Sprite* fire = fireSprites_[side];
  ParticleSystem* smoke = smokes_[side];
  ParticleSystem* flames = fireParticles_[side];
  // The callback runs long after strike has returned, so it copies the node pointers instead of
  // referring to the locals.
  flashes_[side]->runAction(seq({delay(after), fadeIn(0.2), delay(0.2), fadeOut(0.2), call([=] {
                                   burning->runAction(fadeOut(0.1));
                                   fire->runAction(fadeIn(0.1));
                                   smoke->resetSystem();
                                   flames->resetSystem();
                                 })}));
}

// The strike comes when the walk ends at 3.0 s; the result follows at 8.0 s and the game over at
// 9.0 s.
void MarketView_11_Rain::Wrong_Tool() {
  for (Sprite* part : treeParts_) part->setVisible(true);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Walk2", true);
  playWalkSound();
  h->runAction(seq({
      moveTo(3.0, designPoint(500, 345)),
      call([this, h] {
        stopWalkSound();
        h->clearTracks();
        h->addAnimation(0, "Rain_Scared_After_Fire_Tree1", false);
        h->addAnimation(0, "Rain_Scared_After_Fire_Tree2_Loop", true);
        background_->runAction(SoundAction::create("snd_Storm_exclamation.mp3", 5.33f));
        playOnce("Ch_Scare.mp3");
        // Tree part 1 stays as it is.
        strike(0, 0);
        strike(1, 0.2);
      }),
      delay(5.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
