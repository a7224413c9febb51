/*
 * Fills the two skeleton maps, loading an entry only when it is absent, null or empty, so a failed
 * load is tried again at the next call.
 */
#include "shell/hero_skeletons.h"

namespace vtr {

std::map<std::string, eng::SkeletonDataPtr> Charactr1;
std::map<std::string, eng::SkeletonDataPtr> Charactr2;

namespace {
void cacheSkeleton(std::map<std::string, eng::SkeletonDataPtr>& cache, const std::string& name) {
  auto it = cache.find(name);
  if (it != cache.end() && it->second && !it->second->empty()) return;
  eng::SkeletonDataPtr data = eng::SkeletonData::load(name, 1.0f);
  // emplace leaves an existing key untouched, so a null or empty entry has to go first.
  cache.erase(name);
  cache.emplace(name, data);
}
}  // namespace

void cacheHeroSkeletons() {
  cacheSkeleton(Charactr1, "Princess");
  cacheSkeleton(Charactr2, "New_Prince_R");
}

}  // namespace vtr
