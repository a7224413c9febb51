// The palace's own on the shell's frame: the table of its 23 classes (right
// tool, the two endings' delays, icon pattern and button places, the
// buttons' enabled state at birth, the opening bubble, where the heroine is
// placed and how she walks in), the princess, `KeyBackON` at 2.0 s, the
// set-up walk sound stopped at the "hmm", the tools in use and the rising
// bars its scenes share, and the endings every tool timeline closes with. A
// scene's own file calls the set-up steps in its own order and holds its
// props and its two tool timelines.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"

namespace vtr {

// One palace class: its row of the palace's two tables.
struct PalaceRow {
  const char* cls;
  int right;              // the right tool's tag; the other one is wrong
  double rightToNext;     // from the right verdict to `Next_Palace`
  double wrongToOver;     // from the wrong verdict to `Game_Over`
  const char* icons;      // tool button pictures, one %d for the tag
  eng::Vec2 tool[2];      // design places of tags 1 and 2, before `i5HeightNew`
  bool bornEnabled;       // the tool buttons' state when made
  float bubbleDelay;      // the opening bubble pops in then
  float bubbleHold;       // < 0: `Character_Thinking_Popup`; else `_WO_Anim` held this long
  eng::Vec2 placedAt;     // `Character_Setposition`
  bool walksIn;           // false: the scene moves the heroine itself
  eng::Vec2 walkFrom, walkTo;
  float walkDuration;
};

// The row of a palace class; null for any other name.
const PalaceRow* palaceRow(const std::string& cls);

// A palace design point with y less `i5HeightNew`, as the palace writes the
// places of its tools.
eng::Vec2 palaceSpot(float x, float y);

class PalaceScene : public LevelScene {
 public:
  // Palace tools take no tag: each scene has one right and one wrong.
  void Right_Tool(int) final { Right_Tool(); }
  void Wrong_Tool(int) final { Wrong_Tool(); }
  virtual void Right_Tool() = 0;
  virtual void Wrong_Tool() = 0;

  const PalaceRow& row() const { return *row_; }
  int wrongTag() const { return 3 - row_->right; }

 protected:
  PalaceScene(GUI_Panal*& gui, Main_Character_Prince*& hero);

  // Variants, called from a scene's constructor. The first tap's lock in
  // the other order: all input off, then the scene's keys, both before the
  // tool runs (the effect is the same).
  void lockAllInputFirst();
  // `KeyBackOn`: the scene's back key does nothing, set-up leaves input to
  // the panel, and the first tap switches all input off only.
  void keyBackOnVariant();
  bool beforeLock(int tag) override;

  using LevelScene::addHero;
  using LevelScene::endSetUp;
  // Set-up step 5: the princess, placed as the table says and walking in
  // when it says so.
  Main_Character_Prince* addHero();
  // The table's walk-in.
  void walkIn();
  // Set-up step 6: the opening bubble of the table; the buttons' time is
  // read from `Delay_Duration` right after it. Returns the bubble.
  eng::Node* openBubble();
  // The bubble and its text drawn above every node of global order 0.
  void raiseBubble(eng::Node* bubble);
  // The set-up walk sound: looped from 0.5 s, stopped at `stopAt`, where
  // `reaction` plays once after `atStop`.
  void walkInSounds(double stopAt, const char* reaction = "Ch_hmm.mp3", std::function<void()> atStop = {});
  // Set-up step 8: the two tool buttons of the table.
  void addTools();
  // Set-up steps 9 to 12, the buttons at the bubble's time.
  void endSetUp();

  // The close of every tool timeline, from its verdict on: the mark, the
  // table's delay, then the next scene or the game-over screen. `atMark`
  // runs right after the wrong mark, before the wait.
  eng::ActionPtr rightEnd();
  eng::ActionPtr wrongEnd(std::function<void()> atMark = {});

  // A tool in use: hidden and at scale 0 at the design point `at` until its
  // timeline shows and grows it.
  eng::Sprite* addToolInUse(std::string_view file, eng::Vec2 at);
  // A bar that fills from its bottom edge up, at the design point `at`.
  eng::ProgressTimer* addRisingBar(std::string_view file, eng::Vec2 at, float percent = 0, float midpointX = 0.5f);

  double buttonsAt_ = 0;

 private:
  const PalaceRow* row_;
  bool inputFirst_ = false;
};

}  // namespace vtr
