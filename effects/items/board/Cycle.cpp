#include "effects/items/board/Cycle.h"

#include "effects/base/conditions/IfDeckNotEmpty.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/presentation/HideView.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

Cycle::Cycle() = default;

Cycle::Cycle(std::string tileId)
{
    auto conjure = std::make_shared<ConjureTileIntoDeck>(std::move(tileId), nullptr, 1,
                                                         CONJURE_DELAY, true, false);
    auto ifDeck = std::make_shared<IfDeckNotEmpty>(std::move(conjure));
    _effects.push_back(ifDeck->Else(std::make_shared<HideView>()));
}

Cycle::~Cycle() = default;

void Cycle::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_effects", _effects);
}

void Cycle::Apply()
{
    const std::vector<std::shared_ptr<Effect>> children = _effects;
    for (const auto& child : children)
    {
        child->SetTile(GetTile());
        child->Apply();
    }
}

bool Cycle::Apply(game::Tile* target)
{
    const std::vector<std::shared_ptr<Effect>> children = _effects;
    for (const auto& child : children)
    {
        child->SetTile(GetTile());
        ApplyWithTarget(child.get(), target);
    }
    return true;
}

} // namespace game
