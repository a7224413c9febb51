// What the store file holds, followed from the record: every value set since
// the last flush stays in memory, and each flush makes all of them the
// file's state. Used by the soak and the store crash test to know the state
// a reopened store must show.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/record.h"

namespace vtr {

// Key to value, as one canonical text per value: "1"/"0" for booleans and
// numbers as printf's %g shows them, so a value read back from the file and
// the same value as the record shows it compare equal.
using StoreState = std::map<std::string, std::string>;

std::string canonicalValue(const std::string& text);
// "key=value;key=value" in key order.
std::string describeState(const StoreState& s);

class StoreWatch {
 public:
  // Memory and file both hold `onDisk`.
  void start(const StoreState& onDisk);
  // Reads record events; returns the file's state after each flush among
  // them, in order.
  std::vector<StoreState> follow(const std::vector<eng::RecEvent>& events, size_t from = 0);
  const StoreState& flushed() const { return flushed_; }
  const StoreState& memory() const { return memory_; }

 private:
  StoreState memory_, flushed_;
};

// Reads a store file directly, beside the game's own connection. False, with
// the reason in `error`, when it does not open and read whole as a store.
bool readStoreFile(const std::string& path, StoreState& out, std::string* error = nullptr);

}  // namespace vtr
