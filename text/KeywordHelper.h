#pragma once

#include "text/KeywordUtil.h"

#include <span>
#include <string>
#include <vector>

namespace game
{

// The keyword panel beside tooltips and dialogs: one row of title and description for each
// distinct link of a text.
// TODO: the panel itself (rows, slide in and out, the link hit test of a rendered text) is a
// view and waits for the engine's drawing and tweening layer; this holds the part that decides
// what the rows say.
class KeywordHelper
{
public:
    // The explanations of a text's links in order, one per distinct title: a link whose title
    // an earlier link already gave is left out, so "#poison" twice and "#burn" once give two
    // rows. The panel shows as many of them as it has rows.
    static std::vector<KeywordInfo> RowsForLinks(std::span<const std::string> linkIds);
};

} // namespace game
