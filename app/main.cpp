#include "engine/Log.h"

int main()
{
    engine::Log::Info("Ninecell");
    return 0;
}
