#include "engine/audio.h"

#include <algorithm>
#include <limits>

#include "engine/director.h"
#include "engine/record.h"

namespace eng {

namespace {
// When the paused effects were last paused; a one-shot does not age while
// paused, so resume moves its start forward by the pause.
double g_pausedAt = 0;

void recordStop(uint32_t id) {
  RecLine d;
  d << '#' << uint64_t{id};
  Record::get().add(RecKind::Stop, d.view());
}

bool ended(const Audio::Effect& e, double oneShot, double now) {
  return !e.loop && !e.paused && now + kTimeEps >= e.startedAt + oneShot;
}
}  // namespace

Audio& Audio::get() {
  static Audio* a = new Audio();  // never destroyed: nodes may outlive statics
  return *a;
}

void Audio::expire() {
  double now = Director::get().time();
  live_.erase(
      std::remove_if(live_.begin(), live_.end(), [&](const Effect& e) { return ended(e, oneShot_, now); }),
      live_.end());
}

uint32_t Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  (void)pitch;  // nothing sounds here, so pitch and pan change nothing
  (void)pan;
  expire();
  uint32_t id = next_;
  // The counter stops at its top rather than wrap to 0; 4294967295 plays
  // are out of any run's reach.
  if (next_ != std::numeric_limits<uint32_t>::max()) ++next_;
  live_.push_back(Effect{id, file, loop, gain, currentOwnerSceneId(), Director::get().time(), false});
  RecLine d;
  d << file;
  if (loop) d << " loop";
  d << " #" << uint64_t{id};
  Record::get().add(RecKind::Play, d.view());
  return id;
}

void Audio::stopEffect(uint32_t id) {
  expire();
  auto it = std::find_if(live_.begin(), live_.end(), [&](const Effect& e) { return e.id == id; });
  if (it == live_.end()) return;
  live_.erase(it);
  recordStop(id);
}

void Audio::stopAllEffects() {
  live_.clear();
  Record::get().add(RecKind::StopAll, "");
}

void Audio::pauseAllEffects() {
  expire();
  double now = Director::get().time();
  for (auto& e : live_) {
    // Effects already paused count their pause up to now, then all share
    // one pause moment.
    if (e.paused && !e.loop) e.startedAt += now - g_pausedAt;
    e.paused = true;
  }
  g_pausedAt = now;
}

void Audio::resumeAllEffects() {
  double now = Director::get().time();
  for (auto& e : live_) {
    if (!e.paused) continue;
    if (!e.loop) e.startedAt += now - g_pausedAt;
    e.paused = false;
  }
}

// A paused effect is still in play: it can be stopped and it resumes.
bool Audio::isPlaying(uint32_t id) const {
  double now = Director::get().time();
  for (const auto& e : live_)
    if (e.id == id) return !ended(e, oneShot_, now);
  return false;
}

std::vector<Audio::Effect> Audio::playing() const {
  double now = Director::get().time();
  std::vector<Effect> out;
  for (const auto& e : live_)
    if (!ended(e, oneShot_, now)) out.push_back(e);
  return out;
}

bool Audio::isPlayingFile(const std::string& file) const {
  double now = Director::get().time();
  for (const auto& e : live_)
    if (e.file == file && !ended(e, oneShot_, now)) return true;
  return false;
}

void Audio::stopLoopsOwnedBy(uint64_t sceneId) {
  if (sceneId == 0) return;  // 0 names no scene
  expire();
  auto keep = live_.begin();
  for (auto& e : live_) {
    if (e.loop && e.ownerScene == sceneId) {
      recordStop(e.id);
    } else {
      if (&*keep != &e) *keep = std::move(e);
      ++keep;
    }
  }
  live_.erase(keep, live_.end());
}

void Audio::reset() {
  live_.clear();
  next_ = 1;
  effectsVolume_ = 1.0f;
  musicVolume_ = 1.0f;
  oneShot_ = 1.0;
  g_pausedAt = 0;
}

}  // namespace eng
