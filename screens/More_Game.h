// The cross-promotion overlay: six other apps, each with an icon, a title, a
// line of text and a play button that opens its store page. The title builds
// it with its panel below the screen, and nothing in the game opens it.
#pragma once
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scrollview.h"
#include "shell/game_layer.h"

namespace vtr {

class More_Game : public GameLayer {
 public:
  static constexpr int kEntries = 6;

  static More_Game* create();
  ~More_Game() override;
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  void onButtonClick(eng::Ref* sender, eng::TouchType type);
  // Opens the store page of app `index` (1 to 6).
  void More_App_Call(int index);
  void MoreAppOpen();
  void MoreAppClose();

 private:
  int count_ = kEntries;
  std::string titles_[kEntries];
  std::string descriptions_[kEntries];
  eng::Label* titleLabels_[kEntries] = {};
  eng::Label* descriptionLabels_[kEntries] = {};
  eng::ScrollView* list_ = nullptr;
  eng::Button* icons_[kEntries] = {};
  eng::Layer* container_ = nullptr;  // its position decides open or closed
  eng::Menu* menu_ = nullptr;
  eng::MenuItemImage* backdrop_ = nullptr;
  eng::Button* shade_ = nullptr;
  eng::Button* close_ = nullptr;
  eng::Button* panels_[kEntries] = {};
  eng::Button* plays_[kEntries] = {};
  eng::Vec2 touchPoint_;
};

extern More_Game* MoreApp_Call;  // the overlay of the newest title
extern bool isPromotionOpen;     // the overlay's panel is open

}  // namespace vtr
