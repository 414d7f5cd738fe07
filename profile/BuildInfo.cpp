#include "profile/BuildInfo.h"

namespace game
{

std::string BuildInfo::BuildNumber()
{
    return _manifest ? _manifest->buildNumber : "999";
}

std::string BuildInfo::CommitId()
{
    return _manifest ? _manifest->scmCommitId : "abc123";
}

} // namespace game
