#pragma once

#include "engine/Component.h"

namespace game
{

class BeltView;

// The game scene's directory of views: the component on the scene's directory object, under
// which reused instances are put and on which scene-bound routines run (they stop when the
// game scene is unloaded). It installs itself when created and clears the instance when it
// goes; no game scene, no directory. Each frame it routes the released keys to the UI stack.
class ViewLocator : public engine::Component
{
public:
    static ViewLocator* Instance() { return _instance; }
    // The directory installs itself; tests may install a stand-in.
    static void SetInstance(ViewLocator* instance) { _instance = instance; }

    // The keys of one frame: the cancel key first (it closes the top screen of "main"), else
    // the first released of the game's keys, then a released Escape once more, which the
    // stack's debouncing drops when the cancel handling already forwarded it.
    static void DispatchKeys();

    // The belt's view while the dungeon views have one registered, else none.
    BeltView* GetBeltView() const { return _beltView; }
    void SetBeltView(BeltView* beltView) { _beltView = beltView; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override { DispatchKeys(); }

private:
    static inline ViewLocator* _instance = nullptr;

    BeltView* _beltView = nullptr;
};

} // namespace game
