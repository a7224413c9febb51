// What the market's special tests look at beyond the shared probes: a
// scene's nodes by picture or skeleton, the draw order, and the record's
// plays and stops by effect id.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"
#include "tests/market/market_frame_rows.h"

namespace markettest {

constexpr double kFrame = 1.0 / 60;
// An event lands on the first frame at or after its time; nested timelines
// start a frame late and round up to the next frame.
constexpr double kSlack = 2.5 * kFrame;

struct MarketSpecial : scenetest::SceneFixture {
  using SceneFixture::playsSince;

  eng::Node* layer() const { return scene(); }
  eng::Node* byPicture(const std::string& file) const { return drv.findByPicture(file, layer()); }
  // The first skeleton of the running scene built from `data`; null if none.
  eng::SkeletonNode* skeleton(const std::string& data) const {
    auto all = skeletons(data);
    return all.empty() ? nullptr : all.front();
  }
  // The node showing `file` nearest to design x `x` (a scene with pairs).
  eng::Node* at(const std::string& file, float x) const {
    eng::Node* best = nullptr;
    for (eng::Node* n : drv.findAll([&](eng::Node* m) { return m->pictureName() == file; }, scene()))
      if (!best || std::abs(n->position().x - x) < std::abs(best->position().x - x)) best = n;
    return best;
  }
  // Plays of `file` from scene time `from` on, in seconds after `origin`.
  std::vector<double> playsSince(const std::string& file, double from, double origin) const {
    std::vector<double> out;
    for (double t : playsOf(file))
      if (t > from - 1e-6) out.push_back(t - origin);
    return out;
  }
  // The id the first play of `file` got, as the record writes it ("#<id>").
  std::string idOf(const std::string& file) const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0)
        return std::string(e.detail.substr(e.detail.rfind('#')));
    return "";
  }
  // Stops by id after scene time `t0`, as (seconds after t0, "#<id>").
  std::vector<std::pair<double, std::string>> stopsSince(double t0) const {
    std::vector<std::pair<double, std::string>> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Stop && e.time - sceneStart > t0 - 1e-6)
        out.push_back({e.time - sceneStart - t0, std::string(e.detail)});
    return out;
  }
  // Scene times at which the effect with id `id` ("#<id>") was stopped by it.
  std::vector<double> stopsOf(const std::string& id) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Stop && e.detail == id) out.push_back(e.time - sceneStart);
    return out;
  }
  // Stops of every effect after scene time `t0`, in seconds after it.
  std::vector<double> stopAllsSince(double t0) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::StopAll && e.time - sceneStart > t0 - 1e-6)
        out.push_back(e.time - sceneStart - t0);
    return out;
  }
  // Whether `file` was played before the scene `cls` started to fade in.
  bool playedBeforeFade(const std::string& file, const std::string& cls) const {
    for (auto& e : drv.record().events()) {
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0) return true;
      if (e.kind == eng::RecKind::Scene && e.detail.rfind(cls + " ", 0) == 0) return false;
    }
    return false;
  }
};

using scenetest::expectAt;

// Seen: a particle system that emits, any other node that is visible.
inline bool shown(eng::Node* n) {
  if (auto* p = dynamic_cast<eng::ParticleSystem*>(n)) return p->isActive();
  return n->isVisible();
}

}  // namespace markettest
