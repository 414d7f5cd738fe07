#pragma once

#include "model/TileFilter.h"

#include <string>

namespace game
{

// Passes monsters that carry a buff.
class MonsterWithBuffFilter final : public TileFilter
{
public:
    MonsterWithBuffFilter();
    explicit MonsterWithBuffFilter(std::string buffId);
    ~MonsterWithBuffFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

private:
    std::string _buffId;
};

} // namespace game
