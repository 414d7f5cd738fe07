#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game
{

class Effect;

// One of the levels that make later runs harder: its rule text, its badge and the factory of
// the effect that carries its rule (none for the base level).
struct PrestigeLevel
{
    // The base level's name, or "New Game+" with the level's number.
    std::string Name() const;

    int Level = 0;
    std::string Description;
    std::string BadgeSprite;
    std::function<std::shared_ptr<Effect>()> EffectGenerator;
};

} // namespace game
