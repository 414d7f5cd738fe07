/*
 * Tracks large objects through handles on mobile and destroys the inactive ones when Purge runs.
 * AddObject and Purge both return early off mobile, so the list grows only there. One mutex guards
 * the list for adding, purging and counting.
 */
#include "core/assets/HeavyObjectManager.h"

#include "core/MiscUtil.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <string>

namespace game
{

bool HeavyObjectManager::IsMobile() const
{
    return _isMobile ? _isMobile() : MiscUtil::IsMobile();
}

void HeavyObjectManager::AddObject(engine::SceneObject& object)
{
    if (!IsMobile())
    {
        return;
    }
    std::lock_guard lock(_listLock);
    _gameObjects.emplace_back(object);
}

void HeavyObjectManager::Purge()
{
    if (!IsMobile())
    {
        return;
    }
    // The mutex is not recursive: nothing called under it may re-enter AddObject, Purge or Count
    // on this thread.
    std::lock_guard lock(_listLock);
    engine::Log::Info("Checking " + std::to_string(_gameObjects.size()) + " large objects");
    std::size_t removed = 0;
    // Keeps objects that are active in the hierarchy and drops every other handle, calling Destroy
    // only where the object still exists and is not already being destroyed. With 2 active, 2
    // inactive and 1 gone, 2 are destroyed but 3 are logged as removed.
    std::erase_if(_gameObjects,
                  [&removed](const engine::Handle<engine::SceneObject>& handle)
                  {
                      engine::SceneObject* object = handle.Get();
                      if (object != nullptr && object->IsActiveInHierarchy())
                      {
                          return false;
                      }
                      if (object != nullptr && !object->IsBeingDestroyed())
                      {
                          object->Manager().Destroy(*object);
                      }
                      ++removed;
                      return true;
                  });
    engine::Log::Info("Removed " + std::to_string(removed) + " large objects");
    // The packs keep every sprite and text they loaded for the whole process, so there is no
    // unreferenced asset left to free here.
}

std::size_t HeavyObjectManager::Count() const
{
    std::lock_guard lock(_listLock);
    return _gameObjects.size();
}

} // namespace game
