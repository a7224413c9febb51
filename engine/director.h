// The director: the virtual clock, the frame loop and changes of screen.
//
// One frame, in this fixed order:
//   1. input events queued since the last frame are dispatched;
//   2. actions step: node by node in the order in which the nodes got their
//      first running action, and on one node in the order they were started;
//      an action put on a node during a frame first steps on the next frame;
//   3. per-frame updates;
//   4. scheduled callbacks, in the order they fall due;
//   5. a requested change of screen starts, or a running one steps or ends.
// Then the release pool is drained. Nothing but `advance` moves time.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"

namespace eng {

enum class Transition { None, CrossFade, FadeUp, PageTurnBackward };
const char* transitionName(Transition t);

class Director {
 public:
  // Asked for by every callback: the check stays in the caller.
  static Director& get() { return instance_ ? *instance_ : make(); }

  // ---- clock ----
  void advance(double seconds);  // whole frames: round(seconds * 60)
  void advanceFrames(uint64_t n);
  uint64_t frames() const { return frames_; }
  double time() const { return frames_ * kFrame; }

  // ---- screens ----
  Size winSize() const { return Size(kDesignWidth, kDesignHeight); }
  // The first scene, at once and without a transition.
  void runWithScene(Scene* s);
  // Asks for a change of screen; it starts at step 5 of the current frame
  // (or of the next one when asked between frames). Ignored, returning
  // false, while a change is pending or running, or when `requester` is
  // given and is not in the running scene.
  bool replaceScene(Scene* s, Transition t, double duration, Node* requester = nullptr);
  // Whether such a request would be taken now.
  bool canReplaceScene(Node* requester = nullptr) const;
  // The newest scene: the incoming one from the moment its change starts.
  Scene* runningScene() const { return running_.get(); }
  Scene* outgoingScene() const { return outgoing_.get(); }
  bool isTransitioning() const { return outgoing_ || pending_; }

  // ---- the view ----
  // The GL view stand-in: made once per process, kept across relaunches.
  bool hasView() const { return !view_.empty(); }
  void setView(const std::string& name) { view_ = name; }
  const std::string& viewName() const { return view_; }
  void setDisplayStats(bool on) { stats_ = on; }
  bool displayStats() const { return stats_; }
  void setAnimationInterval(double s) { interval_ = s; }
  double animationInterval() const { return interval_; }
  // The design resolution is fixed at 768 x 1024, stretched to fill.
  void setDesignResolution(float w, float h) { design_ = Size(w, h); }
  Size designResolution() const { return design_; }

  // ---- background ----
  void stopAnimation() { stopped_ = true; }
  void startAnimation() { stopped_ = false; }
  bool isAnimationStopped() const { return stopped_; }

  // The node whose callback, action, listener or timer is running (for
  // sound ownership); null between callbacks.
  Node* currentNode() const { return current_; }
  void setCurrentNode(Node* n) { current_ = n; }

  // Tears every scene down (tests and the end of a run).
  void reset();

 private:
  static Director* instance_;
  static Director& make();
  void runFrame();
  void stepTransition();

  uint64_t frames_ = 0;
  bool stopped_ = false;
  RefPtr<Scene> running_;
  RefPtr<Scene> outgoing_;
  RefPtr<Scene> pending_;
  Transition pendingKind_ = Transition::None;
  double pendingDuration_ = 0;
  Transition kind_ = Transition::None;
  double duration_ = 0;
  double transElapsed_ = 0;
  Node* current_ = nullptr;
  std::string view_;
  bool stats_ = true;
  double interval_ = kFrame;
  Size design_ = Size(kDesignWidth, kDesignHeight);
};

// Marks `n` as the running callback's node for its lifetime.
class CallbackScope {
 public:
  explicit CallbackScope(Node* n) : prev_(Director::get().currentNode()) {
    Director::get().setCurrentNode(n);
  }
  ~CallbackScope() { Director::get().setCurrentNode(prev_); }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  Node* prev_;
};

// The scene that owns what runs now: the one being built, else the scene of
// the running callback's node. 0 when none.
uint64_t currentOwnerSceneId();

}  // namespace eng
