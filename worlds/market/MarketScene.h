// The market's own on the shell's frame: its table of rows, its picture
// names, its walk-in, its tap sound, the key enable at 1.5 s, the flame and
// the fire path's failure end. A scene's own file calls the set-up steps in
// its own order and holds its props, characters, entrance and the two tool
// timelines.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/placement.h"

namespace vtr {

// A market class's own values: which of its two tools is right, the height
// of tool button 2 and the cross-fade of its success end.
struct MarketRow {
  const char* cls;
  int right;
  float y2 = 183;
  double fade = 0.5;
};

// The hero's market walk-in: the shell's skeleton walk-in with the market's
// walk names.
using WalkIn = SkeletonWalkIn;

// The market table's row of a class; null for a class it lacks.
const MarketRow* marketRow(const std::string& cls);

class MarketScene : public LevelScene {
 public:
  // The frame dispatches on the tag; market tools take no tag.
  void Right_Tool(int) final { Right_Tool(); }
  void Wrong_Tool(int) final { Wrong_Tool(); }
  virtual void Right_Tool() = 0;
  virtual void Wrong_Tool() = 0;

 protected:
  MarketScene(GUI_Panal*& gui, Main_Character_Prince*& hero);

  // The background, "MV_bg_<n>.png" at the centre.
  eng::Sprite* addBackground(bool onlyYScale = false);
  // The standard walk-in of the hero skeleton.
  void walkIn(const WalkIn& w);
  // Tool buttons 1 and 2, "MV_Thumb_<n>_<tag>.png"; `afterEach`
  // adds what a scene puts right after each button (so it draws above it).
  void addTools(const std::function<void(int tag)>& afterEach = {});
  // The frame's close, and the scene's entrance at its time.
  void endSetUp(double buttonsAt, std::function<void()> entrance = {}, double entranceAt = 0);

  // The flame of the garbage and fire scenes: "MV_Fire_Anim_1.png" ..
  // "MV_Fire_Anim_6.png", each shown for one time drawn from [0.1, 0.3) s at
  // the call, repeated without end in practice.
  void Fire_Animation(eng::Node* node);
  // The failure end of a path that sets the street alight: the wrong mark,
  // then the burning's sound stopped as the game is over.
  void fireFailureEnd();

  int n_ = 0;  // the class number in the market's picture names
  const MarketRow& row_;
  eng::Sprite* background_ = nullptr;
  eng::Vec2 toolPositions_[2];
  uint32_t fireSoundId_ = 0;  // the burning's sound, in the flame scenes
};

}  // namespace vtr
