#pragma once

#include "profile/HeroClass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Hero;

// Builds the six playable heroes and answers the roster. Every request makes a new hero with its
// own stats and its own starting perk; nothing is cached. A class without a builder of its own
// (unknown, neutral) gets the warrior.
class HeroFactory
{
public:
    using Builder = std::function<std::unique_ptr<Hero>()>;
    using BuilderLookup = std::function<Builder(HeroClass heroClass)>;

    // A new hero of the class that reaches the run through the global provider.
    static std::unique_ptr<Hero> CreateHero(HeroClass heroClass);

    // The classes a player can pick, in roster order; a new list on every call.
    static std::vector<HeroClass> AllHeroes();

    // The id of the perk every hero of the class starts with.
    static std::string StartingPerkId(HeroClass heroClass);

    // A card of a hero's starting deck and how many copies of it the deck holds.
    struct StartingCards
    {
        const char* id;
        int count;
    };
    // The deck every hero of the class starts a run with, in the order it is dealt.
    static std::vector<StartingCards> StartingDeck(HeroClass heroClass);

    // The builders, one per hero, each without a provider.
    static std::unique_ptr<Hero> Warrior();
    static std::unique_ptr<Hero> Rogue();
    static std::unique_ptr<Hero> Priest();
    static std::unique_ptr<Hero> Mage();
    static std::unique_ptr<Hero> Necromancer();
    static std::unique_ptr<Hero> Hunter();

    // The catalogue's builders unless another lookup is installed; empty restores them.
    static void SetBuilderLookup(BuilderLookup lookup);
};

} // namespace game
