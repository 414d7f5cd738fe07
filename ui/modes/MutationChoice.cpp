#include "ui/modes/MutationChoice.h"

#include "content/HeroFactory.h"
#include "model/DailyChallenge.h"
#include "model/Hero.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/HeroUtil.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <utility>

namespace game
{

namespace
{

// The experience level of the unlocking hero that opens a locked one, as the toast names it.
constexpr int UNLOCK_LEVEL = 3;

bool Allows(const DailyChallenge& mutation, HeroClass heroClass)
{
    return std::ranges::find(mutation.AvailableClasses, heroClass) !=
           mutation.AvailableClasses.end();
}

} // namespace

MutationChoice::MutationChoice(std::vector<std::unique_ptr<DailyChallenge>> mutations,
                               std::vector<HeroClass> roster, IsUnlocked isUnlocked,
                               HeroName heroName)
    : _roster(std::move(roster)), _isUnlocked(std::move(isUnlocked)), _heroName(std::move(heroName))
{
    for (std::unique_ptr<DailyChallenge>& mutation : mutations)
    {
        if (mutation != nullptr && std::ranges::any_of(mutation->AvailableClasses, _isUnlocked))
        {
            _mutations.push_back(std::move(mutation));
        }
    }
    std::ranges::stable_sort(_mutations, {},
                             [](const std::unique_ptr<DailyChallenge>& mutation)
                             { return mutation->Name; });
    // The second is offered first; a list of one has only the first to offer.
    if (_mutations.size() >= 2)
    {
        SelectMutation(1);
    }
    else if (!_mutations.empty())
    {
        SelectMutation(0);
    }
}

MutationChoice MutationChoice::FromGame()
{
    return MutationChoice(
        DailyChallengeUtil::AllMods(), HeroFactory::AllHeroes(), &HeroUtil::IsUnlocked,
        [](HeroClass heroClass) -> std::string
        {
            const std::unique_ptr<game::Hero> hero = HeroFactory::CreateHero(heroClass);
            return hero != nullptr ? hero->Name : std::string();
        });
}

const DailyChallenge* MutationChoice::Selected() const
{
    return _selected ? _mutations[*_selected].get() : nullptr;
}

void MutationChoice::SelectMutation(std::size_t index)
{
    if (index >= _mutations.size())
    {
        return;
    }
    _selected = index;
    if (!_hero || !Allows(*_mutations[index], *_hero))
    {
        SelectFirstAllowedHero();
    }
}

void MutationChoice::SelectFirstAllowedHero()
{
    const DailyChallenge* mutation = Selected();
    if (mutation != nullptr && !mutation->AvailableClasses.empty())
    {
        _hero = mutation->AvailableClasses.front();
    }
}

bool MutationChoice::IsProhibited(HeroClass heroClass) const
{
    const DailyChallenge* mutation = Selected();
    return mutation != nullptr && !Allows(*mutation, heroClass);
}

std::string MutationChoice::ClickHero(HeroClass heroClass)
{
    if (!_isUnlocked(heroClass))
    {
        return StringResource::Format(StringResource::Errors::REACH_LEVEL_WITH_HERO, UNLOCK_LEVEL,
                                      _heroName(HeroUtil::HeroThatUnlocksHero(heroClass)),
                                      _heroName(heroClass));
    }
    const DailyChallenge* mutation = Selected();
    if (mutation == nullptr || !Allows(*mutation, heroClass))
    {
        return StringResource::Errors::HeroNotAvailableForMutation;
    }
    _hero = heroClass;
    return {};
}

bool MutationChoice::IsBossModeShown() const
{
    const DailyChallenge* mutation = Selected();
    return mutation != nullptr && mutation->SupportsBossMode;
}

const DailyChallenge* MutationChoice::Continue()
{
    if (_continued || !_selected)
    {
        return nullptr;
    }
    _continued = true;
    DailyChallenge& mutation = *_mutations[*_selected];
    if (_bossMode && mutation.SupportsBossMode)
    {
        mutation.UseBossMode = true;
    }
    return &mutation;
}

} // namespace game
