// The hero's skeletons, loaded once per process and read by every hero.
#pragma once
#include <map>
#include <string>

#include "engine/skeleton.h"

namespace vtr {

extern std::map<std::string, eng::SkeletonDataPtr> Charactr1;  // "Princess"
extern std::map<std::string, eng::SkeletonDataPtr> Charactr2;  // "New_Prince_R"

// Loads each of the two that is missing or empty; one already loaded stays.
void cacheHeroSkeletons();

}  // namespace vtr
