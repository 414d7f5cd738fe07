#pragma once

// A catalogue of plain stand-ins for the tiles the dungeons name, so that the dungeon tables,
// the deck builder and the dungeons' rules are tested apart from the monster and item content.
// The tiles a dungeon's rule conjures into the deck are the content's own.

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Item.h"
#include "model/Monster.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace game::testing
{

inline constexpr std::array<std::string_view, 11> BOSS_IDS = {
    "SkeletonKing", "GobloidKing", "Bramble",  "Cardoso", "GhostKing", "Elmer",
    "Itchitah",     "Swampalina",  "TheExile", "Dragon",  "Voduvavo"};
inline constexpr std::array<std::string_view, 3> ITEM_IDS = {"ShortSword", "ChainMail",
                                                             "Tranquilizer"};
inline constexpr std::array<std::string_view, 1> ABILITY_IDS = {"PerfectStorm"};
inline constexpr std::array<std::string_view, 1> CONTENT_IDS = {"ToxicBlood"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every other id is a monster of 3 hit points whose one attack deals 1.
inline TileFactory::Builder StandInBuilder(const std::string& id)
{
    if (IsOneOf(CONTENT_IDS, id))
    {
        for (const auto& table : AllTileTables())
        {
            for (const TileBuilderEntry& entry : table)
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
        }
    }
    if (IsOneOf(ITEM_IDS, id))
    {
        return [] { return std::make_shared<Item>(); };
    }
    if (IsOneOf(ABILITY_IDS, id))
    {
        return [] { return std::make_shared<Ability>(); };
    }
    const bool isBoss = IsOneOf(BOSS_IDS, id);
    return [isBoss]() -> std::shared_ptr<Tile>
    {
        auto monster = std::make_shared<Monster>();
        monster->IsBoss = isBoss;
        monster->Hp = std::make_unique<Stat>(3);
        auto attack = std::make_shared<Attack>();
        attack->SetName("Bite");
        attack->AddDetail(AttackDetail::Attack(1));
        monster->Attacks.push_back(attack);
        return monster;
    };
}

inline void InstallStandInCatalogue()
{
    TileFactory::SetBuilderLookup(&StandInBuilder);
}

} // namespace game::testing
