/*
 * Plays a particle burst at a point after a wait, then its sound and, for the tool burst, a random
 * praise. The waits run as actions on the layer, while the praise gap runs on a separate empty
 * sprite. init also builds the hand, ring and arrow nodes, which start fully transparent and far
 * outside the screen.
 */
#include "shell/Hand_Indication.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

namespace {

const char* const kPraises[7] = {"amzing.ogg",  "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg",
                                 "perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg"};
}  // namespace

bool Hand_Indication::init() {
  // It has no picture and exists to carry the praise gap's delay. The layer could not do this
  // itself, because the waits in Particle run there and would look like a praise in progress.
  praiseGuard_ = Sprite::createEmpty();
  addChild(praiseGuard_);

  auto park = [this](Node* n) {
    n->setScale(vtr::designScaleX(), vtr::designScaleY());  // the design scale, not the layer's
    addChild(n);
    n->setOpacity(0);
    n->setPosition(100000000.0f, 100000000.0f);
  };
  hand_ = SkeletonNode::create(SkeletonData::load("Hand_Indicat", 1.0f));
  park(hand_);
  handPicture_ = Sprite::create("Hand_img.png");
  handPicture_->setAnchorPoint(Vec2(0.3f, 1.0f));
  park(handPicture_);
  // The loop variable is a reference to the pointer, so each new sprite lands in the array.
  for (Sprite*& ring : rings_) {
    ring = Sprite::create("Round_indication.png");
    park(ring);
  }
  arrow_ = Sprite::create("arrow.png");
  arrow_->setAnchorPoint(Vec2(0.5f, 0.0f));
  park(arrow_);

  listenTouches();
  return true;
}

bool Hand_Indication::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  return true;
}
void Hand_Indication::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void Hand_Indication::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

void Hand_Indication::Particle(Vec2 position, float wait, bool falling) {
  ParticleSystem* burst = ParticleSystem::create(falling ? "fallingstar.plist" : "toolComplete.plist");
  burst->setScale(0.5f * uniformScale());
  burst->setPosition(position);
  // The burst is stopped at once so that nothing shows until the wait is over.
  burst->stopSystem();
  addChild(burst, 0);
  (falling ? starBurst_ : toolBurst_) = burst;
  // The delayed step restarts whichever burst the layer holds by then.
  runAction(seq({delay(wait), call([this, falling] {
                   if (falling) {
                     starBurst_->resetSystem();
                     playOnce("ending particle.ogg");
                   } else {
                     toolBurst_->resetSystem();
                     playOnce("tool_particle.ogg");
                     appriciation();
                   }
                 })}));
}

void Hand_Indication::appriciation() {
  log("vantrelle", "sound----1");
  // While the 2 s delay runs, further calls return here without a sound, so several tools finished
  // together give one praise.
  if (praiseGuard_->isRunningActions()) return;
  log("vantrelle", "sound----2");
  praiseGuard_->runAction(delay(kPraiseGap));
  log("vantrelle", "sound----3");
  // The draw is from 1 to 7, so one is taken off to index the table from 0 to 6.
  playOnce(kPraises[randomInt(1, 7) - 1]);
}

}  // namespace vtr
