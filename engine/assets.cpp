#include "engine/assets.h"

#include <sys/stat.h>

#include <unordered_set>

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

const std::string* heldName(const std::string& name) {
  static auto* names = new std::unordered_set<std::string>();  // never destroyed: held names outlive statics
  static const std::string* const empty = &*names->emplace().first;
  if (name.empty()) return empty;
  auto it = names->find(name);
  if (it == names->end()) it = names->insert(name).first;
  return &*it;
}

bool firstThisLaunch(uint32_t& saidIn) {
  const bool first = saidIn != g_launch;
  saidIn = g_launch;
  return first;
}

void startNewLaunch() { ++g_launch; }

}  // namespace eng
