// Puts the layer back to its start state between launches in one process.
#pragma once

namespace eng {

// Resets every singleton of the layer: scenes, input, the runners, audio,
// the record and the missing-file notes.
void resetLayer();

}  // namespace eng
