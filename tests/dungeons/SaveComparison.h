#pragma once

#include <string>

namespace game::testing
{

// The members of a run save a continue may change, each for its reason: "LastUpdated" is the
// time of the save; a monster is rebuilt from the catalogue on loading, and its warning mark
// ("ShowWarning", set while its attack is shown) comes back as its rules set it again (the
// harpy's, say).
inline constexpr const char* CHANGED_BY_A_CONTINUE[] = {"\"LastUpdated\":", "\"ShowWarning\":"};

// Where two run saves part, apart from what a continue may change: the line of each, with the
// lines before it that tell where in the run it is. Empty when they agree.
std::string FirstSaveDifference(const std::string& quit, const std::string& continued);

} // namespace game::testing
