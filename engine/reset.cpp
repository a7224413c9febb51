#include "engine/reset.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/frame_steps.h"
#include "engine/input.h"
#include "engine/record.h"
#include "engine/ref.h"

namespace eng {

void resetLayer() {
  Director::get().reset();
  Input::get().reset();
  detail::resetRunners();
  Audio::get().reset();
  Record::get().clear();
  startNewLaunch();  // each missing file is named once again
  drainReleasePool();
}

}  // namespace eng
