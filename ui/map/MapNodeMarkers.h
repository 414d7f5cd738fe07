#pragma once

#include "engine/Component.h"

namespace game
{

// Marks a place of the journey map that the route can reach; it carries nothing and does
// nothing, so a lookup over the map's objects can tell its places from its art.
class ConnectedNode final : public engine::Component
{
};

// Marks a place of the mini-map; like the journey map's mark it carries nothing.
class NodeView final : public engine::Component
{
};

} // namespace game
