#include "effects/items/trinkets/MonkeysPaw.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/ListExt.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/composites/MultiEffect.h"
#include "effects/base/composites/WaitForBelt.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/presentation/MeltTile.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "engine/Log.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

constexpr float CONJURE_DELAY = 1.0f;
constexpr float MELT_DELAY = 0.5f;

} // namespace

MonkeysPaw::MonkeysPaw() = default;

MonkeysPaw::~MonkeysPaw() = default;

void MonkeysPaw::OnHeroFinishedAttack()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* run = CurrentRun::Meta();
    if (dungeon == nullptr || run == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<Tile>> candidates;
    for (const auto& card : dungeon->DungeonDeck.CardsReadOnly())
    {
        if (card != nullptr && card->AsAbility() != nullptr && !card->IsBlessing &&
            !card->IsCurse && card->IsReplaceable)
        {
            candidates.push_back(card);
        }
    }
    if (candidates.empty())
    {
        return;
    }
    engine::Random& rng = run->Rng;
    ListExt::Shuffle(candidates, &rng);
    const std::shared_ptr<Tile> chosen =
        candidates[static_cast<std::size_t>(rng.Next(static_cast<int>(candidates.size())))];

    // The curse is drawn from the run's generator too, so a seeded run replays the same curse.
    const std::shared_ptr<Tile> drawn = TileUtil::RandomCurse(&rng);
    const std::shared_ptr<Tile> curse =
        drawn != nullptr ? Catalogue::Get().TileById(drawn->Id, &GlobalProvider::Provider())
                         : nullptr;
    if (curse == nullptr)
    {
        return;
    }

    dungeon->DungeonDeck.RemoveCard(chosen);
    auto transformation = std::make_shared<MultiEffect>(std::vector<std::shared_ptr<Effect>>{
        std::make_shared<PlaySoundOnUse>(Sounds::CURSE_APPEAR),
        std::make_shared<ShowFxOnSelf>(EffectsAssets::MAGICAL_EFFECT),
        std::make_shared<ConjureTileIntoDeck>(curse->Id, nullptr, 1, CONJURE_DELAY, true, false),
        std::make_shared<MeltTile>(chosen->Id)->WithDelay(MELT_DELAY),
    });
    auto wait = std::make_shared<WaitForBelt>(transformation);
    wait->SetTile(GetTile());
    wait->Apply();
    engine::Log::Info("Removing " + chosen->Name + " and adding " + curse->Name);
}

} // namespace game
