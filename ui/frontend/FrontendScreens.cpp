#include "ui/frontend/FrontendScreens.h"

#include "core/EngineHost.h"
#include "core/StackableUi.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/assets/AssetCatalog.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "ui/frontend/EnterNameDialog.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"

namespace game
{
namespace
{

engine::Preferences* _preferences = nullptr;
engine::Platform* _platform = nullptr;

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

} // namespace

void FrontendScreens::Install(engine::Preferences* preferences, engine::Platform* platform)
{
    _preferences = preferences;
    _platform = platform;
    if (_preferences != nullptr && !_preferences->HasKey(PREF_TOP_MARGIN))
    {
        _preferences->SetFloat(PREF_TOP_MARGIN, 0.0f);
    }
    ApplySavedResolution();
    ApplyRunInBackground();
    // Escape with nothing open opens the settings, and closes them again.
    ViewLocator::InstallSettings(
        {[] { SettingsBar::OpenSettings(); }, [](const StackableUi& ui)
         { return &ui == static_cast<const StackableUi*>(SettingsDialog::Open()); }});
}

void FrontendScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view core = Assets::ASSET_BUNDLE_CORE_UI;
    const std::string_view predungeon = Assets::PreDungeonAssetsLoader.BUNDLE_KEY();
    catalog.AddTemplate(core, CoreUiAssetsLoader::SETTINGS_DIALOG,
                        Builder<&SettingsDialog::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::EnterNameDialog,
                        Builder<&EnterNameDialog::BuildTemplate>());
    catalog.AddTemplate(predungeon, PreDungeonAssets::MainMenuButtons,
                        Builder<&MainMenuButtons::BuildTemplate>());
    catalog.AddTemplate(predungeon, PreDungeonAssets::IntroScene,
                        Builder<&IntroScene::BuildTemplate>());
}

engine::Preferences* FrontendScreens::Preferences()
{
    return _preferences;
}

engine::Platform* FrontendScreens::Platform()
{
    return _platform;
}

float FrontendScreens::TopMargin()
{
    if (_preferences == nullptr)
    {
        return 0.0f;
    }
    // Only the two settings' values place the bar; anything else written there counts as none.
    const float margin = _preferences->GetFloat(PREF_TOP_MARGIN, 0.0f);
    return margin == TOP_MARGIN_ON ? TOP_MARGIN_ON : 0.0f;
}

void FrontendScreens::ApplySavedResolution()
{
    if (_preferences == nullptr || !EngineHost::IsInstalled() ||
        !_preferences->HasKey(PREF_SCREEN_WIDTH) || !_preferences->HasKey(PREF_SCREEN_HEIGHT))
    {
        return;
    }
    engine::Screen& screen = EngineHost::Get().GetScreen();
    const engine::Resolution saved{_preferences->GetInt(PREF_SCREEN_WIDTH, 0),
                                   _preferences->GetInt(PREF_SCREEN_HEIGHT, 0)};
    const bool fullScreen = _preferences->GetInt(PREF_FULL_SCREEN, 0) == 1;
    engine::Resolution size = saved;
    if (!screen.CanShow(saved))
    {
        size = screen.DesktopResolution();
        engine::Log::Warning("The saved screen size " + std::to_string(saved.width) + " x " +
                             std::to_string(saved.height) +
                             " cannot be shown on this display; the window takes the desktop's " +
                             std::to_string(size.width) + " x " + std::to_string(size.height));
    }
    screen.SetResolution(size.width, size.height, fullScreen);
}

bool FrontendScreens::ChooseResolution(int width, int height, bool fullScreen)
{
    if (!EngineHost::IsInstalled() ||
        !EngineHost::Get().GetScreen().SetResolution(width, height, fullScreen))
    {
        return false;
    }
    if (_preferences != nullptr)
    {
        _preferences->SetInt(PREF_SCREEN_WIDTH, width);
        _preferences->SetInt(PREF_SCREEN_HEIGHT, height);
        _preferences->SetInt(PREF_FULL_SCREEN, fullScreen ? 1 : 0);
    }
    return true;
}

void FrontendScreens::ApplyRunInBackground()
{
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().SetRunInBackground(profile != nullptr && profile->RunInBackground);
    }
}

bool FrontendScreens::AreDeveloperToolsOn()
{
    return _preferences != nullptr && _preferences->GetInt(PREF_DEVELOPER_TOOLS, 0) == 1;
}

} // namespace game
