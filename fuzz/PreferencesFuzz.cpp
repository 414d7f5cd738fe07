// Feeds outside text to the preferences reader as the file "preferences.json". The reader either
// keeps the file aside and starts empty or takes it; what it took is written back and read again
// unchanged, and nothing it reads (a file nested thousands of levels deep included) brings the
// process down.

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace
{

std::string Folder()
{
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("preferences-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

void Empty(const std::string& folder)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    {
        std::filesystem::remove(entry.path(), ignored);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = Folder();
    if (size > engine::Preferences::MAX_FILE_BYTES)
    {
        return 0;
    }
    Empty(folder);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = engine::Files::Combine(folder, engine::Preferences::FILE_NAME);
    if (!engine::Files::WriteAllTextAtomic(path, text))
    {
        return 0;
    }
    {
        engine::Preferences read(folder);
        if (read.IsFileUnreadable())
        {
            std::abort();
        }
        const std::string language = read.GetString("language", "none");
        const int margin = read.GetInt("top-margin", -7);
        const float scale = read.GetFloat("scale", -7.0f);
        // A write of one key brings every other key along as it was read.
        if (!read.SetString("fuzz-written", "yes"))
        {
            std::abort();
        }
        engine::Preferences again(folder);
        if (again.GetString("fuzz-written") != "yes" ||
            again.GetString("language", "none") != language ||
            again.GetInt("top-margin", -7) != margin ||
            !(again.GetFloat("scale", -7.0f) == scale || scale != scale))
        {
            std::abort();
        }
    }
    return 0;
}
