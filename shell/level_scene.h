// What every level scene of every world shares: the level-chain state, the
// HUD panel, the tool buttons (element i holds the button with tag i + 1),
// the road of one tap with its lock, the verdict mark and the two ends.
#pragma once
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class GUI_Panal;

// How a scene locks further choices once a tool is tapped.
enum class ToolLock {
  InputAndKeys,    // all input off and the scene's key listener off, before the tool runs
  InputOnly,       // all input off, before the tool runs
  DisableButtons,  // every tool button disabled once the tool has started
  None,
};

class LevelScene : public GameLayer {
 public:
  const std::vector<eng::Button*>& toolButtons() const { return tools_; }
  bool isRightTag(int tag) const;
  // Every tool button has grown in and takes a tap.
  bool toolsReady() const;

  // The road of one tap, bound to every tool button.
  virtual void MainButtonClick(eng::Ref* sender, eng::TouchType type);
  virtual void Right_Tool(int tag) = 0;
  virtual void Wrong_Tool(int tag) = 0;
  // Greys the tapped button and pops the verdict mark over it; a right
  // verdict fills this scene's bar of the HUD.
  virtual void Wrong_Right_Check(bool right, int tag);

 protected:
  // The level-chain protocol: a level's first scene writes the whole chain
  // state, every later scene only its position.
  static void writeChainState(int level, int position);
  // The HUD panel at draw order 100.
  GUI_Panal* addPanel();
  // A tool button: disabled, scale 0, bound to MainButtonClick, added to the
  // layer (draw order `z`) and to the tool buttons.
  eng::Button* addToolButton(int tag, const std::string& picture, eng::Vec2 position, int z = 0);
  // Grows every tool button to the uniform scale in 0.2 s (ease-out, rate
  // 0.15), enabling each as its grow starts; with the entry sound first.
  void growToolButtons(bool entrySound = true);
  // The tap sound of the scene's world.
  virtual void playTapSound();
  void lockTools();

  // Ends: stop all sound effects and cross-fade to `next` (a scene class of
  // the level table, "Level_Complete_View" or "Level_Screen").
  bool leaveTo(const std::string& next, double fade);
  void failToGameOver();

  std::vector<eng::Button*> tools_;
  std::vector<int> rightTags_;
  ToolLock lock_ = ToolLock::InputAndKeys;
  GUI_Panal* panel_ = nullptr;
  eng::Sprite* verdict_ = nullptr;
};

// The level scene running now, if the running screen is one.
LevelScene* runningLevelScene();

}  // namespace vtr
