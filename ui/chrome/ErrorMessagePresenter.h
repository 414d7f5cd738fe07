#pragma once

#include "presenters/ToastPresenter.h"

namespace game
{

// Refusals shown as red toasts with the error sound. A refusal that gives no reason shows
// nothing: an empty box tells the player less than none.
class ErrorMessagePresenter final : public ToastPresenter
{
public:
    void ShowError(const std::string& message, double seconds) override;
};

} // namespace game
