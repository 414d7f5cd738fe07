/*
 * Hands out scene objects by asset name, trying the loader's own pool of deactivated instances
 * before copying a template from its pack. Both CreateGameObject overloads start with the reuse
 * search and reach Bundle() only when it yields nothing, so a pooled instance is served without
 * touching the pack. New objects enter the pool when reuse is allowed, and PreloadObjects fills it
 * ahead of time through the same path.
 */
#include "core/assets/BaseAssetLoader.h"

#include "core/EngineHost.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/SceneManager.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/RectTransform.h"

#include <stdexcept>
#include <vector>

namespace game
{
namespace
{

constexpr std::string_view GUID_MARK = "guid";

// Matches the mark anywhere in the name, so an object whose template name already contains "guid"
// gets no suffix either.
bool HasGuid(const engine::SceneObject& object)
{
    return object.Name().find(GUID_MARK) != std::string::npos;
}

} // namespace

BaseAssetLoader::~BaseAssetLoader() = default;

std::string_view BaseAssetLoader::BUNDLE_KEY() const
{
    throw std::logic_error("This asset loader names no pack (BUNDLE_KEY is not implemented)");
}

engine::AssetPack& BaseAssetLoader::Bundle() const
{
    return AssetManager::Instance().Asset(BUNDLE_KEY());
}

engine::SceneObject* BaseAssetLoader::FindAvailableObjectForReuse(std::string_view assetPath)
{
    engine::SceneObject* found = _assetIdToObjectMap.FindFree(assetPath);
    if (found == nullptr)
    {
        return nullptr;
    }
    ViewLocator* directory = ViewLocator::Instance();
    found->SetParent(directory != nullptr ? &directory->Object() : nullptr, true);
    if (!HasGuid(*found))
    {
        found->SetName(found->Name() + "-guid:" + engine::NewGuid());
    }
    if (auto* reusable = found->GetComponent<ReusableAsset>(); reusable != nullptr)
    {
        // A listener may destroy the instance; then it is not handed out.
        const engine::Handle<engine::SceneObject> handle(found);
        reusable->DoReuse().Raise();
        found = handle.Get();
        if (found == nullptr || found->IsBeingDestroyed())
        {
            return nullptr;
        }
    }
    // These resets run after the reuse listeners, so a local scale or rotation set by a listener
    // does not last.
    engine::Transform& transform = found->GetTransform();
    transform.SetLocalScale(engine::Vec3::One());
    transform.SetLocalEulerAngles({});
    found->SetActive(true);
    return found;
}

engine::SceneObject& BaseAssetLoader::CreateGameObject(std::string_view path, bool allowReuse)
{
    if (engine::SceneObject* reused = FindAvailableObjectForReuse(path))
    {
        return *reused;
    }
    // Instantiate comes first: if it throws, the pool is left unchanged.
    engine::SceneObject& made = Bundle().Instantiate(EngineHost::Get().Scenes(), path);
    _assetIdToObjectMap.EnsureList(path);
    if (allowReuse)
    {
        _assetIdToObjectMap.Add(path, made);
    }
    made.SetActive(true);
    return made;
}

engine::SceneObject& BaseAssetLoader::CreateGameObject(std::string_view path, engine::Vec3 position,
                                                       bool allowReuse)
{
    engine::SceneObject* object = FindAvailableObjectForReuse(path);
    if (object == nullptr)
    {
        object = &Bundle().Instantiate(EngineHost::Get().Scenes(), path);
        object->GetTransform().SetLocalEulerAngles({});
        _assetIdToObjectMap.EnsureList(path);
        if (allowReuse)
        {
            _assetIdToObjectMap.Add(path, *object);
        }
        object->SetActive(true);
    }
    // Applied to reused and new objects alike, since the reuse search leaves an instance at its
    // old world position.
    object->GetTransform().SetPosition(position);
    if (!HasGuid(*object))
    {
        object->SetName(object->Name() + "guid:" + engine::NewGuid());
    }
    return *object;
}

void BaseAssetLoader::PreloadObjects(std::string_view path, int quantity)
{
    // Collects everything before deactivating anything; otherwise the next pass would get the same
    // instance back. With one free instance and quantity 3, the loop reuses that one and makes two
    // more. Handles are kept because a reuse listener may destroy an object collected earlier.
    std::vector<engine::Handle<engine::SceneObject>> made;
    for (int i = 0; i < quantity; ++i)
    {
        made.emplace_back(CreateGameObject(path, true));
    }
    for (const engine::Handle<engine::SceneObject>& handle : made)
    {
        if (engine::SceneObject* object = handle.Get())
        {
            object->SetActive(false);
            // CreateGameObject has already tracked what it made, so the check keeps an instance
            // from being entered twice.
            if (!_assetIdToObjectMap.Contains(path, *object))
            {
                _assetIdToObjectMap.Add(path, *object);
            }
        }
    }
}

void BaseAssetLoader::CleanupAddedComponents(engine::SceneObject& object,
                                             const engine::Component* keep)
{
    // A null keep matches no component, so nothing extra is spared.
    for (engine::Component* component : object.Components())
    {
        if (component == keep || dynamic_cast<ReusableAsset*>(component) != nullptr ||
            dynamic_cast<engine::RectTransform*>(component) != nullptr)
        {
            continue;
        }
        object.Manager().DestroyImmediate(*component);
    }
}

} // namespace game
