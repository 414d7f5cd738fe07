/*
 * Gives profile tests a throwaway data folder, a platform client that fails on demand, a record of
 * log lines and the fixture joining them. Restart installs a platform layer whose factory passes
 * the same shared script to each client it makes, so failures set and writes recorded carry across
 * restarts. Writes are performed on the writer thread while tests read from their own, so the list
 * of writes is guarded by a mutex, as are the captured lines.
 */
#include "tests/profile/ProfileTestSupport.h"

#include "model/CurrentRun.h"
#include "model/RunSave.h"
#include "profile/BuildInfo.h"
#include "profile/CurrentPlatform.h"
#include "profile/Storage.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace game::testing
{

TempFolder::TempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ninecell-profile-XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable buffer, and pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
    {
        throw std::runtime_error("Cannot create a temporary folder");
    }
    _path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // A test may have taken away rights on the folder, which would block its removal, so the
    // owner's are added back first. The error_code overloads keep failures from throwing out of a
    // destructor.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, whereas an empty file gives an empty string.
    if (!in)
    {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& contents)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error_code a folder that cannot be opened yields no entries, so the result is an
    // empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    {
        if (entry.is_regular_file())
        {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no specified order; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

int ClientScript::WritesOf(const std::string& filename)
{
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count(writes.begin(), writes.end(), filename));
}

ScriptedClient::ScriptedClient(std::string dataPath, std::shared_ptr<ClientScript> script)
    : DefaultPlatformClient(std::move(dataPath)), _script(std::move(script))
{
}

void ScriptedClient::Init()
{
    if (_script->failInit)
    {
        throw std::runtime_error("the scripted client cannot start");
    }
    DefaultPlatformClient::Init();
}

engine::FileStatus ScriptedClient::WriteFile(const std::string& filename,
                                             const std::string& contents)
{
    // The hook runs before the mutex is taken, so it may call Writes() or WritesOf() itself
    // without a deadlock.
    if (_script->duringWrite)
    {
        _script->duringWrite(filename);
    }
    engine::FileStatus status = _script->failWrites
                                    ? engine::FileStatus::Failure("the scripted client refuses")
                                    : DefaultPlatformClient::WriteFile(filename, contents);
    std::lock_guard lock(_script->mutex);
    // Recorded after the attempt whatever its status, so refused writes count as well.
    _script->writes.push_back(filename);
    return status;
}

engine::FileStatus ScriptedClient::MoveAside(const std::string& filename,
                                             const std::string& asideName)
{
    if (_script->failMoveAside)
    {
        return engine::FileStatus::Failure("the scripted client cannot rename files");
    }
    return DefaultPlatformClient::MoveAside(filename, asideName);
}

std::string ScriptedClient::GetUserName()
{
    if (_script->failUserName)
    {
        throw std::runtime_error("no user is signed in");
    }
    return DefaultPlatformClient::GetUserName();
}

LogCapture::LogCapture()
{
    // The callback captures this, so the destructor has to unsubscribe before the lines and their
    // mutex are gone.
    _token = engine::Log::Received().Subscribe(
        [this](engine::LogLevel level, const std::string& line)
        {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(level, line);
        });
}

LogCapture::~LogCapture()
{
    engine::Log::Received().Unsubscribe(_token);
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& part) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const auto& line) {
                           return line.first == level &&
                                  line.second.find(part) != std::string::npos;
                       });
}

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& line : _lines)
    {
        lines.push_back(line.second);
    }
    return lines;
}

void ProfileFixture::SetUp()
{
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetFilter(engine::LogLevel::Info);
    // Capturing begins before Restart, so lines logged while the platform layer starts are kept
    // too.
    _log = std::make_unique<LogCapture>();
    Restart();
    Storage::ClearInstance();
    CurrentRun::ClearInstance();
    BuildInfo::SetManifest(std::nullopt);
}

void ProfileFixture::TearDown()
{
    // Nothing of the fixture may outlive it inside the platform layer.
    RunSave::Flush();
    PlatformSettings plain;
    plain.dataPath = _folder.Path().string();
    CurrentPlatform::Install(std::move(plain));
    Storage::ClearInstance();
    CurrentRun::ClearInstance();
    _log.reset();
}

void ProfileFixture::Restart()
{
    PlatformSettings settings;
    settings.dataPath = _folder.Path().string();
    // The script is captured as a shared_ptr copy, so a client keeps it alive. The language
    // callback reads _language when called, so a test can change it after the restart.
    settings.preferredClient = [script = _script](const std::string& dataPath)
    { return std::make_unique<ScriptedClient>(dataPath, script); };
    settings.systemLanguage = [this] { return _language; };
    CurrentPlatform::Install(std::move(settings));
}

void ProfileFixture::StartOver()
{
    // Flushing comes first, or a write still queued could put a file back into the emptied folder.
    // The script is not reset: its failure flags and recorded writes carry over.
    CurrentPlatform::Flush();
    Storage::ClearInstance();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path(), ignored))
    {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    Restart();
}

std::string ProfileFixture::BackupOf(const std::string& filename) const
{
    return _folder / (std::string(CurrentPlatform::BACKUP_FOLDER) + "/" + filename);
}

} // namespace game::testing
