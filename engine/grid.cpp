/*
 * Holds the state of a wave effect on a node and supplies the action that drives it. The action
 * starts the wave with a token it owns, passes on its progress and stops the wave at the end; the
 * grid holds the token weakly, so a destroyed action ends its wave too.
 */
#include "engine/grid.h"

namespace eng {

NodeGrid* NodeGrid::create() { return makeAuto<NodeGrid>(); }

NodeGrid* NodeGrid::create(const Rect& gridRect) {
  NodeGrid* g = create();
  g->setGridRect(gridRect);
  return g;
}

void NodeGrid::startWave(const WaveEffect& w) {
  wave_ = w;
  waving_ = true;
  byAction_ = false;
  owner_.reset();
  phase_ = 0;
}

void NodeGrid::startWave(const WaveEffect& w, const std::shared_ptr<int>& owner) {
  // Must come first: the plain overload clears the owner set below.
  startWave(w);
  byAction_ = true;
  owner_ = owner;
}

namespace {

class Waves : public ActionImpl<Waves, IntervalAction> {
 public:
  explicit Waves(const WaveEffect& w) : ActionImpl(w.duration), wave_(w) {}
  // A copy makes its own token; a shared one would keep a dropped action's wave running.
  Waves(const Waves& o) : ActionImpl(o), wave_(o.wave_) {}

  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    grid_ = dynamic_cast<NodeGrid*>(t);
    if (grid_) grid_->startWave(wave_, alive_);
  }
  void update(double t) override {
    if (!grid_) return;
    grid_->setWavePhase(t);
    // A repeat starts the next run right after this one ends.
    if (t >= 1) grid_->stopWave();
  }

 private:
  WaveEffect wave_;
  NodeGrid* grid_ = nullptr;
  // Expires with the action, which tells the grid that it no longer runs.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

ActionPtr waves(double d, int columns, int rows, int waves, float amplitude, bool horizontal, bool vertical) {
  WaveEffect w;
  w.duration = d;
  w.columns = columns;
  w.rows = rows;
  w.waves = waves;
  w.amplitude = amplitude;
  w.horizontal = horizontal;
  w.vertical = vertical;
  return makeAction<Waves>(w);
}

}  // namespace eng
