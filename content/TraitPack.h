#pragma once

#include "core/ViewModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game
{

class GameState;
class Trait;

// The perks on show when the player may take a new one. The offer depends only on the run's
// state, so the academy's preview and the choice screen show the same perks in the same order.
class TraitPack : public ViewModel
{
public:
    static constexpr int OFFER_SIZE = 4;

    TraitPack();
    ~TraitPack() override;

    // Four different perks drawn from the run's perks on offer, less the modifier's blacklist,
    // each a working copy. Reads the run and changes nothing in it, its generator included.
    // With fewer perks left the offer holds what remains (none without a run).
    static std::shared_ptr<TraitPack> GenerateForCurrentRun();
    static std::shared_ptr<TraitPack> GenerateFor(GameState& meta);
    // The offer's own seed: the run seed, 100 for every dungeon completed and one for every
    // perk the hero holds, wrapping as 32-bit integers do.
    static std::int32_t SeedFor(const GameState& meta);

    std::vector<std::shared_ptr<Trait>> Traits;
};

} // namespace game
