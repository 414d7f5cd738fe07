#include "effects/abilities/dungeons/Waggu.h"

#include "core/GlobalProvider.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <array>
#include <memory>
#include <string_view>

namespace game
{

Waggu::WagguBuff::WagguBuff()
{
    Id = "WagguBuff";
}

Waggu::Waggu()
{
    DungeonStartedAction = []
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        GameState* meta = CurrentRun::Meta();
        if (dungeon == nullptr || meta == nullptr)
        {
            return;
        }
        for (int i = 0; i < 3; ++i)
        {
            if (auto tranquilizer =
                    Catalogue::Get().TileById(TRANQUILIZER, &GlobalProvider::Provider()))
            {
                dungeon->DungeonDeck.AddCard(std::move(tranquilizer));
            }
        }
        dungeon->DungeonDeck.Shuffle(true, meta->Rng);
    };
    // The spawn task tells the dungeon's rules twice of every spawn, so a gobloid ends up with
    // the buff at level 1; the bonus is the same at any level.
    OnTileSpawnedAction = [](Tile* tile)
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && IsGobloid(*monster))
        {
            monster->ApplyBuff(std::make_shared<WagguBuff>());
        }
    };
}

Waggu::~Waggu() = default;

bool Waggu::IsGobloid(const Tile& tile)
{
    static constexpr std::array<std::string_view, 3> GOBLOIDS = {"Gobloid", "GobloidKnucklehead",
                                                                 "GobloidKing"};
    for (const std::string_view id : GOBLOIDS)
    {
        if (tile.Id == id)
        {
            return true;
        }
    }
    return false;
}

} // namespace game
