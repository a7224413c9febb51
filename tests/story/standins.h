// Stand-ins for the two river scenes that stories 8 and 9 start, put in
// their classes' place by a test. Like every scene that is not the first of
// its chain, their set-up writes only its position.
#pragma once

namespace eng {
class Scene;
}

namespace story {

// Chain state as the stand-in's set-up found it, before writing its own.
struct SeenAtSetUp {
  int level = 0, total = 0, part = 0, subPalace = 0;
  bool built = false;
};
extern SeenAtSetUp seenAtSetUp;

eng::Scene* river81();
eng::Scene* river91();

}  // namespace story
