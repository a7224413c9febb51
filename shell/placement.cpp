/*
 * Turns design-space values into placed, scaled nodes and runs the shared moves on them. The place
 * functions add the node only when a parent is given, so with null the caller gets it back
 * unattached. The walk functions run two things side by side: animations queued on track 0 and
 * actions that move the node, with neither waiting for the other.
 */
#include "shell/placement.h"

#include <cstdio>

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

namespace {
// With design factors 1.5 and 2 and a given scale of 1, Axes gives (1.5, 2), Uniform 1.75 on both
// axes, which keeps the proportions, and Plain 1.
void applyScale(Node* n, DesignScale scale, float sx, float sy) {
  switch (scale) {
    case DesignScale::Axes:
      n->setScale(sx * designScaleX(), sy * designScaleY());
      break;
    case DesignScale::Uniform:
      n->setScale(sx * uniformScale(), sy * uniformScale());
      break;
    case DesignScale::Plain:
      n->setScale(sx, sy);
      break;
  }
}

// With `setFirst` the first entry replaces what track 0 plays; without it every entry waits behind
// what is already queued.
void queue(SkeletonNode* s, const std::vector<std::pair<std::string, bool>>& anims, bool setFirst) {
  for (size_t i = 0; i < anims.size(); ++i) {
    if (i == 0 && setFirst)
      s->setAnimation(0, anims[i].first, anims[i].second);
    else
      s->addAnimation(0, anims[i].first, anims[i].second);
  }
}
}  // namespace

Sprite* placeSprite(Node* parent, std::string_view file, Vec2 at, int z, DesignScale scale, float sx, float sy) {
  Sprite* s = Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  applyScale(s, scale, sx, sy);
  if (parent) parent->addChild(s, z);
  return s;
}

SkeletonNode* placeSkeleton(Node* parent, const std::string& name, Vec2 at, float sx, float sy, int z) {
  SkeletonNode* s = SkeletonNode::create(SkeletonData::load(name, 1.0f));
  s->setScale(sx * designScaleX(), sy * designScaleY());
  s->setPosition(designPoint(at.x, at.y));
  if (parent) parent->addChild(s, z);
  return s;
}

ParticleSystem* placeParticle(Node* parent, const std::string& plist, Vec2 at, int z, DesignScale scale, float s) {
  ParticleSystem* p = ParticleSystem::create(plist);
  p->setPosition(designPoint(at.x, at.y));
  applyScale(p, scale, s, s);
  if (parent) parent->addChild(p, z);
  return p;
}

void skeletonWalkIn(SkeletonNode* s, const SkeletonWalkIn& w, uint32_t* walkSound, std::function<void()> arrived) {
  if (w.clearFirst) s->clearTracks();
  s->setAnimation(0, w.walk, false);
  // Starts at 1 because the call above counts as the first cycle: 3 gives two more, and 0 or 1
  // still walks once.
  for (int i = 1; i < w.walkCycles; ++i) s->addAnimation(0, w.walk, false);
  s->addAnimation(0, w.walkEnd, false);
  queue(s, w.pose, false);
  // Copied out of `w`, which may be gone when the step runs, by default 4.5 s later. Only the
  // pointer is kept, so the text itself must live that long.
  const char* reaction = w.reaction;
  s->runAction(seq({moveTo(w.duration, designPoint(w.to.x, w.to.y)), delay(w.wait),
                    call([walkSound, reaction, arrived = std::move(arrived)] {
                      // The id is read at arrival, so one stored after this call is still the one
                      // stopped; the pointer must stay valid until then.
                      if (walkSound) {
                        Audio::get().stopEffect(*walkSound);
                        if (reaction) *walkSound = Audio::get().playEffect(reaction);
                      } else if (reaction) {
                        Audio::get().playEffect(reaction);
                      }
                      if (arrived) arrived();
                    })}));
}

uint32_t walkOff(SkeletonNode* s, const WalkOff& w, std::function<void()> done) {
  if (w.cheer) Audio::get().playEffect(w.cheer);
  uint32_t id = w.walkSound ? Audio::get().playEffect(w.walkSound, true) : 0;
  if (!w.anims.empty()) {
    s->clearTracks();
    queue(s, w.anims, true);
  }
  s->runAction(moveBy(w.duration, designPoint(w.by.x, w.by.y)));
  // Separate from the move, so `done` counts from the start: by default it runs at 5 s, with 3 s
  // of the move left. The looped sound is not stopped here; the caller has the id.
  s->runAction(seq({delay(w.endAfter), call(std::move(done))}));
  return id;
}

CloudPair cloudPair(Node* parent, const char* pattern, int z, float cloud2From) {
  CloudPair out;
  const float y = 955;
  const struct {
    float from, to;
    double wait, cross;
  } legs[2] = {{-500, 1500, 2, 15}, {cloud2From, 2500, 3, 20}};
  for (int i = 0; i < 2; ++i) {
    char file[96];
    std::snprintf(file, sizeof file, pattern, i + 1);
    Sprite* c = Sprite::create(file);
    c->setScale(designScaleX(), designScaleY());
    parent->addChild(c, z);
    // `place` opens each pass, which makes the jump back.
    c->runAction(repeatForever(seq({place(designPoint(legs[i].from, y)), delay(legs[i].wait),
                              moveTo(legs[i].cross, designPoint(legs[i].to, y))})));
    out.cloud[i] = c;
  }
  return out;
}

}  // namespace vtr
