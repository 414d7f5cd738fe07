#pragma once

#include "core/Deck.h"
#include "core/Task.h"
#include "profile/HeroClass.h"

#include <memory>

namespace game
{

class Tile;

// Gives a new run its hero, hero deck (the class's starting deck unless one is given) and perk
// offer, and tells the run-wide effects that the run begins.
class BeginDungeonRunTask final : public Task
{
public:
    BeginDungeonRunTask(HeroClass chosenHeroClass, std::shared_ptr<Deck<Tile>> customHeroDeck);

    void Play() override;

private:
    HeroClass _chosenHeroClass;
    std::shared_ptr<Deck<Tile>> _customHeroDeck;
};

} // namespace game
