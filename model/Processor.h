#pragma once

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Hero;
class Monster;
class Tile;

// A rule plug-in of the dungeon: one hook per dungeon event and a few value adjusters. Every
// hook does nothing here and every adjuster returns its input, so a plain Processor is a valid
// processor that changes nothing (most perks carry one); rules override what they need.
// Processors are shared by the perk that made them and the dungeon's pipeline.
class Processor
{
public:
    virtual ~Processor() = default;

    // The saved members: processors keep no state of their own.
    void Describe(engine::ObjectMapper& /*mapper*/) {}

    virtual void OnPerkAcquired() {}
    virtual void OnPlayerTakeDamage(Hero* /*hero*/) {}
    virtual void OnDungeonStart() {}
    virtual void OnTileDiscarded(Tile* /*discardedTile*/) {}
    virtual void OnTileAcquired(Tile* /*tile*/) {}
    virtual void OnTileRemovedFromBoard() {}
    virtual void OnTileSpawned(Tile* /*tile*/) {}
    virtual void OnEnterCombat() {}
    virtual void OnMonsterDefeated(Monster* /*monster*/, float /*percentHealthRemaining*/) {}
    virtual void OnPostGravity() {}
    virtual void OnTileEquipped() {}
    virtual int AdjustPoisonDamage(int poisonDamage) { return poisonDamage; }
    virtual int AdjustHpGainFromDiscard(int hp, Tile* /*selectedTile*/) { return hp; }
    virtual int AdjustWeaponDamage(int damage) { return damage; }
    virtual int BonusHeroAttack() { return 0; }
};

// The closed list of processor classes a save may hold (the perks keep theirs).
const engine::TypeRegistry<Processor>& SavedTypes(const Processor*);

} // namespace game
