// Steps 2 to 4 of a frame, run by the director (internal to the layer).
#pragma once

namespace eng::detail {
void stepActions(double dt);
void stepUpdates(double dt);
void stepTimers(double dt);
void resetRunners();
}  // namespace eng::detail
