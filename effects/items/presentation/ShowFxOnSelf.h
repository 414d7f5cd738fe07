#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Shows a visual effect on its own tile's card.
class ShowFxOnSelf final : public Effect
{
public:
    ShowFxOnSelf();
    explicit ShowFxOnSelf(std::string effectsAsset);
    ~ShowFxOnSelf() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::string EffectsAsset;
};

} // namespace game
