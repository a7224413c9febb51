// Tunnel level 39, scene 2: a mouse at a sand heap; the cat is right, the cheese is not.
#pragma once
#include <cstdint>

#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Mouse_18_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Mouse_18_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void cheerStep();

  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* mainMouse_ = nullptr;
  eng::Sprite* sand_ = nullptr;
  eng::SkeletonNode* cat_ = nullptr;
  eng::Sprite* cheese_ = nullptr;
  eng::SkeletonNode* mice_[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  eng::Vec2 places_[7];
  uint32_t mouseSoundId_ = 0;
};

extern GUI_Panal* gui_Mouse_18;
extern Main_Character_Prince* Character_Mouse_18;

}  // namespace vtr
