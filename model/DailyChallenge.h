#pragma once

#include "model/CardPoolEntry.h"
#include "profile/HeroClass.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Effect;
class Gashapon;
class Journey;
class Provider;
class SubDungeon;

// A run modifier: the base of the daily challenges and of the explorer's custom run. It limits
// the classes that may play, can reshape the journey and the starting deck, and carries further
// rules as run-wide effects. A modifier object is a template: the run works on a copy made at
// its start, which is where fields changed during set-up live.
class DailyChallenge
{
public:
    DailyChallenge();
    virtual ~DailyChallenge() = default;

    virtual int SpecialScore() const { return 0; }
    // A new list: the base holds the run's score submission and AdditionalMods; overrides call
    // the base first and append their own.
    virtual std::vector<std::shared_ptr<Effect>> GetMods();
    virtual void AfterInit() {}
    // Boss mode keeps only the boss dungeons.
    virtual void ModifyJourney(Journey& journey);
    virtual void AfterDungeonCompleted(SubDungeon& /*dungeon*/, int /*dungeonIndex*/) {}
    // The class's card pool as this run draws from it; the base keeps the pool as it is.
    virtual std::vector<CardPoolEntry> ModifyCardPool(std::vector<CardPoolEntry> pool) const
    {
        return pool;
    }

    // Keeps the dungeons that stood at 0, 2, 5, 7 and 8 (the journey needs seven or more), marks
    // the first completed, gives the run 90 gems, replaces the rewards, starts the run at the
    // second dungeon and adds a boss rush's rules to AdditionalMods.
    void ModifyJourneyBossesOnly(Journey& journey);
    // Keeps only the perk rewards of every dungeon.
    static void PerksOnly(Journey& journey);
    // A second class, fixed by the run's seed, lends its card pool, and its hero's first perk
    // joins the run hero. The filter is not used.
    void AddAdditionalRandomHero(const std::shared_ptr<Effect>& randomTileFilter);

    std::string Name;
    std::string Description;
    std::vector<HeroClass> AvailableClasses;
    bool IsDeckModifiable = true;
    bool IsDeckViewable = true;
    bool IsShopAvailable = true;
    bool HasSpecialScoring = false;
    bool SupportsBossMode = true;
    bool UseBossMode = false;
    bool IsExplicitSeed = false;
    std::vector<std::string> PerkIdBlacklist;
    std::map<std::string, bool> tileBlackList;
    bool CanViewVelkinsNotes = true;
    std::vector<std::shared_ptr<Effect>> AdditionalMods;
    std::optional<HeroClass> SecondClass;
    std::function<bool()> IsDungeonFinishedOverrideFunction;
    // When set, changes the ticket bag of every random draw from the card pools in place, after
    // the draw's filters and before a second class lends its tickets. No modifier sets one.
    std::function<void(Provider* provider, Gashapon& gashapon)> ModifyGashapon;
};

// The closed list of modifier classes a run save may hold, so a loaded run keeps its rules.
const engine::TypeRegistry<DailyChallenge>& SavedTypes(const DailyChallenge*);

} // namespace game
