#pragma once

#include "engine/Files.h"

#include <string>

namespace game
{

struct TextClass;

// The English language files: one JSON object per text class with every key in declaration
// order and the catalogue's English default, so that a translator starts from the complete key
// set. They are written by a tool into assets/strings/EN and kept in the tree.
class EnglishStrings
{
public:
    // The file of one class: pretty-printed UTF-8 JSON ending with a line break.
    static std::string FileText(const TextClass& textClass);

    // Writes the file of every class into folder (created when missing), each file named after
    // its class. Stops at the first failure and reports it.
    static engine::FileStatus WriteAll(const std::string& folder);
};

} // namespace game
