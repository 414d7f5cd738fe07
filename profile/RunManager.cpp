#include "profile/RunManager.h"

#include "profile/CurrentPlatform.h"

namespace game
{

std::shared_future<FileWriteResult> RunManager::CreateEmpty()
{
    return CurrentPlatform::WriteFile(FILE_NAME, "[]");
}

} // namespace game
