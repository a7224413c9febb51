// The lookups over every world's rows that the shared suites need.
#include <string>

#include "tests/common/level_harness.h"
#include "tests/market/market_tables.h"
#include "tests/river/river_tables.h"

namespace scenetest {

const PathRow* wrongPathOf(const std::string& cls) {
  for (const PathRow& p : markettest::kPaths)
    if (p.cls == cls && p.mark == std::string("CM_Wrong.png")) return &p;
  for (const PathRow& p : rivertest::kPaths)
    if (p.cls == cls && p.mark == std::string("CM_Wrong.png")) return &p;
  return nullptr;
}

}  // namespace scenetest
