/*
 * Hands RunInProgress the three callbacks that save, load and delete the CurrentRun; the save one
 * looks up the instance at each call.
 */
#include "ui/GameWiring.h"

#include "model/CurrentRun.h"
#include "profile/RunInProgress.h"

#include <optional>
#include <string>

namespace game
{

void GameWiring::Install()
{
    RunInProgress::Install({
        [](bool immediately, const std::optional<std::string>& filePath)
        { CurrentRun::Instance().SaveToFile(immediately, filePath); },
        &CurrentRun::Load,
        &CurrentRun::DeleteSave,
    });
}

} // namespace game
