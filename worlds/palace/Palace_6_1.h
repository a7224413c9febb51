// Palace scene 6_1 (level 26): a soldier guards the way; the sword is wrong,
// the other tool sends the soldier off.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_6_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_6_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The soldier marches on the heroine (wrong road).
  void Shipai_COME();
  // The soldier turns and walks off to the right (right road).
  void Shipai_GO();

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* soldier_ = nullptr;
  eng::Sprite* toolPicture_ = nullptr;
};

extern GUI_Panal* gui_P61;
extern Main_Character_Prince* Character_P61;

}  // namespace vtr
