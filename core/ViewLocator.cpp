#include "core/ViewLocator.h"

#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"

#include <stdexcept>
#include <utility>

namespace game
{

using engine::KeyCode;

void ViewLocator::OnCreate()
{
    _instance = this;
    engine::Log::SetStackTraceMode(engine::StackTraceMode::Full);
    _logHook = engine::Log::ExceptionReceived().Subscribe(&ViewLocator::OnLoggedException);
    // Kept for the engine's life, past the scene's: it holds nothing of the directory.
    engine::Engine& engine = Scenes().GetEngine();
    engine.LowMemory().Subscribe([&engine] { engine.ReleaseUnusedAssets(); });
}

void ViewLocator::OnDestroy()
{
    engine::Log::ExceptionReceived().Unsubscribe(_logHook);
    _logHook = {};
    if (_instance == this)
    {
        _instance = nullptr;
    }
}

void ViewLocator::OnLoggedException(const std::string& message, const std::string& stack)
{
    engine::Log::Info("@@@@@@ logging exception");
    const std::string entry = message + "\n\n" + stack;
    engine::Log::Error(entry);
    throw std::runtime_error(entry);
}

void ViewLocator::HideMainScreenFlashFix()
{
    if (_instance != nullptr)
    {
        if (engine::SceneObject* cover = _instance->MainScreenFlashFix.Get())
        {
            cover->SetActive(false);
        }
    }
}

ViewLocator::SettingsSeam& ViewLocator::Settings()
{
    static SettingsSeam seam;
    return seam;
}

void ViewLocator::InstallSettings(SettingsSeam seam)
{
    Settings() = std::move(seam);
}

engine::SceneObject* ViewLocator::UiSpaceCanvasObject() const
{
    engine::Canvas* canvas = UiSpaceCanvas.Get();
    return canvas != nullptr ? &canvas->Object() : nullptr;
}

engine::SceneObject* ViewLocator::BoxCell(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= BOX_CELL_COUNT)
    {
        return nullptr;
    }
    return BoxCells[static_cast<std::size_t>(index)].Get();
}

void ViewLocator::DispatchKeys()
{
    KeyboardManager& keys = KeyboardManager::Instance();
    const std::string main = UiStackManager::MAIN_UI_CHANNEL;
    if (keys.IsCancelButtonTapped())
    {
        StackableUi* top = UiStackManager::Peek(main);
        if (top != nullptr && top->IsDismissable())
        {
            const SettingsSeam& settings = Settings();
            if (settings.isSettings && settings.isSettings(*top))
            {
                // The settings close on Escape and hear nothing of it.
                UiStackManager::Pop(main);
                return;
            }
            const bool popAfterwards = top->PopAutomaticallyOnDismiss();
            UiStackManager::OnKeyPress(KeyCode::Escape, main);
            if (popAfterwards)
            {
                UiStackManager::Pop(main);
            }
        }
        else if (top == nullptr && Settings().open)
        {
            Settings().open();
        }
    }
    else
    {
        static constexpr KeyCode ORDER[] = {
            KeyCode::D,          KeyCode::X,       KeyCode::Space,
            KeyCode::Delete,     KeyCode::Return,  KeyCode::LeftArrow,
            KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
        for (KeyCode key : ORDER)
        {
            if (keys.IsReleased(key))
            {
                UiStackManager::OnKeyPress(key, main);
                break;
            }
        }
    }
    if (keys.IsReleased(KeyCode::Escape))
    {
        UiStackManager::OnKeyPress(KeyCode::Escape, main);
    }
}

} // namespace game
