// Skeletal animation, headless: the data a skeleton file describes (its
// animations with their lengths and its slots) and a node that plays named
// animations on tracks. No bones are posed and nothing is drawn; what plays,
// for how long and in which order is exact.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace eng {

class RecLine;
struct SkeletonMissingNames;

// Read from "<name>.json" and "<name>.atlas" under the asset root.
//
// The length of an animation is the largest "time" of any keyframe in it,
// over all of its timelines (bones, slots, constraints, deforms, events,
// draw order); an animation without keyframes is 0 s long. A missing or
// malformed file gives empty data (no animations, no slots) and a log line.
class SkeletonData {
 public:
  // Shared data from the process-wide cache; read on first use, as a
  // resource cache would (the game's files do not change while it runs).
  // A failed read is kept too, and its log line said once per launch.
  static std::shared_ptr<const SkeletonData> load(const std::string& name, float scale);
  // Reads explicit files, bypassing the cache; a failure is logged.
  static std::shared_ptr<const SkeletonData> loadFiles(const std::string& name, const std::string& jsonPath,
                                                       const std::string& atlasPath, float scale);

  const std::string& name() const { return name_; }
  float scale() const { return scale_; }
  bool empty() const { return animations_.empty() && slots_.empty(); }

  bool hasAnimation(const std::string& anim) const { return animations_.count(anim) != 0; }
  // Seconds; 0 for an unknown name.
  double duration(const std::string& anim) const;
  std::vector<std::string> animationNames() const;                      // sorted
  const std::vector<std::string>& slotNames() const { return slots_; }  // file order
  bool hasSlot(const std::string& slot) const;

 private:
  // Empty data and why, without a log line.
  static std::shared_ptr<SkeletonData> read(const std::string& name, const std::string& jsonPath,
                                            const std::string& atlasPath, float scale, std::string& why);

  std::string name_;
  float scale_ = 1;
  std::map<std::string, double> animations_;
  std::vector<std::string> slots_;
  // The names of this file said missing this launch, shared by every scale
  // of the file; found on first use.
  friend class SkeletonNode;
  mutable SkeletonMissingNames* missing_ = nullptr;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

struct SlotColor {
  float r = 1, g = 1, b = 1, a = 1;
};

// Plays animations on numbered tracks.
//
// A track has a current entry and a queue behind it. `setAnimation` replaces
// both; `addAnimation` queues behind the last entry: the new entry starts
// `delay` seconds after the entry before it ends, and behind a looping entry
// "ends" means at the end of the cycle that runs when the new entry comes
// next in line. Time left over in a frame flows into the next entry. A last
// entry that does not loop stays on the track holding its final pose.
//
// The skeleton advances by frame time times its time scale, only while the
// node is active. Its actions and timers keep the director's time.
class SkeletonNode : public Node {
 public:
  static SkeletonNode* create(SkeletonDataPtr data);
  SkeletonNode();
  bool initWithData(SkeletonDataPtr data);

  const SkeletonData& data() const { return *data_; }

  // A name the data does not hold is a no-op with a log line (once per
  // launch for each file and name; the record has every call).
  void setAnimation(int track, const std::string& name, bool loop, std::function<void()> onComplete = {});
  void addAnimation(int track, const std::string& name, bool loop, double delay = 0,
                    std::function<void()> onComplete = {});
  void clearTracks();
  void clearTrack(int track);

  // Called at every completion: the end of a non-looping entry (once) and
  // the end of every cycle of a looping one. Per-entry callbacks run first.
  void setCompleteListener(std::function<void(int track, const std::string& name)> fn) {
    completeListener_ = std::move(fn);
  }

  void setTimeScale(float s);
  float timeScale() const { return timeScale_; }

  // An unknown slot is a no-op with a log line (once per launch for each
  // file and slot; the record has every call).
  void setSlotColor(const std::string& slot, SlotColor c);
  // White, fully opaque, until set.
  SlotColor slotColor(const std::string& slot) const;

  // The entry a track plays now ("" when the track is empty).
  std::string currentAnimation(int track) const;
  bool currentLoops(int track) const;
  // Where in its animation the current entry is: 0..length (a finished
  // non-looping entry stays at its length; a loop wraps).
  double animationTime(int track) const;
  // True when the current entry does not loop and has reached its end.
  bool isComplete(int track) const;
  // Names queued behind the current entry, in order.
  std::vector<std::string> queuedAnimations(int track) const;

  // The name this node has in the record.
  std::string recordName() const;
  void appendRecordName(RecLine& out) const;
  // The log line for a slot or an animation the data does not have.
  void sayMissing(bool slot, const std::string& name) const;
  // Records a set or add of an animation (the delay only for an add), each
  // line in one piece, and logs one the skeleton lacks; whether it has it.
  bool noteAnimation(const char* verb, int track, const std::string& name, bool loop, const double* delay);

  void update(float dt) override;

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    double length = 0;
    double delay = 0;
    double time = 0;     // seconds since the entry started (negative while waiting)
    double startAt = 0;  // for the entry next in line: the time of the current one at which it starts
    bool completedOnce = false;
    std::function<void()> onComplete;
  };
  struct Track {
    std::vector<Entry> entries;  // [0] plays, the rest wait
  };
  struct Completion {
    int track;
    std::string name;
    std::function<void()> fn;
  };
  const Track* findTrack(int track) const;
  void planNext(Track& t);
  void advanceTrack(int index, Track& t, double dt, std::vector<Completion>& out);
  void completions(int index, Entry& e, double from, double to, std::vector<Completion>& out);
  void record(std::string_view what);

  SkeletonDataPtr data_;
  std::map<int, Track> tracks_;
  std::map<std::string, SlotColor> slotColors_;
  std::function<void(int, const std::string&)> completeListener_;
  float timeScale_ = 1;
  // "skel" and the node's serial, written once: every line the node
  // records starts with it unless the node has a name.
  char tag_[24];
  uint8_t tagLength_ = 0;
};

}  // namespace eng
