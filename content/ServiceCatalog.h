#pragma once

#include "engine/platform/ServiceCatalog.h"

namespace content {

// The six achievements and the leaderboard, as this game configured them with its services.
const engine::ServiceCatalog& GameServiceCatalog();

}  // namespace content
