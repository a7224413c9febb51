/*
 * Gives scenes a guarded way to the game-over screen, one-shot sounds, and canned action sequences
 * that run on a node. SoundAction turns a sound into a sequence step, so it can be timed and
 * repeated along with the animations.
 */
#include "shell/helpers.h"

#include "app/screen_names.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "shell/scene_change.h"

namespace vtr {

void Game_Over(eng::Node* from) {
  eng::Director& dir = eng::Director::get();
  if (!from) from = dir.currentNode();
  if (!from) from = dir.runningScene();
  // Asked first, so that a late failure during another change of screen
  // neither silences it nor starts a second one.
  if (!canChangeScene(from)) return;
  eng::Audio::get().stopAllEffects();
  changeSceneTo(from, kGameOverScreen, eng::Transition::CrossFade, 0.5);
}

void playOnce(const std::string& file) { eng::Audio::get().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void Tap_Sound() { playOnce("button_press.mp3"); }
void ButtonEntry_Sound() { playOnce("Button_Scale.mp3"); }

void Scale_In_out(eng::Node* node, float delay, int repeat) {
  if (!node) return;
  const float x = node->scaleX(), y = node->scaleY();
  const float dx = static_cast<float>(static_cast<double>(x) - 0.1);
  const float dy = static_cast<float>(static_cast<double>(y) - 0.1);
  // Both targets are fixed at the call, not after the delay: a node at scale 1 goes to 0.9 and
  // back to 1, even if its scale was changed during the wait.
  auto pulse = eng::seq({eng::scaleTo(0.3, dx, dy), eng::scaleTo(0.3, x, y)});
  node->runAction(eng::seq({eng::delay(delay), eng::repeat(pulse, static_cast<uint32_t>(repeat))}));
}

void Frame_Animation(eng::Node* node, int repeat, float delay, float frameDelay, std::string_view prefix,
                     int count) {
  if (!node) return;
  eng::Animation anim = eng::Animation::fromPrefix(prefix, count, frameDelay);
  node->runAction(eng::seq(
      {eng::delay(delay), eng::show(), eng::repeat(eng::animate(anim), static_cast<uint32_t>(repeat))}));
}

std::shared_ptr<SoundAction> SoundAction::create(const std::string& fileName, float duration) {
  return eng::makeAction<SoundAction>(fileName, duration);
}

SoundAction::SoundAction(const std::string& fileName, double duration)
    : eng::IntervalAction(duration), fileName_(fileName) {}

// Builds a new action from the file name and duration alone, so no progress of a running one
// carries over.
std::shared_ptr<SoundAction> SoundAction::copy() const {
  return eng::makeAction<SoundAction>(fileName_, d_);
}

void SoundAction::startWithTarget(eng::Node* target) {
  eng::IntervalAction::startWithTarget(target);
  // Played at the start of the step rather than at construction, so a sequence can be built well
  // before its sound is due.
  playOnce(fileName_);
}

}  // namespace vtr
