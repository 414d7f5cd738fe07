#pragma once

#include "core/Singleton.h"
#include "engine/Handle.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace game
{

// Large objects that phones and tablets may purge to free memory once they are out of sight.
// On the desktop it keeps nothing and purging does nothing.
class HeavyObjectManager : public Singleton<HeavyObjectManager>
{
public:
    void AddObject(engine::SceneObject& object);
    // Destroys every registered object that is gone or not active in the hierarchy, logging
    // the counts before and after.
    void Purge();

    std::size_t Count() const;
    // Stands in for the platform check, so the phone behaviour can be tried on the desktop.
    void SetMobileCheck(std::function<bool()> isMobile) { _isMobile = std::move(isMobile); }

private:
    bool IsMobile() const;

    mutable std::mutex _listLock;
    std::vector<engine::Handle<engine::SceneObject>> _gameObjects;
    std::function<bool()> _isMobile;
};

} // namespace game
