#pragma once

#include "model/Effect.h"
#include "model/ItemType.h"

#include <string>

namespace game
{

// Bans one type of item beside its tile: as a selected belt tile it refuses other items of the
// type and puts away those already selected; as a monster's special it does so for the whole
// battle, starting when the battle begins.
class CantEquipOtherItemsOfType final : public Effect
{
public:
    CantEquipOtherItemsOfType();
    explicit CantEquipOtherItemsOfType(ItemType bannedType);
    ~CantEquipOtherItemsOfType() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanSiblingTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    void OnActivate() override;

    ItemType BannedType = ItemType::Other;

private:
    void InstallBattleBegin();
    // Every selected item of the banned type but the exception is put away.
    void DeselectBanned(const game::Tile* exception) const;
};

} // namespace game
