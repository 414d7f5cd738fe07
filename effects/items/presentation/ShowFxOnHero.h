#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Shows a visual effect on the hero of its tile's locator (the process-wide one for a tile
// without a locator).
class ShowFxOnHero final : public Effect
{
public:
    ShowFxOnHero();
    explicit ShowFxOnHero(std::string fxPath);
    ~ShowFxOnHero() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    std::string _fxPath;
};

} // namespace game
