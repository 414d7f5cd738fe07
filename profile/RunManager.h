#pragma once

#include "profile/FileWriteResult.h"

#include <future>

namespace game
{

// The history of finished runs, kept in "runs.json". Only the empty history a new profile
// starts with is written here so far.
class RunManager
{
public:
    static constexpr const char* FILE_NAME = "runs.json";

    // Writes an empty run history, as compact JSON.
    static std::shared_future<FileWriteResult> CreateEmpty();
};

} // namespace game
