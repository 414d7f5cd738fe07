#include "core/TutorialStepSource.h"

#include <utility>

namespace game
{
namespace
{

struct Lookups
{
    TutorialStepSource::StepLookup forAddedTasks;
    TutorialStepSource::StepLookup forCompletedTasks;
};

Lookups& Installed()
{
    static Lookups lookups;
    return lookups;
}

} // namespace

void TutorialStepSource::Install(StepLookup stepForAddedTasks, StepLookup stepForCompletedTasks)
{
    Installed() = Lookups{std::move(stepForAddedTasks), std::move(stepForCompletedTasks)};
}

void TutorialStepSource::Reset()
{
    Installed() = Lookups{};
}

std::shared_ptr<Tutorial> TutorialStepSource::StepForAddedTasks()
{
    const auto& lookup = Installed().forAddedTasks;
    return lookup ? lookup() : nullptr;
}

std::shared_ptr<Tutorial> TutorialStepSource::StepForCompletedTasks()
{
    const auto& lookup = Installed().forCompletedTasks;
    return lookup ? lookup() : nullptr;
}

} // namespace game
