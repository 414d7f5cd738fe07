#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// The number printed on its card: a prefix and a value read afresh each time the card is drawn.
class SetPrimaryAttributeValue final : public Effect
{
public:
    SetPrimaryAttributeValue();
    explicit SetPrimaryAttributeValue(int value);
    SetPrimaryAttributeValue(int value, std::string prefix);
    SetPrimaryAttributeValue(std::shared_ptr<IProvidesValue<int>> provider, std::string prefix);
    ~SetPrimaryAttributeValue() override;

    void Describe(engine::ObjectMapper& mapper);
    // "X" without a provider.
    std::string PrimaryAttributeString() const override;

    std::shared_ptr<IProvidesValue<int>> Provider;
    std::string Prefix;
};

} // namespace game
