#pragma once

#include <optional>
#include <string>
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
