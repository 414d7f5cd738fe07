#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

// Whether the monster being fought carries a buff.
class OpponentHasBuffTypeProvider final : public IProvidesValue<bool>
{
public:
    OpponentHasBuffTypeProvider();
    explicit OpponentHasBuffTypeProvider(std::string buffId);
    ~OpponentHasBuffTypeProvider() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Value() const override;

    std::string BuffId;
};

} // namespace game
