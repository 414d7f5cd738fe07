#include "core/assets/AssetManager.h"

#include "core/CoroutineHandler.h"
#include "core/MiscUtil.h"
#include "engine/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackRequest.h"

#include <cstdlib>
#include <utility>

namespace game
{
namespace
{

constexpr std::string_view LOCAL_HOST_PREFIX = "http://localhost";
constexpr std::string_view FILE_PREFIX = "file://";

} // namespace

AssetManager::AssetManager()
{
    // The packs own sprites and textures, which give their handle slots back when they go. The
    // instance itself outlives the process's handle table (it is a static made before it), so
    // the packs are dropped at exit while the table still exists: the handler registered here
    // runs before the table, which the probe below makes sure exists already.
    static const bool isRegistered = []
    {
        const engine::AssetPack probe("probe");
        std::atexit(
            []
            {
                if (HasInstance())
                {
                    Instance()._bundles.clear();
                }
            });
        return true;
    }();
    (void)isRegistered;
}

AssetManager::~AssetManager() = default;

std::string AssetManager::PackPath(std::string_view dataFolder, std::string_view fileName)
{
    return MiscUtil::CombinePaths({dataFolder, "AssetBundles", "Android", fileName});
}

std::string AssetManager::RewriteLocalUrl(std::string url)
{
    for (std::size_t at = url.find(LOCAL_HOST_PREFIX); at != std::string::npos;
         at = url.find(LOCAL_HOST_PREFIX, at + FILE_PREFIX.size()))
    {
        url.replace(at, LOCAL_HOST_PREFIX.size(), FILE_PREFIX);
    }
    return url;
}

const engine::AssetCatalog& AssetManager::Catalog()
{
    if (!_catalog)
    {
        _catalog = std::make_unique<engine::AssetCatalog>();
        if (_catalogFiller != nullptr)
        {
            _catalogFiller(*_catalog);
        }
        else
        {
            engine::Log::Warning("no asset recipes installed: packs load without their pictures");
        }
    }
    return *_catalog;
}

void AssetManager::SetCatalog(std::unique_ptr<engine::AssetCatalog> catalog)
{
    _catalog = std::move(catalog);
}

engine::Routine AssetManager::Load(std::string fileName, std::string key)
{
    const std::string path = PackPath(_dataFolder, fileName);
    engine::Log::Info("Android file path: " + path);
    co_await CoroutineHandler::Instance().StartRoutine(LoadBundleByUrl(path, std::move(key)));
    co_await engine::NextFrame{};
}

engine::Routine AssetManager::LoadBundleByUrl(std::string url, std::string key)
{
    // The request lives in this frame, so it is released however the routine ends.
    engine::AssetPackRequest request(std::move(url), Catalog());
    request.SetUrl(RewriteLocalUrl(request.Url()));
    request.Send();
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    if (request.IsNetworkError() || request.IsDataError())
    {
        engine::Log::Info("couldn't load bundle: " + request.Error());
        co_return;
    }
    std::unique_ptr<engine::AssetPack> pack = request.TakePack();
    engine::Log::Info("finished bundle: " + pack->Describe() + ")");
    if (_bundles.contains(key))
    {
        engine::Log::Error("An asset pack is already held under " + key +
                           "; the new one is dropped");
        co_return;
    }
    _bundles.emplace(std::move(key), std::move(pack));
}

bool AssetManager::Unload(std::string_view key)
{
    const auto found = _bundles.find(key);
    if (found == _bundles.end())
    {
        return false;
    }
    _bundles.erase(found);
    engine::Log::Info("unloaded bundle: " + std::string(key));
    return true;
}

engine::AssetPack& AssetManager::Asset(std::string_view key) const
{
    const auto found = _bundles.find(key);
    if (found == _bundles.end())
    {
        throw AssetKeyNotFoundError("No asset found for " + std::string(key));
    }
    return *found->second;
}

} // namespace game
