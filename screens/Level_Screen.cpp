/*
 * Shows the levels as pages of numbered buttons and opens the one tapped, with a slide-out strip
 * for home and sound. init gives each button its level number as tag, then dresses it by comparing
 * that tag with current_level. A tap reaches OnButtonClick, which reads the tag, refuses locked
 * levels, plays a sparkle and after a second calls Open_Level. The strip's sprites are not
 * buttons: onTouchBegan tests their boxes by hand. store_level_page and is_from_main outlive the
 * screen and decide which page the next visit shows, and isMusic carries the mute state.
 */
#include "screens/Level_Screen.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/record.h"
#include "engine/platform.h"
#include "screens/VTR_MainScreen.h"
#include "shell/helpers.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

VTR_REGISTER_SCREEN(Level_Screen)

namespace {
// Kept as the tag of settings_, which is the sole record of whether the slider is open.
const int kSliderOpen = 10;
const int kSliderClosed = -1;

// Text longer than 127 characters is cut to fit buf. The format attribute lets the compiler check
// arguments against the pattern.
void say(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void say(const char* fmt, ...) {
  char buf[128];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  log("vantrelle", buf);
}
}  // namespace

bool Level_Screen::init() {
  const float sx = designScaleX(), sy = designScaleY();

  background_ = placeSprite(this, "LS_bg.png", {384, 512});

  heading_ = placeSprite(this, "LS_level_title.png", {384, 1200});
  heading_->runAction(seq(
      {delay(1.0), easeBackOut(moveTo(1.0, designPoint(384, 956))), scaleTo(0.2, 1.1f), scaleTo(0.2, 1.0f)}));

  pageView_ = PageView::create();
  pageView_->setContentSize(Size(768, 810));
  pageView_->setBounceEnabled(true);
  pageView_->setTouchEnabled(true);
  pageView_->setPosition(0, 0);
  pageView_->setIndicatorEnabled(true);
  pageView_->setIndicatorIndexNodesTexture("LS_Indicator_texture_1.png");
  pageView_->setIndicatorPosition(designPoint(384, 10));
  pageView_->setIndicatorSelectedIndexColor(Color3(255, 255, 255));

  for (int p = 0; p < total_page; ++p) {
    Node* page = Node::create();
    page->setContentSize(Size(768, 568));
    pages_.push_back(page);
  }

  const float xs[5] = {97, 238, 385, 522, 664};
  const float ys[4] = {720, 550, 380, 210};
  // Fills the grid row by row: k = 7 takes column 7 % 5 = 2 and row 7 / 5 = 1, the design point
  // (385, 550). The tables hold 5 x 4 = 20 spots, so kPerPage must not exceed 20.
  for (int k = 0; k < kPerPage; ++k) places_[k] = designPoint(xs[k % 5], ys[k / 5]);

  for (int level = 1; level <= levelCount_; ++level) {
    // Levels count from 1 but pages and places from 0, hence the minus one: level 1 lands on page
    // 0, place 0.
    const int page = (level - 1) / kPerPage, place = (level - 1) % kPerPage;
    Button* b = Button::create("LS_Lock_Level.png");
    b->setScale(sx, sy);
    b->addTouchEventListener([this](Ref* sender, TouchType type) { OnButtonClick(sender, type); });
    b->setTag(level);
    b->setPosition(places_[place]);
    if (page < int(pages_.size())) pages_[page]->addChild(b);
    levelButtons_.push_back(b);
    RecLine said;  // sixty of these at every build: no printf
    said << "Level[" << level << "]=" << (place + 1);
    log("vantrelle", said.view());

    const std::string number = std::to_string(level);
    const Vec2 middle(b->contentSize().width / 2, b->contentSize().height / 2);
    Label* green = Label::createWithBMFont("LS_Green_font.fnt", number);
    green->setPosition(middle);
    green->setVisible(false);
    b->addChild(green, 0, "Green_Font");
    green->setTag(level);
    Label* red = Label::createWithBMFont("LS_Red_font.fnt", number);
    red->setPosition(middle);
    red->setVisible(false);
    b->addChild(red, 0, "Red_Font");
  }

  for (Node* page : pages_) pageView_->addPage(page);
  addChild(pageView_, 100);
  pageView_->scrollToPage(0, 1.0);

  // With current_level 7, buttons 1 to 6 turn complete with a green number, 7 turns current with a
  // red one, and 8 onwards keep the lock picture they were created with.
  for (Button* b : levelButtons_) {
    const int level = b->tag();
    if (level < current_level) {
      b->loadTextureNormal("LS_Complete_Level.png");
      b->getChildByName("Green_Font")->setVisible(true);
    } else if (level == current_level) {
      b->loadTextureNormal("LS_Current_Level.png");
      b->getChildByName("Red_Font")->setVisible(true);
    }
  }

  // OnButtonClick sets is_from_main for a level above 20, so the list comes back to the page that
  // was open at that tap. Clearing the flag makes it count once.
  if (is_from_main) {
    pageView_->scrollToPage(store_level_page, 3.0);
    is_from_main = false;
  } else {
    pageView_->scrollToPage(0, 1.0);
  }

  // The slider opens from nothing along x, keeping its height.
  slider_ = placeSprite(this, "LS_Setting_Button_slider.png", {42, 851}, 0, DesignScale::Axes, 0, 1);
  slider_->setAnchorPoint(Vec2(0, 0.5f));

  settings_ = placeSprite(this, "LS_Setting_Button.png", {73.2f, 848.23f});
  settings_->setTag(kSliderClosed);

  // Scale 0 hides the button and shrinks its bounding box to nothing, which keeps taps off it
  // until the slider opens.
  home_ = placeSprite(this, "LS_Home_Button.png", {170.4f, 851.83f}, 0, DesignScale::Plain, 0, 0);

  // isMusic is 1 while the sound is muted, as Sound_Click sets it.
  sound_ = placeSprite(this, isMusic == 1 ? "LS_Sound_Off_Button.png" : "LS_Sound_On_Button.png",
                       {259, 851.83f}, 0, DesignScale::Plain, 0, 0);

  // Placed at each tap on the tapped button.
  sparkle_ = placeParticle(this, "Tool_Complete.plist", {0, 0}, 101);
  sparkle_->stopSystem();

  setScaleY(IPHONESCALE);
  listenTouches();
  scheduleOnce([this] { EnabledKeyBack(); }, 1.5, "EnabledKeyBack");
  return true;
}

void Level_Screen::EnabledKeyBack() { setKeyboardEnabled(true); }

void Level_Screen::Open_Level(int level) {
  if (changeSceneToClass(this, firstSceneOfLevel(level), Transition::CrossFade, 0.5)) return;
  // Nothing starts (the level's scenes are not built): no fade will switch
  // input back on, so the screen does, rather than stop answering.
  Touch_Enable();
}

void Level_Screen::OnButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  Node* button = dynamic_cast<Node*>(sender);
  if (!button) return;
  const int level = button->tag();
  store_level_page = pageView_->currentPageIndex();
  say("page no %d", store_level_page);
  say("current_level= %d", current_level);

