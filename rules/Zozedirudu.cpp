#include "rules/Zozedirudu.h"

#include "core/ListExt.h"
#include "engine/Random.h"
#include "model/Catalogue.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"

#include <utility>

namespace game
{
namespace
{

Zozedirudu::SubDungeonSource& InstalledSource()
{
    static Zozedirudu::SubDungeonSource source;
    return source;
}

} // namespace

std::unique_ptr<Journey> Zozedirudu::GenerateZozedirudu(engine::Random& rng)
{
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    const SubDungeonSource& source = InstalledSource();
    // One build of the catalogue serves every tier: each tier takes its own dungeons out of it
    // in catalogue order, exactly as a fresh list per tier would give them.
    std::vector<std::unique_ptr<SubDungeon>> catalogue =
        source ? source() : Catalogue::Get().GetAllSubDungeons();
    for (int tier = FIRST_TIER; tier <= LAST_TIER; ++tier)
    {
        std::vector<std::unique_ptr<SubDungeon>> ofTier;
        for (auto& dungeon : catalogue)
        {
            if (dungeon != nullptr && dungeon->Tier == tier)
            {
                ofTier.push_back(std::move(dungeon));
            }
        }
        ListExt::Shuffle(ofTier, &rng);
        if (!ofTier.empty())
        {
            journey->Dungeons.push_back(std::move(ofTier.front()));
        }
    }
    for (auto& dungeon : journey->Dungeons)
    {
        dungeon->Rewards.push_back(std::make_unique<LocationTreasure>());
        dungeon->Rewards.push_back(std::make_unique<Academy>());
    }
    return journey;
}

void Zozedirudu::SetSubDungeonSource(SubDungeonSource source)
{
    InstalledSource() = std::move(source);
}

} // namespace game
