#include "ui/debug/DebugListener.h"

#include "ui/debug/DebugDialog.h"

namespace game
{

void DebugListener::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Tap();
}

void DebugListener::Tap()
{
    ++_clicks;
    if (_clicks >= TAPS_TO_UNLOCK)
    {
        _isUnlocked = true;
    }
    if (!_isUnlocked)
    {
        return;
    }
    if (DebugDialog* panel = DebugDialog::Create())
    {
        panel->Show();
    }
}

} // namespace game
