#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

// A fixed number, as its name promises no more.
class ValueProvider::ConstantMinusHealthLostThisDungeon final : public IProvidesValue<int>
{
public:
    ConstantMinusHealthLostThisDungeon();
    explicit ConstantMinusHealthLostThisDungeon(int startingConstant);
    ~ConstantMinusHealthLostThisDungeon() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

private:
    int _constant = 0;
};

} // namespace game
