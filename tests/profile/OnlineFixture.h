#pragma once

#include "engine/DateTime.h"
#include "engine/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/OnlineServices.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/LocalServer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace game::testing
{

// What the test's service answers on one path, and what it was asked.
struct ScriptedReply
{
    ScriptedReply() = default;
    ScriptedReply(int status, std::string body,
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : status(status), body(std::move(body)), delay(delay)
    {
    }

    int status = 200;
    std::string body = "[]";
    std::chrono::milliseconds delay{0};
};

// A profile fixture with the test's own web service on 127.0.0.1, a web client that reaches
// loopback only, a fresh leaderboard client on a test clock and the service's address set.
class OnlineFixture : public ProfileFixture
{
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        engine::HttpClientSettings settings;
        settings.loopbackOnly = true;
        settings.totalTimeoutMs = 1500;
        settings.maxReplyBytes = 64 * 1024;
        http = std::make_unique<engine::HttpClient>(queue, settings);
        OnlineServices::Install(http.get());
        DailyChallengeApiClient::SetInstance(nullptr);
        DailyChallengeApiClient::Instance().Clock = [this] { return now; };
        DailyChallengeApiClient::Instance().BaseUrlOverride = server.BaseUrl();
    }
    void TearDown() override
    {
        OnlineServices::Install(nullptr);
        http.reset();
        DailyChallengeApiClient::SetInstance(nullptr);
        ProfileFixture::TearDown();
    }

    // Answers path with whatever Reply(path) holds when the request arrives; counts requests
    // and keeps the last one's query.
    void Serve(const std::string& path)
    {
        auto handler = [this, path](const httplib::Request& request, httplib::Response& response)
        {
            ScriptedReply reply;
            {
                std::lock_guard lock(_mutex);
                ++_requests[path];
                _lastRequest[path] = request;
                reply = _replies[path];
            }
            std::this_thread::sleep_for(reply.delay);
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        };
        server.Server().Get(path, handler);
        server.Server().Post(path, handler);
    }
    void SetReply(const std::string& path, ScriptedReply reply)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(reply);
    }
    int RequestsTo(const std::string& path)
    {
        std::lock_guard lock(_mutex);
        return _requests[path];
    }
    httplib::Request LastRequestTo(const std::string& path)
    {
        std::lock_guard lock(_mutex);
        return _lastRequest[path];
    }
    bool Pump(const std::function<bool()>& done) { return PumpUntil(queue, done); }
    // Lets every reply in flight arrive.
    void Settle()
    {
        Pump([this] { return http->PendingCount() == 0; });
    }

    engine::DateTime now = *engine::DateTime::FromParts(2026, 3, 14, 10, 15);
    LocalServer server;
    engine::MainThreadQueue queue;
    std::unique_ptr<engine::HttpClient> http;

private:
    std::mutex _mutex;
    std::map<std::string, ScriptedReply> _replies;
    std::map<std::string, int> _requests;
    std::map<std::string, httplib::Request> _lastRequest;
};

} // namespace game::testing
