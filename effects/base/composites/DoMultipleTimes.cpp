#include "effects/base/composites/DoMultipleTimes.h"

#include "effects/base/providers/ConstantSupplier.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

DoMultipleTimes::DoMultipleTimes() = default;

DoMultipleTimes::DoMultipleTimes(int times, std::shared_ptr<Effect> effectToExecute)
    : TimesToExecute(std::make_shared<ValueProvider::ConstantSupplier>(times)),
      EffectToExecute(std::move(effectToExecute))
{
}

DoMultipleTimes::DoMultipleTimes(std::shared_ptr<IProvidesValue<int>> times,
                                 std::shared_ptr<Effect> effectToExecute)
    : TimesToExecute(std::move(times)), EffectToExecute(std::move(effectToExecute))
{
}

DoMultipleTimes::~DoMultipleTimes() = default;

void DoMultipleTimes::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TimesToExecute", TimesToExecute);
    mapper.Field("EffectToExecute", EffectToExecute);
}

void DoMultipleTimes::Apply()
{
    if (TimesToExecute == nullptr || EffectToExecute == nullptr)
    {
        return;
    }
    const int times = TimesToExecute->Value();
    for (int pass = 0; pass < times; ++pass)
    {
        EffectToExecute->SetTile(GetTile());
        EffectToExecute->Apply();
    }
}

// The effect framework's builder shorthand for repeating an effect lives beside the composite
// it builds.
std::shared_ptr<Effect> Effect::Times(int times)
{
    return std::make_shared<DoMultipleTimes>(times, shared_from_this());
}

std::shared_ptr<Effect> Effect::Times(std::shared_ptr<IProvidesValue<int>> times)
{
    return std::make_shared<DoMultipleTimes>(std::move(times), shared_from_this());
}

} // namespace game
