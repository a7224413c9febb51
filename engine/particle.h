// Particle systems, headless: the emitter's state without particles.
//
// A system is made from a plist file by name and emits from the start. Its
// duration is the plist's "duration" value (-1: without end; also when the
// file or the key is missing); a system with a duration stops emitting that
// long after it started or was last reset (time counts while it is in the
// running tree).
#pragma once
#include <string>

#include "engine/node.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  // Where emitted particles live: free in the world (they stay where they
  // were emitted), relative to the emitter's parent, or grouped with the
  // emitter (they move with it).
  enum class PositionType { Free, Relative, Grouped };

  // A missing plist gives an "engine" log line naming it.
  static ParticleSystem* create(const std::string& plist);
  ParticleSystem();

  bool isActive() const { return active_; }
  void stopSystem();
  // Starts emitting again from the beginning.
  void resetSystem();
  double duration() const { return duration_; }
  // Seconds of emission from the next reset on (-1: without end).
  void setDuration(double seconds) { duration_ = seconds; }

  void setPositionType(PositionType t) { positionType_ = t; }
  PositionType positionType() const { return positionType_; }

  const std::string& file() const { return file_; }
  bool fileFound() const { return found_; }
  std::string pictureName() const override { return file_; }

 private:
  void armDuration();

  std::string file_;
  bool found_ = false;
  bool active_ = true;
  double duration_ = -1;
  PositionType positionType_ = PositionType::Free;
};

// The number under `key` in a plist text (<real> or <integer>); false when
// the key or a number after it is missing.
bool plistNumber(const std::string& text, const std::string& key, double& out);

}  // namespace eng
