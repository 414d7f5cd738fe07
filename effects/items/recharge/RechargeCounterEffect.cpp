#include "effects/items/recharge/RechargeCounterEffect.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"

namespace game
{

RechargeCounterEffect::RechargeCounterEffect(SavedNames names, RechargeCounter counter)
    : _counter(counter), _names(names)
{
}

RechargeCounterEffect::~RechargeCounterEffect() = default;

void RechargeCounterEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, _names.isUsable, _names.target, _names.count);
}

bool RechargeCounterEffect::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int RechargeCounterEffect::GetRechargeCounter() const
{
    return _counter.Badge();
}

void RechargeCounterEffect::Recharge()
{
    _counter.Recharge(*this);
}

std::string RechargeCounterEffect::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

void RechargeCounterEffect::CountOneAndRedraw(bool mustBeExact)
{
    if (_counter.CountOne(*this, mustBeExact))
    {
        actions::SyncTileView(GetTile());
    }
}

std::string RechargeCounterEffect::RemainingText(const std::string& single,
                                                 const std::string& several) const
{
    const int shown = _counter.Remaining();
    return shown == 1 ? single : StringResource::Format(several, shown);
}

} // namespace game
