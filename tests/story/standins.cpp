/*
 * Builds bare scenes that record the chain globals they find at set-up and then write their own
 * position.
 */
#include "standins.h"

#include "app/globals.h"
#include "app/level_table.h"
#include "engine/node.h"
#include "shell/game_layer.h"

namespace story {

SeenAtSetUp seenAtSetUp;

namespace {
template <int Position>
class StandIn : public vtr::GameLayer {
 public:
  bool init() override {
    // Copied before the write below, which would otherwise hide the part left by the caller.
    seenAtSetUp = {vtr::_CurrentStoryLevel, vtr::isTotalSubLevel, vtr::_whichStoryPart, vtr::_whichSubPalace,
                   true};
    vtr::_whichStoryPart = Position;
    return true;
  }
};

}  // namespace

eng::Scene* river81() { return eng::Scene::createWith<StandIn<2>>("River_8_1"); }
eng::Scene* river91() { return eng::Scene::createWith<StandIn<2>>("River_9_1"); }

}  // namespace story
