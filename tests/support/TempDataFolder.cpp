#include "tests/support/TempDataFolder.h"

#include "profile/CurrentPlatform.h"

#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace game::testing
{

TempDataFolder::TempDataFolder()
{
    std::random_device device;
    _path = std::filesystem::temp_directory_path() /
            ("ninecell-run-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_path);
    PlatformSettings settings;
    settings.dataPath = _path.string();
    CurrentPlatform::Install(std::move(settings));
}

TempDataFolder::~TempDataFolder()
{
    CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace game::testing
