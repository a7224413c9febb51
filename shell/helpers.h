// Effect and sound helpers shared by the level scenes and the shell screens.
#pragma once
#include <memory>
#include <string>

#include "engine/action.h"
#include "engine/node.h"

namespace vtr {

// Ends a failure: stops all sound effects and cross-fades (0.5 s) to the
// game-over screen. `from` is the node asking; null means the node whose
// callback runs now, else the running scene. When no change of screen can
// happen (one already runs, or `from` is not in the running scene) it does
// nothing at all, sounds included.
void Game_Over(eng::Node* from = nullptr);

// Plays a sound effect once (no loop, pitch 1, pan 0, gain 1).
void playOnce(const std::string& file);

// "button_press.mp3", the tool buttons' tap.
void Tap_Sound();
// "Button_Scale.mp3", the tool buttons growing in.
void ButtonEntry_Sound();

// Waits `delay`, then pulses the node `repeat` times: down by 0.1 from the
// scale it has now in 0.3 s, and back in 0.3 s.
void Scale_In_out(eng::Node* node, float delay, int repeat);

// Waits `delay`, shows the node, then plays "<prefix>1.png" ..
// "<prefix><count>.png", `frameDelay` s each, `repeat` times (taken as
// unsigned 32-bit: -1 never ends in practice). The node keeps the last frame.
void Frame_Animation(eng::Node* node, int repeat, float delay, float frameDelay, std::string_view prefix,
                     int count);

// A step of an action sequence that plays a sound effect when it starts and
// then lasts its duration doing nothing. Inside a repeat it plays at every
// pass. Stopping it early does not stop the sound.
class SoundAction : public eng::IntervalAction {
 public:
  // Never null.
  static std::shared_ptr<SoundAction> create(const std::string& fileName, float duration);
  SoundAction(const std::string& fileName, double duration);

  std::shared_ptr<SoundAction> copy() const;
  // Playing a sound backwards is the same sound.
  std::shared_ptr<SoundAction> reverse() const { return copy(); }
  eng::ActionPtr clone() const override { return copy(); }
  void startWithTarget(eng::Node* target) override;

  const std::string& getFileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace vtr
