#include "engine/assets.h"

#include <sys/stat.h>

namespace eng {

namespace {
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

bool assetExists(const std::string& name) {
  if (name.empty()) return false;
  struct stat st;
  return ::stat(assetPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace eng
