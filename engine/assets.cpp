#include "engine/assets.h"

#include <sys/stat.h>

#include <deque>

#include "engine/name_table.h"

namespace eng {

namespace {
uint32_t g_launch = 1;

std::string& root() {
  static std::string r;
  return r;
}
}  // namespace

void setAssetRoot(const std::string& dir) {
  root() = dir;
  while (root().size() > 1 && root().back() == '/') root().pop_back();
}

const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& name) {
  if (root().empty() || (!name.empty() && name[0] == '/')) return name;
  return root() + "/" + name;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool assetExists(const std::string& name) { return !name.empty() && isRegularFile(assetPath(name)); }

const std::string* heldName(std::string_view name) {
  // Never destroyed: held names outlive statics. A deque keeps each name
  // where it is as more come.
  struct Held {
    std::deque<std::string> names;
    NameTable<char> index;
  };
  static auto* held = [] {
    auto* h = new Held();
    h->names.emplace_back();
    h->index.add(&h->names.back(), 0);
    return h;
  }();
  // A screen names the same few fonts and files again and again: the last
  // two found are asked first.
  static const std::string* recent[2] = {&held->names.front(), &held->names.front()};
  for (const std::string* r : recent)
    if (sameName(*r, name)) return r;
  const std::string* found = held->index.find(name).name;
  if (!found) {
    held->names.emplace_back(name);
    found = held->index.add(&held->names.back(), 0).name;
  }
  recent[1] = recent[0];
  recent[0] = found;
  return found;
}

const std::string* heldEmptyName() {
  static const std::string* const none = heldName("");
  return none;
}

bool firstThisLaunch(uint32_t& saidIn) {
  const bool first = saidIn != g_launch;
  saidIn = g_launch;
  return first;
}

void startNewLaunch() { ++g_launch; }

}  // namespace eng
