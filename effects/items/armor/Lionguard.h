#pragma once

#include "effects/items/block/AddBlock.h"

#include <string>

namespace game
{

// Full block against a real blow, none against an attack of three damage or less (or none).
class Lionguard final : public AddBlock
{
public:
    Lionguard();
    ~Lionguard() override;

    int BlockAdded() const override;
    void OnAfterAttackPhase() override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    int BASE_ARMOR = 8;
    int ARMOR_TRESHOLD = 3;
};

} // namespace game
