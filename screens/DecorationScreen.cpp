/*
 * Runs a room-decorating screen: a row of categories, each with a strip of items, and a sprite in
 * the room that takes the chosen item's picture. Releases on the panel's buttons go through
 * OnButtonClick, which switches strips or tries an item; presses on the room, skin, story, close
 * and start nodes are tested by hand in onTouchBegan. Purchases and the coin balance live in
 * globals that init loads from the Store, and a purchase writes both back in one flush. Opening
 * the panel locks the room button and unlocks the close button, and closing it does the reverse.
 */
#include "screens/DecorationScreen.h"

#include <cmath>
#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "screens/StoryLevelScreen.h"
#include "shell/Hand_Indication.h"
#include "shell/helpers.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

int TotalCoin = 0;
// Slot c * 50 + i is 1 once item i of category c is bought, both counted from 1: item 3 of
// category 2 is slot 103. kItems has to stay below 50 or the categories would overlap.
int CheckPurchesed[2500] = {};
Hand_Indication* Decorate_hint = nullptr;

namespace {
// Indexed by item - 1. The first two entries fill price labels that stay hidden, since itemTapped
// applies items 1 and 2 without charging.
const int kPrices[DecorationScreen::kItems] = {50, 100, 200, 400, 600, 800};

// `fmt` must take exactly two ints. The result is cut at 63 characters, so longer names need a
// larger buffer.
std::string format(const char* fmt, int a, int b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

void tapButtonSound() { Audio::get().playEffect("tap_button.mp3", false, 1.0f, 0.0f, 1.0f); }

// The start label's story: river scenes for 1 to 10, the first palace
// scene for 11 to 14.
std::string storyScene(int story) {
  // Story 12 gives "S1_Palace_1"; story 10, and any number outside 11 to 14, is left to
  // storySceneClass.
  return story >= 11 && story <= 14 ? "S1_Palace_1" : storySceneClass(story);
}

// Opacity doubles as a tap lock: 255 accepts taps, while 254 refuses them and looks almost the
// same. Fading one of these nodes would therefore lock it too.
bool ready(const Node* n) { return n->opacity() == 255; }
void setBusy(Node* n, bool busy) { n->setOpacity(busy ? 254 : 255); }
}  // namespace

VTR_REGISTER_SCREEN(DecorationScreen)

DecorationScreen::~DecorationScreen() {
  // Another instance may have stored its own hint by now, so the global is cleared only while it
  // still points at this one's.
  if (Decorate_hint == hint_) Decorate_hint = nullptr;
}

bool DecorationScreen::init() {
  currentCategory_ = 1;
  hint_ = createNode<Hand_Indication>();
  Decorate_hint = hint_;
  if (hint_) addChild(hint_, 50);

  // Bought items stay bought across launches.
  Store& store = Store::get();
  // Must run before the item strips are built, because their price tags read CheckPurchesed to
  // decide whether to show. Flags are only set here, never cleared.
  for (int c = 1; c <= kCategories; ++c)
    for (int i = 1; i <= kItems; ++i)
      if (store.getBool(format("isPurchsedItem%d_%d", c, i))) CheckPurchesed[c * 50 + i] = 1;

  const Vec2 places[kCategories] = {designPoint(664, 578), designPoint(122, 860), designPoint(384, 512),
                                    designPoint(384, 512), designPoint(298, 448), designPoint(600, 840)};
  // Design points: the last category's decoration hangs lower than its place.
  const Vec2 decorAt[kCategories] = {{664, 578}, {122, 860}, {384, 512},
                                     {384, 512}, {298, 448}, Vec2(600, 790 + i5Width)};
  // Each place starts with its item 2. The first two categories get z 1, in front of the character
  // at z 0.
  for (int c = 0; c < kCategories; ++c) {
    roomPlaces_[c] = places[c];
    roomDecorations_[c] = placeSprite(this, format("DecorationScreen_UItem%d_%d.png", c + 1, 2), decorAt[c],
                                      c < 2 ? 1 : 0, DesignScale::Plain);
  }

  character_ = placeSprite(this, "DecorationScreen_Charecter.png", {300, 660}, 0, DesignScale::Plain);

  room_ = Sprite::create("DecorationRoomBtn.png");
  room_->setPosition(designPoint(94, 152 - i5Width));
  skin_ = Sprite::create("DecorationSkinBtn.png");
  skin_->setPosition(designPoint(638, 152 - i5Width));
  Sprite* roomAndSkin[2] = {room_, skin_};
  for (int k = 0; k < 2; ++k) {
    roomAndSkin[k]->setScale(1.0f);
    addChild(roomAndSkin[k]);
    shadows_[k] = Sprite::create("DecorationBtnShadow.png");
    shadows_[k]->setPosition(74, 6);
    roomAndSkin[k]->addChild(shadows_[k], -1);
  }

  panel_ = Layer::create();
  // Starts below the view; a tap on the room button slides it up.
  panel_->setPosition(0, -500);
  addChild(panel_);
  panelBackground_ = placeSprite(panel_, "DecorationScreen_Panel.png", {512, 134}, 0, DesignScale::Plain);

  auto makeScroll = [&](Size size, Vec2 at) {
    ScrollView* s = ScrollView::create();
    s->setDirection(ScrollView::Direction::Horizontal);
    s->setContentSize(size);
    s->setBounceEnabled(true);
    s->setTouchEnabled(true);
    s->setPosition(at);
    s->setScrollBarOpacity(0);
    panel_->addChild(s);
    return s;
  };
  auto handler = [this](Ref* s, TouchType t) { OnButtonClick(s, t); };

  categoryScroll_ = makeScroll(Size(1068, 150), Vec2(0, -70));
  {
    float x = 0, w = 0, h = 0;
    for (int c = 1; c <= kCategories; ++c) {
      Button* b = Button::create("DecorationScreen_MainThumb" + std::to_string(c) + ".png");
      b->setEnabled(true);
      b->setTag(kFirstCategoryTag + c - 1);
      b->addTouchEventListener(handler);
      w = b->contentSize().width;
      h = b->contentSize().height;
      // Uses the inner width from before setInnerContainerSize below, so moving that call up would
      // shift the whole row.
      if (c == 1) x = std::trunc(categoryScroll_->innerContainerSize().width - w / 2 - 880);
      b->setPosition(x, h / 2 + 80);
      x += w + 100;
      categoryScroll_->addChild(b, 10);
      categoryButtons_[c - 1] = b;
    }
    categoryScroll_->setInnerContainerSize(Size(16 * w, h));
  }

  // The strips lie on top of each other at one position, and only the current category's is
  // visible.
  for (int c = 1; c <= kCategories; ++c) {
    ScrollView* s = makeScroll(Size(768, 150), Vec2(0, 100));
    s->setVisible(false);
    float x = 0, w = 0, h = 0;
    for (int i = 1; i <= kItems; ++i) {
      Button* b = Button::create(format("DecorationScreen_ItemThumb%d_%d.png", c, i));
      b->setEnabled(true);
      b->setTag(i);
      b->addTouchEventListener(handler);
      w = b->contentSize().width;
      h = b->contentSize().height;

      Sprite* tag = Sprite::create("DecorationScreen_CoinPanel.png");
      tag->setPosition(w / 2, h / 2 - 60);
      // A visible tag means "still for sale", and itemTapped relies on that when it decides
      // whether to charge.
      tag->setVisible(i >= 3 && CheckPurchesed[c * 50 + i] == 0);
      b->addChild(tag);
      Label* price = Label::createWithTTF(std::to_string(kPrices[i - 1]), "RifficFree-Bold.ttf", 25);
      price->setScale(1.0f);
      price->setPosition(tag->contentSize().width / 2 + 13, tag->contentSize().height / 2 - 3);
      price->setTextColor(Color3(238, 146, 74));
      tag->addChild(price);

      if (i == 1) x = std::trunc(s->innerContainerSize().width - w / 2 - 650);
      b->setPosition(x, h / 2 + 80);
      x += w + 120;
      s->addChild(b, 10);
      items_[c - 1][i - 1] = b;
      priceTags_[c - 1][i - 1] = tag;
      priceLabels_[c - 1][i - 1] = price;
    }
    const float widths = c == 2 || c == 3 ? 18 : c == 5 ? 22 : 16;
    // w and h still hold the size of the strip's last button here.
    s->setInnerContainerSize(Size(widths * w, h + (c == 2 ? 90 : 80)));
    itemScrolls_[c - 1] = s;
  }
  itemScrolls_[0]->setVisible(true);

  close_ = placeSprite(panel_, "DecorationScreen_ClosePanel.png", {720, 266}, 15, DesignScale::Plain);

  TotalCoin = store.getInt("Coin");
  coinPlate_ = placeSprite(this, "MainCoinPanel.png", Vec2(160, 965 + i5Width), 15, DesignScale::Plain);
  coinLabel_ = Label::createWithTTF(std::to_string(TotalCoin), "RifficFree-Bold.ttf", 35);
  coinLabel_->setPosition(coinPlate_->contentSize().width / 2, coinPlate_->contentSize().height / 2 - 3);
  coinLabel_->setTextColor(Color3(238, 146, 74));
  coinPlate_->addChild(coinLabel_);

  story_ = placeSprite(this, "StoryLevelBtn_select.png", {638, 482}, 1, DesignScale::Plain);

  startLabel_ = placeLabel(this, "TAP TO START", "RifficFree-Bold.ttf", 70, {384, 300});
  startLabel_->setTextColor(Color3(255, 255, 255));
  Scale_In_out(startLabel_, 0.2f, -1);

  if (isIphon5) setScaleY(0.75f);
  setRotation(0);
  setPosition(0, 0);

  listenTouches();
  setKeyboardEnabled(true);
  setAllInput(true);
  return true;
}

// Ends at scale 1, so it suits only nodes that rest at that scale.
void DecorationScreen::pulse(Node* node) { node->runAction(seq({scaleTo(0.2, 0.85f), scaleTo(0.2, 1.0f)})); }

void DecorationScreen::callScroll(int category) {
  if (category < 1 || category > kCategories) return;
  currentCategory_ = category;
  pulse(categoryButtons_[category - 1]);
  for (ScrollView* s : itemScrolls_) s->setVisible(false);
  itemScrolls_[category - 1]->setVisible(true);
}

// Category tags start at kFirstCategoryTag and item tags run from 1 to kItems, so the two ranges
// must not meet. An item's tag doesn't carry its category; itemTapped takes that from
// currentCategory_.
void DecorationScreen::OnButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  auto* button = static_cast<Button*>(sender);
  const int tag = button->tag();
  if (tag >= kFirstCategoryTag && tag < kFirstCategoryTag + kCategories)
    callScroll(tag - kFirstCategoryTag + 1);
  else if (tag >= 1 && tag <= kItems)
    itemTapped(button, tag);
}

