// Level 20, scene 4, the river's last: the magic door (tool 2) is right and
// leads back to the level list.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_10_4 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_10_4();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* doorFront_ = nullptr;
  eng::Sprite* chain_ = nullptr;
  eng::Sprite* ball_ = nullptr;
  eng::Sprite* splash_ = nullptr;
};

extern GUI_Panal* gui_River_10_4;
extern Main_Character_Prince* Character_River_10_4;

}  // namespace vtr
