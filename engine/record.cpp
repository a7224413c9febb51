/*
 * Stamps events with the director's time and keeps their text in reusable chunks. Both forms of
 * add make room, copy the detail into text_ and hand the copy to push, which stores the event and
 * then calls the sink. RecLine is the helper for building a detail piece by piece, with its own
 * number formatting.
 */
#include "engine/record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/director.h"

namespace eng {

const char* recKindName(RecKind k) {
  switch (k) {
    case RecKind::Scene:
      return "scene";
    case RecKind::Play:
      return "play";
    case RecKind::Stop:
      return "stop";
    case RecKind::StopAll:
      return "stopall";
    case RecKind::Tap:
      return "tap";
    case RecKind::Key:
      return "key";
    case RecKind::Java:
      return "java";
    case RecKind::Url:
      return "url";
    case RecKind::Message:
      return "message";
    case RecKind::Store:
      return "store";
    case RecKind::Flush:
      return "flush";
    case RecKind::Log:
      return "log";
    case RecKind::Skeleton:
      return "skeleton";
  }
  return "?";
}

std::string RecEvent::line() const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", time);
  std::string s = stamp;
  s += recKindName(kind);
  // Kinds without detail (stopall, flush) end at the kind.
  if (!detail.empty()) {
    s += ' ';
    s += detail;
  }
  return s;
}

// Runs when a piece does not fit, and for every piece after that. The stack text is copied over
// once; from then on only long_ grows, so the whole text stays in one place for view.
RecLine& RecLine::spill(std::string_view s) {
  if (!spilled_) {
    long_.assign(buf_, n_);
    spilled_ = true;
  }
  long_ += s;
  return *this;
}

namespace {
template <class Int>
RecLine& writeInteger(RecLine& line, Int n) {
  // Enough for the longest case, the 20 digits of the largest uint64_t.
  char buf[24];
  return line << std::string_view(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, n).ptr - buf));
}
}  // namespace

RecLine& RecLine::operator<<(uint64_t n) { return writeInteger(*this, n); }
RecLine& RecLine::operator<<(int n) { return writeInteger(*this, n); }

RecLine& RecLine::number(double v) {
  // Whole numbers (nearly all a game records) without the general format.
  // A single digit (colours, alphas, flags) is one character.
  if (v >= 0 && v <= 9 && v == static_cast<double>(static_cast<int>(v)) && !std::signbit(v))
    return *this << static_cast<char>('0' + static_cast<int>(v));
  char buf[32];
  std::to_chars_result r;
  // The range is tested before the cast, which is undefined for a double that long cannot hold.
  // From 1e6 on, six significant digits need an exponent, so 250 takes the integer path while
  // 1000000 comes out as 1e+06. Negative zero goes to the general format to keep its sign.
  if (v > -1e6 && v < 1e6 && v == static_cast<double>(static_cast<long>(v)) && !(v == 0 && std::signbit(v)))
    r = std::to_chars(buf, buf + sizeof buf, static_cast<long>(v));
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return *this << std::string_view(buf, static_cast<size_t>(r.ptr - buf));
}

// A text is never split: if the rest of a chunk is too short, it is left unused and the next chunk
// is tried. With 65500 of 65536 bytes used, a text of 100 starts a further chunk. Growing chunks_
// moves only the pointers, so views already handed out stay good.
char* RecordText::room(size_t n) {
  while (current_ < chunks_.size() && used_ + n > chunks_[current_].size) {
    ++current_;
    used_ = 0;
  }
  if (current_ == chunks_.size()) {
    const size_t size = std::max(kChunk, n);
    chunks_.push_back(Chunk{std::make_unique<char[]>(size), size});
    used_ = 0;
  }
  char* at = chunks_[current_].bytes.get() + used_;
  used_ += n;
  return at;
}

std::string_view RecordText::copy(std::string_view s) {
  if (s.empty()) return {};
  char* at = room(s.size());
  std::memcpy(at, s.data(), s.size());
  return std::string_view(at, s.size());
}

std::string_view RecordText::copy(std::string_view head, std::string_view tail) {
  // The blank makes n at least 1, so room's precondition holds even when both parts are empty.
  const size_t n = head.size() + 1 + tail.size();
  char* at = room(n);
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (!head.empty()) std::memcpy(at, head.data(), head.size());
  at[head.size()] = ' ';
  if (!tail.empty()) std::memcpy(at + head.size() + 1, tail.data(), tail.size());
  return std::string_view(at, n);
}

void RecordText::clear() { current_ = used_ = 0; }

void RecordText::swap(RecordText& other) noexcept {
  chunks_.swap(other.chunks_);
  std::swap(current_, other.current_);
  std::swap(used_, other.used_);
}

Record& Record::get() {
  static Record* r = new Record();  // never destroyed: see Input::get
  return *r;
}

// n must not exceed the number of events held.
void Record::dropOldest(size_t n) {
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
  dropped_ += n;
  // The kept events' text moves to the spare chunks, which become the text.
  spare_.clear();
  // Each old view still reads from text_ here, so the swap has to wait until all are copied.
  for (RecEvent& e : events_) e.detail = spare_.copy(e.detail);
  text_.swap(spare_);
}

void Record::add(RecKind kind, std::string_view detail) {
  // While disabled, the sink hears nothing either, since push is not reached.
  if (!enabled_) return;
  makeRoom();
  push(kind, text_.copy(detail));
}

void Record::add(RecKind kind, std::string_view head, std::string_view tail) {
  if (!enabled_) return;
  makeRoom();
  push(kind, text_.copy(head, tail));
}

// Before the new event's text is copied: a drop moves the kept text.
void Record::makeRoom() {
  if (events_.size() < window_) return;
  // Half at a time: each event is moved once on average.
  if (dropped_ == 0)
    std::fprintf(stderr, "record: %zu events held; older ones are dropped from %.3f s on\n", window_,
                 Director::get().time());
  // With the default window of 65536 this keeps 32768 events, and the next drop comes after as
  // many new ones.
  dropOldest(window_ / 2);
}

void Record::push(RecKind kind, std::string_view kept) {
  events_.push_back(RecEvent{Director::get().time(), kind, kept});
  // The reference points into events_, so it holds only until that vector next changes.
  if (sink_) sink_(events_.back());
}

void Record::setWindow(size_t events) {
  // The minimum keeps half a window above zero, so a drop does free room.
  window_ = events < 4 ? 4 : events;
  if (events_.size() > window_) dropOldest(events_.size() - window_);
}

std::vector<std::string> Record::details(RecKind kind) const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.emplace_back(e.detail);
  return out;
}

}  // namespace eng
