/*
 * Creates the two shared routine hosts on demand. Both accessors go through LiveHost, each with
 * its own handle and object name, so losing one host leaves the other untouched.
 */
#include "core/CoroutineHandler.h"

#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <string>

namespace game
{
namespace
{

CoroutineHandler& LiveHost(engine::Handle<CoroutineHandler>& instance, const char* name)
{
    // A host already marked for destruction counts as gone, otherwise new routines would start on
    // a dying object.
    if (CoroutineHandler* live = instance.Get(); live != nullptr && !live->IsBeingDestroyed())
    {
        return *live;
    }
    engine::SceneManager& scenes = EngineHost::Get().Scenes();
    engine::SceneObject& object = scenes.CreateObject(name);
    scenes.KeepAcrossLoads(object);
    CoroutineHandler& host = object.AddComponent<CoroutineHandler>();
    instance = engine::Handle<CoroutineHandler>(host);
    return host;
}

} // namespace

CoroutineHandler& CoroutineHandler::Instance()
{
    return LiveHost(_instance, "CoroutineHandler");
}

CoroutineHandler& PersistentCoroutineHandler::Instance()
{
    return LiveHost(_instance, "PersistentCoroutineHandler");
}

} // namespace game
