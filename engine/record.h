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

class Record {
 public:
  static Record& get();
  void add(RecKind kind, std::string detail);
  const std::vector<RecEvent>& events() const { return events_; }
  // Events of one kind, details only.
  std::vector<std::string> details(RecKind kind) const;
  size_t size() const { return events_.size(); }
  void clear() { events_.clear(); }
  // Keeps nothing (long soak runs); on by default.
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Hears every event as it is added (a trace printed as it happens); an
  // empty function stops it.
  void setSink(std::function<void(const RecEvent&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<RecEvent> events_;
  bool enabled_ = true;
  std::function<void(const RecEvent&)> sink_;
};

}  // namespace eng
