#pragma once

#include "model/Effect.h"

#include <functional>

namespace game
{

// Acts once when its tile, moved by gravity or by an effect, comes to rest in the board's
// bottom row; a new spawn arms it again. It also keeps its tile from being tapped between a
// discard or a monster's death and the end of the next gravity pass, while the board is about
// to settle. The base of effects that punish or reward reaching the bottom row.
class OnMoveToBottomRowAction : public Effect
{
public:
    using BottomRowAction = std::function<void(game::Tile*)>;

    OnMoveToBottomRowAction();
    ~OnMoveToBottomRowAction() override;

    void Describe(engine::ObjectMapper& mapper);
    OnMoveToBottomRowAction& SetAction(BottomRowAction action);
    void DisableClicks();
    // The move check: the first arrival in the bottom row since the last spawn runs the action.
    void DoThisTileDidMove();

    void OnThisTileSpawned() override;
    void OnTileDiscarded(game::Tile* tile) override;
    void OnMonsterDeath(Monster* monster) override;
    void OnGravityFinished() override;

    bool IsTriggered() const { return _isTriggered; }

    BottomRowAction Action;

private:
    void SetClicksEnabled(bool isEnabled);

    bool _isTriggered = false;
};

} // namespace game
