#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

// Sends a used card round again: while the dungeon deck holds a card, a fresh copy of the id is
// conjured into it half a second later; with an empty deck the target's card is only hidden.
// Abilities that go back into the deck after use carry it on their own id. It acts through its
// one child, made by the constructor, to which it hands its tile.
class Cycle final : public Effect, public IRequiresTarget
{
public:
    static constexpr float CONJURE_DELAY = 0.5f;

    Cycle();
    explicit Cycle(std::string tileId);
    ~Cycle() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::vector<std::shared_ptr<Effect>> _effects;
};

} // namespace game
