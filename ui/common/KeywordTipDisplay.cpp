#include "ui/common/KeywordTipDisplay.h"

#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "text/KeywordUtil.h"
#include "ui/common/KeywordHelper.h"

namespace game
{
namespace
{

// The explanation as the keyword panel's only row. The hovered text asks again every frame,
// so a tip already on the panel for the same text only has its time renewed: opening the
// panel anew would restart its slide-in each frame.
class PanelTip final : public KeywordTipDisplay
{
public:
    void Show(const KeywordInfo& tip, double seconds, engine::SceneObject& owner) override
    {
        const KeywordHelper* panel = KeywordHelper::Existing();
        const bool isShowing =
            panel != nullptr && panel->IsShown() && panel->Creator() == &owner && _shown == tip;
        if (!isShowing)
        {
            KeywordHelper::Show(std::span<const KeywordInfo>(&tip, 1), &owner);
            _shown = tip;
        }
        _timer.Kill();
        engine::Handle<engine::SceneObject> ownerHandle(owner);
        _timer =
            EngineHost::Get()
                .GetTweens()
                .DelayedCall(seconds,
                             // An owner destroyed meanwhile reads as none, as the
                             // panel's creator then does.
                             [ownerHandle] { KeywordHelper::Dismiss(ownerHandle.Get(), false); })
                .GetHandle();
    }

    void Dismiss(engine::SceneObject& owner) override
    {
        _timer.Kill();
        KeywordHelper::Dismiss(&owner, false);
    }

private:
    KeywordInfo _shown;
    engine::TweenHandle _timer;
};

KeywordTipDisplay*& Installed()
{
    static KeywordTipDisplay* display = nullptr;
    return display;
}

} // namespace

KeywordTipDisplay& KeywordTipDisplay::Current()
{
    if (KeywordTipDisplay* display = Installed())
    {
        return *display;
    }
    static PanelTip panelTip;
    return panelTip;
}

void KeywordTipDisplay::Install(KeywordTipDisplay* display)
{
    Installed() = display;
}

} // namespace game
