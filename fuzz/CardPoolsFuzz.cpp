// Feeds outside text to the card pools' table reader: any bytes as the table, then the pools it
// gave are asked for every class, for each id they hold, and for each class's bag of tickets.
// What the reader keeps must hold together: every pool row is of its class (or the warrior's,
// which stands in for a class without rows) or neutral, every id
// answers a row of its own, and no row brings a bag more than three tickets.

#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "core/Gashapon.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CardPools::LoadFromText(text);
    for (const HeroClass heroClass : HeroFactory::AllHeroes())
    {
        const auto& pool = CardPools::CardEntriesForHero(heroClass);
        for (const CardPoolEntry& row : pool)
        {
            // A class the table never names is answered with the warrior's pool.
            if (row.HeroClass != heroClass && row.HeroClass != HeroClass::neutral &&
                row.HeroClass != HeroClass::warrior)
            {
                std::abort();
            }
            if (CardPools::EntryForTileId(row.TileId).TileId != row.TileId)
            {
                std::abort();
            }
        }
        Gashapon bag = CardPools::CreateGashaponForHero(heroClass, {}, 0);
        if (bag.TicketCount() > 3 * static_cast<int>(pool.size()))
        {
            std::abort();
        }
    }
    return 0;
}
