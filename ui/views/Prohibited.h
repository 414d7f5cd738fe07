#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

namespace engine
{
class SceneObject;
}

namespace game
{

class TileView;

// The mark a tile view puts on itself while its tile cannot be used: a belt ability or minion
// that cannot be activated now, a board monster that cannot be picked. It draws the prohibited
// icon over the tile and has no taps of its own, so a tap still reaches the tile's behaviours.
class Prohibited final : public engine::Component
{
public:
    // Gives a board tile its tap behaviour back once its mark is gone; the board installs it.
    using BoardTapRestorer = std::function<void(TileView& view)>;
    static void SetBoardTapRestorer(BoardTapRestorer restorer);

    // Adds a mark unless the view already carries one; removes one at once.
    static Prohibited& AddTo(TileView& view);
    static void RemoveFrom(TileView& view);
    static bool IsOn(const TileView& view);

    engine::SceneObject* ProhibitedIcon() const { return _icon.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Handle<TileView> _tileView;
    engine::Handle<engine::SceneObject> _icon;
};

} // namespace game
