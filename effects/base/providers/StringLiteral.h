#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

// A fixed tile id.
class StringLiteral final : public IProvidesValue<std::string>
{
public:
    StringLiteral();
    explicit StringLiteral(std::string value);
    ~StringLiteral() override;

    void Describe(engine::ObjectMapper& mapper);
    std::string Value() const override;

private:
    std::string _value;
};

} // namespace game
