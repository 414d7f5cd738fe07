#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Block while selected; spent after an exchange, it freezes the monster that was fought and
// lets go of its selection.
class IceArmor final : public Effect
{
public:
    IceArmor();
    ~IceArmor() override;

    int BlockAdded() const override { return BLOCK; }
    std::string PrimaryAttributeString() const override;
    void OnBeforeExhaust() override;
    void OnExhausted() override;

    static constexpr int BLOCK = 6;
};

} // namespace game
