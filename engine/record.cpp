#include "engine/record.h"

#include <cstdio>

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

Record& Record::get() {
  static Record* r = new Record();  // never destroyed: see Input::get
  return *r;
}

void Record::add(RecKind kind, std::string detail) {
  if (!enabled_) return;
  if (events_.size() >= window_) {
    // Half at a time: each event is moved once on average.
    const size_t drop = window_ / 2;
    if (dropped_ == 0)
      std::fprintf(stderr, "record: %zu events held; older ones are dropped from %.3f s on\n", window_,
                   Director::get().time());
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
  }
  events_.push_back(RecEvent{Director::get().time(), kind, std::move(detail)});
  if (sink_) sink_(events_.back());
}

void Record::setWindow(size_t events) {
  window_ = events < 4 ? 4 : events;
  if (events_.size() > window_) {
    const size_t drop = events_.size() - window_;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
  }
}

std::vector<std::string> Record::details(RecKind kind) const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e.detail);
  return out;
}

}  // namespace eng
