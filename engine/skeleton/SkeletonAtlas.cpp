/*
 * Keeps a table from sprite names to handles, whether the sprite belongs to the atlas or lives
 * elsewhere, so lookups and the check for missing names treat both kinds alike.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine
{

// Defined here because destroying the owned textures and sprites needs their full types, which the
// header only declares.
SkeletonAtlas::SkeletonAtlas() = default;
SkeletonAtlas::~SkeletonAtlas() = default;
SkeletonAtlas::SkeletonAtlas(SkeletonAtlas&&) noexcept = default;
SkeletonAtlas& SkeletonAtlas::operator=(SkeletonAtlas&&) noexcept = default;

const Texture& SkeletonAtlas::KeepTexture(std::unique_ptr<Texture> texture)
{
    _textures.push_back(std::move(texture));
    return *_textures.back();
}

void SkeletonAtlas::Add(std::string name, std::unique_ptr<Sprite> sprite)
{
    if (!sprite)
    {
        return;
    }
    // The handle has to be taken before the next line moves the pointer out and leaves it null.
    _sprites[std::move(name)] = Handle<const Sprite>(sprite.get());
    _owned.push_back(std::move(sprite));
}

void SkeletonAtlas::Refer(std::string name, const Sprite& sprite)
{
    _sprites[std::move(name)] = Handle<const Sprite>(&sprite);
}

const Sprite* SkeletonAtlas::Find(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second.Get();
}

std::vector<std::string> SkeletonAtlas::Missing(const SkeletonData& data) const
{
    std::vector<std::string> missing;
    for (std::string& name : data.SpriteNames())
    {
        // A name also counts as missing when it is filed but its sprite is gone.
        if (Find(name) == nullptr)
        {
            missing.push_back(std::move(name));
        }
    }
    return missing;
}

} // namespace engine
