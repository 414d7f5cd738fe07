#include "effects/base/providers/RandomCurseProvider.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "model/Catalogue.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

namespace game
{

RandomCurseProvider::RandomCurseProvider()
    : _ownParent(std::make_shared<Effect>()), _ownParentTile(std::make_shared<game::Tile>())
{
    _ownParentTile->Provider = &GlobalProvider::Provider();
    _ownParent->SetTile(_ownParentTile.get());
    Parent = _ownParent.get();
}

RandomCurseProvider::RandomCurseProvider(Effect* parent) : Parent(parent) {}

RandomCurseProvider::~RandomCurseProvider() = default;

std::shared_ptr<Tile> RandomCurseProvider::Value() const
{
    const game::Tile* tile = Parent != nullptr ? Parent->GetTile() : nullptr;
    const Provider* provider = tile != nullptr ? tile->Provider : nullptr;
    GameState* meta = provider != nullptr ? provider->Meta() : nullptr;
    engine::Random* rng = meta != nullptr ? &meta->Rng : nullptr;
    const auto curse = TileUtil::RandomCurse(rng);
    if (curse == nullptr)
    {
        return nullptr;
    }
    Provider* builder =
        tile != nullptr && tile->Provider != nullptr ? tile->Provider : &GlobalProvider::Provider();
    return Catalogue::Get().TileById(curse->Id, builder);
}

} // namespace game
