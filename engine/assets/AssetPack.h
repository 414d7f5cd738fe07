#pragma once

#include "engine/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AssetPack;
class SceneManager;
class SceneObject;
class Sprite;
class Texture;

// Makes one fresh object tree of a template: a new root object (with its children and
// components) at the top level of the scene being built or the active scene.
using TemplateBuilder = std::function<SceneObject&(SceneManager& scenes, const AssetPack& pack)>;

// What a lookup throws for a name the pack does not hold; the message names the pack, the kind
// and the asset.
class AssetNotFoundError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A loaded asset pack: named sprites (with the textures they are cut from), text assets read
// whole and object templates made by code. The same name may stand for a template and a sprite
// at once. A pack owns its sprites and textures; the objects made from its templates belong to
// their scenes, but the pack remembers them so that unloading it can take them away too.
class AssetPack final : public Tracked
{
public:
    explicit AssetPack(std::string name);
    ~AssetPack();
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    const std::string& Name() const { return _name; }
    // How the pack reads in a log line: its name and what it is, as "coreui (asset pack".
    // The closing bracket is left to the caller, whose line ends with it.
    std::string Describe() const;

    // False once unloaded: every lookup then fails and no template can be made.
    bool IsLoaded() const { return _isLoaded; }

    // None for a name the pack does not hold.
    const Sprite* FindSprite(std::string_view name) const;
    const std::string* FindText(std::string_view name) const;
    bool HasTemplate(std::string_view name) const;

    // Throw AssetNotFoundError for a name the pack does not hold.
    const Sprite& GetSprite(std::string_view name) const;
    const std::string& GetText(std::string_view name) const;
    // A fresh copy of the template with no parent, at the template's own position, rotation and
    // scale. Throws AssetNotFoundError for a name the pack does not hold; whatever the builder
    // throws goes to the caller.
    SceneObject& Instantiate(SceneManager& scenes, std::string_view name) const;

    std::vector<std::string> SpriteNames() const;
    std::vector<std::string> TextNames() const;
    std::vector<std::string> TemplateNames() const;

    // Filling the pack while it loads. A second asset of the same kind under a name replaces
    // the first.
    void AddTexture(std::unique_ptr<Texture> texture);
    void AddSprite(std::string name, std::unique_ptr<Sprite> sprite);
    void AddText(std::string name, std::string text);
    void AddTemplate(std::string name, TemplateBuilder builder);

    // Drops every sprite, texture, text and template, and destroys every object made from the
    // pack's templates that still exists (at the end of the frame, as scene objects go).
    void Unload();

private:
    [[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) const;

    std::string _name;
    bool _isLoaded = true;
    std::vector<std::unique_ptr<Texture>> _textures;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, TemplateBuilder, std::less<>> _templates;
    // Objects made from the templates, for Unload; gone ones are dropped as more are made.
    mutable std::vector<Handle<SceneObject>> _instances;
};

} // namespace engine
