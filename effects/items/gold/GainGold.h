#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Adds gold to the dungeon at once, without a sound: the provider's value read at the moment of
// use, else the fixed amount.
class GainGold final : public Effect
{
public:
    GainGold();
    explicit GainGold(int amount);
    explicit GainGold(std::shared_ptr<IProvidesValue<int>> value);
    ~GainGold() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int Amount = 0;
    std::shared_ptr<IProvidesValue<int>> AmountProvider;
};

} // namespace game
