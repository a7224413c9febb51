// The lookups over every world's rows, for the shared suites and every world's own tests.
#include <stdexcept>
#include <string>

#include "tests/common/frame_rows.h"
#include "tests/common/level_harness.h"
#include "tests/market/market_frame_rows.h"
#include "tests/market/market_tables.h"
#include "tests/palace/palace_frame_rows.h"
#include "tests/palace/palace_tables.h"
#include "tests/river/river_frame_rows.h"
#include "tests/river/river_tables.h"
#include "tests/road/road_frame_rows.h"
#include "tests/road/road_tables.h"
#include "tests/tunnel/tunnel_frame_rows.h"
#include "tests/tunnel/tunnel_tables.h"

namespace scenetest {

namespace {
// Taking the array by reference lets N be deduced, so tables of different lengths share this
// search. The first match wins.
template <size_t N>
const PathRow* wrongIn(const PathRow (&rows)[N], const std::string& cls) {
  // Building a std::string from kWrong makes this a comparison of text, not of addresses.
  for (const PathRow& p : rows)
    if (p.cls == cls && p.mark == std::string(kWrong)) return &p;
  // Null means that this world has no wrong path for the class, and the caller goes on to the next
  // world.
  return nullptr;
}
}  // namespace

// The braced list is built before the loop starts, so all five tables are searched even when the
// first has a match. Should two worlds share a class, the earlier one in the list wins.
const PathRow* wrongPathOf(const std::string& cls) {
  for (const PathRow* p : {wrongIn(markettest::kPaths, cls), wrongIn(rivertest::kPaths, cls),
                           wrongIn(palacetest::kPaths, cls), wrongIn(tunneltest::kPaths, cls),
                           wrongIn(roadtest::kPaths, cls)})
    if (p) return p;
  return nullptr;
}

// The list holds addresses, so no table is copied and the returned row points into the table
// itself.
const FrameRow* frameRowOf(const std::string& cls) {
  for (const auto* rows : {&markettest::kFrameRows, &rivertest::kFrameRows, &palacetest::kFrameRows,
                           &tunneltest::kFrameRows, &roadtest::kFrameRows})
    for (const FrameRow& r : *rows)
      if (r.cls == cls) return &r;
  return nullptr;
}

// Read when a test runs, after every table is built.
double toolTimeOf(const std::string& cls) {
  // A class without a row throws with its name, so a mistyped class can't pass as a time of 0.
  if (const FrameRow* r = frameRowOf(cls)) return r->buttons;
  throw std::out_of_range("no frame row for " + cls);
}

}  // namespace scenetest
