// Level 16, scene 3: the evil plant; the fire is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_5_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_5_3();
  bool init() override;
  // Started by init's timer; it needs the hero, step_ and plant_ in place.
  void Plant_Come();
  void Right_Tool(int tag) override;
  void Ship_Out() override;
  void Wrong_Tool(int tag) override;
  void onTouchMoved(eng::Touch* t) override;

  // Null until init has placed the sprite.
  eng::Sprite* fire() const { return fire_; }

 private:
  // Runs timed calls that should not depend on the plant's or the flame's own actions.
  eng::Sprite* step_ = nullptr;
  eng::Sprite* backdrop1_ = nullptr;
  eng::Sprite* plant_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::Sprite* backdrop5_ = nullptr;
  eng::Sprite* frontWater_ = nullptr;
};

extern GUI_Panal* gui_River_5_3;
extern Main_Character_Prince* Character_River_5_3;

}  // namespace vtr
