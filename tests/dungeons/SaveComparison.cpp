#include "tests/dungeons/SaveComparison.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

namespace game::testing
{
namespace
{

// The save's lines (the file is pretty-printed, one member a line), with the value of each
// member a continue may change blotted out.
std::vector<std::string> ComparableLines(const std::string& save)
{
    std::vector<std::string> lines;
    std::istringstream text(save);
    for (std::string line; std::getline(text, line);)
    {
        for (const std::string_view key : CHANGED_BY_A_CONTINUE)
        {
            if (const auto at = line.find(key); at != std::string::npos)
            {
                line = line.substr(0, at + key.size()) + " -";
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

std::string FirstSaveDifference(const std::string& quit, const std::string& continued)
{
    const std::vector<std::string> left = ComparableLines(quit);
    const std::vector<std::string> right = ComparableLines(continued);
    const std::size_t common = std::min(left.size(), right.size());
    std::size_t line = 0;
    while (line < common && left[line] == right[line])
    {
        ++line;
    }
    if (line == common && left.size() == right.size())
    {
        return {};
    }
    std::string where;
    for (std::size_t before = line >= 6 ? line - 6 : 0; before < line; ++before)
    {
        where += left[before] + "\n";
    }
    return "line " + std::to_string(line + 1) + ", after\n" + where +
           "quit:      " + (line < left.size() ? left[line] : "(end)") + "\n" +
           "continued: " + (line < right.size() ? right[line] : "(end)");
}

} // namespace game::testing
