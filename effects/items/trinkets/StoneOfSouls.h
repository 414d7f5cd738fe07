#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Remembers the hero's hit points when taken, and sets them back to that value when used. The
// setting is no heal: nothing that reacts to healing hears it.
class StoneOfSouls final : public Effect
{
public:
    StoneOfSouls();
    ~StoneOfSouls() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;
    void Apply() override;
    std::string PrimaryAttributeString() const override;

private:
    int _healthValue = 0;
};

} // namespace game
