// Tunnel level 34, scene 1: a bat in a dark cave; fire is right, the torch
// makes the bat swoop.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Bat_5_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Bat_5_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The second halves, each started by a one-shot timer of the scene.
  void Bat_Fly_to_Outside();
  void Bat_Fly_to_Char();

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* bat_ = nullptr;
  eng::Sprite* darkness_ = nullptr;
  uint32_t smallFireSoundId_ = 0;
};

extern GUI_Panal* gui_Bat5;
extern Main_Character_Prince* Character_Bat5;

}  // namespace vtr
