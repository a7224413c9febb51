// Steps 2 to 4 of a frame, run by the director, and the runners' lists a
// node leaves when it goes (internal to the layer).
#pragma once

namespace eng {
class Node;
}

namespace eng::detail {
void stepActions(double dt);
void stepUpdates(double dt);
void stepTimers(double dt);
void resetRunners();
void leaveRunners(Node* n);
}  // namespace eng::detail
