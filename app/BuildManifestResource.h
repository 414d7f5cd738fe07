#pragma once

namespace game
{

// The build manifest the build process writes among the executable's resources: a JSON object
// with the build number and the source revision.
const char* BuildManifestResource();

} // namespace game
