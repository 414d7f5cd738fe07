#include "effects/items/companion/BaseCompanion.h"

#include "core/GlobalProvider.h"
#include "effects/items/minions/MinionSupport.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/ViewSync.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/BeltUtil.h"
#include "tasks/RemoveTileInBeltTask.h"

#include <array>
#include <memory>
#include <vector>

namespace game
{

BaseCompanion::BaseCompanion()
{
    OnGameResumeAction = [this] { RebindBeltTiles(); };
}

BaseCompanion::~BaseCompanion() = default;

Companion* BaseCompanion::ThisCompanion() const
{
    return minions::AsCompanion(GetTile());
}

void BaseCompanion::OnThisTileAcquired()
{
    Companion* companion = ThisCompanion();
    if (companion == nullptr)
    {
        return;
    }
    auto belt = std::make_shared<Belt>();
    const std::array<const char*, Belt::SLOT_COUNT> ids{SWAP_HEROES, TIER_1, TIER_2, TIER_3};
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        belt->SetTileAt(slot, Catalogue::Get().TileById(ids[static_cast<std::size_t>(slot)],
                                                        &GlobalProvider::Provider()));
    }
    companion->Belt = std::move(belt);
}

void BaseCompanion::OnActivate()
{
    Effect::OnActivate();
    Companion* companion = ThisCompanion();
    if (companion == nullptr)
    {
        return;
    }
    BeltUtil::ShowCompanionBelt(*companion);
    const bool hasSeenLesson = Storage::HasInstance() && Storage::Instance().ActiveSave &&
                               Storage::Instance().ActiveSave->hasSeenCompanionLevelingTutorial;
    if (!hasSeenLesson)
    {
        TutorialStarter::Get().BeginTip(OneTimeTip::CompanionLeveling, companion);
    }
}

void BaseCompanion::OnAfterAttackPhase()
{
    Companion* companion = ThisCompanion();
    if (companion == nullptr)
    {
        return;
    }
    const auto keepTile = companion->shared_from_this();
    const auto keepSelf = shared_from_this();
    for (const auto& tile : companion->OwnBelt().SafeNonNullTiles())
    {
        for (const auto& effect : std::vector(tile->EffectsReadOnly()))
        {
            effect->OnAfterAttackPhase();
        }
    }
    Belt* heroBelt = HeroBelt();
    if (heroBelt != nullptr && heroBelt->IsTileSelected(companion))
    {
        BindBeltCardToFighter();
    }
    else
    {
        SyncViewOf(*companion);
    }
    Minion* copy = LinkedMinion();
    if (copy == nullptr || copy->CurrentHp() > 0)
    {
        return;
    }
    BeltUtil::HideCompanionBelt();
    if (heroBelt != nullptr)
    {
        // The copy has taken the companion's slot by now; the slot is what goes.
        const int slot = heroBelt->IndexOfTile(companion);
        RemoveTileInBeltTask::Execute(heroBelt, slot >= 0 ? slot : heroBelt->IndexOfTile(copy));
    }
    _linkedMinion = nullptr;
    Effect::NotifyMinionDied(companion);
}

void BaseCompanion::Recharge()
{
    Companion* companion = ThisCompanion();
    if (companion == nullptr)
    {
        return;
    }
    for (const auto& tile : companion->OwnBelt().SafeNonNullTiles())
    {
        for (const auto& effect : std::vector(tile->EffectsReadOnly()))
        {
            effect->Recharge();
        }
    }
}

void BaseCompanion::RebindBeltTiles()
{
    Companion* companion = ThisCompanion();
    if (companion == nullptr)
    {
        return;
    }
    for (const auto& tile : companion->OwnBelt().SafeNonNullTiles())
    {
        tile->Provider = &GlobalProvider::Provider();
        for (const auto& effect : tile->EffectsReadOnly())
        {
            effect->SetTile(tile.get());
        }
    }
}

} // namespace game
