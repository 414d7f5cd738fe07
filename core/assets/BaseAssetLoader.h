#pragma once

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/assets/InstancePool.h"

#include <string_view>

namespace engine
{
class AssetPack;
class Component;
} // namespace engine

namespace game
{

// The base of the fourteen loaders: makes scene objects from the templates of its pack and hands
// released ones out again. Views are never destroyed in ordinary play; a view that is no longer
// needed is deactivated, and the next request for the same asset from the same loader gets that
// instance back. Each loader keeps its own pool, so two loaders never share instances.
//
// What callers may rely on: the object returned is active. A new instance is a fresh copy of the
// template with no parent; a reused one comes back under the scene directory object, at local
// scale 1 with no rotation, at its old world position (or the one asked), and otherwise exactly
// as it was left. An instance is never handed out twice at once.
class BaseAssetLoader
{
public:
    BaseAssetLoader() = default;
    virtual ~BaseAssetLoader();
    BaseAssetLoader(const BaseAssetLoader&) = delete;
    BaseAssetLoader& operator=(const BaseAssetLoader&) = delete;

    // The key of the loader's pack. The base has none and throws std::logic_error.
    virtual std::string_view BUNDLE_KEY() const;

    // The loader's pack; throws AssetKeyNotFoundError while it is not loaded.
    engine::AssetPack& Bundle() const;

    // A free tracked instance of the asset if there is one, else a new one, which is tracked for
    // reuse only when allowReuse is set. A name the pack does not hold throws
    // engine::AssetNotFoundError and makes nothing.
    engine::SceneObject& CreateGameObject(std::string_view path, bool allowReuse);
    // The same at a world position; a new instance is made there with no rotation.
    engine::SceneObject& CreateGameObject(std::string_view path, engine::Vec3 position,
                                          bool allowReuse);

    // The first T on the root of the object made, or none (the object stays made and active).
    template <class T> T* CreateComponent(std::string_view path, bool allowReuse)
    {
        return CreateGameObject(path, allowReuse).template GetComponent<T>();
    }
    template <class T> T* CreateComponent(std::string_view path, engine::Vec3 position)
    {
        return CreateGameObject(path, position, true).template GetComponent<T>();
    }

    // Afterwards at least quantity free instances of the asset are held: free ones first, then
    // new ones, all deactivated.
    void PreloadObjects(std::string_view path, int quantity);

    // The reuse search: the first free tracked instance, re-parented under the scene directory,
    // renamed once with a "-guid:" suffix, its DoReuse raised, scale 1, no rotation, activated.
    engine::SceneObject* FindAvailableObjectForReuse(std::string_view assetPath);

    // Destroys at once every component of the object but its transform (a rect transform
    // counts as one), any ReusableAsset and the one to keep.
    static void CleanupAddedComponents(engine::SceneObject& object, const engine::Component* keep);

    const engine::InstancePool& Pool() const { return _assetIdToObjectMap; }

private:
    engine::InstancePool _assetIdToObjectMap;
};

} // namespace game
