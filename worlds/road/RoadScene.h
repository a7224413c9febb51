// The road's own on the shell's frame, for every road scene of levels 41 to
// 50: the table of its classes, the six families and what each decides, the
// sky particle, the road's seven-cloud band, the two-cloud pair, the three
// walk-ins and their arrivals, the two exits and the gated third tool. A
// scene's own file calls the set-up steps in its own order and holds its
// props, characters and tool timelines.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/button.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/placement.h"

namespace vtr {

// The road families. B and E make the same choices; C and D too, but for
// their backdrop.
enum class RoadFamily { A, B, C, D, E, F };

// How the tap road names the tool methods.
enum class RoadTools {
  Tagged,  // Right_Tool(tag), Wrong_Tool(tag)
  Plain,   // Right_Tool(), Wrong_Tool()
  Split,   // Right_Tool1() for the first right tag, Right_Tool2() for the second, Wrong_Tool()
};

// What a family decides at each point of the scene contract, as the frame's
// settings: the tap road's lock, the key variant, the input at set-up, the
// tool buttons born enabled or not, `Button_Come` enabling them or not, the
// verdict mark made once or per verdict, and `isWhichPrince`.
FrameSettings roadFrameSettings(RoadFamily family);
RoadTools roadToolMethods(RoadFamily family);

// The seven-cloud band's three parameter sets.
struct CloudBandParams {
  int yLow, yHigh;
  double step;
  int driftLow, driftHigh;
};
constexpr CloudBandParams kBandHigh{830, 1024, 5, 15, 20};
constexpr CloudBandParams kBandLow{750, 1000, 5, 15, 20};
constexpr CloudBandParams kBandQuick{830, 1024, 1, 10, 20};

using AnimPlan = std::vector<std::pair<std::string, bool>>;  // (name, loop): the first set, the rest queued

class RoadScene : public LevelScene {
 public:
  // The tap road names the tool methods as the family does.
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  virtual void Right_Tool() {}
  virtual void Wrong_Tool() {}
  virtual void Right_Tool1() {}
  virtual void Right_Tool2() {}

  // A success's last step in families A, B, E and F (the scene's own form).
  virtual void Prince_Go() {}
  // The scene's scroll step of a hero-move walk-in.
  virtual void Character_Walk_Road() {}

  // A gated tool takes two taps while it is locked.
  int tapsFor(int tag) const override;
  // The gated tool's per-frame step.
  void update(float dt) override;

  // The gated tool's states, by the name of its button.
  static constexpr const char* kGateLocked = "VIDEOADSHOW";
  static constexpr const char* kGateOpen = "Not_VIDEOADSHOW";
  static constexpr const char* kGateUsed = "Not_VIDEOADSHOW_1";
  int gatedTag() const { return gateTag_; }

  eng::Sprite* cloud(int k) const { return clouds_[k - 1]; }

 protected:
  // The class's family and right tags come from the road's table.
  RoadScene(GUI_Panal*& gui, Main_Character_Prince*& hero);

  RoadFamily family() const { return family_; }

  // ---- backdrop ----
  // The sky particle at (384, 300), emitting at once.
  eng::ParticleSystem* addSkyParticle();
  // Seven clouds that set off `step` s apart and drift across for ever.
  void addCloudBand(const CloudBandParams& p, eng::Node* parent = nullptr);
  // The two-cloud pair of families D and F.
  CloudPair addCloudPair(float cloud2From = -1500);
  // A plain full-screen layer that carries a scrolling landscape.
  eng::Layer* addWorldLayer();

  // ---- walk-ins ----
  // The skeleton walk-in: `anims` on the hero's skeleton (cleared first when
  // asked), a move to `to` in `time`, then after `stopAfter` the walk sound
  // stops and after `reactionAfter` more the reaction plays (null: none).
  void skeletonWalkIn(const AnimPlan& anims, eng::Vec2 to, double time, double stopAfter = 0.3,
                      const char* reaction = nullptr, double reactionAfter = 0, bool clearFirst = false);
  // The skeleton walk-in with the scene's own steps after the move (the
  // walk sound's stop, voices, further animations), run on the skeleton.
  void skeletonWalkIn(const AnimPlan& anims, eng::Vec2 to, double time, std::vector<eng::ActionPtr> after,
                      bool clearFirst = false);
  // The hero-move walk-in: "Walk2" looping and a glide from `from` to `to`;
  // `Character_Walk_Road` 3.0 s after the start.
  void heroMoveWalkIn(eng::Vec2 from, eng::Vec2 to, double time);
  // The hero walk: walk animation on, move, walk animation off.
  void heroWalkIn(eng::Vec2 from, eng::Vec2 to, double time);

  // ---- sounds ----
  // The walk-in's walk sound from `at` s for `lasts` s, on the layer; then
  // the arrival's voice (null: none).
  void walkInSound(double at, double lasts, const char* voice = nullptr);
  // The same arrival with the hero scared: "Ch_Scare.mp3" and the sweating
  // fright, held.
  void scaredArrival(double at, double lasts);
  // Stops the effect under `id` and plays `file` (looped or once) into it.
  static void playInto(uint32_t& id, const char* file, bool loop = false);

  // ---- tools ----
  // Tool button `tag` becomes the gated tool: the locked picture (null: its
  // own), the name that holds its state, and the picture it gets unlocked.
  void gateTool(int tag, const char* lockedPicture, const char* unlockedPicture);
  bool beforeLock(int tag) override;

  // ---- exits ----
  // The walk-off: the walk sound stopped, then the cheer, the walk sound
  // again, "Walk1" then "Walk2" looping and a move right by `byX` in
  // `duration`; `Next_Palace` at `endAfter`.
  void walkOffExit(float byX, double duration = 5.0, double endAfter = 5.0, const char* cheer = "Ch_Yay.mp3");
  // A wait of `d` s on `on` (null: tool button 1), then `Next_Palace`; the
  // cheer first where given.
  void timedExit(double d, eng::Node* on = nullptr, const char* cheer = nullptr);

  // The bubble and its text label (both tagged 100) drawn over the scene.
  void liftBubble(float globalZ);

  // Six smoke puffs (tags 51 to 56, draw order 3) over a struggle, looping
  // "RV_2_1_Smoke_1.png" .. "RV_2_1_Smoke_5.png"; `lift` raises the heights.
  void addSmokePuffs(float lift = 0);

  eng::Sprite* clouds_[7] = {};

 private:
  void stopGateStep();

  RoadFamily family_;
  RoadTools methods_;
  int gateTag_ = 0;
  std::string gateUnlocked_;
  bool gateRunning_ = false;
  uint64_t gateArmedFrame_ = 0;
};

}  // namespace vtr
