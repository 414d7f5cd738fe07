#pragma once

#include "core/ViewModel.h"

#include <memory>
#include <vector>

namespace game
{

class Tile;

// The stock of the between-dungeon shop; a bought slot holds none.
class ShopViewModel : public ViewModel
{
public:
    std::vector<std::shared_ptr<Tile>> Items;
};

} // namespace game
