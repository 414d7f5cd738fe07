/*
 * Looks up each link through KeywordUtil and keeps the first row for each title.
 */
#include "text/KeywordHelper.h"

#include <algorithm>

namespace game
{

std::vector<KeywordInfo> KeywordHelper::RowsForLinks(std::span<const std::string> linkIds)
{
    std::vector<KeywordInfo> rows;
    for (const std::string& linkId : linkIds)
    {
        KeywordInfo info = KeywordUtil::GetKeywordInfo(linkId);
        // Titles are compared, not ids, so two different unknown ids, both titled "Error", share
        // one row.
        const bool seen =
            std::any_of(rows.begin(), rows.end(),
                        [&](const KeywordInfo& row) { return row.title == info.title; });
        if (!seen)
        {
            rows.push_back(std::move(info));
        }
    }
    return rows;
}

} // namespace game
