#pragma once

#include <string>

namespace engine
{
class HttpClient;
}

namespace game
{

// The web client the online services send through, installed at start and removed at exit
// (which cancels whatever is still in flight). Without one, every request fails at once.
class OnlineServices
{
public:
    // The device preference that names the service's base address.
    static constexpr const char* PREF_BASE_URL_OVERRIDE = "BaseUrlOverride";

    static void Install(engine::HttpClient* client) { _client = client; }
    static engine::HttpClient* Http() { return _client; }

private:
    static inline engine::HttpClient* _client = nullptr;
};

} // namespace game
