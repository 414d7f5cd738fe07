#include "effects/base/triggers/WhenRunBegins.h"

#include "core/GlobalProvider.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

WhenRunBegins::WhenRunBegins() = default;

WhenRunBegins::WhenRunBegins(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenRunBegins::~WhenRunBegins() = default;

void WhenRunBegins::OnBeginRun(Provider* /*context*/)
{
    if (OnTriggerEffect == nullptr)
    {
        return;
    }
    _standInTile = std::make_shared<game::Tile>();
    _standInTile->Provider = &GlobalProvider::Provider();
    OnTriggerEffect->SetTile(_standInTile.get());
    OnTriggerEffect->Apply();
}

} // namespace game
