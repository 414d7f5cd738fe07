// Writes the English language files of the text catalogue, one per text class, into the given
// folder (the tree keeps them in assets/strings/EN). Run it after changing any text list.

#include "text/EnglishStrings.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const engine::FileStatus status = game::EnglishStrings::WriteAll(argv[1]);
    if (!status)
    {
        std::fprintf(stderr, "%s\n", status.error.c_str());
        return 1;
    }
    return 0;
}
