/*
 * Builds a list of six app entries inside one container and opens or closes the whole panel by
 * moving that container: y 0 is open, a large negative y is parked. isPromotionOpen is written
 * along with each move, so the title's back key can tell whether there is a panel to close. The
 * close button and the play buttons share one handler, which tells them apart by tag and turns a
 * play tag into a store page. Opening hides the banner ad, and both ways of closing show it again.
 */
#include "screens/More_Game.h"

#include <cmath>

#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/bridge.h"

namespace vtr {

using namespace eng;

More_Game* MoreApp_Call = nullptr;
bool isPromotionOpen = false;

namespace {
// Store pages of the six listed apps, in list order.
const char* const kMoreAppUrls[More_Game::kEntries] = {
    "market://details?id=org.vantrelle.tilegarden",  "market://details?id=org.vantrelle.skyferry",
    "market://details?id=org.vantrelle.lanternmaze", "market://details?id=org.vantrelle.bakerybus",
    "market://details?id=org.vantrelle.pebblepets",  "market://details?id=org.vantrelle.moonharbor"};
// Index k means the same app in all three tables and in the panel arrays, so a change of order
// must be made in each. Icon files and play tags use k + 1.
const char* const kTitles[More_Game::kEntries] = {"Tile Garden", "Sky Ferry",   "Lantern Maze",
                                                  "Bakery Bus",  "Pebble Pets", "Moon Harbor"};
const char* const kDescriptions[More_Game::kEntries] = {
    "Match tiles and grow a garden.", "Carry travellers between islands.", "Light the way out of the maze.",
    "Deliver bread before it cools.", "Raise a family of pebble pets.",    "Guide boats home by moonlight."};
}  // namespace

More_Game* More_Game::create() { return createNode<More_Game>(); }

More_Game::~More_Game() {
  // A newer title may already have stored its own overlay here, and that pointer must survive the
  // destruction of the old one.
  if (MoreApp_Call == this) MoreApp_Call = nullptr;
}

bool More_Game::init() {
  const float sx = vtr::designScaleX(), sy = vtr::designScaleY(), us = uniformScale();
  // The flag outlives any single overlay, so it is reset to match a panel that starts parked.
  isPromotionOpen = false;
  container_ = Layer::create();
  container_->setPositionY(-1800);
  addChild(container_);

  shade_ = Button::create("Transparant_BG.png");
  shade_->setPosition(designPoint(414, 612));
  shade_->setScale(sx, 2 * sy);
  container_->addChild(shade_);

  backdrop_ = MenuItemImage::create("NT_MA_BG.png", "", nullptr);
  backdrop_->setScale(sx, sy);
  backdrop_->setPosition(designPoint(384, 512));
  menu_ = Menu::create({backdrop_});
  menu_->setPosition(0, 0);
  container_->addChild(menu_);

  auto handler = [this](Ref* s, TouchType t) { onButtonClick(s, t); };
  close_ = Button::create("NT_MA_close.png");
  close_->setEnabled(true);
  // Tag 0 means close in the shared handler, which is why the play tags start at 1.
  close_->setTag(0);
  close_->setPosition(designPoint(670, 793));
  close_->addTouchEventListener(handler);
  container_->addChild(close_);

  list_ = ScrollView::create();
  list_->setDirection(ScrollView::Direction::Vertical);
  list_->setScale(us);
  list_->setBounceEnabled(true);
  list_->setTouchEnabled(true);
  list_->setScrollBarOpacity(0);
  list_->setPosition(designPoint(10, 220));
  container_->addChild(list_);

  count_ = kEntries;
  for (int k = 0; k < count_; ++k) {
    titles_[k] = kTitles[k];
    descriptions_[k] = kDescriptions[k];
  }

  Size panel;
  for (int k = 0; k < count_; ++k) {
    Button* p = Button::create("NT_MA_Panel.png");
    p->setZoomScale(0);
    p->setScaleX(0.7f);
    list_->addChild(p);
    // The size is needed again after the loop. Every panel uses the same picture, so the last one
    // stands for all.
    panel = p->contentSize();

    auto text = [&](const std::string& s, float size, Vec2 at, float width) {
      Label* l = Label::createWithTTF(s, "Arial_Rounded_MT_ExtraBold_1.ttf", size);
      l->setPosition(at);
      l->setTextColor(Color3(64, 18, 22));
      l->setMaxLineWidth(width);
      p->addChild(l);
      return l;
    };
    titleLabels_[k] = text(titles_[k], 30, Vec2(560, 118), 800);
    descriptionLabels_[k] = text(descriptions_[k], 24, Vec2(380, 50), 440);

    icons_[k] = Button::create("NT_MA_Icon_" + std::to_string(k + 1) + ".png");
    icons_[k]->setPosition(75, 80);
    icons_[k]->setZoomScale(0);
    p->addChild(icons_[k], 1);

    plays_[k] = Button::create("NT_MA_play.png");
    plays_[k]->setPosition(panel.width - 100, 55);
    plays_[k]->setTag(k + 1);
    plays_[k]->addTouchEventListener(handler);
    p->addChild(plays_[k]);
    panels_[k] = p;
  }

  list_->setContentSize(Size(panel.width, 530));
  list_->setInnerContainerSize(Size(panel.width, 6.5f * panel.height));
  // Centres run downward from half a panel below the top, one panel height plus 10 apart. With a
  // panel 100 high the inner height is 650 and the centres are 600, 490, 380, 270, 160 and 50.
  float y = std::trunc(list_->innerContainerSize().height - panel.height / 2);
  for (int k = 0; k < count_; ++k, y -= panel.height + 10)
    panels_[k]->setPosition(list_->contentSize().width / 2, y);

  scheduleOnce([this] { setKeyboardEnabled(true); }, 2.0, "KeyBackON");
  setAnchorPoint(Vec2(0.5f, 1.0f));
  listenTouches();
  return true;
}

bool More_Game::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  return true;
}
void More_Game::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void More_Game::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

// Keys do nothing here: the title handles the back key and calls MoreAppClose while the panel is
// open.
void More_Game::onKeyReleased(KeyCode) {}

void More_Game::onButtonClick(Ref* sender, TouchType type) {
  // A touch reports several phases, and acting on the last one alone gives one action per tap.
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  Audio::get().playEffect("button_press.mp3", false, 1.0f, 0.0f, 1.0f);
  const int tag = static_cast<Node*>(sender)->tag();
  if (tag == 0) {
    isPromotionOpen = false;
    container_->setPosition(0, -1300);
    BridgeClass::ShowBannerAd();
  } else {
    // A tag above 100 counts as the entry plus 100, so 103 and 3 both open app 3. Tag 100 gives 0,
    // which opens nothing.
    More_App_Call(tag > 99 ? tag - 100 : tag);
  }
}

void More_Game::More_App_Call(int index) {
  // Input stays off for 1 s so that a second tap cannot open a page twice. This happens before the
  // range check, so an index outside 1 to 6 also costs that second.
  setAllInput(false);
  scheduleOnce([] { setAllInput(true); }, 1.0, "Touch_Enable");
  if (index >= 1 && index <= kEntries) openURL(kMoreAppUrls[index - 1]);
}

void More_Game::MoreAppOpen() {
  container_->setPosition(0, 0);
  isPromotionOpen = true;
  BridgeClass::hideAd();
}

void More_Game::MoreAppClose() {
  container_->setPosition(0, -1300);
  isPromotionOpen = false;
  BridgeClass::ShowBannerAd();
}

}  // namespace vtr
