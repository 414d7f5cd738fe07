#pragma once

#include <span>

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

// The screens and views that no flow of the game opens, each reached from a button of the
// debug panel so that a developer can look at it.
struct UnopenedScreens
{
    struct Entry
    {
        const char* label;
        void (*open)();
    };
    static std::span<const Entry> All();
    static void Register(engine::AssetCatalog& catalog);
};

} // namespace game
