#pragma once

#include "effects/items/attack/AddAttack.h"

#include <string>

namespace game
{

// An attack bonus that counts only while a melee weapon is selected with its tile.
class MightySwing final : public AddAttack
{
public:
    MightySwing();
    explicit MightySwing(int damage);
    ~MightySwing() override;

    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int BASE_DAMAGE = 3;

private:
    int Bonus() const;
};

} // namespace game
