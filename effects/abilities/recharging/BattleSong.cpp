#include "effects/abilities/recharging/BattleSong.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/recharging/SelfRecharge.h"
#include "effects/items/attack/AddAttack.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Item.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

BattleSong::BattleSong() = default;

BattleSong::~BattleSong() = default;

void BattleSong::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_canUse", _canUse);
    mapper.Field("_acquireCount", _acquireCount);
}

void BattleSong::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& weapon : board->AllWeapons())
    {
        weapon->AddEffect(std::make_shared<AddAttack>(DAMAGE));
        abilities::Sync(weapon.get());
        abilities::ShowFx(weapon.get(), EffectsAssets::AttackUp);
        _acquireCount = 0;
        _canUse = false;
    }
}

void BattleSong::OnOtherTileAcquired(game::Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    if (item == nullptr || !TileUtil::IsWeapon(item) || !selfrecharge::IsInBelt(GetTile()))
    {
        return;
    }
    _acquireCount += 1;
    if (_acquireCount >= ACQUIRE_COUNT_TO_RECHARGE && !_canUse)
    {
        Recharge();
    }
}

void BattleSong::Recharge()
{
    _canUse = true;
    _acquireCount = 0;
    selfrecharge::Announce(GetTile());
}

int BattleSong::GetRechargeCounter() const
{
    return _canUse ? 0 : ACQUIRE_COUNT_TO_RECHARGE - _acquireCount;
}

void BattleSong::OnClone()
{
    _canUse = true;
    _acquireCount = 0;
    abilities::Sync(GetTile());
}

bool BattleSong::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _canUse;
}

std::string BattleSong::GetCantActivateReason() const
{
    if (_acquireCount != 0)
    {
        return StringResource::Errors::ACQUIRE_TILE_TO_RECHARGE;
    }
    return StringResource::Format(StringResource::Errors::ACQUIRE_TILES_TO_RECHARGE,
                                  ACQUIRE_COUNT_TO_RECHARGE);
}

} // namespace game
