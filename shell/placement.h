// Placing the scenes' pictures, skeletons and particles in design space,
// under any parent, and the moves several worlds share: the hero's skeleton
// walk-in, the walk-off exit and the two-cloud pair. Every position is in
// design units (multiplied by sx, sy) and every scale is taken on the design
// factors as the call says.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/scaling.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace vtr {

// How a picture's scale is taken from the design factors.
enum class DesignScale {
  Axes,     // (sx, sy) times the given scale
  Uniform,  // (sx + sy) / 2 times the given scale
  Plain,    // the given scale alone
};

// A sprite of `file` added to `parent` at the design point `at`.
eng::Sprite* placeSprite(eng::Node* parent, std::string_view file, eng::Vec2 at, int z = 0,
                         DesignScale scale = DesignScale::Axes, float sx = 1, float sy = 1);
// A skeleton of "<name>.json" / "<name>.atlas" (read at scale 1), scaled to
// (sx, sy) times the design factors.
eng::SkeletonNode* placeSkeleton(eng::Node* parent, const std::string& name, eng::Vec2 at, float sx, float sy,
                                 int z = 0);
// A particle system from a plist.
eng::ParticleSystem* placeParticle(eng::Node* parent, const std::string& plist, eng::Vec2 at, int z = 0,
                                   DesignScale scale = DesignScale::Plain, float s = 1);

// The hero's skeleton walk-in: the walk animations queued on track 0, then
// the waiting pose; a move to `to`, a wait, and the arrival step, which stops
// the walk sound by its id and plays the reaction. The market's names are the
// defaults.
struct SkeletonWalkIn {
  eng::Vec2 to;  // design point
  std::vector<std::pair<std::string, bool>> pose;  // queued after the walk (name, loop)
  const char* reaction = nullptr;                  // played at the arrival step
  double wait = 0.5;                               // from the stop to the arrival step
  double duration = 4.0;
  int walkCycles = 3;  // `walk` entries before `walkEnd`
  std::string walk = "Walk2_2";
  std::string walkEnd = "Walk2_3";
  bool clearFirst = true;
};
// `walkSound` is the id of the looped walk sound (0: none); the arrival step
// stops it and, when there is a reaction, stores the reaction's id there.
// `arrived` runs last in the arrival step.
void skeletonWalkIn(eng::SkeletonNode* s, const SkeletonWalkIn& w, uint32_t* walkSound,
                    std::function<void()> arrived = {});

// The walk-off exit: the cheer (a sound and animations), the looped walk
// sound, the walk animations, a move by `by` in `duration`, then after
// `endAfter` from the start `done` (as a rule the scene's `Next_Palace`).
struct WalkOff {
  const char* cheer = "Ch_Yay.mp3";  // null: none
  const char* walkSound = "Ch_Walk.mp3";  // looped; null: none
  std::vector<std::pair<std::string, bool>> anims;  // set then queued on track 0
  eng::Vec2 by;  // design units
  double duration = 8.0;
  double endAfter = 5.0;
};
// Returns the walk sound's id (0 when none plays).
uint32_t walkOff(eng::SkeletonNode* s, const WalkOff& w, std::function<void()> done);

// The two-cloud pair: sprites of `pattern` (one %d) with 1 and 2, scaled by
// (sx, sy), added to `parent` in that order, drifting at y 955 without end:
// cloud 1 jumps to x -500, waits 2 s and moves to 1500 in 15 s; cloud 2
// jumps to `cloud2From`, waits 3 s and moves to 2500 in 20 s.
struct CloudPair {
  eng::Sprite* cloud[2] = {nullptr, nullptr};
};
CloudPair cloudPair(eng::Node* parent, const char* pattern, int z = 0, float cloud2From = -1500);

// A TTF label of `text` added to `parent` at the design point `at`, at the
// plain scale `scale` (the screens' texts grow in from 0).
inline eng::Label* placeLabel(eng::Node* parent, const std::string& text, std::string_view font, float size,
                              eng::Vec2 at, int z = 0, float scale = 1) {
  eng::Label* l = eng::Label::createWithTTF(text, font, size);
  l->setPosition(designPoint(at.x, at.y));
  l->setScale(scale);
  if (parent) parent->addChild(l, z);
  return l;
}

}  // namespace vtr
