#pragma once

#include "engine/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SkeletonData;
class Sprite;
class Texture;

// The sprites a skeleton's attachments draw, by the names the skeleton file uses. An atlas may
// own its pictures (a rig whose parts were painted for it) or only point at sprites owned
// elsewhere (an asset pack); a sprite that has gone away is simply not drawn.
class SkeletonAtlas
{
public:
    SkeletonAtlas();
    ~SkeletonAtlas();
    SkeletonAtlas(const SkeletonAtlas&) = delete;
    SkeletonAtlas& operator=(const SkeletonAtlas&) = delete;
    SkeletonAtlas(SkeletonAtlas&&) noexcept;
    SkeletonAtlas& operator=(SkeletonAtlas&&) noexcept;

    // Keeps the texture alive as long as the atlas; its sprites are added on their own.
    const Texture& KeepTexture(std::unique_ptr<Texture> texture);
    // Takes the sprite over and files it under the name (replacing one of the same name).
    void Add(std::string name, std::unique_ptr<Sprite> sprite);
    // Files a sprite owned elsewhere under the name.
    void Refer(std::string name, const Sprite& sprite);

    // None for a name it does not hold or a sprite that is gone.
    const Sprite* Find(std::string_view name) const;
    // The sprite names the skeleton draws that this atlas cannot give.
    std::vector<std::string> Missing(const SkeletonData& data) const;
    std::size_t Size() const { return _sprites.size(); }

private:
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<std::unique_ptr<Sprite>> _owned;
    std::map<std::string, Handle<const Sprite>, std::less<>> _sprites;
};

} // namespace engine
