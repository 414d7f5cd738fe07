#pragma once

#include "engine/Routine.h"
#include "model/Effect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

// The live part of a trap lying on the board. The trap item's durability carries whether it is
// armed (0 unarmed, 1 or more armed): buying the trap arms it in place, and it fires once when a
// monster that was not in its row before a movement (gravity, a push, a spawn, a replacement)
// turns up there. Firing disarms it, plays its shake and announces the trigger, on which the
// trap's own actions run; it can then be bought and armed again.
class Trap final : public Effect
{
public:
    Trap();
    ~Trap() override;

    // The armed flag and the row snapshot, which holds the Guids of the monsters that stood in
    // the trap's row before the last movement.
    void Describe(engine::ObjectMapper& mapper);

    bool IsTrapEffect() const override { return true; }
    bool IsTrapArmed() const override { return IsArmed; }

    void OnDurabilityRestored(Item* item) override;
    void OnBeforePushTile(Provider* provider, game::Tile* tile) override;
    void OnAfterPushTile(Provider* provider, game::Tile* tile) override;
    std::string CantAcquireReason() const override;
    // A fresh trap of the same id, marked armed: the tile that takes the bought one's cell.
    std::shared_ptr<game::Tile> ReplacementTileWhenAcquired() const override;
    void ModifyReplacementTile(game::Tile* tile) override;
    void OnTileReplacedInRow(game::Tile* oldTile, game::Tile* newTile) override;
    void OnPreGravity() override;
    // Every trap starts unarmed.
    void OnTileAttached() override;
    void OnTileSpawned(game::Tile* tile) override;
    void OnGravityFinished() override;
    std::string CustomAcquireButtonIcon() const override;

    // The flags follow the durability: armed while above 0, and only an unarmed trap can be
    // bought, its cost shown.
    void Sync();
    // Fires when the trap is armed and a monster not in the snapshot stands in its row now.
    // Nothing without a snapshot.
    void AfterMovementTriggerCheck();
    void TriggerTrap();
    // Arms the trap that takes this one's cell once this one is bought.
    void ArmTap(Trap& trap);
    // The trigger sound and the shake of the trap's view.
    static engine::Routine ActivationAnimation(std::shared_ptr<game::Tile> trap);

    bool IsArmed = false;

private:
    // The monsters of the trap's row, the trap itself aside.
    std::vector<std::string> MonstersInRow() const;
    void TakeSnapshot();

    std::optional<std::vector<std::string>> _preGravityTiles;
};

} // namespace game
