#include "model/Tile.h"

#include "core/GlobalProvider.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/RunSaveFields.h"
#include "model/Snapshot.h"
#include "model/Trait.h"
#include "rules/BeltManager.h"
#include "text/StringResource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace game
{
namespace
{

// The belt a tile's activation is judged against: the belt in use, else the dungeon's.
const Belt* ActivationBelt()
{
    if (const BeltManager* manager = GlobalProvider::Provider().Get<BeltManager>())
    {
        if (const Belt* current = manager->CurrentBelt())
        {
            return current;
        }
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

// The last non-empty answer of the run-wide effects, or empty without a run.
template <class Ask> std::string RunWideOverride(Ask&& ask)
{
    std::string result;
    if (const GameState* meta = CurrentRun::Meta())
    {
        ForEachInSnapshot(meta->GlobalEffectsReadOnly(),
                          [&](const auto& effect)
                          {
                              std::string answer = ask(*effect);
                              if (!answer.empty())
                              {
                                  result = std::move(answer);
                              }
                          });
    }
    return result;
}

} // namespace

Tile::Tile() = default;

Tile::~Tile()
{
    for (const auto& effect : _effects)
    {
        if (effect->GetTile() == this)
        {
            effect->SetTile(nullptr);
        }
    }
}

std::string Tile::GetDescription() const
{
    std::string text = Description;
    for (const auto& effect : _effects)
    {
        std::string own = effect->Description();
        if (!own.empty())
        {
            text = std::move(own);
        }
    }
    if (text.empty())
    {
        text = EmptyDescriptionText();
    }
    if (DescriptionArgs.has_value())
    {
        text = StringResource::FormatArguments(text, *DescriptionArgs);
    }
    Tile* self = const_cast<Tile*>(this);
    std::string override =
        RunWideOverride([self](const Effect& effect) { return effect.GetTileDescription(self); });
    return override.empty() ? text : override;
}

void Tile::OnAcquired()
{
    Acquired.Raise(this);
}

void Tile::OnDiscarded()
{
    Discarded.Raise(this);
}

void Tile::OnAttackBlocked()
{
    const auto keepAlive = weak_from_this().lock();
    ForEachInSnapshot(_effects, [](const auto& effect) { effect->OnAttackBlocked(); });
}

bool Tile::CanBeTargeted() const
{
    const auto keepAlive = weak_from_this().lock();
    bool targetable = true;
    ForEachInSnapshot(_effects,
                      [&](const auto& effect)
                      {
                          if (!effect->IsTargetable())
                          {
                              targetable = false;
                          }
                      });
    return targetable;
}

void Tile::OnBattleBegin()
{
    const auto keepAlive = weak_from_this().lock();
    ForEachInSnapshot(_effects, [](const auto& effect) { effect->OnBattleBegin(); });
}

void Tile::OnBattleEnd()
{
    const auto keepAlive = weak_from_this().lock();
    ForEachInSnapshot(_effects, [](const auto& effect) { effect->OnBattleEnd(); });
}

void Tile::OnMonsterDeath(Monster* monster)
{
    const auto keepAlive = weak_from_this().lock();
    ForEachInSnapshot(_effects, [monster](const auto& effect) { effect->OnMonsterDeath(monster); });
}

std::shared_ptr<Effect> Tile::GetEffectBlockingActivation() const
{
    const auto keepAlive = weak_from_this().lock();
    Tile* self = const_cast<Tile*>(this);
    std::shared_ptr<Effect> blocker;
    const auto firstObjection =
        [&](const std::vector<std::shared_ptr<Effect>>& effects, auto&& objects)
    {
        ForEachInSnapshot(effects,
                          [&](const auto& effect)
                          {
                              if (blocker == nullptr && objects(*effect))
                              {
                                  blocker = effect;
                              }
                          });
    };
    const auto ownObjection = [self](const Effect& effect)
    { return !effect.CanThisTileActivate(self); };
    const auto siblingObjection = [self](const Effect& effect)
    { return !effect.CanSiblingTileActivate(self); };
    const auto passiveObjection = [self](const Effect& effect)
    { return !effect.PassiveCanSiblingTileActivate(self); };

    const Belt* belt = ActivationBelt();
    const DungeonState* dungeon = CurrentRun::Dungeon();

    firstObjection(_effects, ownObjection);
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        for (const auto& perk : dungeon->Hero->SafePerks())
        {
            if (blocker == nullptr && perk != nullptr && perk->Effect != nullptr &&
                ownObjection(*perk->Effect))
            {
                blocker = perk->Effect;
            }
        }
    }
    if (dungeon != nullptr && dungeon->Battle != nullptr && dungeon->Battle->Monster != nullptr)
    {
        firstObjection(dungeon->Battle->Monster->Specials, siblingObjection);
    }
    if (belt != nullptr)
    {
        for (const auto& other : belt->SafeNonNullTiles())
        {
            if (other.get() != this && belt->IsTileSelected(other.get()))
            {
                firstObjection(other->EffectsReadOnly(), siblingObjection);
            }
        }
        for (const auto& any : belt->SafeNonNullTiles())
        {
            firstObjection(any->EffectsReadOnly(), passiveObjection);
        }
    }
    // Every board effect is asked, and the last one that objects wins over all earlier sources.
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        for (const auto& onBoard : dungeon->Board->SafeNonNullTiles())
        {
            ForEachInSnapshot(onBoard->EffectsReadOnly(),
                              [&](const auto& effect)
                              {
                                  if (effect->CanBeltTileActivateWhileThisTileOnBoard &&
                                      !effect->CanBeltTileActivateWhileThisTileOnBoard(self))
                                  {
                                      blocker = effect;
                                  }
                              });
        }
    }
    return blocker;
}

bool Tile::CanTileActivate() const
{
    return GetEffectBlockingActivation() == nullptr;
}

std::string Tile::GetCantActivateReason(Tile* tileToSelect) const
{
    if (const auto blocker = GetEffectBlockingActivation())
    {
        std::string reason = blocker->GetCantActivateReason(tileToSelect);
        if (!reason.empty())
        {
            return reason;
        }
    }
    std::string result;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        for (const auto& buff : dungeon->Hero->SafeBuffList())
        {
            std::string reason = buff->CantActivateReason();
            if (!reason.empty())
            {
                result = std::move(reason);
            }
        }
    }
    return result;
}

