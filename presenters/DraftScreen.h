#pragma once

#include "core/StackableUi.h"
#include "model/DraftModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Tile;

// The choose-one screen a draft opens over the dungeon: the offered tiles in slots, the title
// "CHOOSE ONE" and an OK bar without cancel, on the "main" screen stack. Confirming a tile closes
// the screen and hands the tile to the take action that the draft gave (for most drafts, into
// the belt for free). A shown screen keeps itself alive until it is confirmed.
class DraftScreen final : public StackableUi, public std::enable_shared_from_this<DraftScreen>
{
public:
    static std::shared_ptr<DraftScreen> Create(DraftModel model);
    // The screens on show, the latest last.
    static const std::vector<std::shared_ptr<DraftScreen>>& Open();
    // Forgets every screen on show without taking anything (a dungeon left in the middle).
    static void CloseAll();

    // Hides the top bar and puts the screen on the "main" stack.
    void Show();
    // The player takes the tile, which must be one of the offer. A screen takes one tile only:
    // further confirmations, and tiles not on offer, do nothing.
    void Confirm(Tile* tile);

    const DraftModel& Model() const { return _model; }
    bool IsConfirmed() const { return _isConfirmed; }

    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    // What taking the confirmed tile means; without one the tile is not taken.
    std::function<void(Tile*)> onTakeTileAction;
    std::string customConfirmSfx;

private:
    explicit DraftScreen(DraftModel model);
    void Close();

    DraftModel _model;
    bool _isShown = false;
    bool _isConfirmed = false;
};

} // namespace game
