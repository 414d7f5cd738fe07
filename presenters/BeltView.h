#pragma once

#include "core/View.h"

namespace game
{

// The view of the dungeon's belt, held by the scene's directory of views. The dungeon views
// build it and register it there; until they do, the directory holds none.
class BeltView : public View
{
};

} // namespace game
