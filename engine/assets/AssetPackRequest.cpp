/*
 * Turns an address into an asset pack in a single synchronous pass. Send resolves the address to a
 * local path, reads the file and passes its text to Build, which checks the manifest and fills a
 * pack from the catalog and from text files beside the manifest. Build reports trouble by
 * throwing, and Send turns that into a data error, while failures before Build count as network
 * errors. The finished pack waits in the request until TakePack hands it over.
 */
#include "engine/assets/AssetPackRequest.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/Painter.h"
#include "engine/json/JsonText.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine
{
namespace
{

constexpr int PACK_FORMAT = 1;
// A manifest or one of its text assets (the card pools among them): the shipped ones are tens of
// kilobytes.
constexpr std::size_t MAX_PACK_FILE_BYTES = std::size_t{4} << 20;
constexpr std::string_view FILE_SCHEME = "file://";

// A text asset's path must stay inside the pack's folder: a pack file is data, and data never
// gets to name files elsewhere on the machine.
bool IsInsideFolder(const std::string& relative)
{
    // The check works on the text of the path and does not touch the disk. An absolute path is
    // refused because joining it to the pack's folder would discard the folder.
    const std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute() || path.has_root_name())
    {
        return false;
    }
    // Normalising first folds away harmless steps up, so that only those leading out remain:
    // "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and is refused.
    for (const auto& part : path.lexically_normal())
    {
        if (part == "..")
        {
            return false;
        }
    }
    return true;
}

// Reads an optional list of names. A missing key gives an empty list, but a key of the wrong shape
// throws, which fails the whole pack through Send.
std::vector<std::string> NameList(const nlohmann::json& manifest, const char* key)
{
    std::vector<std::string> names;
    if (!manifest.contains(key))
    {
        return names;
    }
    const nlohmann::json& list = manifest.at(key);
    if (!list.is_array())
    {
        throw std::runtime_error(std::string("\"") + key + "\" is not a list of names");
    }
    for (const nlohmann::json& name : list)
    {
        if (!name.is_string())
        {
            throw std::runtime_error(std::string("\"") + key +
                                     "\" holds something that is not a name");
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

} // namespace

// The catalog is held by reference and first used in Build, so it must still exist when Send is
// called.
AssetPackRequest::AssetPackRequest(std::string url, const AssetCatalog& catalog)
    : _url(std::move(url)), _catalog(catalog)
{
}

// Defined here because the header only declares AssetPack, and destroying the unique_ptr needs the
// complete type.
AssetPackRequest::~AssetPackRequest() = default;

std::string AssetPackRequest::LocalPath(const std::string& url)
{
    if (url.starts_with(FILE_SCHEME))
    {
        return url.substr(FILE_SCHEME.size());
    }
    if (url.find("://") != std::string::npos)
    {
        return {};
    }
    return url;
}

void AssetPackRequest::Fail(bool isNetwork, std::string error)
{
    (isNetwork ? _isNetworkError : _isDataError) = true;
    _error = std::move(error);
    _pack.reset();
}

void AssetPackRequest::Send()
{
    if (_isDone)
    {
        return;
    }
    // Set before any work, so a failed request counts as done too and cannot be sent again.
    _isDone = true;
    const std::string path = LocalPath(_url);
    if (path.empty())
    {
        Fail(true, "Only local asset packs can be loaded, not " + _url);
        return;
    }
    const FileText file = Files::ReadAllText(path, MAX_PACK_FILE_BYTES);
    if (!file)
    {
        Fail(true, file.error);
        return;
    }
    try
    {
        Build(path, *file.text);
    }
    catch (const std::exception& error)
    {
        Fail(false, "Asset pack " + path + " is malformed: " + error.what());
    }
}

void AssetPackRequest::Build(const std::string& path, const std::string& text)
{
    const nlohmann::json manifest = ParseJson(text);
    if (!manifest.is_object())
    {
        throw std::runtime_error("the manifest is not an object");
    }
    // A missing format reads as 0 and is refused like any unknown one. A value that is not a
    // number makes the JSON library throw, which Send also catches.
    const int format = manifest.value("format", 0);
    if (format != PACK_FORMAT)
    {
        throw std::runtime_error("format " + std::to_string(format) + " is not known");
    }
    const std::filesystem::path file(path);
    // The manifest must repeat the file's name, extension included: the file "packs/data" has to
    // say "data". The same name then selects the catalog entries below.
    const std::string fileName = file.filename().string();
    const std::string name = manifest.value("pack", std::string());
    if (name != fileName)
    {
        throw std::runtime_error("it names the pack \"" + name + "\", not \"" + fileName + "\"");
    }

    // Filled as a local and moved into the request at the very end, so an exception on the way
    // destroys the half-built pack and TakePack yields nothing.
    auto pack = std::make_unique<AssetPack>(name);
    for (const std::string& templateName : NameList(manifest, "templates"))
    {
        if (const TemplateBuilder* builder = _catalog.FindTemplate(name, templateName))
        {
            pack->AddTemplate(templateName, *builder);
        }
        else
        {
            Log::Error("Asset pack \"" + name + "\" lists template \"" + templateName +
                       "\", which has no builder");
        }
    }
    for (const std::string& spriteName : NameList(manifest, "sprites"))
    {
        const SpriteRecipe* recipe = _catalog.FindSprite(name, spriteName);
        // A recipe without a draw function is treated like a missing one, since the painting
        // callback would have nothing to call.
        if (recipe == nullptr || !recipe->draw)
        {
            Log::Error("Asset pack \"" + name + "\" lists sprite \"" + spriteName +
                       "\", which has no recipe");
            continue;
        }
        // Painted when first drawn: a pack holds art for many screens, and most of it is not on
        // show at any one time.
        std::unique_ptr<Texture> texture = Texture::Painted(
            recipe->width, recipe->height,
            [width = recipe->width, height = recipe->height, draw = recipe->draw]
            {
                Painter painter(width, height);
                draw(painter);
                return painter.Pixels();
            },
            name + "/" + spriteName);
        // The sprite is created while the local pointer still holds the texture; after the move
        // below that pointer is null and could not be dereferenced.
        pack->AddSprite(spriteName,
                        Sprite::Create(*texture, {0, 0, recipe->width, recipe->height},
                                       recipe->pivot, recipe->pixelsPerUnit, spriteName));
        pack->AddTexture(std::move(texture));
    }
    if (manifest.contains("texts"))
    {
        const nlohmann::json& texts = manifest.at("texts");
        if (!texts.is_object())
        {
            throw std::runtime_error("\"texts\" is not a map of names to files");
        }
        for (const auto& [textName, relative] : texts.items())
        {
            // The type is tested first because reading a non-string as a string would throw the
            // library's own error instead of this message.
            if (!relative.is_string() || !IsInsideFolder(relative.get<std::string>()))
            {
                throw std::runtime_error("text asset \"" + textName +
                                         "\" must name a file inside the pack's folder");
            }
            const FileText asset = Files::ReadAllText(
                (file.parent_path() / relative.get<std::string>()).string(), MAX_PACK_FILE_BYTES);
            // Unlike an unknown template or sprite, a text asset that cannot be read fails the
            // whole pack.
            if (!asset)
            {
                throw std::runtime_error("text asset \"" + textName + "\": " + asset.error);
            }
            pack->AddText(textName, *asset.text);
        }
    }
    _pack = std::move(pack);
}

std::unique_ptr<AssetPack> AssetPackRequest::TakePack()
{
    return std::move(_pack);
}

} // namespace engine
