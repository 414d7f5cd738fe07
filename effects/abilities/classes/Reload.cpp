#include "effects/abilities/classes/Reload.h"

#include "core/GlobalProvider.h"
#include "core/ListExt.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game
{

Reload::Reload() = default;

Reload::Reload(int shotsToShuffle) : ShotsToShuffle(shotsToShuffle) {}

Reload::~Reload() = default;

void Reload::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("ShotsToShuffle", ShotsToShuffle);
}

void Reload::Apply()
{
    game::Tile* own = GetTile();
    const GlobalStatListener* stats = DungeonUtil::GlobalStatListener(
        own != nullptr && own->Provider != nullptr ? own->Provider : &GlobalProvider::Provider());
    GameState* meta = CurrentRun::Meta();
    if (stats == nullptr || meta == nullptr)
    {
        return;
    }
    std::vector<std::string> shots;
    for (const auto& tile : stats->AcquiredTileList)
    {
        if (tile != nullptr && tile->isShot)
        {
            shots.push_back(tile->Id);
        }
    }
    ListExt::Shuffle(shots, &meta->Rng);
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(ShotsToShuffle, 0)), shots.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto conjure = std::make_shared<ConjureTileIntoDeck>(
            shots[i], nullptr, 1, static_cast<float>(i) * SPACING, true, true);
        conjure->SetTile(own);
        conjure->Apply();
    }
}

} // namespace game
