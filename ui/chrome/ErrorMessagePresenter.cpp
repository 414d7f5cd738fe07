#include "ui/chrome/ErrorMessagePresenter.h"

#include "ui/chrome/ErrorMessageView.h"

#include <optional>

namespace game
{

void ErrorMessagePresenter::ShowError(const std::string& message, double seconds)
{
    if (message.empty())
    {
        return;
    }
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Show(message, std::nullopt, seconds, true);
    }
}

void ErrorMessagePresenter::ShowNotice(const std::string& message, const std::string& sound,
                                       double seconds)
{
    if (message.empty())
    {
        return;
    }
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Show(message, sound, seconds, false).Color(engine::Color::White());
    }
}

} // namespace game
