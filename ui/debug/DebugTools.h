#pragma once

namespace engine
{
class AssetCatalog;
} // namespace engine

namespace game
{

class ViewLocator;

// The developers' tools: a hidden spot that opens the debug panel after ten taps, and the
// shortcut keys that ten presses of the backquote key switch on. Both work only while the
// device preference "developer-tools" is 1; no screen of the game turns it on.
struct DebugTools
{
    // Puts the shortcut listener on the game scene's directory and the hidden spot on its
    // interface canvas.
    static void Build(ViewLocator& directory);
    // The debug panel and the screens only the panel opens.
    static void Register(engine::AssetCatalog& catalog);
    static bool IsOn();
};

} // namespace game
