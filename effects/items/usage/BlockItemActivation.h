#pragma once

#include "model/Effect.h"
#include "model/ItemType.h"

#include <string>
#include <vector>

namespace game
{

// While its tile is anywhere in the belt, items of the blocked types cannot be selected.
class BlockItemActivation final : public Effect
{
public:
    BlockItemActivation();
    explicit BlockItemActivation(std::vector<ItemType> blockedTypes);
    ~BlockItemActivation() override;

    void Describe(engine::ObjectMapper& mapper);
    bool PassiveCanSiblingTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;

private:
    std::vector<ItemType> _blockedTypes;
};

} // namespace game
