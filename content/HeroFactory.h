#pragma once

#include "model/HeroClass.h"

#include <functional>
#include <memory>

namespace game
{

class Hero;

// Builds the hero of a class with its catalogue values and the global provider. A class without
// a builder of its own gets the warrior.
class HeroFactory
{
public:
    using Builder = std::function<std::unique_ptr<Hero>()>;
    using BuilderLookup = std::function<Builder(HeroClass heroClass)>;

    static std::unique_ptr<Hero> CreateHero(HeroClass heroClass);

    // The catalogue's builders unless another lookup is installed; empty restores them.
    static void SetBuilderLookup(BuilderLookup lookup);
};

} // namespace game
