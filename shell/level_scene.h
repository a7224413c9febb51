// What every level scene of every world shares: its tool buttons (element i
// holds the button with tag i + 1) and which of them are right.
#pragma once
#include <vector>

#include "engine/button.h"
#include "shell/game_layer.h"

namespace vtr {

class LevelScene : public GameLayer {
 public:
  // Tool buttons in tag order; the array may hold null before set-up made them.
  virtual std::vector<eng::Button*> toolButtons() const = 0;
  virtual bool isRightTag(int tag) const = 0;
  // Every tool button has grown in and takes a tap.
  bool toolsReady() const;
};

// The level scene running now, if the running screen is one.
LevelScene* runningLevelScene();

}  // namespace vtr
