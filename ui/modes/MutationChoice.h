#pragma once

#include "profile/HeroClass.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

class DailyChallenge;

// What the mutation dialog lets the player choose, apart from its views: the offered mutations,
// the one selected, the hero shown for it, the boss-dungeons-only switch, and the OK that hands
// the mutation to the run. The choice owns the mutations, so the one handed on stays alive for
// as long as the choice does.
class MutationChoice
{
public:
    // Why a hero may not be played yet: the toast a click on its icon shows, or an empty text
    // for a hero the player may take.
    using LockedToast = std::function<std::string(HeroClass heroClass)>;

    // Offers the mutations with at least one allowed hero that is unlocked, sorted by name (ties
    // keep their given order), and preselects one: the second when two or more are offered, else
    // the only one. roster is the order of the hero icons.
    MutationChoice(std::vector<std::unique_ptr<DailyChallenge>> mutations,
                   std::vector<HeroClass> roster, LockedToast lockedToast);
    // The game's own mutations and roster. A hero is locked here exactly where the narrator's
    // coat refuses it, so the two never disagree on which heroes a player may take.
    static MutationChoice FromGame();

    const std::vector<std::unique_ptr<DailyChallenge>>& Mutations() const { return _mutations; }
    // None only when no mutation is offered.
    const DailyChallenge* Selected() const;
    std::optional<std::size_t> SelectedIndex() const { return _selected; }
    void SelectMutation(std::size_t index);

    // The heroes whose icons the dialog shows, in order.
    const std::vector<HeroClass>& Roster() const { return _roster; }
    // The hero marked in the dialog; none only when no mutation is offered.
    std::optional<HeroClass> Hero() const { return _hero; }
    // Whether the selected mutation leaves out the hero of the roster.
    bool IsProhibited(HeroClass heroClass) const;
    // Whether the player may not take the hero yet, whatever the mutation.
    bool IsLocked(HeroClass heroClass) const { return !_lockedToast(heroClass).empty(); }
    // A click on a hero icon: marks the hero and returns an empty text, or returns the toast to
    // show when the hero is locked or the mutation does not allow it.
    std::string ClickHero(HeroClass heroClass);

    bool IsBossModeShown() const;
    bool IsBossMode() const { return _bossMode; }
    void SetBossMode(bool on) { _bossMode = on; }

    // OK: the selected mutation, in boss mode when the switch is on and the mutation supports
    // it, for the run to begin with. None when nothing is offered or OK was already taken, so a
    // second press begins no second run.
    const DailyChallenge* Continue();

private:
    void SelectFirstAllowedHero();

    std::vector<std::unique_ptr<DailyChallenge>> _mutations;
    std::vector<HeroClass> _roster;
    LockedToast _lockedToast;
    std::optional<std::size_t> _selected;
    std::optional<HeroClass> _hero;
    bool _bossMode = false;
    bool _continued = false;
};

} // namespace game
