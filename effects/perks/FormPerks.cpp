#include "effects/perks/FormPerks.h"

#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/assets/loaders/HeroAssets.h"
#include "effects/perks/PerkSupport.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/TopBarPresenter.h"
#include "rules/TileUtil.h"
#include "tasks/DealDamageTask.h"

namespace game
{
namespace
{

void ShowLooks(Hero& hero, const char* card, const char* bubble, bool syncHero)
{
    hero.HeroCardTemplatePath = card;
    hero.HeroBubbleTemplatePath = bubble;
    if (hero.View() != nullptr)
    {
        TopBarPresenter::Get().InvalidateHeroBubble();
        if (syncHero)
        {
            hero.RequestSync();
        }
    }
}

} // namespace

Priestess::Priestess()
{
    // A loaded dungeon hero comes back with its class's looks; the form's are lent again.
    OnGameResumeAction = [this]
    {
        if (Hero* hero = perks::HeroOf(*this))
        {
            ShowLooks(*hero, HeroAssets::VADI_SPRITE_TEMPLATE, HeroAssets::VADI_BUBBLE, false);
        }
    };
}

void Priestess::OnDungeonStarted()
{
    if (Hero* hero = perks::HeroOf(*this))
    {
        ShowLooks(*hero, HeroAssets::VADI_SPRITE_TEMPLATE, HeroAssets::VADI_BUBBLE, true);
    }
}

void Priestess::OnOtherTileRemovedFromBoard(Provider* /*provider*/, game::Tile* otherTile)
{
    const Board* board = perks::BoardOf(*this);
    if (otherTile == nullptr || !otherTile->IsCurse || board == nullptr)
    {
        return;
    }
    bool soundPlayed = false;
    for (const auto& tile : board->TilesInRow(otherTile))
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster == nullptr)
        {
            continue;
        }
        DealDamageTask::Execute(monster, nullptr, DAMAGE, true, DamageType::Shadow, true);
        if (!soundPlayed)
        {
            perks::PlaySound(Sounds::COMBAT_SPELL_HOLY_ATK);
            soundPlayed = true;
        }
    }
}

Queen::Queen()
{
    OnGameResumeAction = [this]
    {
        if (Hero* hero = perks::HeroOf(*this))
        {
            ShowLooks(*hero, HeroAssets::ShadowVadiTemplate, HeroAssets::ShadowVadiBubbleTemplate,
                      false);
        }
    };
}

Necrodude::Necrodude()
{
    DungeonStartedAction = [this]
    {
        Hero* hero = perks::HeroOf(*this);
        if (hero == nullptr || hero->Hp == nullptr)
        {
            return;
        }
        hero->Hp->UpdateBonusMax(HP_PENALTY);
        hero->RequestSync();
        hero->Hp->SetToMax();
    };
    AdjustHealthRecoveryFromDiscarding = [](int amount, game::Tile* tile)
    { return TileUtil::IsTombstone(tile) ? amount : 0; };
}

std::shared_ptr<game::Tile> Necrodude::CreateTileInPlaceOfDeadMonster(Monster* monster)
{
    return Catalogue::Get().TileById("Tombstone", monster != nullptr ? monster->Provider : nullptr);
}

} // namespace game
