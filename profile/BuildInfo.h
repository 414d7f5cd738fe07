#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game
{

// The build number and source revision of the running build, stamped into every save. They
// come from the build manifest; without one, fixed placeholders stand in.
class BuildInfo
{
public:
    struct BuildManifest
    {
        std::string buildNumber;
        std::string scmCommitId;
    };

    // The manifest's "buildNumber", or "999" without a manifest.
    static std::string BuildNumber();
    // The manifest's "scmCommitId", or "abc123" without a manifest.
    static std::string CommitId();

    // Reads the manifest's JSON text. The manifest is outside input like any resource: text
    // that is not a JSON object with "buildNumber" and "scmCommitId" as short texts gives
    // none (the placeholders stand), with the reason in error when given.
    static std::optional<BuildManifest> ParseManifest(std::string_view json,
                                                      std::string* error = nullptr);

    // The build label of the menus: "build #" with the build number and the revision when a
    // manifest is installed, else "build #" with the application's version.
    static std::string LabelText(std::string_view applicationVersion);

    static const std::optional<BuildManifest>& Manifest() { return _manifest; }
    // Installed once at start from the build's resources (tests install their own); none
    // brings back the placeholders.
    static void SetManifest(std::optional<BuildManifest> manifest)
    {
        _manifest = std::move(manifest);
    }

private:
    static inline std::optional<BuildManifest> _manifest;
};

} // namespace game
