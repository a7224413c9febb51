// What the road's scenes do of their own: one fixture, named after each
// class, so that a class's tests are found by its name.
#pragma once
#include "engine/director.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_frame_rows.h"

namespace roadtest {

struct RoadSpecial : scenetest::SceneFixture {
  eng::Node* outgoing() const { return eng::Director::get().outgoingScene(); }
};

}  // namespace roadtest
