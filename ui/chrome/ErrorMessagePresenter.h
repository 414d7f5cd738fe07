#pragma once

#include "presenters/ToastPresenter.h"

namespace game
{

// Refusals shown as red toasts with the error sound, notices as white ones with their own
// sound. A refusal that gives no reason shows nothing: an empty box tells the player less than
// none.
class ErrorMessagePresenter final : public ToastPresenter
{
public:
    void ShowError(const std::string& message, double seconds) override;
    void ShowNotice(const std::string& message, const std::string& sound, double seconds) override;
};

} // namespace game
