// A table keyed by the names a process asks for again and again (picture
// files, fonts). A screen's build looks up dozens of them, usually with
// nothing of the table in the caches: a node-based map reads several
// scattered lines for each (bucket, node, key, value), this one reads one,
// since each entry holds its hash, the first bytes of its name and its value
// in one flat array.
//
// The table does not own the names: an entry points at a name held for the
// process (see `heldName`), so that what the table hands out stays valid
// after a clear. A value's address changes when the table grows: do not keep
// a pointer to it across an `add`.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace detail {
// Whole words at a time, without a call: names are short and asked for
// often.
inline uint64_t load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
// Up to seven bytes as one word, every byte in it (the ends overlap).
inline uint64_t loadShort(const char* p, size_t n) {
  if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    return (uint64_t(a) << 32) | b;
  }
  if (n == 0) return 0;
  return (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[n / 2])) << 8) | uint8_t(p[n - 1]);
}
inline bool equalBytes(const char* a, const char* b, size_t n) {
  if (n < 8) return loadShort(a, n) == loadShort(b, n);
  for (size_t i = 0; i + 8 < n; i += 8)
    if (load8(a + i) != load8(b + i)) return false;
  return load8(a + n - 8) == load8(b + n - 8);
}
}  // namespace detail

// Two names the same, compared as the table compares them.
inline bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && detail::equalBytes(a.data(), b.data(), a.size());
}

template <class V>
class NameTable {
 public:
  struct Entry {
    const std::string* name;
    V* value;
  };

  // The entry of `name`; both null when it has none.
  Entry find(std::string_view name) {
    if (slots_.empty()) return {nullptr, nullptr};
    const uint64_t h = hashOf(name);
    Slot& s = slots_[probe(name, h)];
    return s.hash ? Entry{s.name, &s.value} : Entry{nullptr, nullptr};
  }

  // Adds `name`, held for the process, with `value`; it must not be in the
  // table yet.
  Entry add(const std::string* name, V value) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const uint64_t h = hashOf(*name);
    Slot& s = slots_[probe(*name, h)];
    fill(s, name, h);
    s.value = std::move(value);
    ++count_;
    return {s.name, &s.value};
  }

  void clear() {
    slots_.clear();
    count_ = 0;
  }
  size_t size() const { return count_; }

 private:
  static constexpr size_t kHead = 28;  // nearly every name a game uses fits
  struct Fields {
    uint64_t hash = 0;  // 0: empty
    const std::string* name = nullptr;
    uint32_t len = 0;
    char head[kHead];
    V value{};
  };
  // A slot that fits a cache line starts on one: a lookup reads one line.
  struct alignas(sizeof(Fields) <= 64 ? 64 : alignof(Fields)) Slot : Fields {};

  static uint64_t hashOf(std::string_view name) {
    const char* p = name.data();
    size_t n = name.size();
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    for (; n > 8; p += 8, n -= 8) {
      h = (h ^ detail::load8(p)) * 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    }
    // The last one to eight bytes, read as the word that ends the name.
    const uint64_t w = name.size() >= 8 ? detail::load8(name.data() + name.size() - 8) : detail::loadShort(p, n);
    h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
    return h | 1;
  }

  static bool same(const Slot& s, std::string_view name, uint64_t h) {
    if (s.hash != h || s.len != name.size()) return false;
    if (name.size() <= kHead) return detail::equalBytes(s.head, name.data(), name.size());
    return detail::equalBytes(s.head, name.data(), kHead) &&
           detail::equalBytes(s.name->data() + kHead, name.data() + kHead, name.size() - kHead);
  }

  // The slot holding `name`, else the empty one where it would go.
  size_t probe(std::string_view name, uint64_t h) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask)
      if (!slots_[i].hash || same(slots_[i], name, h)) return i;
  }

  static void fill(Slot& s, const std::string* name, uint64_t h) {
    s.hash = h;
    s.name = name;
    s.len = static_cast<uint32_t>(name->size());
    std::memcpy(s.head, name->data(), name->size() < kHead ? name->size() : kHead);
  }

  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(old.empty() ? 64 : old.size() * 2);
    for (Slot& s : old)
      if (s.hash) {
        Slot& to = slots_[probe(*s.name, s.hash)];
        fill(to, s.name, s.hash);
        to.value = std::move(s.value);
      }
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace eng
