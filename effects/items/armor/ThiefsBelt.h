#pragma once

#include "model/Effect.h"
#include "model/TileFilter.h"

#include <string>
#include <vector>

namespace game
{

// The thieves' tools a utility belt may draft, as a filter over tiles.
class ThiefsBelt final : public Effect, public TileFilter
{
public:
    ThiefsBelt();
    ~ThiefsBelt() override;

    // Saved as an effect; the ids are fixed.
    void Describe(engine::ObjectMapper& mapper);
    bool Filter(game::Tile* tile) const override;

private:
    std::vector<std::string> _validIds{"PoisonPotion", "HiddenBlades", "Blackjack"};
};

} // namespace game
