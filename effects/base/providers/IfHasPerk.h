#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

// Whether the dungeon's hero holds a perk of an id.
class IfHasPerk final : public IProvidesValue<bool>
{
public:
    IfHasPerk();
    explicit IfHasPerk(std::string perkName);
    ~IfHasPerk() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Value() const override;

private:
    std::string _perkName;
};

} // namespace game
