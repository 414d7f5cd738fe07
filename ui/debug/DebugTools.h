#pragma once

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

class ViewLocator;

// The developers' tools: a hidden spot in the interface's bottom-left corner that opens the debug
// panel from the tenth tap on, and the shortcut keys that ten presses of the backquote key switch
// on. Nothing of the game points at either.
struct DebugTools
{
    // Puts the shortcut listener on the game scene's directory and the hidden spot on its
    // interface canvas.
    static void Build(ViewLocator& directory);
    // The debug panel and the screens only the panel opens.
    static void Register(engine::AssetCatalog& catalog);
};

} // namespace game