  playOnce("button_press.mp3");
  is_from_main = level > 20;

  if (level > current_level) {
    messageBox("Lock", "Level is lock");
    return;
  }
  // A level can be unlocked and still lie past kLevelCount, because finishing the last one raises
  // current_level by one more.
  const bool hasScene = level <= kLevelCount;
  if (hasScene) {
    setAllInput(false);
    setKeyboardEnabled(false);
  }
  sparkle_->setPosition(places_[(level - 1) % kPerPage]);
  sparkle_->resetSystem();
  playOnce("selection_sparkle.mp3");
  if (!hasScene) return;  // levels past the last world sparkle and open nothing
  runAction(seq({delay(1.0), call([this, level] { Open_Level(level); })}));
  say("Open Level");
}

bool Level_Screen::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  // A button still running its press (or growing in) lets the touch by.
  auto takes = [&](Sprite* b) { return b->boundingBox().contains(touchPoint_) && !b->isRunningActions(); };
  if (takes(settings_)) {
    Settings_Click();
  } else if (takes(home_)) {
    Home_Click();
  } else if (takes(sound_)) {
    Sound_Click();
  }
  return true;
}

// The tag flips at the tap, not when the animation ends. Opening widens the slider for 0.3 s
// before the two buttons pop out; closing shrinks the three together.
void Level_Screen::Settings_Click() {
  playOnce("button_press.mp3");
  if (settings_->tag() == kSliderClosed) {
    slider_->runAction(seq({scaleTo(0.3, 1.0f), call([this] {
                              home_->runAction(scaleTo(0.1, 1.0f));
                              sound_->runAction(scaleTo(0.1, 1.0f));
                            })}));
    settings_->setTag(kSliderOpen);
  } else {
    settings_->setTag(kSliderClosed);
    slider_->runAction(scaleTo(0.3, 0.0f));
    home_->runAction(scaleTo(0.1, 0.0f));
    sound_->runAction(scaleTo(0.1, 0.0f));
  }
  // The 0.2 s press also locks the button, since onTouchBegan skips a sprite with running actions.
  settings_->runAction(seq({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
}

void Level_Screen::Home_Click() {
  playOnce("button_press.mp3");
  // The trailing 3 s delay shows nothing; it keeps home_ busy so that onTouchBegan ignores it
  // through the 1 s page turn.
  home_->runAction(seq({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), call([this] {
                          changeScene(this, &VTR_MainScreen::createScene, Transition::PageTurnBackward, 1.0);
                        }),
                        delay(3.0)}));
}

void Level_Screen::Sound_Click() {
  playOnce("button_press.mp3");
  sound_->runAction(seq({scaleTo(0.2, 1.1f), scaleTo(0.2, 1.0f)}));
  Audio& audio = Audio::get();
  if (isMusic == 1) {
    sound_->setTexture("LS_Sound_On_Button.png");
    audio.setMusicVolume(0.2f);
    audio.setEffectsVolume(1.0f);
    isMusic = 0;
  } else {
    sound_->setTexture("LS_Sound_Off_Button.png");
    audio.setMusicVolume(0.0f);
    audio.setEffectsVolume(0.0f);
    isMusic = 1;
  }
}

void Level_Screen::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void Level_Screen::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

// Input goes off once the change is asked for, so that a tap during the half-second fade does not
// open a level.
void Level_Screen::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back) return;
  changeScene(this, &VTR_MainScreen::createScene, Transition::CrossFade, 0.5);
  setAllInput(false);
  setKeyboardEnabled(false);
}

}  // namespace vtr
