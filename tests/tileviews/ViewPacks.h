#pragma once

#include "core/EngineHost.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "ui/rigs/FigureRigs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// The packs the tile views draw from, loaded from the source tree's data folder as the boot
// loads them; once per program, since painting them is the slow part.
inline void LoadViewPacks()
{
    static bool isLoaded = false;
    if (isLoaded)
    {
        return;
    }
    isLoaded = true;
    FigureRigs::Install(NINECELL_SOURCE_ASSETS);
    struct Host final : engine::Component
    {
    };
    AssetManager::ClearInstance();
    engine::Engine engine;
    EngineHost::Install(&engine);
    AssetManager::Instance().SetDataFolder(NINECELL_SOURCE_ASSETS);
    auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
    for (const char* key :
         {"coreui", "items", "abilities", "dungeonprefabs", "spinemonsters", "effects", "heroes"})
    {
        const engine::RoutineHandle load =
            host.StartRoutine(AssetManager::Instance().Load(key, key));
        for (int frame = 0; frame < 10 && !load.HasFinished(); ++frame)
        {
            engine.Step(1.0 / 60.0);
        }
    }
    EngineHost::Install(nullptr);
}

// A headless engine with the scene directory, for views that are made, bound and released.
class ViewScene
{
public:
    ViewScene()
    {
        LoadViewPacks();
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
        _engine->Scenes().CreateObject("ViewLocator").AddComponent<ViewLocator>();
    }
    ~ViewScene()
    {
        EngineHost::Install(nullptr);
        _engine.reset();
    }
    ViewScene(const ViewScene&) = delete;
    ViewScene& operator=(const ViewScene&) = delete;

    engine::Engine& Engine() { return *_engine; }
    void Step(double seconds = 1.0 / 60.0) { _engine->Step(seconds); }

private:
    std::unique_ptr<engine::Engine> _engine;
};

// The error lines logged while it lives.
class ErrorLog
{
public:
    ErrorLog()
    {
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& line)
            {
                if (level == engine::LogLevel::Error)
                {
                    _errors.push_back(line);
                }
            });
    }
    ~ErrorLog() { engine::Log::Received().Unsubscribe(_token); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    bool Names(const std::string& text) const
    {
        return std::any_of(_errors.begin(), _errors.end(),
                           [&](const std::string& line)
                           { return line.find(text) != std::string::npos; });
    }

private:
    std::vector<std::string> _errors;
    engine::EventToken _token{};
};

} // namespace game::testing