void DecorationScreen::stopAllWobbles() {
  for (auto& row : items_)
    for (Button* b : row) {
      // Stopping in mid-swing leaves the button tilted, hence the reset of the rotation.
      b->stopAllActions();
      b->setRotation(0);
    }
}

void DecorationScreen::wobble(Button* button) {
  button->runAction(
      repeatForever(seq({rotateTo(0.8, -10), rotateTo(0.8, 0), rotateTo(0.8, 10), rotateTo(0.8, 0)})));
}

// Changes only the picture and plays the hint's particle at that place. The choice isn't stored,
// so a new screen starts with item 2 again.
void DecorationScreen::apply(int category, int item) {
  roomDecorations_[category - 1]->setTexture(format("DecorationScreen_UItem%d_%d.png", category, item));
  if (hint_) hint_->Particle(roomPlaces_[category - 1], 0.2f, false);
}

void DecorationScreen::itemTapped(Button* button, int item) {
  // The wobble never ends by itself, so a running action marks the item last applied, and tapping
  // it again does nothing. This check has to come before stopAllWobbles, which would erase the
  // mark.
  if (button->isRunningActions()) return;
  const int c = currentCategory_;
  stopAllWobbles();
  if (item <= 2) {
    apply(c, item);
    wobble(button);
    return;
  }
  const int price = kPrices[item - 1];
  Sprite* tag = priceTags_[c - 1][item - 1];
  int& bought = CheckPurchesed[c * 50 + item];
  // Having exactly the price is enough: with 500 coins, item 4 at 400 leaves 100. An owned item
  // has no visible tag and falls to the branch below, which applies it free. An unowned item that
  // costs too much changes nothing in the room.
  if (TotalCoin >= price && tag->isVisible()) {
    wobble(button);
    apply(c, item);
    tag->setVisible(false);
    bought = 1;
    TotalCoin -= price;
    // Item and balance in one flush: a kill can lose both, never only the coins.
    Store& store = Store::get();
    // The key must keep the same spelling as in init, or the purchase won't be found at the next
    // launch.
    store.setBool(format("isPurchsedItem%d_%d", c, item), true);
    store.setInt("Coin", TotalCoin);
    store.flush();
    coinLabel_->setString(std::to_string(TotalCoin));
  } else if (bought == 1) {
    wobble(button);
    apply(c, item);
  }
}

