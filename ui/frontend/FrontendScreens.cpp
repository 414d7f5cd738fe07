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

#include <algorithm>
#include <array>

namespace game
{
namespace
{

// The window sizes players expect to find, wide and 16:10, offered where the desktop holds them.
constexpr std::array<engine::Resolution, 12> WINDOW_SIZES{{{1024, 576},
                                                           {1280, 720},
                                                           {1280, 800},
                                                           {1366, 768},
                                                           {1440, 900},
                                                           {1600, 900},
                                                           {1680, 1050},
                                                           {1920, 1080},
                                                           {1920, 1200},
                                                           {2560, 1440},
                                                           {2560, 1600},
                                                           {3840, 2160}}};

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

std::vector<engine::Resolution> FrontendScreens::OfferedResolutions(const engine::Screen& screen)
{
    std::vector<engine::Resolution> sizes = screen.Resolutions();
    if (!screen.IsFullScreen())
    {
        const engine::Resolution desktop = screen.DesktopResolution();
        for (const engine::Resolution& size : WINDOW_SIZES)
        {
            if (size.width <= desktop.width && size.height <= desktop.height)
            {
                sizes.push_back(size);
            }
        }
        if (screen.Width() > 0 && screen.Height() > 0)
        {
            sizes.push_back({screen.Width(), screen.Height()});
        }
    }
    std::sort(sizes.begin(), sizes.end(),
              [](const engine::Resolution& a, const engine::Resolution& b)
              { return a.width != b.width ? a.width < b.width : a.height < b.height; });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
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
