#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gold for taking its own tile from the board; other tiles taken while it lies there give
// nothing from it.
class GainCoinsWhenAcquired final : public Effect
{
public:
    GainCoinsWhenAcquired();
    explicit GainCoinsWhenAcquired(int numCoins);
    ~GainCoinsWhenAcquired() override;

    void Describe(engine::ObjectMapper& mapper);
    std::string PrimaryAttributeString() const override;

private:
    void InstallBonus();

    int _numCoins = 0;
};

} // namespace game
