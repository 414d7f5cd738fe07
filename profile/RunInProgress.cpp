#include "profile/RunInProgress.h"

#include <utility>

namespace game
{
namespace
{

RunInProgress::Operations& Installed()
{
    static RunInProgress::Operations operations;
    return operations;
}

} // namespace

void RunInProgress::Install(Operations operations)
{
    Installed() = std::move(operations);
}

void RunInProgress::Save(bool immediately, const std::optional<std::string>& filePath)
{
    if (Installed().save)
    {
        Installed().save(immediately, filePath);
    }
}

void RunInProgress::Load()
{
    if (Installed().load)
    {
        Installed().load();
    }
}

engine::FileStatus RunInProgress::DeleteSave()
{
    return Installed().deleteSave ? Installed().deleteSave() : engine::FileStatus::Success();
}

} // namespace game
