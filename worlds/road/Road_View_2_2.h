// Level 42, scene 2: the way ahead must be crossed; the stone is right, the
// cement machine wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_2_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_2_2();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Cement_Machine_Action();
  void Cement_Splash_Animation();

 private:
  eng::Sprite* background_ = nullptr;  // carries the crow and the man
  eng::Sprite* front_ = nullptr;
  eng::Sprite* stone_ = nullptr;
  eng::Sprite* cementFront_ = nullptr;
  eng::Sprite* cementBack_ = nullptr;
  eng::Sprite* machine_ = nullptr;
  eng::ParticleSystem* cement_ = nullptr;
  eng::SkeletonNode* crow_ = nullptr;
  eng::SkeletonNode* man_ = nullptr;
  uint32_t machineSoundId_ = 0;
};

extern GUI_Panal* gui_RV_2_2;
extern Main_Character_Prince* Character_RV_2_2;

}  // namespace vtr
