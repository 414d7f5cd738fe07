#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Taken, it turns the priest into her other form and heals her. Its own look and text follow the
// form she is in: the shadow form's tile offers the light form, and the other way round.
class Renounce final : public Effect
{
public:
    Renounce();
    ~Renounce() override;

    void OnThisTileAcquired() override;
    void OnTileAttached() override;
    void OnTransformed(Provider* context, const std::string& formId) override;
    void OnGravityFinished() override;
    void OnThisTileSpawned() override;
    void OnAddedToDungeon(game::Tile* tile) override;
    std::string PrimaryAttributeString() const override;

    static constexpr int HealAmount = 3;
    // The perk of the shadow form.
    static constexpr const char* QUEEN_PERK = "Queen";

private:
    void SyncLook();

    // The bare tile the form change acts for; it must outlive the change.
    std::shared_ptr<game::Tile> _formTile;
};

} // namespace game
