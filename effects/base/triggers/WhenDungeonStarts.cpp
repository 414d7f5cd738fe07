#include "effects/base/triggers/WhenDungeonStarts.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

WhenDungeonStarts::WhenDungeonStarts()
{
    Listen();
}

WhenDungeonStarts::WhenDungeonStarts(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
    Listen();
}

WhenDungeonStarts::~WhenDungeonStarts() = default;

void WhenDungeonStarts::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("IsTriggered", IsTriggered);
}

void WhenDungeonStarts::Listen()
{
    DungeonStartedAction = [this] { OnDungeonStarted(); };
    OnDungeonCompletedAction = [this](SubDungeon*) { IsTriggered = false; };
}

void WhenDungeonStarts::OnDungeonStarted()
{
    if (IsTriggered)
    {
        return;
    }
    IsTriggered = true;
    if (OnTriggerEffect == nullptr)
    {
        return;
    }
    game::Tile* tile = GetTile();
    if (tile == nullptr)
    {
        _standInTile = std::make_shared<game::Tile>();
        _standInTile->Provider = &GlobalProvider::Provider();
        tile = _standInTile.get();
    }
    OnTriggerEffect->SetTile(tile);
    tile->Provider = &GlobalProvider::Provider();
    OnTriggerEffect->Apply();
}

} // namespace game
