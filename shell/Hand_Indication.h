// A transparent full-screen layer of celebration effects: a particle burst
// at a point with its sound, and a spoken praise at most every 2 seconds.
#pragma once
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class Hand_Indication : public GameLayer {
 public:
  // Seconds during which a second praise stays silent.
  static constexpr double kPraiseGap = 2.0;

  bool init() override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  // A burst at `position` (layer coordinates) `delay` seconds from now:
  // "toolComplete.plist" with its sound and a praise, or with `falling`
  // "fallingstar.plist" with its sound and no praise.
  void Particle(eng::Vec2 position, float delay, bool falling);
  void appriciation();

 private:
  eng::Sprite* praiseGuard_ = nullptr;
  // The hand hint's props, parked out of view.
  eng::SkeletonNode* hand_ = nullptr;
  eng::Sprite* handPicture_ = nullptr;
  eng::Sprite* rings_[2] = {};
  eng::Sprite* arrow_ = nullptr;
  eng::Vec2 touchPoint_;
  eng::ParticleSystem* toolBurst_ = nullptr;
  eng::ParticleSystem* starBurst_ = nullptr;
};

}  // namespace vtr
