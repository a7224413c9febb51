// Road scene of level 49, third of four: the hero falls into a water hole;
// the blast is right, the wooden plank wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace eng {
class NodeGrid;
}

namespace vtr {

class Road_9_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_9_3();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Character_Walk_Road() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* holeFront_ = nullptr;
  eng::Sprite* water_ = nullptr;
  eng::Sprite* sky_ = nullptr;
  eng::NodeGrid* waves_ = nullptr;
  eng::SkeletonNode* elephant_ = nullptr;
  eng::Sprite* blast_ = nullptr;
};

extern GUI_Panal* gui_Road_9_3;
extern Main_Character_Prince* Character_Road_9_3;

}  // namespace vtr
