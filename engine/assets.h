// Where asset files are looked up by name.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/name_table.h"

namespace eng {

// The folder that asset names are relative to (the player's --assets DIR).
// Empty means names are used as they are.
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();
// The file an asset name stands for; absolute names are kept.
std::string assetPath(const std::string& name);
// A regular file of that name exists under the root.
bool assetExists(const std::string& name);
// `path` is a regular file. Only such files are ever opened: a FIFO or a
// device under an asset's name would block or never end.
bool isRegularFile(const std::string& path);
// The one copy of an asset's name that the process holds (a game names a
// bounded set of files), so that what shows it copies a pointer, not the
// name; it stays where it is until the process ends. "" for "".
const std::string* heldName(std::string_view name);
// The held "", without a look-up: what every sprite and label starts with.
const std::string* heldEmptyName();

// A table of asset names that holds for the current asset root: changing
// the root empties it (the same name may be another file there).
template <class V>
class AssetNameTable {
 public:
  NameTable<V>& get() {
    if (root_ != assetRoot()) {
      table_.clear();
      root_ = assetRoot();
    }
    return table_;
  }

 private:
  std::string root_;
  NameTable<V> table_;
};

// What is said once per launch (a missing file): true the first time it is
// asked with `saidIn` since the layer's last reset, so that a long session
// building the same screens again says it once, and a new launch again.
bool firstThisLaunch(uint32_t& saidIn);
// A reset of the layer starts a new launch.
void startNewLaunch();

}  // namespace eng
