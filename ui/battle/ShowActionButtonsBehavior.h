#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/views/TileView.h"

#include <vector>

namespace engine
{
class SceneObject;
}

namespace game
{

// The action buttons under a board tile's view: for a monster, the fight button dropped in
// beneath it, whose click makes the fight attempt. Hidden, the buttons fade out and go.
class ShowActionButtonsBehavior final : public engine::Component, public Reusable
{
public:
    static constexpr double HIDE_SECONDS = 0.1;
    static constexpr float HIDDEN_Z = -300.0f;

    // The behaviour of the view's object, added when it has none.
    static ShowActionButtonsBehavior& Of(TileView& view);

    void ShowButtons(bool shouldShowButtons);
    void Recycle() override;

    // The fight button while it shows; none otherwise.
    engine::SceneObject* FightButtonObject() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AddMonsterButtons();

    std::vector<engine::Handle<engine::SceneObject>> _buttons;
    engine::Handle<TileView> _tileView;
};

} // namespace game
