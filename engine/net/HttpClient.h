#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

class MainThreadQueue;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    enum class Method
    {
        Get,
        // The fields are sent as an HTML form (application/x-www-form-urlencoded).
        PostForm,
    };
    Method method = Method::Get;
    std::string url;
    HttpFields form;
};

struct HttpResponse
{
    // No reply at all: refused, unresolved, timed out, cancelled, too large or not allowed.
    bool networkError = false;
    // The HTTP status of the last reply (after redirects); 0 without one.
    long status = 0;
    std::string body;
    // Why the request failed, for the log; empty on success.
    std::string error;
    // The address that answered, after redirects.
    std::string finalUrl;

    bool IsHttpError() const { return !networkError && status >= 400; }
    bool Succeeded() const { return !networkError && status >= 200 && status < 400; }
};

struct HttpClientSettings
{
    long connectTimeoutMs = 10'000;
    // The whole exchange, redirects included.
    long totalTimeoutMs = 30'000;
    // A reply body longer than this is cut off and the request fails.
    std::size_t maxReplyBytes = 4 * 1024 * 1024;
    long maxRedirects = 5;
    // Connect only to loopback addresses (127.0.0.0/8, ::1), redirects included; the test build
    // uses it so that no test can reach the network.
    bool loopbackOnly = false;
};

// Web requests over http and https only, redirects followed only to the scheme, host and port
// the request was sent to (a redirect elsewhere fails the request, which is not sent there),
// with the peer's TLS certificate and host name verified, time-outs and a cap on the reply's
// size. The transfers run on a worker
// thread of the client's own; each callback runs on the main thread, through the queue, and
// never after its request was cancelled or the client destroyed. Destroying the client cancels
// everything still in flight.
class HttpClient
{
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(HttpResponse)>;

    explicit HttpClient(MainThreadQueue& mainThread, HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Called on the main thread. A request whose address is not http or https, or whose host is
    // not allowed, fails without being sent (its callback still runs later, not before Send
    // returns).
    RequestId Send(HttpRequest request, Callback callback);
    // Drops the request's callback and stops its transfer; an unknown id is ignored.
    void Cancel(RequestId id);
    void CancelAll();
    // Requests whose callbacks have not run yet.
    std::size_t PendingCount() const { return _callbacks.size(); }

    const HttpClientSettings& Settings() const { return _settings; }
    // The queue the callbacks run from.
    MainThreadQueue& MainThread() const { return _mainThread; }

    // RFC 3986 percent-encoding: everything but letters, digits and "-._~" is written %XX.
    static std::string PercentEncode(std::string_view text);
    // "key=value&key=value" with every key and value percent-encoded.
    static std::string EncodeFields(const HttpFields& fields);
    // base + path + "?" + the encoded fields (no "?" without fields).
    static std::string BuildUrl(std::string_view base, std::string_view path,
                                const HttpFields& query);

private:
    struct Worker;

    void Deliver(RequestId id, HttpResponse response);

    HttpClientSettings _settings;
    MainThreadQueue& _mainThread;
    // Main thread only.
    std::map<RequestId, Callback> _callbacks;
    RequestId _nextId = 1;
    // Shared with the actions posted to the main thread, which check that the client is alive.
    std::shared_ptr<HttpClient*> _self;
    std::unique_ptr<Worker> _worker;
};

} // namespace engine
