// The record of what a device would show and hear, stamped with frame time.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class RecKind { Scene, Play, Stop, StopAll, Tap, Key, Java, Url, Message, Store, Flush, Log, Skeleton };
const char* recKindName(RecKind k);

struct RecEvent {
  double time;
  RecKind kind;
  std::string detail;
  // "<seconds, 3 decimals> <kind> <detail>"
  std::string line() const;
};

// The record keeps a window of the newest events, so that a session of any
// length holds bounded memory: when the window is full its oldest half
// goes, is counted in `dropped`, and the first drop is said once on
// standard error. A sink hears every event, dropped or not.
class Record {
 public:
  static constexpr size_t kDefaultWindow = 1 << 16;

  static Record& get();
  void add(RecKind kind, std::string detail);
  // The newest events, oldest first (all of them until the window fills).
  const std::vector<RecEvent>& events() const { return events_; }
  // Events of one kind, details only.
  std::vector<std::string> details(RecKind kind) const;
  size_t size() const { return events_.size(); }
  // Forgets the events; the count of dropped ones stays.
  void clear() { events_.clear(); }
  // At least 4; the default suits a test or a level many times over.
  void setWindow(size_t events);
  size_t window() const { return window_; }
  // Events dropped from the window since the process started.
  uint64_t dropped() const { return dropped_; }
  // Keeps nothing (long soak runs); on by default.
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Hears every event as it is added (a trace printed as it happens); an
  // empty function stops it.
  void setSink(std::function<void(const RecEvent&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<RecEvent> events_;
  size_t window_ = kDefaultWindow;
  uint64_t dropped_ = 0;
  bool enabled_ = true;
  std::function<void(const RecEvent&)> sink_;
};

}  // namespace eng
