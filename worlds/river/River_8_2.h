// Level 18, scene 3: the rope bridge snaps; the clock (tool 1) runs it back whole.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_8_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_8_2();
  bool init() override;
  void Enter_Effect();
  void Bridge_Anim();
  void Water_Animation();
  void Bridge_Reverse_Anim_Right_Tool();
  void Bridge_Reverse_Anim();
  void Blast_Animation();
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  // The bridge's frames from `first` to `last` of `pattern`, either way.
  void playBridge(const char* pattern, int first, int last, double each);
  // A sprite that plays its frames once and goes.
  void oneShot(const char* prefix, int count, double each, eng::Vec2 at);

  eng::Sprite* bank_ = nullptr;
  eng::Sprite* bridge_ = nullptr;
  eng::Sprite* extraBridge_ = nullptr;
};

extern GUI_Panal* gui_82;
extern Main_Character_Prince* Character_82;

}  // namespace vtr
