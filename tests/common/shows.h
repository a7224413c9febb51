// What a scene shows at a moment, as rows a table can hold: where a node
// stands, which animation a character was set to, what is drawn over what,
// the frame a frame loop shows, a looped sound held over a span, a slot of a
// character shown or hidden. The path and opening suites sample them at
// their times; a row names a node as the player knows it: "hero", a skeleton
// by its data ("Hen"), or a picture or particle file, with an index among the
// scene's nodes of that name; a name ending in '*' is a frame loop's node by
// its pictures' common beginning ("River_2_2_Rain_*"), whichever frame it
// shows.
#pragma once
#include <string>
#include <vector>

namespace scenetest {

constexpr float kAny = 99;  // a scale not looked at

// Where a node stands (in its parent's space, as its moves name it), at what
// scale, and whether it is seen.
struct Spot {
  double at;
  const char* what;
  float x, y;
  float sx = kAny, sy = kAny;
  bool shown = true;  // visible, not transparent, at a scale other than 0
  int index = 0;      // among the scene's nodes of that name, in tree order
  bool gone = false;  // hidden by its removal: no node of that name there, though there was one at the start
};

// The animation showing on a character at `at`, on any of its tracks, as
// the skeleton runtime times what it was set to and queued:
// - a set plays from its frame and clears what waited behind it;
// - a queued entry begins its delay after the entry before it ends: a
//   non-looping one at its length (or at the queueing, if it had already
//   ended), a looping one at the end of the cycle that runs when the entry
//   comes next in line; on an empty track it begins its delay after the add;
// - the lengths are the skeleton data's; an animation the data lacks (every
//   animation of a skeleton whose file is missing, as in the scene suites)
//   is 0 s long, so the entry after it begins at once and the last of a
//   chain of such entries is the one that shows;
// - lengths and delays run at the skeleton's time scale.
// `times`: the entry is one of a run of that many entries of the animation
// (set and queued one behind another), counted over the run it is in.
struct Pose {
  double at;
  const char* who;   // "hero" or a skeleton's data
  const char* anim;  // as the record names it
  bool loop;
  int index = 0;
  int times = 1;
};

// At `at`, `over` is drawn after (over) `under`.
struct Over {
  double at;
  const char* over;
  const char* under;
  int overIndex = 0, underIndex = 0;
};

// A frame loop: the node that shows `first` at `from`, looked at again at
// `at`: it shows `last` there (a loop that has ended), or, with `last` null,
// it still turns (shows more than one picture over the next 0.6 s).
struct FrameLoop {
  double from;
  const char* first;
  double at;
  const char* last;
  int index = 0;
};

// A looped sound heard from `from` to `to` and silent after it up to `quietTo`
// (0: half a second after `to`).
struct Held {
  const char* file;
  double from, to;
  double quietTo = 0;
};

// A slot of a character's skeleton (a carried raft, a mark on the skin) seen
// or not at `at`: the alpha it was last given, whenever that was.
struct SlotAlpha {
  double at;
  const char* who;  // "hero" or a skeleton's data
  const char* slot;
  float alpha;
  int index = 0;
};

// Everything a row says the scene shows; times from the row's origin (the
// tap for a path, scene time 0 for an opening).
struct Shows {
  std::vector<Spot> spots;
  std::vector<Pose> poses;
  std::vector<Over> overs;
  std::vector<FrameLoop> loops;
  std::vector<Held> held;
  std::vector<SlotAlpha> slots = {};
  bool empty() const {
    return spots.empty() && poses.empty() && overs.empty() && loops.empty() && held.empty() && slots.empty();
  }
};

}  // namespace scenetest
