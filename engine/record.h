// The record of what a device would show and hear, stamped with frame time.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class RecKind { Scene, Play, Stop, StopAll, Tap, Key, Java, Url, Message, Store, Flush, Log, Skeleton };
const char* recKindName(RecKind k);

struct RecEvent {
  double time;
  RecKind kind;
  // Held by the record: valid until the event is dropped or the record is
  // cleared (copy it to keep it longer).
  std::string_view detail;
  // "<seconds, 3 decimals> <kind> <detail>"
  std::string line() const;
};

// The text of the record's events, in chunks that a cleared record uses
// again: a frame's events cost no allocation once the record has grown.
class RecordText {
 public:
  std::string_view copy(std::string_view s);
  // `head`, a blank and `tail`, as one text.
  std::string_view copy(std::string_view head, std::string_view tail);
  // Forgets the text and keeps the chunks.
  void clear();
  void swap(RecordText& other) noexcept;

 private:
  static constexpr size_t kChunk = 1 << 16;
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    size_t size;
  };
  // Room for `n` bytes, n > 0.
  char* room(size_t n);
  std::vector<Chunk> chunks_;
  size_t current_ = 0, used_ = 0;  // the chunk written to, and how far
};

// One event's text built on the stack, for the usual lengths; a longer
// one goes on in a string. The record copies it into its own text.
class RecLine {
 public:
  RecLine& operator<<(std::string_view s) {
    if (spilled_ || n_ + s.size() > sizeof buf_) return spill(s);
    if (s.size() <= 8) {
      for (char c : s) buf_[n_++] = c;  // short pieces: a loop beats a call
    } else {
      std::memcpy(buf_ + n_, s.data(), s.size());
      n_ += s.size();
    }
    return *this;
  }
  RecLine& operator<<(char c) {
    if (spilled_ || n_ == sizeof buf_) return spill(std::string_view(&c, 1));
    buf_[n_++] = c;
    return *this;
  }
  RecLine& operator<<(uint64_t n);
  RecLine& operator<<(int n);
  // As "%g" prints it.
  RecLine& number(double v);
  std::string_view view() const { return spilled_ ? std::string_view(long_) : std::string_view(buf_, n_); }

 private:
  RecLine& spill(std::string_view s);

  char buf_[192];
  size_t n_ = 0;
  bool spilled_ = false;
  std::string long_;
};

// The record keeps a window of the newest events, so that a session of any
// length holds bounded memory: when the window is full its oldest half
// goes, is counted in `dropped`, and the first drop is said once on
// standard error. A sink hears every event, dropped or not.
class Record {
 public:
  static constexpr size_t kDefaultWindow = 1 << 16;

  static Record& get();
  void add(RecKind kind, std::string_view detail);
  // The detail `head` and `tail` joined by a blank (a log line's tag and
  // text), written once.
  void add(RecKind kind, std::string_view head, std::string_view tail);
  // The newest events, oldest first (all of them until the window fills).
  const std::vector<RecEvent>& events() const { return events_; }
  // Events of one kind, details only.
  std::vector<std::string> details(RecKind kind) const;
  size_t size() const { return events_.size(); }
  // Forgets the events; the count of dropped ones stays.
  void clear() {
    events_.clear();
    text_.clear();
  }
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
  void dropOldest(size_t n);
  void makeRoom();
  void push(RecKind kind, std::string_view kept);

  std::vector<RecEvent> events_;
  RecordText text_, spare_;  // the spare takes the kept events' text when the oldest go
  size_t window_ = kDefaultWindow;
  uint64_t dropped_ = 0;
  bool enabled_ = true;
  std::function<void(const RecEvent&)> sink_;
};

}  // namespace eng