void Tile::OnCreate()
{
    const auto keepAlive = weak_from_this().lock();
    ForEachInSnapshot(_effects, [](const auto& effect) { effect->OnCreated(); });
}

void Tile::ApplyEffects()
{
    for (const auto& effect : std::vector(_effects))
    {
        effect->Apply();
    }
}

void Tile::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("CanActivate", _canActivate);
    mapper.Field("Id", Id);
    mapper.Field("Guid", Guid);
    mapper.Field("Name", Name);
    if (mapper.Field("_effects", _effects) && mapper.IsReading())
    {
        RejectEmptyPlaces(_effects, "_effects");
    }
    mapper.Field("Description", Description);
    DescriptionArgsField(mapper, "DescriptionArgs", DescriptionArgs);
    mapper.Field("Flavor", Flavor);
    mapper.Field("SkipInventory", SkipInventory);
    OptionalSoundField(mapper, "CustomEquipSound", CustomEquipSound);
    mapper.Field("IsOmittedFromEncyclopedia", IsOmittedFromEncyclopedia);
    mapper.Field("isTrap", isTrap);
    mapper.Field("CanMinionUse", CanMinionUse);
    mapper.Field("IsAcquireable", IsAcquireable);
    mapper.Field("IsDiscardable", IsDiscardable);
    mapper.Field("IsReplaceable", IsReplaceable);
    mapper.Field("IsCurse", IsCurse);
    mapper.Field("IsBlessing", IsBlessing);
    mapper.Field("IsAcquireOnSpawn", IsAcquireOnSpawn);
    mapper.Field("IsForbiddenToIncludeInInitialSpawn", IsForbiddenToIncludeInInitialSpawn);
    mapper.Field("IsSpawned", IsSpawned);
    mapper.Field("HideGoldCost", HideGoldCost);
    mapper.Field("IsFusable", IsFusable);
    mapper.Field("IsDrafted", IsDrafted);
    mapper.Field("isShot", isShot);
    mapper.Field("IsPassive", IsPassive);
}

void Tile::OnAfterDeserialize()
{
    // Tiles are also read where no re-binding step reaches them (a minion's source, tiles held
    // by effects), and neither a missing owner nor a missing provider may reach play.
    Provider = &GlobalProvider::Provider();
    for (const auto& effect : _effects)
    {
        effect->SetTile(this);
    }
}

std::shared_ptr<Tile> Tile::Copy() const
{
    return Catalogue::Get().TileById(Id, Provider);
}

void Tile::AddEffect(std::shared_ptr<Effect> effect)
{
    if (effect == nullptr)
    {
        throw std::invalid_argument("Tile " + Id + ": cannot add a missing effect");
    }
    _effects.push_back(effect);
    effect->SetTile(this);
    effect->OnTileAttached();
}

