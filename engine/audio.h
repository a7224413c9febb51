// The audio player, headless: it records what would sound and knows what is
// playing. Ids are never 0 and never reused.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Audio {
 public:
  static Audio& get();

  // The effect belongs to the scene being built, else to the scene whose
  // callback runs (see currentOwnerSceneId).
  uint32_t playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                      float gain = 1.0f);
  // Unknown, finished or stopped ids do nothing.
  void stopEffect(uint32_t id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float v) { effectsVolume_ = v; }
  float effectsVolume() const { return effectsVolume_; }
  void setMusicVolume(float v) { musicVolume_ = v; }
  float musicVolume() const { return musicVolume_; }

  // A one-shot stands in for a sound of this length, then ends.
  void setOneShotLength(double seconds) { oneShot_ = seconds; }

  struct Effect {
    uint32_t id;
    std::string file;
    bool loop;
    float gain;
    uint64_t ownerScene;
    double startedAt;
    bool paused = false;
  };
  bool isPlaying(uint32_t id) const;
  // Effects playing now, oldest first.
  std::vector<Effect> playing() const;
  bool isPlayingFile(const std::string& file) const;
  // Stops the looped effects that a scene started (the scene is gone).
  void stopLoopsOwnedBy(uint64_t sceneId);
  void reset();

 private:
  void expire();
  std::vector<Effect> live_;
  uint32_t next_ = 1;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  double oneShot_ = 1.0;
};

}  // namespace eng
