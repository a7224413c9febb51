/*
 * Builds the title from back to front and starts its animations once, in init. A tap is tested
 * against play, more games and rate in that order, and the first free button under it runs a pulse
 * that calls the outcome partway through. That pulse goes on after the call, so the sprite's
 * running action doubles as the lock against repeat taps. The promotion overlay is created here
 * too, and an open overlay takes the back key before leaving the game is considered.
 */
#include "screens/VTR_MainScreen.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "screens/Level_Screen.h"
#include "screens/More_Game.h"
#include "shell/bridge.h"
#include "shell/helpers.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to it.
const char* const kStorePageUrl = "market://details?id=org.vantrelle.game";

VTR_REGISTER_SCREEN(VTR_MainScreen)

namespace {
SkeletonNode* skeleton(const char* name) { return SkeletonNode::create(SkeletonData::load(name, 1.0f)); }

// The press pulse of the title's buttons, a wait, then `then`, then a busy
// wait that keeps the button from taking another tap.
ActionPtr pulse(double wait, std::function<void()> then, double busy) {
  return seq({scaleTo(0.09, 0.9f), scaleTo(0.09, 1.0f), delay(wait), call(std::move(then)), delay(busy)});
}

}  // namespace

bool VTR_MainScreen::init() {
  const float us = uniformScale();
  BridgeClass::showAd();

  More_Game* more = More_Game::create();
  // The back key reaches the overlay through this global, so it has to name the one that belongs
  // to this title.
  MoreApp_Call = more;
  if (more) addChild(more, 1000);

  sky_ = placeSprite(this, "VTR_MS_Sky.png", {384, 512}, 0, DesignScale::Uniform);

  cloud_ = placeSprite(this, "VTR_MS_Cloude.png", {1100, 955}, 0, DesignScale::Uniform);
  // The return point equals the starting point, so each 15 s crossing looks like the first.
  cloud_->runAction(repeatForever(seq({moveTo(15, designPoint(-500, 955)), place(designPoint(1100, 955))})));

  skyTop_ = placeSprite(this, "VTR_MS_Sky_Up_Part.png", {384, 512});

  tree_ = skeleton("Main_Screen_Tree");
  tree_->setPosition(designPoint(505, 321));
  tree_->setScale(us);
  tree_->setAnimation(0, "Animation", true);
  addChild(tree_);

  title_ = placeSprite(this, "VTR_MS_Title.png", {376, 1200}, 0, DesignScale::Uniform);
  // Each hop ends at the height where it began, so the bob can go on while the second action
  // brings the title down from y 1200 to 842.
  title_->runAction(repeatForever(jumpBy(1.0, Vec2(0, 0), 10, 1)));
  title_->runAction(seq({delay(1.0), easeBackOut(moveTo(1.0, designPoint(376, 842)))}));

  character_ = skeleton("Princess_Main_Screen_Character");
  character_->setPosition(designPoint(635, 315));
  character_->setScale(us);
  // setAnimation starts at once and addAnimation queues behind it, so the one-shots play in order
  // and the looping last entry stays.
  character_->setAnimation(0, "Land", false);
  character_->addAnimation(0, "Tap", false);
  character_->addAnimation(0, "Idal", true);
  addChild(character_);

  cat_ = skeleton("Cat_Main_Screen");
  // The 150 is added after scaling, in the same units as the moveBy below, so the walk ends on the
  // design point at any scale. At scale 1 the cat goes from x 816 to 666.
  cat_->setPosition(666 * designScaleX() + 150, 284 * designScaleY());
  cat_->setScale(0.4f * us);
  cat_->setAnimation(0, "Walk_2", false);
  cat_->addAnimation(0, "Walk_3", false);
  cat_->addAnimation(0, "Attack", false);
  cat_->addAnimation(0, "Idal", true);
  cat_->runAction(moveBy(1.6, Vec2(-150, 0)));
  addChild(cat_);

  princess_ = skeleton("Princess_Main_Screen");
  // The same scheme from the left: at scale 1 the walk runs from x -181 to 19.
  princess_->setPosition(19 * designScaleX() - 200, 258 * designScaleY());
  princess_->setScale(0.6f * us);
  princess_->setAnimation(0, "Walk_2", false);
  princess_->addAnimation(0, "Walk_3", false);
  princess_->addAnimation(0, "Angry", false);
  princess_->addAnimation(0, "Idle", true);
  princess_->runAction(moveBy(2.0, Vec2(200, 0)));
  addChild(princess_);

  auto button = [&](const char* file, float fromX, float y) {
    Sprite* b = placeSprite(this, file, {fromX, y}, 0, DesignScale::Uniform);
    // The 1 s slide is a running action, so a button takes no taps until it has arrived.
    b->runAction(easeBackOut(moveTo(1.0, designPoint(389, y))));
    return b;
  };
  play_ = button("VTR_MS_Play.png", 1500, 320);
  moreGames_ = button("VTR_MS_More_Games.png", -500, 210);
  rate_ = button("VTR_MS_RateUs.png", 1500, 100);

  sparkle_ = placeParticle(this, "Tool_Complete.plist", {389, 320}, 1);
  // The burst is kept stopped until a tap on play resets it.
  sparkle_->stopSystem();

  setScaleY(IPHONESCALE);
  scheduleOnce([this] { KeyBackON(); }, 2.0, "KeyBackON");
  listenTouches();
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  return true;
}

void VTR_MainScreen::Replace_Level() {
  changeScene(this, &Level_Screen::createScene, Transition::FadeUp, 1.0);
}
// This button goes to the platform bridge, not to the overlay built in init.
void VTR_MainScreen::MoreGame() { BridgeClass::MoreGame(1); }
void VTR_MainScreen::RateApp() { openURL(kStorePageUrl); }
bool VTR_MainScreen::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  // A busy button lets the tap through to the next one.
  auto takes = [&](Sprite* b) { return b->boundingBox().contains(touchPoint_) && !b->isRunningActions(); };
  if (takes(play_)) {
    playOnce("button_press.mp3");
    playOnce("selection_sparkle.mp3");
    sparkle_->resetSystem();
    // The two scale steps take 0.18 s, so the level screen is asked for 1.18 s after the tap and
    // the button is free again after 6.18 s. The other two buttons act after 0.18 s and are free
    // after 3.18 s.
    play_->runAction(pulse(
        1.0, [this] { Replace_Level(); }, 5.0));
  } else if (takes(moreGames_)) {
    playOnce("button_press.mp3");
    moreGames_->runAction(pulse(
        0, [this] { MoreGame(); }, 3.0));
  } else if (takes(rate_)) {
    playOnce("button_press.mp3");
    rate_->runAction(pulse(
        0, [this] { RateApp(); }, 3.0));
  }
  return true;
}

void VTR_MainScreen::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void VTR_MainScreen::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

void VTR_MainScreen::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back) return;
  if (isPromotionOpen) {
    if (MoreApp_Call) MoreApp_Call->MoreAppClose();
    return;
  }
  // skyTop_ gets no other action on this screen, so its 3 s delay serves as a timer that swallows
  // repeated back presses.
  if (skyTop_->isRunningActions()) return;
  BridgeClass::exitGame();
  skyTop_->runAction(delay(3.0));
}

}  // namespace vtr
