#include "content/TraitPack.h"

#include "content/TileFactory.h"
#include "core/Gashapon.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"

#include <algorithm>
#include <cstdint>

namespace game
{

TraitPack::TraitPack() = default;

TraitPack::~TraitPack() = default;

std::int32_t TraitPack::SeedFor(const GameState& meta)
{
    const std::uint32_t perks =
        meta.Hero != nullptr ? static_cast<std::uint32_t>(meta.Hero->Perks.size()) : 0u;
    const std::uint32_t seed = static_cast<std::uint32_t>(meta.Seed) +
                               100u * static_cast<std::uint32_t>(meta.DungeonsCompleted) + perks;
    return static_cast<std::int32_t>(seed);
}

std::shared_ptr<TraitPack> TraitPack::GenerateForCurrentRun()
{
    GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? GenerateFor(*meta) : std::make_shared<TraitPack>();
}

std::shared_ptr<TraitPack> TraitPack::GenerateFor(GameState& meta)
{
    auto pack = std::make_shared<TraitPack>();
    const std::vector<std::string>* blacklist =
        meta.CustomModifiers != nullptr ? &meta.CustomModifiers->PerkIdBlacklist : nullptr;
    Gashapon bag;
    for (const auto& perk : meta.GetAvailablePerks())
    {
        if (perk == nullptr ||
            (blacklist != nullptr &&
             std::find(blacklist->begin(), blacklist->end(), perk->Id) != blacklist->end()))
        {
            continue;
        }
        bag.AddTicket(Ticket(perk->Id));
    }
    engine::Random generator(SeedFor(meta));
    // A short pool offers what it has left rather than drawing from an empty bag.
    while (static_cast<int>(pack->Traits.size()) < OFFER_SIZE && bag.TicketCount() > 0)
    {
        if (auto perk = TileFactory::PerkById(bag.Draw(&generator).Id))
        {
            pack->Traits.push_back(std::move(perk));
        }
    }
    return pack;
}

} // namespace game
