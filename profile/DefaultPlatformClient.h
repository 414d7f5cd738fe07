#pragma once

#include "profile/PlatformClient.h"

#include <string>

namespace game
{

// The standard client: plain files in the per-user data folder, a fixed user name, and
// achievements only logged.
class DefaultPlatformClient : public PlatformClient
{
public:
    explicit DefaultPlatformClient(std::string dataPath);

    void Init() override;
    // Replaces the file atomically with the text followed by one line end.
    engine::FileStatus WriteFile(const std::string& filename, const std::string& contents) override;
    engine::FileText ReadFile(const std::string& filename) override;
    bool FileExists(const std::string& filename) override;
    engine::FileStatus DeleteFile(const std::string& filename) override;
    engine::FileStatus MoveAside(const std::string& filename,
                                 const std::string& asideName) override;
    void ReportAchievement(const std::string& id) override;
    std::string GetUserName() override;
    std::string FallbackErrorMessage() override;
    void Authenticate(std::function<void(bool)> onSuccess) override;
    void ShowAchievementUi() override;
    void OnInitialLoadComplete() override;

    const std::string& DataPath() const { return DATA_PATH; }

private:
    std::string PathOf(const std::string& filename) const;

    const std::string DATA_PATH;
};

} // namespace game
