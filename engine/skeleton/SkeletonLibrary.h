#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SkeletonAtlas;
class SkeletonData;

// A skeleton ready to be shown: its data and the sprites its attachments draw. Both are shared
// by every figure made from it.
struct SkeletonAsset
{
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const SkeletonAtlas> atlas;
};

// Skeletons by name, loaded once on first use through a loader the owner supplies (the game
// reads its rig files and paints their parts). Whoever owns the library hands it to the code
// that makes figures; there is no global one.
class SkeletonLibrary
{
public:
    // Makes the named skeleton, or none when there is no such skeleton. It may throw; the
    // error is logged and the name counts as missing.
    using Loader = std::function<std::optional<SkeletonAsset>(std::string_view name)>;

    SkeletonLibrary();
    explicit SkeletonLibrary(Loader loader);
    ~SkeletonLibrary();

    void SetLoader(Loader loader) { _loader = std::move(loader); }
    void Add(std::string name, SkeletonAsset asset);
    // Forgets every loaded skeleton; figures already made keep theirs.
    void Clear() { _assets.clear(); }

    // None, with an error naming the skeleton, for a name that is neither added nor loadable.
    const SkeletonAsset* Find(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    std::vector<std::string> LoadedNames() const;

private:
    Loader _loader;
    std::map<std::string, SkeletonAsset, std::less<>> _assets;
};

} // namespace engine
