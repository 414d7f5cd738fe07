#pragma once

#include <memory>
#include <string>

namespace engine
{

class AssetCatalog;
class AssetPack;

// A request for one asset pack file by address: "file://" and a path, or a bare path. Sending it
// reads the file, a JSON manifest that names the pack and lists what it holds:
//
//     { "pack": "data", "format": 1,
//       "templates": ["dialog"], "sprites": ["coin"],
//       "texts": { "card-pools": "data/card-pools.csv" } }
//
// Text assets are files beside the pack file (the path is relative to its folder and may not
// leave it); sprites are drawn from the catalog's recipes and templates bound to its builders,
// both under the pack's name. A name the catalog has no code for is logged as an error and
// left out, so the rest of the pack still loads. A pack that cannot be read at all yields no
// pack and an error text.
class AssetPackRequest
{
public:
    AssetPackRequest(std::string url, const AssetCatalog& catalog);
    ~AssetPackRequest();
    AssetPackRequest(const AssetPackRequest&) = delete;
    AssetPackRequest& operator=(const AssetPackRequest&) = delete;

    const std::string& Url() const { return _url; }
    // Only before sending.
    void SetUrl(std::string url) { _url = std::move(url); }

    // Reads and builds the pack now; a second call does nothing.
    void Send();
    bool IsDone() const { return _isDone; }
    // The address is not a local file, or the file is missing or cannot be read.
    bool IsNetworkError() const { return _isNetworkError; }
    // The file was read but is not a pack: not JSON, another format, another pack's name, or a
    // text asset that cannot be read.
    bool IsDataError() const { return _isDataError; }
    // Empty when the request succeeded.
    const std::string& Error() const { return _error; }

    // The pack, once; none after a failure.
    std::unique_ptr<AssetPack> TakePack();

    // The path an address stands for, or empty when it is not a local file.
    static std::string LocalPath(const std::string& url);

private:
    void Fail(bool isNetwork, std::string error);
    void Build(const std::string& path, const std::string& text);

    std::string _url;
    const AssetCatalog& _catalog;
    std::unique_ptr<AssetPack> _pack;
    std::string _error;
    bool _isDone = false;
    bool _isNetworkError = false;
    bool _isDataError = false;
};

} // namespace engine
