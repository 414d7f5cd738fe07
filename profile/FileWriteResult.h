#pragma once

#include "engine/Files.h"

namespace game
{

// How one background write ended: the platform client's write of the file, then the backup
// copy. The write counts as done only when the file itself was written; a failed backup is
// reported beside it.
struct FileWriteResult
{
    engine::FileStatus file;
    engine::FileStatus backup;

    explicit operator bool() const { return file.ok; }
};

} // namespace game
