#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gains a point of block for every ability taken while the robe is in the belt.
class MageRobes final : public Effect
{
public:
    MageRobes();
    ~MageRobes() override;

    static constexpr int BASE_ARMOR = 0;

    void Describe(engine::ObjectMapper& mapper);
    void OnOtherTileAcquired(game::Tile* tile) override;
    int BlockAdded() const override;
    std::string PrimaryAttributeString() const override;

private:
    int _bonusArmor = 0;
};

} // namespace game
