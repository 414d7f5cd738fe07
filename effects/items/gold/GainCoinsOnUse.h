#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gold for using its tile: coins rise from the card one after another, and the gold itself is
// queued behind the work already waiting, with its sound.
class GainCoinsOnUse final : public Effect
{
public:
    GainCoinsOnUse();
    explicit GainCoinsOnUse(int numCoins);
    ~GainCoinsOnUse() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    std::string PrimaryAttributeString() const override;

    int NumCoins = 0;
};

} // namespace game
