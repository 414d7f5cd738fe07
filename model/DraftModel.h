#pragma once

#include <memory>
#include <vector>

namespace game
{

class Tile;

// The offer of a choose-one draft: copies of the offered tiles, so that the tiles themselves
// are never handed out.
class DraftModel
{
public:
    DraftModel() = default;
    explicit DraftModel(const std::vector<std::shared_ptr<Tile>>& tiles);

    std::vector<std::shared_ptr<Tile>> Tiles;
};

} // namespace game
