#pragma once

#include "model/TileFilter.h"

#include <string>

namespace game
{

// Passes monsters that carry a buff, or with Inverse those that lack it; anything else fails.
class EnemiesWithBuffFilter final : public TileFilter
{
public:
    EnemiesWithBuffFilter();
    EnemiesWithBuffFilter(std::string buffName, bool inverse);
    ~EnemiesWithBuffFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

    std::string BuffName;
    bool Inverse = false;
};

} // namespace game
