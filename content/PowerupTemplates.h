#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace content {

// The power-up kinds in the order of the spawner's weight table: "1 Up", then "Rapid Fire".
// Each falls at a steady speed, is caught by the ship and goes when caught or when it leaves
// the play area.
std::vector<std::shared_ptr<engine::Template>> MakeUpgradeTemplates();

}  // namespace content
