#include "effects/items/forms/PriestForm.h"

#include "core/Provider.h"
#include "effects/items/board/BoardActionSupport.h"
#include "effects/items/drafts/ReplacePerk.h"
#include "effects/items/presentation/NotifyAboutToTransform.h"
#include "effects/items/presentation/NotifyTransformed.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "presenters/BoardActionViews.h"

#include <algorithm>

namespace game
{
namespace
{

Hero* DungeonHeroFor(const Tile* tile)
{
    if (Hero* hero = boardactions::ContextOf(tile).GetHero())
    {
        return hero;
    }
    DungeonState* dungeon = boardactions::DungeonOf(tile);
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

bool HasPerk(const Hero& hero, const std::string& perkId)
{
    return std::any_of(hero.Perks.begin(), hero.Perks.end(),
                       [&](const auto& perk) { return perk != nullptr && perk->Id == perkId; });
}

} // namespace

std::vector<std::shared_ptr<Effect>> PriestForm::MakeSteps() const
{
    auto swap = std::make_shared<ReplacePerk>(otherPerkId);
    swap->With(perkId);
    return {
        std::make_shared<NotifyAboutToTransform>(perkId),
        std::move(swap),
        std::make_shared<PlaySoundOnUse>(sound),
        std::make_shared<NotifyTransformed>(perkId),
    };
}

void PriestForm::ChangeInto(Tile* tile, const std::vector<std::shared_ptr<Effect>>& steps) const
{
    Hero* hero = DungeonHeroFor(tile);
    if (hero == nullptr || HasPerk(*hero, perkId))
    {
        return;
    }
    BoardActionViews& views = BoardActionViews::Get();
    views.SilenceNarrator(NARRATOR_SILENCE_SECONDS);
    hero->HeroCardTemplatePath = cardLook;
    hero->HeroBubbleTemplatePath = bubbleLook;
    views.ShowHeroFormChange(*hero, effectsAsset);
    const std::vector<std::shared_ptr<Effect>> walk = steps;
    for (const auto& step : walk)
    {
        step->SetTile(tile);
        step->Apply();
    }
}

void PriestForm::HushForOwnTile(const Tile* ownTile, const Tile* acquiredTile)
{
    if (acquiredTile != nullptr && acquiredTile == ownTile)
    {
        BoardActionViews::Get().SilenceNarrator(NARRATOR_SILENCE_SECONDS);
    }
}

} // namespace game
