// The tunnel's own on the shell's frame. Every tunnel class has one row in
// the table of TunnelScene.cpp (its form, right tag, ending waits, tool
// pictures and places, hero start, walk-in, bubble and hmm time); the frame
// finds the row by the class's name, so a scene never types those values.
//
// Two forms, fixed per class:
//  - A: the hero walks in through `Character_Walk`; the tools are born
//    enabled; a tap switches the keys and all input off before the tool
//    runs; each verdict makes a new mark; the right timeline calls
//    `Next_Palace` itself.
//  - B: the scene moves the hero's skeleton for the walk-in; the tools are
//    born disabled and `Button_Come` enables them; a tap disables both once
//    the tool has started, so the back key stays live; one mark is made at
//    set-up; the right timeline ends in `Prince_Go`.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/placement.h"

namespace vtr {

enum class TunnelForm { A, B };

// One class's values, named as the tunnel's tables name them.
struct TunnelRow {
  // Chain and endings.
  std::string cls;
  TunnelForm form = TunnelForm::A;
  int right = 1;       // the other of tags 1 and 2 is wrong
  double fade = 0.5;   // `Next_Palace`'s cross-fade
  double success = 0;  // form A: from the right verdict to `Next_Palace`
  // Form B: `Prince_Go`'s wait before `Next_Palace`; none: no wait at all.
  std::optional<double> princeGoWait;
  double failure = 0;  // from the wrong verdict to the step that calls `Game_Over`
  // Set-up values.
  const char* iconPattern = "";  // one %d for the tag
  bool minusH = false;           // both tools' y less `i5HeightNew`
  eng::Vec2 tag1At, tag2At;
  eng::Vec2 heroStart;
  // Form A walk-in: `Character_Walk(0, from, to, duration)`.
  struct WalkIn {
    eng::Vec2 from, to;
    double duration = 0;
  } walkIn;
  // Form A: the hmm step's time; none: the scene has its own step instead.
  std::optional<double> hmmAt;
  // Opening bubble: `Character_Thinking_Popup(delay)`, or with a hold
  // `Character_Thinking_Popup_WO_Anim(delay, hold)`.
  struct Bubble {
    float delay = 0;
    std::optional<float> hold;
  } bubble;
  bool bubbleOnTop = false;  // bubble and its text drawn above every node
  bool entrySound = true;    // `ButtonEntry_Sound` in `Button_Come`
  // Form B walk-in: the skeleton's animations (the last loops when
  // `lastLoops`), a move to `endPoint` in `time`, then `w` before the hmm step.
  std::vector<const char*> animations;
  bool lastLoops = false;
  eng::Vec2 endPoint;
  double time = 0;
  double w = 0;
};

// Draws of the platform's arc4random for level 40's stones: u in [0, 1)
// (the draw over 2^32) and v in [0, 1] (over 2^32 - 1), one draw each.
double arcU();
double arcV();

// The row of a tunnel class; null for a name the table lacks.
const TunnelRow* tunnelRow(const std::string& cls);
const std::vector<TunnelRow>& tunnelRows();

class TunnelScene : public LevelScene {
 public:
  void Right_Tool(int) final { Right_Tool(); }
  void Wrong_Tool(int) final { Wrong_Tool(); }
  virtual void Right_Tool() = 0;
  virtual void Wrong_Tool() = 0;

  const TunnelRow& row() const { return row_; }
  TunnelForm form() const { return row_.form; }

  // Form B: the last step of a right tool: on `on`, the row's wait, then
  // `Next_Palace`.
  void Prince_Go(eng::Node* on);

 protected:
  TunnelScene(GUI_Panal*& gui, Main_Character_Prince*& hero);
  // The same, naming the class: for a scene built outside the registry.
  TunnelScene(const char* cls, GUI_Panal*& gui, Main_Character_Prince*& hero);

  int rightTag() const { return row_.right; }
  int wrongTag() const { return 3 - row_.right; }

  // Set-up, in the frame's order; a scene puts its own nodes between
  // `beginSetUp` and `endSetUp`.
  using LevelScene::addHero;
  using LevelScene::endSetUp;
  // "<class>BG.png" at the centre, unless the scene names its own.
  eng::Sprite* addBackground(std::string_view file = {});
  // A tool's picture in use: hidden at scale 0 until `popIn` shows it.
  eng::Sprite* addUseTool(std::string_view file, eng::Vec2 at);
  // Shows a node and grows it to `scale` in 0.2 s (back-out ease).
  static eng::ActionPtr popIn(float scale);
  // The water jug of the tree and sand scenes: "TC_17_Jug_Use.png" standing
  // on its bottom centre at `at`, over every node of draw order 0, pouring
  // particles that move with it.
  eng::Sprite* addJug(eng::Vec2 at);
  // Level 40's roof: the log holder at (240, 772) and, for k = 7 down to 1,
  // log k (k <= 3, a child of the holder) then stone k at (x, 772) scaled s,
  // where `stone(k)` gives (x, s) and so draws what the scene draws; then
  // the logs' places in the holder.
  struct RoofFall {
    eng::Sprite* holder = nullptr;
    eng::Sprite* logs[3] = {nullptr, nullptr, nullptr};  // logs 1 to 3
    eng::Sprite* stones[7] = {nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr};  // stones 1 to 7
  };
  RoofFall addRoofFall(const std::function<eng::Vec2(int k)>& stone);
  // The roof's fall: "Wood_Fall.mp3" at once, `enter` after 1.3 s.
  void scheduleRoofFall(std::function<void()> enter);
  // The hero at the row's start, then its walk-in (form A: `Character_Walk`;
  // form B: the skeleton's animations and move, ending in the hmm step).
  Main_Character_Prince* addHero();
  // The walk sounds: form A the loop after 0.5 s and the hmm step at the
  // row's time, in one action of the layer; form B the one-shot after 0.5 s
  // (its hmm step ends the walk-in).
  void startWalkSounds();
  // The row's opening bubble, raised above every node where the row says.
  void think();
  // The hero, her walk sounds and her opening bubble, in this order: the
  // set-up steps most scenes run back to back.
  void heroComesIn();
  // Tools 1 and 2 of the row's pictures and places.
  void addTools();
  // The frame's close with `Button_Come` at `Delay_Duration`, read now.
  void endSetUp();

  // Steps the scenes may add to.
  virtual void walkSoundStep();
  virtual void hmmStep();
  // The hero's cheer then her walk off: `cheer` once, "Walk_1" once and
  // "Walk_2" looping, queued on a cleared track unless `clearFirst` is false.
  void cheerThenWalk(const char* cheer = "Happy_EB", bool clearFirst = true);

  // The right verdict, the row's success wait, `Next_Palace`.
  eng::ActionPtr rightEnd();
  // The wrong verdict, the row's failure wait, `Game_Over`.
  eng::ActionPtr wrongEnd();
  eng::ActionPtr verdict(bool right);
  eng::ActionPtr gameOverStep();
  eng::ActionPtr nextStep();

  const TunnelRow& row_;

 private:
  void setFrame();
};

}  // namespace vtr