void DecorationScreen::hideAllPanels() {
  // The running pulse also drives the scale and would work against the shrink to 0.
  startLabel_->stopAllActions();
  startLabel_->runAction(scaleTo(0.2, 0.0f));
  story_->stopAllActions();
  story_->runAction(moveTo(0.4, Vec2(638 * vtr::designScaleX() + 500, 482 * vtr::designScaleY())));
}

void DecorationScreen::showAllPanels() {
  startLabel_->stopAllActions();
  // hideAllPanels may have left the scale at 0, so it is restored before the pulse restarts.
  startLabel_->setScale(1.0f);
  Scale_In_out(startLabel_, 0.2f, -1);
  story_->stopAllActions();
  story_->runAction(moveTo(0.4, designPoint(638, 482)));
}

void DecorationScreen::replaceLevel() {
  // A missing value reads as 0. From 15 on, a random story is picked instead, and an empty scene
  // name starts nothing.
  int n = Store::get().getInt("StoryModeLevelDone");
  if (n >= 15) n = randomInt(1, 14);
  const std::string scene = storyScene(n);
  if (!scene.empty()) startStoryScene(this, scene);
}

// The first node that is hit and ready takes the touch; a locked one lets the test go on to the
// next. close_ is a child of the panel, so its box is compared with the point in panel space,
// while the others use the screen's.
bool DecorationScreen::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  panelTouchPoint_ = panel_->convertToNodeSpace(t->location);
  if (room_->boundingBox().contains(touchPoint_) && ready(room_)) {
    setBusy(room_, true);
    tapButtonSound();
    pulse(room_);
    panel_->runAction(moveTo(0.6, Vec2(0, -i5Width)));
    setBusy(close_, false);
    hideAllPanels();
  } else if (skin_->boundingBox().contains(touchPoint_) && ready(skin_)) {
    tapButtonSound();
    pulse(skin_);
  } else if (story_->boundingBox().contains(touchPoint_) && ready(story_)) {
    tapButtonSound();
    // Nothing here unlocks it again, so repeated taps can't start a second scene change.
    setBusy(story_, true);
    Scale_In_out(story_, 0.1f, 1);
    changeScene(this, &StoryLevelScreen::createScene, Transition::CrossFade, 0.5);
  } else if (close_->boundingBox().contains(panelTouchPoint_) && ready(close_)) {
    tapButtonSound();
    pulse(close_);
    panel_->runAction(moveTo(0.3, Vec2(0, -500)));
    setBusy(room_, false);
    setBusy(close_, true);
    showAllPanels();
  } else if (startLabel_->boundingBox().contains(touchPoint_) && !character_->isRunningActions()) {
    // The delay moves nothing; it serves as a three-second lock, since the start label is ignored
    // while the character has a running action.
    character_->runAction(delay(3.0));
    startLabel_->stopAllActions();
    replaceLevel();
  }
  return true;
}

void DecorationScreen::onTouchMoved(Touch* t) {
  touchPoint_ = touchPoint(t);
  panelTouchPoint_ = panel_->convertToNodeSpace(t->location);
}

// Only records the point, as the taps were already handled on press.
void DecorationScreen::onTouchEnded(Touch* t) {
  touchPoint_ = touchPoint(t);
  panelTouchPoint_ = panel_->convertToNodeSpace(t->location);
}

void DecorationScreen::onKeyReleased(KeyCode) {}

}  // namespace vtr
