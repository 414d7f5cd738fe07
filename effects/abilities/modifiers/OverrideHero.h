#pragma once

#include "model/Effect.h"
#include "profile/HeroClass.h"

namespace game
{

// The run begins with a hero of this class.
class OverrideHero final : public Effect
{
public:
    OverrideHero();
    explicit OverrideHero(game::HeroClass heroClass);
    ~OverrideHero() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBeginRun(Provider* context) override;

    game::HeroClass HeroClass = game::HeroClass::warrior;
};

} // namespace game
