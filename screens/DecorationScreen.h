// The story-mode room: six decoration places, a slide-up panel of categories
// and items (items 3 to 6 bought with coins), a pulsing "TAP TO START" label
// that starts the next story scene, and a button to the story list.
#pragma once
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scrollview.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class Hand_Indication;

class DecorationScreen : public GameLayer {
 public:
  static constexpr int kCategories = 6;
  static constexpr int kItems = 6;
  static constexpr int kFirstCategoryTag = 501;

  static eng::Scene* createScene();
  ~DecorationScreen() override;
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  void OnButtonClick(eng::Ref* sender, eng::TouchType type);
  void callScroll(int category);
  void hideAllPanels();
  void showAllPanels();
  void replaceLevel();

 private:
  void itemTapped(eng::Button* button, int item);
  void stopAllWobbles();
  void wobble(eng::Button* button);
  void apply(int category, int item);
  void pulse(eng::Node* node);

  eng::Sprite* roomDecorations_[kCategories] = {};
  eng::Layer* panel_ = nullptr;
  eng::Sprite* panelBackground_ = nullptr;
  eng::Sprite* close_ = nullptr;
  eng::Sprite* room_ = nullptr;
  eng::Sprite* skin_ = nullptr;
  eng::Sprite* shadows_[2] = {};
  eng::Vec2 roomPlaces_[kCategories];
  eng::ScrollView* categoryScroll_ = nullptr;
  eng::Button* categoryButtons_[kCategories] = {};
  eng::ScrollView* itemScrolls_[kCategories] = {};
  eng::Button* items_[kCategories][kItems] = {};
  eng::Sprite* priceTags_[kCategories][kItems] = {};
  eng::Label* priceLabels_[kCategories][kItems] = {};
  eng::Sprite* coinPlate_ = nullptr;
  eng::Label* coinLabel_ = nullptr;
  eng::Sprite* character_ = nullptr;  // its 3 s wait guards the start label
  int currentCategory_ = 1;
  eng::Label* startLabel_ = nullptr;
  eng::Sprite* story_ = nullptr;
  eng::Vec2 touchPoint_, panelTouchPoint_;
  Hand_Indication* hint_ = nullptr;
};

// The coin balance the decoration screen shows and spends (read from "Coin"
// at its set-up).
extern int TotalCoin;
// 1 once item i of category c was bought, at index c * 50 + i; filled from
// the store at the decoration screen's set-up.
extern int CheckPurchesed[2500];
// The effect layer of the decoration screen that runs now, if any.
extern Hand_Indication* Decorate_hint;

}  // namespace vtr
