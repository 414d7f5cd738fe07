#pragma once

#include <initializer_list>
#include <string>

namespace engine
{
class Engine;
}

namespace game::testing
{

// Loads the named packs of the game's own asset folder, with the game's template catalogue, on
// the test's engine: a screen built in a test is made from the templates the game ships.
void LoadSourcePacks(engine::Engine& engine, std::initializer_list<std::string> packs);

// Loads the card pools the game ships (treasure, rewards, drafts and shops draw on them); false
// when the file cannot be read.
bool LoadShippedCardPools();

} // namespace game::testing
