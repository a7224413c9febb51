// What a scene shows at a moment, as rows a table can hold: where a node
// stands, which animation a character was set to, what is drawn over what,
// the frame a frame loop shows, a looped sound held over a span, a slot of a
// character shown or hidden, a thought bubble, a wave strip. The path and opening suites sample them at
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

// The point of a node that stands at its position and that it scales and
// turns about, as a fraction of its size ({0.5f, 0}: a flame that grows from
// the ground); kAny: not looked at.
struct Anchor {
  float x = kAny, y = kAny;
};

// Where a node stands (in its parent's space, as its moves name it), at what
// scale, and whether it is seen.
struct Spot {
  double at;
  const char* what;
  float x, y;
  float sx = kAny, sy = kAny;
  bool shown = true;  // visible, not transparent, and neither it nor a node it hangs from at scale 0
  int index = 0;      // among the scene's nodes of that name, in tree order
  bool gone = false;  // hidden by its removal: no node of that name there, though there was one at the start
  // Where given, the node's anchor is that (see `Anchor`).
  Anchor anchor = {};
  // Where given: its turn in degrees (as its rotations name it), its
  // opacity (0..255, where a fade leaves it partly seen) and its tint.
  float rotation = kAny;
  int opacity = -1;
  int tint[3] = {-1, -1, -1};
  // On a path: `at` is a scene time, for a move begun before the tap (where
  // it stands at a time from the tap hangs on the tap's frame).
  bool sceneTimes = false;

  // The same spot turned, faded or tinted: Spot{...}.turned(45).
  Spot turned(float degrees) const {
    Spot s = *this;
    s.rotation = degrees;
    return s;
  }
  Spot faded(int to) const {
    Spot s = *this;
    s.opacity = to;
    return s;
  }
  Spot tinted(int r, int g, int b) const {
    Spot s = *this;
    s.tint[0] = r, s.tint[1] = g, s.tint[2] = b;
    return s;
  }
  // The same spot at a scene time: Spot{...}.inSceneTime().
  Spot inSceneTime() const {
    Spot s = *this;
    s.sceneTimes = true;
    return s;
  }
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

constexpr int kForEver = -1;  // the rounds of a loop that never ends

// A frame loop: the node that shows `first` at `from`, looked at again at
// `at`: it shows `last` there (a loop that has ended), or, with `last` null,
// it still turns (shows more than one picture over the next 0.6 s).
// Where `each` is given the loop is judged inside instead: from `from`, the
// time it starts (its node is found in the middle of its first picture, so
// `first` may name that picture), each of its pictures is looked at in the
// middle of its time, round after round, so that a loop of other rounds,
// pace or pictures shows another picture somewhere; its pictures are
// "<stem>1.png" .. "<stem><pictures>.png", the stem being `first` up to its
// '*' or its number. The differences are told in one failure.
struct FrameLoop {
  double from;
  const char* first;
  double at;
  const char* last;
  int index = 0;
  // How many pictures one round shows, counted from 1.
  int pictures = 0;
  // The seconds each picture shows (0: the loop is judged by `at` and `last`).
  double each = 0;
  // Its rounds: after the last it sits on its last picture (`last`, where
  // given) up to `at`, when `at` is later. kForEver: it turns up to `at`
  // (or, with `at` not after `from`, for two rounds).
  int rounds = 1;
  // The pictures' numbers in turn, where a round does not count 1 up to
  // `pictures`: its first to its last ({3, 4, 5, 6}), or a way back
  // ({1, 2, 3, 2}). Given, it is the round and `pictures` is not read.
  std::vector<int> order = {};
  // On a path: `from` and `at` are scene times, for a loop begun before the
  // tap (its picture at the tap hangs on the tap's frame); it is looked at
  // from the tap on.
  bool sceneTimes = false;

  // The same loop in scene times: FrameLoop{...}.inSceneTime().
  FrameLoop inSceneTime() const {
    FrameLoop l = *this;
    l.sceneTimes = true;
    return l;
  }
};

// The hero's thought bubble (or another character's): on screen from its
// pop-in at `from` up to its removal at `to`, at its full size once it has
// grown, showing the emoji picture `emoji` (and `second` beside it), or for
// a text bubble (`emoji` null) the text `text`; not there before `from`,
// gone after `to`. A row's bubble is told from the others by what it shows.
struct Bubble {
  double from, to;
  const char* emoji;           // "Emoji_7.png"; null: a text bubble
  const char* text = nullptr;  // a text bubble's text; null: any text
  const char* second = nullptr;  // the second emoji picture, where it has two
  float scale = 2;             // the size it grows to (the hero's: 2)
};

// A wave strip: the grid node that the picture `holding` hangs in runs its
// wave effect at `at` and still one run later (the effect repeats): each
// run `duration` s over a `columns` x `rows` grid, `waves` waves of
// `amplitude`, across (`horizontal`), up and down (`vertical`) or both.
struct Waves {
  double at;
  const char* holding;
  double duration;
  int columns, rows;
  int waves;
  float amplitude;
  bool horizontal, vertical;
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
  std::vector<Bubble> bubbles = {};
  std::vector<Waves> waves = {};
  bool empty() const {
    return spots.empty() && poses.empty() && overs.empty() && loops.empty() && held.empty() && slots.empty() &&
           bubbles.empty() && waves.empty();
  }
};

// Two lists of a row's shows as one: what every path of a scene shares, and
// a path's own.
template <class Row>
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace scenetest
