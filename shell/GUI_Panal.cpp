/*
 * Lays out coins, bars and badges from the level globals as they stand when init runs, so a scene
 * has to set them before it calls create. isTotalSubLevel gives the number of bars,
 * _whichSubPalace decides which start full and _CurrentStoryLevel numbers the badges.
 * Story_Complate fills the current bar and advances the shared index, so a panel built with the
 * new index draws that bar full. The back key leaves for the level select.
 */
#include "shell/GUI_Panal.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/scaling.h"
#include "app/screen_names.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/store.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

namespace {
const char* const kFont = "DIMBO REGULAR.TTF";
const Color3 kTextColour(99, 31, 55);

// x of bar k (1-based) when the level has n bars.
float barX(int k, int n) {
  // Up to three bars are centred: two stand at 320 and 420, three at 260, 360 and 460. From four
  // on, the row starts at 210 and grows to the right.
  const float x0 = n <= 3 ? 440.0f - 60.0f * n : 210.0f;
  return x0 + 100.0f * (k - 1);
}

Label* plumLabel(const std::string& text) {
  Label* l = Label::createWithTTF(text, kFont, 30);
  l->setTextColor(kTextColour);
  return l;
}
}  // namespace

GUI_Panal* GUI_Panal::create() { return createNode<GUI_Panal>(); }

bool GUI_Panal::init() {
  const float us = uniformScale();
  Video_Show = true;
  Audio::get().stopAllEffects();

  coinPlate_ = Sprite::create("GO_Coin.png");
  coinPlate_->setPosition(designPoint(665, 985.0f + i5HeightNew));
  coinPlate_->setScale(us);
  addChild(coinPlate_);
  // The coins are read once, so a later change in the store does not reach this label.
  coinLabel_ = plumLabel(std::to_string(Store::get().getInt("Coin")));
  coinLabel_->setPosition(92, 30);
  coinPlate_->addChild(coinLabel_);

  plus_ = Sprite::create("GO_Coin_Bar_Plus.png");
  plus_->setPosition(designPoint(735, 982.0f + i5HeightNew));
  plus_->setScale(us);
  addChild(plus_);

  // The panel has slots for nine bars; a longer chain shows the first nine.
  bars_ = std::clamp(isTotalSubLevel, 0, kMaxBars);
  const float barY = 975.0f + i5HeightNew;
  for (int k = 1; k <= bars_; ++k) {
    Sprite* back = Sprite::create("GUI_Progressbar_Back.png");
    back->setPosition(designPoint(barX(k, bars_), barY));
    back->setScale(us);
    addChild(back);
    barBack_[k] = back;

    ProgressTimer* fill = ProgressTimer::create(Sprite::create("GUI_Progressbar_Green.png"));
    fill->setType(ProgressTimer::Type::Bar);
    fill->setMidpoint(Vec2(0, 1));
    // With the midpoint at the left edge and change along x only, the bar grows from left to
    // right.
    fill->setBarChangeRate(Vec2(1, 0));
    fill->setPosition(back->contentSize().width / 2, back->contentSize().height / 2);
    fill->setPercentage(k < _whichSubPalace ? 100 : 0);
    // As a child, the fill takes on the back's position and scale, so it is placed in the back's
    // own units.
    back->addChild(fill);
    barFill_[k] = fill;
  }

  // The badges flank the first and the last bar (the one-bar spots when
  // there is none).
  const int laidOut = std::max(bars_, 1);
  const bool allDone = Store::get().getInt("StoryModeLevelDone") >= 15;
  // Slot 0 is a filler so that i can run from 1. A single bar at 380 puts the badges at 330 and
  // 430.
  const float badgeX[3] = {0, barX(1, laidOut) - 50, barX(laidOut, laidOut) + 50};
  for (int i = 1; i <= 2; ++i) {
    badge_[i] = Sprite::create("GUI_Number_Of_Level.png");
    badge_[i]->setScale(us);
    badge_[i]->setPosition(designPoint(badgeX[i], barY));
    addChild(badge_[i]);
    // On level 4 the badges read 4 and 5, the level being played and the next one.
    badgeLabel_[i] = plumLabel(allDone ? "-" : std::to_string(_CurrentStoryLevel + i - 1));
    badgeLabel_[i]->setPosition(26, 20);
    badge_[i]->addChild(badgeLabel_[i]);
  }

  scheduleOnce([this] { KeyBackON(); }, 2.0, "KeyBackON");
  listenTouches();
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  return true;
}

void GUI_Panal::Story_Complate() {
  const int k = _whichSubPalace;
  // The test keeps the null slot 0 out, as well as an index such as 10 in a long chain, which lies
  // past the last slot.
  if (k >= 1 && k <= bars_) barFill_[k]->runAction(progressFromTo(0.5, 0, 100));
  ++_whichSubPalace;
}

void GUI_Panal::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back) return;
  // Busy for 3 s after an earlier back key.
  if (isRunningActions()) return;
  // A tool's outcome may already be changing the screen: leave it alone.
  if (!canChangeScene(this)) return;
  Audio::get().stopAllEffects();
  // This delay does no visible work; it is the running action that the busy test above looks for.
  runAction(delay(3.0));
  setKeyboardEnabled(false);
  changeSceneTo(this, kLevelSelectScreen, Transition::CrossFade, 1.0);
}

bool GUI_Panal::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  return true;
}

void GUI_Panal::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void GUI_Panal::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

}  // namespace vtr
