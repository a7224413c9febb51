// Every scene's opening, one row each, through the one opening body.
#include "tests/common/opening_suite.h"
#include "tests/market/market_tables.h"
#include "tests/palace/palace_tables.h"
#include "tests/river/river_tables.h"
#include "tests/road/road_tables.h"
#include "tests/tunnel/tunnel_tables.h"

VTR_OPENING_ROWS(Market, markettest::kOpenings);
VTR_OPENING_ROWS(River, rivertest::kOpenings);
VTR_OPENING_ROWS(Palace, palacetest::kOpenings);
VTR_OPENING_ROWS(Tunnel, tunneltest::kOpenings);
VTR_OPENING_ROWS(Road, roadtest::kOpenings);
