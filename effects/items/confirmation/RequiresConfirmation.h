#pragma once

#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "model/Effect.h"

#include <functional>

namespace game
{

// The plain accept button of a selected belt tile. A press exhausts the tile first, then
// applies its effects (unless it only confirms, as the targeted tiles' button does, whose
// after-use action does the work), and puts the tile away.
class RequiresConfirmation final : public ConfirmationButtonCommon
{
public:
    RequiresConfirmation();
    explicit RequiresConfirmation(bool dontApplyEffects);
    ~RequiresConfirmation() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnActivate() override;

    // Run after each accepted press; set by the targeted effect that owns the button.
    std::function<void()> AfterActivateTask;

private:
    void PressStep();

    bool _dontApplyEffects = false;
    Belt* _belt = nullptr;
};

} // namespace game
