#pragma once

#include "core/ViewModel.h"
#include "engine/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Ability;
class Effect;
class Item;
class Minion;
class Monster;
class Provider;
class Unit;

// The base of everything that lies on the board, sits in the belt, waits in a deck or is offered
// in a shop. A tile carries identity, texts and flags and owns an ordered list of effects; it
// answers questions about itself by asking its effects in list order and combining their
// answers by a fixed rule per question, and passes game hooks on to them. Tiles are shared by
// decks, the board, the belt, views and queued tasks, so they always live in a shared_ptr; an
// empty cell or slot holds no tile at all.
class Tile : public ViewModel, public std::enable_shared_from_this<Tile>
{
public:
    Tile();
    ~Tile() override;
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    // The kind of tile, asked instead of testing types; each kind answers for itself.
    virtual Item* AsItem() { return nullptr; }
    virtual Ability* AsAbility() { return nullptr; }
    virtual Monster* AsMonster() { return nullptr; }
    virtual Minion* AsMinion() { return nullptr; }
    virtual Unit* AsUnit() { return nullptr; }
    const Item* AsItem() const { return const_cast<Tile*>(this)->AsItem(); }
    const Ability* AsAbility() const { return const_cast<Tile*>(this)->AsAbility(); }
    const Monster* AsMonster() const { return const_cast<Tile*>(this)->AsMonster(); }
    const Minion* AsMinion() const { return const_cast<Tile*>(this)->AsMinion(); }

    // The last non-empty effect description replaces Description, which is then formatted with
    // DescriptionArgs; a run-wide effect may override the result.
    virtual std::string GetDescription() const;
    virtual void OnAcquired();
    virtual void OnDiscarded();
    virtual void OnAttackBlocked();
    // False as soon as one effect is not targetable; every effect is asked.
    virtual bool CanBeTargeted() const;
    virtual void OnBattleBegin();
    virtual void OnBattleEnd();
    virtual void OnTimeAdvanced() {}
    virtual void OnMonsterDeath(Monster* monster);
    virtual bool CanAcquire() const { return true; }
    virtual std::string CantAcquireReason() const { return {}; }
    virtual bool CanActivate() const { return _canActivate; }
    virtual void SetCanActivate(bool value) { _canActivate = value; }
    // The effect that forbids activating this tile now, or none. Sources in order: the tile's own
    // effects, the dungeon hero's perks, the battle monster's specials, the other selected belt
    // tiles, every belt tile, and last every board tile, where each objection replaces the one
    // before. In the earlier sources the first objection stands.
    virtual std::shared_ptr<Effect> GetEffectBlockingActivation() const;
    virtual bool CanTileActivate() const;
    virtual std::string GetCantActivateReason(Tile* tileToSelect) const;
    virtual void OnCreate();
    virtual void ApplyEffects();
    // A fresh catalogue build of the same id: new Guid, catalogue defaults, none of this
    // instance's state.
    virtual std::shared_ptr<Tile> Copy() const;
    virtual void NotifyAddedToBoard() {}

    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool value) { _isFinished = value; }

    const std::vector<std::shared_ptr<Effect>>& EffectsReadOnly() const { return _effects; }
    // Appends, points the effect at this tile, then tells it.
    void AddEffect(std::shared_ptr<Effect> effect);
    // The same at index (0 = first, up to the list's length); any other index is an error.
    void InsertEffect(std::shared_ptr<Effect> effect, int index);
    // Removes the first occurrence without any hook; the effect's back-reference is cleared even
    // when it was not in the list.
    void RemoveEffect(Effect* effect);
    void SetEffects(const std::vector<std::shared_ptr<Effect>>& effects);
    void ActivateEffects();
    void DeactivateEffects();
    // Only an ability reaches the effects.
    void NotifyAbilityUsed(Tile* tile);

    // Name, unless a run-wide effect overrides it (the last non-empty override wins).
    std::string GetName() const;
    int RechargeCount() const;
    // The number and the icon shown on the tile: the first its effects give, in list order.
    std::string NumericRepresentation() const;
    std::string IconRepresentation() const;
    int BlockAdded() const;
    int GetMaxHpAmount() const;
    bool IsConditionMet() const;
    std::vector<std::shared_ptr<Tile>> GetValidTargets() const;
    bool RequiresTarget() const;
    bool IsSelectable() const;
    std::string GetNotSelectableReason() const;

    void ClearAcquiredHandler() { Acquired.Clear(); }

    // The saved members. A tile read from a save owns its effects and reaches the run through
    // the global provider; what else needs re-binding is up to whoever read it.
    void Describe(engine::ObjectMapper& mapper);
    void OnAfterDeserialize();

    std::string Id;
    std::string Guid;
    std::string Name;
    std::string Description;
    std::optional<std::vector<std::string>> DescriptionArgs;
    std::string Flavor;
    bool SkipInventory = false;
    // Played when the tile is equipped from the belt in place of the default sound; set to the
    // empty text, the tile is equipped in silence.
    std::optional<std::string> CustomEquipSound;
    game::Provider* Provider = nullptr;
    bool IsOmittedFromEncyclopedia = false;
    bool isTrap = false;
    bool CanMinionUse = false;
    bool IsAcquireable = true;
    bool IsDiscardable = true;
    bool IsReplaceable = true;
    bool IsCurse = false;
    bool IsBlessing = false;
    bool IsAcquireOnSpawn = false;
    bool IsForbiddenToIncludeInInitialSpawn = false;
    bool IsSpawned = false;
    bool HideGoldCost = false;
    bool IsFusable = false;
    bool IsDrafted = false;
    bool isShot = false;
    bool IsPassive = false;

    engine::Event<Tile*> Acquired;
    engine::Event<Tile*> Discarded;

protected:
    // The text a tile shows when neither it nor its effects describe it.
    virtual std::string EmptyDescriptionText() const { return {}; }

private:
    std::vector<std::shared_ptr<Effect>> _effects;
    bool _isFinished = false;
    bool _canActivate = false;
};

// The closed list of tile classes a save may hold.
const engine::TypeRegistry<Tile>& SavedTypes(const Tile*);

} // namespace game
