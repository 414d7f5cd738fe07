/*
 * Keeps assets in a map by name and fills gaps through the loader when Find misses. Failures are
 * not stored, so a later Find for the same name runs the loader again.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/Log.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <exception>

namespace engine
{

SkeletonLibrary::SkeletonLibrary() = default;
SkeletonLibrary::SkeletonLibrary(Loader loader) : _loader(std::move(loader)) {}
SkeletonLibrary::~SkeletonLibrary() = default;

void SkeletonLibrary::Add(std::string name, SkeletonAsset asset)
{
    // An entry already under this name is replaced; figures hold their own shared pointers and
    // keep the old asset.
    _assets[std::move(name)] = std::move(asset);
}

const SkeletonAsset* SkeletonLibrary::Find(std::string_view name)
{
    if (const auto found = _assets.find(name); found != _assets.end())
    {
        // Map nodes do not move, so the pointer survives later insertions but not Clear.
        return &found->second;
    }
    if (_loader)
    {
        try
        {
            std::optional<SkeletonAsset> loaded = _loader(name);
            if (loaded && loaded->data && loaded->atlas)
            {
                return &_assets.insert_or_assign(std::string(name), std::move(*loaded))
                            .first->second;
            }
        }
        catch (const std::exception& error)
        {
            // Falls through to the message below, so a throw logs both its cause and the name.
            Log::Error(error.what());
        }
    }
    Log::Error("Skeleton '" + std::string(name) + "' does not exist");
    return nullptr;
}

bool SkeletonLibrary::IsLoaded(std::string_view name) const
{
    // Looks in the map only and never runs the loader.
    return _assets.find(name) != _assets.end();
}

std::vector<std::string> SkeletonLibrary::LoadedNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, asset] : _assets)
    {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
