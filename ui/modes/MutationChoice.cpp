#include "ui/modes/MutationChoice.h"

#include "content/HeroFactory.h"
#include "model/DailyChallenge.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "text/strings/Errors.h"
#include "ui/heroes/SelectHeroScene.h"

#include <algorithm>
#include <utility>

namespace game
{

namespace
{

bool Allows(const DailyChallenge& mutation, HeroClass heroClass)
{
    return std::ranges::find(mutation.AvailableClasses, heroClass) !=
           mutation.AvailableClasses.end();
}

} // namespace

MutationChoice::MutationChoice(std::vector<std::unique_ptr<DailyChallenge>> mutations,
                               std::vector<HeroClass> roster, LockedToast lockedToast)
    : _roster(std::move(roster)), _lockedToast(std::move(lockedToast))
{
    for (std::unique_ptr<DailyChallenge>& mutation : mutations)
    {
        if (mutation != nullptr &&
            std::ranges::any_of(mutation->AvailableClasses,
                                [this](HeroClass heroClass) { return !IsLocked(heroClass); }))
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
    return MutationChoice(DailyChallengeUtil::AllMods(), HeroFactory::AllHeroes(),
                          [](HeroClass heroClass) -> std::string
                          {
                              const auto& save = Storage::Instance().ActiveSave;
                              const std::string* refusal = SelectHeroScene::RefusalFor(
                                  heroClass, nullptr,
                                  save != nullptr && save->HasCompletedMainTutorial);
                              return refusal != nullptr ? *refusal : std::string();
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
    if (std::string locked = _lockedToast(heroClass); !locked.empty())
    {
        return locked;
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
