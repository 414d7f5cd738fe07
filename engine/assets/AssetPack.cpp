/*
 * Holds the assets of one pack and hands them out as pointers or references into its own storage.
 * An unknown name gives null from the Find methods, but an exception from the Get methods and
 * Instantiate. Instantiate also remembers a handle to each object it makes, which Unload uses to
 * have the remaining ones destroyed before it clears the assets.
 */
#include "engine/assets/AssetPack.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

template <class Map> std::vector<std::string> KeysOf(const Map& map)
{
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
    {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace

AssetPack::AssetPack(std::string name) : _name(std::move(name)) {}

// Defined here, where the Sprite and Texture headers are included, because deleting an owned
// object needs its complete type.
AssetPack::~AssetPack() = default;

std::string AssetPack::Describe() const
{
    return _name + " (asset pack";
}

const Sprite* AssetPack::FindSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second.get();
}

const std::string* AssetPack::FindText(std::string_view name) const
{
    const auto found = _texts.find(name);
    return found == _texts.end() ? nullptr : &found->second;
}

bool AssetPack::HasTemplate(std::string_view name) const
{
    return _templates.contains(name);
}

void AssetPack::ThrowMissing(std::string_view kind, std::string_view name) const
{
    std::string message = "Asset pack \"" + _name + "\" ";
    // Unload empties the maps, so lookups fail afterwards even for names that were once right; the
    // wording tells the two cases apart.
    message += _isLoaded ? "has no " : "was unloaded and has no ";
    message += kind;
    message += " \"";
    message += name;
    message += "\"";
    throw AssetNotFoundError(message);
}

const Sprite& AssetPack::GetSprite(std::string_view name) const
{
    if (const Sprite* sprite = FindSprite(name))
    {
        return *sprite;
    }
    ThrowMissing("sprite", name);
}

const std::string& AssetPack::GetText(std::string_view name) const
{
    if (const std::string* text = FindText(name))
    {
        return *text;
    }
    ThrowMissing("text asset", name);
}

SceneObject& AssetPack::Instantiate(SceneManager& scenes, std::string_view name) const
{
    const auto found = _templates.find(name);
    if (found == _templates.end())
    {
        ThrowMissing("template", name);
    }
    // The builder receives this pack, so it can fetch sprites and texts from it. If it throws, no
    // handle is recorded.
    SceneObject& made = found->second(scenes, *this);
    // Keep the list from growing without bound in a long session: forget objects already gone
    // whenever it doubles.
    if (_instances.size() >= 64 && _instances.size() == _instances.capacity())
    {
        // Runs just when the next append would have to reallocate. With 64 handles at capacity 64
        // and 40 of them dead, 24 remain and the capacity stays, so the next sweep comes when the
        // 64 places are full again.
        std::erase_if(_instances, [](const Handle<SceneObject>& handle) { return !handle; });
    }
    _instances.emplace_back(made);
    return made;
}

std::vector<std::string> AssetPack::SpriteNames() const
{
    return KeysOf(_sprites);
}
std::vector<std::string> AssetPack::TextNames() const
{
    return KeysOf(_texts);
}
std::vector<std::string> AssetPack::TemplateNames() const
{
    return KeysOf(_templates);
}

void AssetPack::AddTexture(std::unique_ptr<Texture> texture)
{
    if (texture)
    {
        _textures.push_back(std::move(texture));
    }
}

void AssetPack::AddSprite(std::string name, std::unique_ptr<Sprite> sprite)
{
    // A repeated name replaces the earlier sprite, so pointers to the old one must not be kept.
    _sprites[std::move(name)] = std::move(sprite);
}

void AssetPack::AddText(std::string name, std::string text)
{
    _texts[std::move(name)] = std::move(text);
}

void AssetPack::AddTemplate(std::string name, TemplateBuilder builder)
{
    _templates[std::move(name)] = std::move(builder);
}

void AssetPack::Unload()
{
    for (const Handle<SceneObject>& handle : _instances)
    {
        // Skips objects that are gone or already being destroyed, so they are not handed to
        // Destroy again.
        if (SceneObject* object = handle.Get(); object != nullptr && !object->IsBeingDestroyed())
        {
            object->Manager().Destroy(*object);
        }
    }
    // From here on, sprite and text pointers or references obtained from this pack must no longer
    // be used, since clearing the maps removes what they refer to.
    _instances.clear();
    _templates.clear();
    _sprites.clear();
    _texts.clear();
    _textures.clear();
    _isLoaded = false;
}

} // namespace engine
