// A node whose children are drawn through a grid effect. Headless, the
// effect is its parameters and whether it runs.
#pragma once
#include <memory>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

struct WaveEffect {
  double duration = 0;
  int columns = 0, rows = 0;  // grid size
  int waves = 0;
  float amplitude = 0;
  bool horizontal = false, vertical = false;
};

class NodeGrid : public Node {
 public:
  static NodeGrid* create();
  // The part of the screen the grid covers (empty: the whole content).
  static NodeGrid* create(const Rect& gridRect);

  void setGridRect(const Rect& r) { gridRect_ = r; }
  const Rect& gridRect() const { return gridRect_; }

  // Runs the effect until stopWave.
  void startWave(const WaveEffect& w);
  // As run by a wave action: it runs while `owner` lives (a stopped action
  // is dropped by its node) and until the action ends.
  void startWave(const WaveEffect& w, const std::shared_ptr<int>& owner);
  void stopWave() { waving_ = false; }
  bool isWaveRunning() const { return waving_ && (!byAction_ || !owner_.expired()); }
  const WaveEffect& wave() const { return wave_; }
  // Elapsed share of the current run of the wave action, 0..1.
  double wavePhase() const { return phase_; }
  void setWavePhase(double t) { phase_ = t; }

 private:
  Rect gridRect_;
  WaveEffect wave_;
  bool waving_ = false;
  bool byAction_ = false;
  std::weak_ptr<int> owner_;
  double phase_ = 0;
};

// Runs the wave effect on a NodeGrid for `d` seconds (repeat it for ever to
// keep it going); on another node it only takes its time.
ActionPtr waves(double d, int columns, int rows, int waves, float amplitude, bool horizontal, bool vertical);

}  // namespace eng
