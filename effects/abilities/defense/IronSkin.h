#pragma once

#include "model/Buff.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Block for the hero for the one exchange to come; two uses before it stack.
class IronSkin final : public Effect
{
public:
    class IronSkinBuff final : public Buff
    {
    public:
        IronSkinBuff();

        int BlockAdded() const override;
        void AfterBattleRound() override;
        void AfterLeaveBattle() override;
    };

    IronSkin();
    ~IronSkin() override;

    void Apply() override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int HEALTH_COST = 3;
    static constexpr int BLOCK = 4;
};

} // namespace game
