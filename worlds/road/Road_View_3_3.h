// Level 43, scene 3: a cage drops over the hero; the fist and the key (the
// gated tool) open it, the current is wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_3_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_3_3();
  bool init() override;
  void Character_Walk_Road() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  void walkOffStep();
  void successTail(int tag);

  eng::Sprite* background_ = nullptr;
  eng::Sprite* cageBack_ = nullptr;
  eng::Sprite* cageTop_ = nullptr;
  eng::Sprite* cageFront_ = nullptr;
  eng::Sprite* cageSmoke_ = nullptr;
  eng::Sprite* doorExtra_ = nullptr;
};

extern GUI_Panal* gui_Road_3_3;
extern Main_Character_Prince* Character_Road_3_3;

}  // namespace vtr
