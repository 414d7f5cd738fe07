#include "ui/debug/UnopenedScreens.h"

namespace game
{
namespace
{

constexpr UnopenedScreens::Entry ENTRIES[] = {
    {"Continue dungeon", nullptr},
};

} // namespace

std::span<const UnopenedScreens::Entry> UnopenedScreens::All()
{
    return ENTRIES;
}

void UnopenedScreens::Register(engine::AssetCatalog& /*catalog*/) {}

} // namespace game
