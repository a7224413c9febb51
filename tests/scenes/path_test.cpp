// Every tool path of every world, one row each, through the one path body.
#include "tests/common/path_suite.h"
#include "tests/market/market_tables.h"
#include "tests/palace/palace_tables.h"
#include "tests/river/river_tables.h"
#include "tests/road/road_tables.h"
#include "tests/tunnel/tunnel_tables.h"

VTR_PATH_ROWS(Market, markettest::kPaths);
VTR_PATH_ROWS(River, rivertest::kPaths);
VTR_PATH_ROWS(Palace, palacetest::kPaths);
VTR_PATH_ROWS(Tunnel, tunneltest::kPaths);
VTR_PATH_ROWS(Road, roadtest::kPaths);
