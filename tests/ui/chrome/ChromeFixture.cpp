#include "tests/ui/chrome/ChromeFixture.h"

#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/assets/AssetCatalog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/GameScene.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace game::testing
{
namespace
{

class PackLoader final : public engine::Component
{
};

const std::vector<std::string> CORE_TEMPLATES{"shade",
                                              "are-you-sure-dialog",
                                              "ok-cancel-bottom-bar",
                                              "cancel-or-retry-bar",
                                              "ok-trash-bottom-bar",
                                              "cancel-or-deck-bar",
                                              "ok-deck-bar",
                                              "cancel-reroll-deck-bar",
                                              "scrolling-text",
                                              "combat-text",
                                              "ping",
                                              "stylized-ping",
                                              "spider",
                                              "trail-host",
                                              "sprite-based-shade"};
const std::vector<std::string> DUNGEON_TEMPLATES{"error-message", "spinning-coin"};
const std::vector<std::string> EFFECTS_TEMPLATES{"spellAnimation", "recharge-vfx"};

} // namespace

void ChromeFixture::SetUp()
{
    EngineFixture::SetUp();
    _logToken = engine::Log::Received().Subscribe(
        [this](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                _errors.push_back(line);
            }
        });
    engine::Log::SetConsoleEnabled(false);

    std::random_device device;
    _folder = std::filesystem::temp_directory_path() /
              ("ninecell-chrome-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(_folder / "AssetBundles" / "Android");
    WritePack(Assets::ASSET_BUNDLE_CORE_UI, CORE_TEMPLATES);
    WritePack(std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()), DUNGEON_TEMPLATES);
    WritePack(Assets::ASSET_BUNDLE_EFFECTS, EFFECTS_TEMPLATES);

    AssetManager::ClearInstance();
    auto catalog = std::make_unique<engine::AssetCatalog>();
    ChromeTemplates::Register(*catalog);
    AssetManager& assets = AssetManager::Instance();
    assets.SetCatalog(std::move(catalog));
    assets.SetDataFolder(_folder.string());
    auto& host = GetEngine().Scenes().CreateObject("loader").AddComponent<PackLoader>();
    for (const std::string& key : {std::string(Assets::ASSET_BUNDLE_CORE_UI),
                                   std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                                   std::string(Assets::ASSET_BUNDLE_EFFECTS)})
    {
        const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
        for (int frame = 0; frame < 10 && !load.HasFinished(); ++frame)
        {
            Step();
        }
    }
    _directory = &GameScene::Build(GetEngine().Scenes());
    Step();
}

void ChromeFixture::TearDown()
{
    EngineFixture::TearDown();
    AssetManager::ClearInstance();
    engine::Log::Received().Unsubscribe(_logToken);
    engine::Log::SetConsoleEnabled(true);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

bool ChromeFixture::LoggedErrorContaining(const std::string& text) const
{
    return std::any_of(_errors.begin(), _errors.end(),
                       [&](const std::string& line)
                       { return line.find(text) != std::string::npos; });
}

void ChromeFixture::WritePack(const std::string& key, const std::vector<std::string>& templates)
{
    std::string list;
    for (const std::string& name : templates)
    {
        if (std::find(_missing.begin(), _missing.end(), name) != _missing.end())
        {
            continue;
        }
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    std::ofstream(_folder / "AssetBundles" / "Android" / key)
        << R"({"pack": ")" << key << R"(", "format": 1, "templates": [)" << list << "]}";
}

} // namespace game::testing