void Tile::InsertEffect(std::shared_ptr<Effect> effect, int index)
{
    if (effect == nullptr)
    {
        throw std::invalid_argument("Tile " + Id + ": cannot insert a missing effect");
    }
    if (index < 0 || static_cast<std::size_t>(index) > _effects.size())
    {
        throw std::out_of_range("Tile " + Id + ": cannot insert an effect at index " +
                                std::to_string(index) + " of a list of " +
                                std::to_string(_effects.size()));
    }
    _effects.insert(_effects.begin() + index, effect);
    effect->SetTile(this);
    effect->OnTileAttached();
}

void Tile::RemoveEffect(Effect* effect)
{
    if (effect == nullptr)
    {
        return;
    }
    const auto it = std::find_if(_effects.begin(), _effects.end(),
                                 [effect](const auto& held) { return held.get() == effect; });
    // The list's reference may be the last one: clear the back-reference before letting go.
    effect->SetTile(nullptr);
    if (it != _effects.end())
    {
        _effects.erase(it);
    }
}

void Tile::SetEffects(const std::vector<std::shared_ptr<Effect>>& effects)
{
    // The given list may be this tile's own, so take a copy before emptying ours.
    const std::vector<std::shared_ptr<Effect>> incoming = effects;
    _effects.clear();
    for (const auto& effect : incoming)
    {
        AddEffect(effect);
    }
}

// The walks below go over the live list: their effects must not change it.
void Tile::ActivateEffects()
{
    for (const auto& effect : std::vector(_effects))
    {
        effect->OnActivate();
    }
}

void Tile::DeactivateEffects()
{
    for (const auto& effect : std::vector(_effects))
    {
        effect->OnDeactivate();
    }
}

void Tile::NotifyAbilityUsed(Tile* tile)
{
    Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
    if (ability == nullptr)
    {
        return;
    }
    for (const auto& effect : std::vector(_effects))
    {
        effect->OnAbilityUsed(ability);
    }
}

std::string Tile::GetName() const
{
    Tile* self = const_cast<Tile*>(this);
    std::string override =
        RunWideOverride([self](const Effect& effect) { return effect.GetTileName(self); });
    return override.empty() ? Name : override;
}

int Tile::RechargeCount() const
{
    for (const auto& effect : _effects)
    {
        if (const int counter = effect->GetRechargeCounter(); counter != 0)
        {
            return counter;
        }
    }
    return 0;
}

std::string Tile::NumericRepresentation() const
{
    for (const auto& effect : _effects)
    {
        if (std::string number = effect->NumericRepresentation(); !number.empty())
        {
            return number;
        }
    }
    return {};
}

std::string Tile::IconRepresentation() const
{
    for (const auto& effect : _effects)
    {
        if (std::string icon = effect->Icon(); !icon.empty())
        {
            return icon;
        }
    }
    return {};
}

int Tile::BlockAdded() const
{
    int total = 0;
    for (const auto& effect : _effects)
    {
        total += effect->BlockAdded();
    }
    return total;
}

int Tile::GetMaxHpAmount() const
{
    int total = 0;
    for (const auto& effect : _effects)
    {
        total += effect->GetMaxHpAmount();
    }
    return total;
}

bool Tile::IsConditionMet() const
{
    const auto keepAlive = weak_from_this().lock();
    bool met = false;
    ForEachInSnapshot(_effects,
                      [&](const auto& effect)
                      {
                          if (!met && effect->IsConditionMet())
                          {
                              met = true;
                          }
                      });
    return met;
}

std::vector<std::shared_ptr<Tile>> Tile::GetValidTargets() const
{
    std::vector<std::shared_ptr<Tile>> targets;
    for (const auto& effect : _effects)
    {
        const auto own = effect->ValidTargets();
        targets.insert(targets.end(), own.begin(), own.end());
    }
    return targets;
}

bool Tile::RequiresTarget() const
{
    return std::any_of(_effects.begin(), _effects.end(),
                       [](const auto& effect) { return effect->RequiresTarget(); });
}

bool Tile::IsSelectable() const
{
    const auto keepAlive = weak_from_this().lock();
    bool selectable = true;
    ForEachInSnapshot(_effects,
                      [&](const auto& effect)
                      {
                          if (selectable && effect->IsSelectable && !effect->IsSelectable())
                          {
                              selectable = false;
                          }
                      });
    return selectable;
}

std::string Tile::GetNotSelectableReason() const
{
    const auto keepAlive = weak_from_this().lock();
    std::string reason;
    ForEachInSnapshot(_effects,
                      [&](const auto& effect)
                      {
                          if (effect->IsSelectable && !effect->IsSelectable())
                          {
                              std::string own = effect->GetNotSelectableReason();
                              if (!own.empty())
                              {
                                  reason = std::move(own);
                              }
                          }
                      });
    return reason;
}

} // namespace game
