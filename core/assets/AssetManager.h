#pragma once

#include "core/Singleton.h"
#include "engine/Routine.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine
{
class AssetCatalog;
class AssetPack;
} // namespace engine

namespace game
{

// What AssetManager::Asset throws for a key under which no pack is held: "No asset found for "
// and the key.
class AssetKeyNotFoundError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

// Loads the game's asset packs by key from the read-only data folder and keeps each for the life
// of the process; everything else asks it for a pack already loaded. A pack is loaded once: a
// second pack under a held key is refused and the held one stays. The packs are read on the main
// thread, one after another, by routines the boot sequence waits for. Every pack stays loaded
// for the whole process but the intro's, which the intro lets go of when it ends.
class AssetManager : public Singleton<AssetManager>
{
public:
    AssetManager();
    ~AssetManager();

    // Loads the pack file fileName from "AssetBundles/Android" under the data folder and holds it
    // under key; a pack that cannot be read is only logged ("couldn't load bundle: " and why).
    // Ends one frame after the load.
    engine::Routine Load(std::string fileName, std::string key);
    // The load itself, for an address; its local-host web prefix is read as a local file.
    engine::Routine LoadBundleByUrl(std::string url, std::string key);

    // Lets go of the pack held under key (false when none is); objects made from it earlier
    // stay with whoever made them, and the pack's templates and pictures are gone.
    bool Unload(std::string_view key);

    // The same pack object every time. Throws AssetKeyNotFoundError when none is held.
    engine::AssetPack& Asset(std::string_view key) const;

    // The read-only data folder the pack files are found in; set once at start-up.
    void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }
    const std::string& DataFolder() const { return _dataFolder; }
    // The path of a pack's file under a data folder.
    static std::string PackPath(std::string_view dataFolder, std::string_view fileName);
    // Every local-host web prefix ("http://localhost") replaced by "file://".
    static std::string RewriteLocalUrl(std::string url);

    // The code behind the packs' names: the game's sprite recipes and template builders, made
    // on first use by the installed filler (the art registry installs it at start-up, since the
    // recipes are presentation and live above this folder). Tests may put a smaller one in place.
    const engine::AssetCatalog& Catalog();
    void SetCatalog(std::unique_ptr<engine::AssetCatalog> catalog);
    using CatalogFiller = void (*)(engine::AssetCatalog& catalog);
    static void InstallCatalogFiller(CatalogFiller filler) { _catalogFiller = filler; }

private:
    std::map<std::string, std::unique_ptr<engine::AssetPack>, std::less<>> _bundles;
    std::string _dataFolder;
    std::unique_ptr<engine::AssetCatalog> _catalog;
    static inline CatalogFiller _catalogFiller = nullptr;
};

} // namespace game
