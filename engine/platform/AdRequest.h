#pragma once

namespace engine {

// What the game asks an ad to be chosen by. The game asks for nothing in particular: every
// request it makes is this empty one.
struct AdRequest {};

}  // namespace engine
