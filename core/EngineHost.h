#pragma once

namespace engine
{
class Engine;
}

namespace game
{

// The engine the game runs on. The app installs the one it created before the game's first
// scene is built; tests install a fresh engine per fixture. The game's own singletons (routine
// hosts, the play-time stopwatch) make their scene objects through it.
class EngineHost
{
public:
    static engine::Engine& Get();
    static bool IsInstalled() { return _engine != nullptr; }
    static void Install(engine::Engine* engine) { _engine = engine; }

private:
    static inline engine::Engine* _engine = nullptr;
};

} // namespace game
