/*
 * Carries out HTTP requests on a worker thread and hands the results back through a queue. Send
 * stores the callback under a new id and checks the address; an accepted request goes to Worker,
 * which drives it with curl's multi interface. The outcome is posted to MainThreadQueue and
 * reaches Deliver, which takes the callback out of the table and runs it. The two sides meet in
 * lists guarded by Worker's mutex, while the callback table has no lock and belongs to the thread
 * that uses the client. Requests and redirects are held to http and https, and a setting narrows
 * them to loopback.
 */
#include "engine/net/HttpClient.h"

#include "engine/MainThreadQueue.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <thread>

namespace engine
{
namespace
{

// curl_global_init has to come before other curl use, so the client's constructor calls this
// before it builds a Worker. The once_flag lets several clients share the one initialisation.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopbackAddress(const sockaddr* address)
{
    if (address->sa_family == AF_INET)
    {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6)
    {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

// Refuses every connection to an address that is not loopback, whatever name resolved to it.
curl_socket_t OpenLoopbackOnly(void*, curlsocktype, curl_sockaddr* address)
{
    // Returning CURL_SOCKET_BAD makes curl treat this address as one it could not connect to, so
    // no packet leaves for it.
    if (!IsLoopbackAddress(&address->addr))
    {
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
}

// The scheme and host of an address, or an error text.
bool CheckAddress(const std::string& url, bool loopbackOnly, std::string& error)
{
    // Returns true when the request may go out; error is written just on refusal. With no flags
    // given, curl does not guess a missing scheme, so text without one already fails to parse. The
    // loopback test here compares the host as text, with IPv6 in its brackets, and gives an early,
    // readable error; OpenLoopbackOnly later checks what the name resolved to.
    CURLU* parsed = curl_url();
    bool allowed = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    {
        error = "not a web address: " + url;
    }
    else
    {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        const std::string schemeText = scheme != nullptr ? scheme : "";
        const std::string hostText = host != nullptr ? host : "";
        // Strings from curl_url_get belong to the caller. They are copied above, so they can be
        // freed before the checks; curl_free accepts null.
        curl_free(scheme);
        curl_free(host);
        if (schemeText != "http" && schemeText != "https")
        {
            error = "only http and https addresses are requested: " + url;
        }
        else if (loopbackOnly && hostText != "127.0.0.1" && hostText != "localhost" &&
                 hostText != "[::1]")
        {
            error = "this build connects to loopback hosts only: " + url;
        }
        else
        {
            allowed = true;
        }
    }
    curl_url_cleanup(parsed);
    return allowed;
}

// The scheme, host and port of an address (the port as the scheme's default when not given),
// or nothing for an address that cannot be read. A relative address is read against base.
std::optional<std::string> OriginOf(const std::string& url, const std::string& base = {})
{
    // Setting a second URL on a handle that already holds one resolves it against the first, which
    // is how a relative address takes its scheme, host and port from base.
    CURLU* parsed = curl_url();
    std::optional<std::string> origin;
    const bool isRead =
        (base.empty() || curl_url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK) &&
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    if (isRead)
    {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
        if (scheme != nullptr && host != nullptr && port != nullptr)
        {
            std::string text = std::string(scheme) + "://" + host + ":" + port;
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            origin = std::move(text);
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(parsed);
    return origin;
}

} // namespace

// Owns the curl multi handle and the thread that drives it. Add, Cancel and the destructor are
// called from outside and just leave a note under the mutex, then wake the thread; Start, Finish
// and Drop run on the worker thread, called from Run, and so use the active list without a lock.
struct HttpClient::Worker
{
    // One request in flight. curl keeps raw pointers to this object and to its buffers, so it
    // lives behind a unique_ptr: its address stays put when the active list grows or shifts, and
    // it must outlive its easy handle.
    struct Transfer
    {
        RequestId id = 0;
        CURL* easy = nullptr;
        std::string body;
        // curl does not copy the form text, so it is kept here until the transfer ends.
        std::string postFields;
        bool oversized = false;
        std::size_t maxBytes = 0;
        // Redirects are followed only within the origin the request was sent to: a form
        // re-posted elsewhere would carry the player's profile to a host nobody configured.
        std::string origin;
        bool isRedirect = false;
        // The target of a redirect that Header stopped; Finish reads a non-empty value as the
        // reason for the failure.
        std::string refusedRedirect;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    Worker(HttpClientSettings settings, std::function<void(RequestId, HttpResponse)> deliver)
        : settings(settings), deliver(std::move(deliver))
    {
        multi = curl_multi_init();
        // Started last, because Run uses the multi handle and the other members at once.
        thread = std::thread([this] { Run(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // The flag is set before the wakeup, so a thread woken from its poll sees it on the next
        // pass. Only after join may this thread touch the active list; transfers still in it are
        // released without a result being delivered.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& transfer : active)
        {
            curl_multi_remove_handle(multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi);
    }

    void Add(RequestId id, HttpRequest request)
    {
        {
            std::lock_guard lock(mutex);
            incoming.emplace_back(id, std::move(request));
        }
        // curl_multi_wakeup may be called from another thread. A wakeup sent while the worker is
        // not polling is kept and ends its next poll at once, so a request added just after Run
        // emptied the list does not wait out the poll.
        curl_multi_wakeup(multi);
    }

    // An id that has already finished, or that never reached the worker, matches nothing in Drop
    // and is ignored.
    void Cancel(RequestId id)
    {
        {
            std::lock_guard lock(mutex);
            cancelled.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // Checked before appending, so body never grows past maxBytes: with a limit of 1000 and
        // 900 bytes held, a block of 200 aborts, while a block of 100 fits exactly. This covers
        // replies that do not announce their length, where curl's own size option cannot refuse up
        // front.
        if (transfer->body.size() + bytes > transfer->maxBytes)
        {
            transfer->oversized = true;
            // Anything but the count given aborts the transfer.
            return 0;
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Sees each reply's header lines before curl acts on them, so a redirect to another origin
    // stops the transfer before it is followed.
    static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        const std::string_view line(data, bytes);
        // A status line opens each reply in a chain of redirects, so the flag is set afresh for
        // each one. In "HTTP/1.1 302 Found" the character after the first space is '3'; a Location
        // header on a reply outside the 3xx range is let through unchecked.
        if (line.starts_with("HTTP/"))
        {
            const std::size_t space = line.find(' ');
            transfer->isRedirect = space != std::string_view::npos && space + 1 < line.size() &&
                                   line[space + 1] == '3';
            return bytes;
        }
        constexpr std::string_view LOCATION = "location:";
        if (!transfer->isRedirect || line.size() < LOCATION.size())
        {
            return bytes;
        }
        // Header names are case-insensitive, so the line is lowered character by character against
        // the lowercase constant.
        for (std::size_t i = 0; i < LOCATION.size(); ++i)
        {
            if (std::tolower(static_cast<unsigned char>(line[i])) != LOCATION[i])
            {
                return bytes;
            }
        }
        std::string_view target = line.substr(LOCATION.size());
        while (!target.empty() && (target.front() == ' ' || target.front() == '\t'))
        {
            target.remove_prefix(1);
        }
        while (!target.empty() && (target.back() == '\r' || target.back() == '\n' ||
                                   target.back() == ' ' || target.back() == '\t'))
        {
            target.remove_suffix(1);
        }
        // The effective URL is that of the reply being read, which after earlier redirects may
        // differ from the one requested; a relative target has to be resolved against it.
        char* current = nullptr;
        curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string location(target);
        // A target that cannot be read gives an empty optional, which differs from every string,
        // so it is refused as well.
        if (OriginOf(location, current != nullptr ? current : "") != transfer->origin)
        {
            transfer->refusedRedirect = location;
            // Anything but the count given aborts the transfer.
            return 0;
        }
        return bytes;
    }

    void Start(RequestId id, HttpRequest& request)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->maxBytes = settings.maxReplyBytes;
        transfer->origin = OriginOf(request.url).value_or("");
        // The options that take pointers into the transfer rely on the unique_ptr moved into
        // active at the end; the move changes the owner, not the address. The URL string needs no
        // such care, as curl copies it.
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
        // Keeps curl from using signals for its timeouts, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(settings.maxReplyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::Header);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Ninecell");
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (settings.loopbackOnly)
        {
            // No proxy either: a proxy from the environment would carry the request elsewhere.
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
            curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackOnly);
        }
        if (request.method == HttpRequest::Method::PostForm)
        {
            // Filled before its size and pointer are given to curl, and not changed afterwards.
            // Setting the post fields also turns the request into a POST.
            transfer->postFields = EncodeFields(request.form);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                             static_cast<long>(transfer->postFields.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postFields.c_str());
        }
        curl_multi_add_handle(multi, easy);
        active.push_back(std::move(transfer));
    }

    // Turns a finished transfer into a response, releases its handle and delivers it. The causes
    // are tested in order: a refused redirect and an oversized body both stop curl from within a
    // callback and would otherwise show up as a plain write error.
    void Finish(CURL* easy, CURLcode code)
    {
        for (auto it = active.begin(); it != active.end(); ++it)
        {
            Transfer& transfer = **it;
            if (transfer.easy != easy)
            {
                continue;
            }
            HttpResponse response;
            // The status is 0 when no reply arrived. It and the effective URL must be read before
            // the easy handle is cleaned up, since the URL's memory belongs to that handle.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            char* effective = nullptr;
            curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
            response.finalUrl = effective != nullptr ? effective : "";
            if (!transfer.refusedRedirect.empty())
            {
                response.networkError = true;
                response.error = "the reply redirects to another host: " +
                                 transfer.refusedRedirect.substr(0, 200);
            }
            else if (transfer.oversized || code == CURLE_FILESIZE_EXCEEDED)
            {
                response.networkError = true;
                response.error =
                    "the reply is larger than " + std::to_string(settings.maxReplyBytes) + " bytes";
            }
            else if (code != CURLE_OK)
            {
                response.networkError = true;
                response.error =
                    transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
            }
            else
            {
                response.body = std::move(transfer.body);
                // A status of 400 or above is not a network error: the body is still handed over
                // and the error text is set beside it, so the caller can read what the server
                // answered.
                if (response.status >= 400)
                {
                    response.error = "HTTP status " + std::to_string(response.status);
                }
            }
            // Copied out because erase destroys the transfer. The erase also invalidates the
            // iterator, hence the return straight after delivery.
            const RequestId id = transfer.id;
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            active.erase(it);
            deliver(id, std::move(response));
            return;
        }
    }

    // Unlike Finish, ends a transfer without delivering anything.
    void Drop(RequestId id)
    {
        for (auto it = active.begin(); it != active.end(); ++it)
        {
            if ((*it)->id == id)
            {
                curl_multi_remove_handle(multi, (*it)->easy);
                curl_easy_cleanup((*it)->easy);
                active.erase(it);
                return;
            }
        }
    }

    void Run()
    {
        for (;;)
        {
            std::vector<std::pair<RequestId, HttpRequest>> starting;
            std::vector<RequestId> dropping;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                {
                    return;
                }
                // Swapping empties both lists while holding the lock just briefly, so Add and
                // Cancel do not wait for network work.
                starting.swap(incoming);
                dropping.swap(cancelled);
            }
            // Starts come before drops: a request added and cancelled within one pass is started,
            // then found and removed. In the other order the drop would find nothing and the
            // request would run on.
            for (auto& [id, request] : starting)
            {
                Start(id, request);
            }
            for (RequestId id : dropping)
            {
                Drop(id);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
            {
                if (message->msg == CURLMSG_DONE)
                {
                    Finish(message->easy_handle, message->data.result);
                }
            }
            // Sleeps until a socket is ready, a wakeup arrives or 200 ms pass, which keeps the
            // loop from spinning when idle.
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
    }

    HttpClientSettings settings;
    std::function<void(RequestId, HttpResponse)> deliver;
    CURLM* multi = nullptr;
    // Guards stopping, incoming and cancelled.
    std::mutex mutex;
    bool stopping = false;
    std::vector<std::pair<RequestId, HttpRequest>> incoming;
    std::vector<RequestId> cancelled;
    // The worker thread's own.
    std::vector<std::unique_ptr<Transfer>> active;
    std::thread thread;
};

HttpClient::HttpClient(MainThreadQueue& mainThread, HttpClientSettings settings)
    : _settings(settings), _mainThread(mainThread), _self(std::make_shared<HttpClient*>(this))
{
    InitCurlOnce();
    // The posted function may run after the client is gone, so it holds a weak pointer and locks
    // it before calling Deliver. The queue is captured by reference and must outlive the worker.
    std::weak_ptr<HttpClient*> self = _self;
    _worker = std::make_unique<Worker>(settings,
                                       [self, &mainThread](RequestId id, HttpResponse response)
                                       {
                                           mainThread.Post(
                                               [self, id, response = std::move(response)]() mutable
                                               {
                                                   if (const auto client = self.lock())
                                                   {
                                                       (*client)->Deliver(id, std::move(response));
                                                   }
                                               });
                                       });
}

HttpClient::~HttpClient()
{
    // The posted results find no client from here on; the worker stops its transfers.
    _self.reset();
    // Dropping the worker comes last and joins its thread. It may still post results until then,
    // but with _self already reset they do nothing.
    _callbacks.clear();
    _worker.reset();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback callback)
{
    const RequestId id = _nextId++;
    _callbacks.emplace(id, std::move(callback));
    std::string error;
    // A refused request goes through the queue too, so the caller gets the refusal by the same
    // path as a network result, under the id returned here.
    if (!CheckAddress(request.url, _settings.loopbackOnly, error))
    {
        HttpResponse refused;
        refused.networkError = true;
        refused.error = std::move(error);
        refused.finalUrl = request.url;
        std::weak_ptr<HttpClient*> self = _self;
        _mainThread.Post(
            [self, id, refused = std::move(refused)]() mutable
            {
                if (const auto client = self.lock())
                {
                    (*client)->Deliver(id, std::move(refused));
                }
            });
        return id;
    }
    _worker->Add(id, std::move(request));
    return id;
}

void HttpClient::Cancel(RequestId id)
{
    // Erasing the callback is what silences the request: a result already posted finds no entry in
    // Deliver. The worker is told as well so that the transfer stops, but just when the id was
    // still pending.
    if (_callbacks.erase(id) > 0)
    {
        _worker->Cancel(id);
    }
}

void HttpClient::CancelAll()
{
    for (const auto& [id, callback] : _callbacks)
    {
        _worker->Cancel(id);
    }
    _callbacks.clear();
}

void HttpClient::Deliver(RequestId id, HttpResponse response)
{
    const auto it = _callbacks.find(id);
    if (it == _callbacks.end())
    {
        return;
    }
    // The callback is moved out and its entry erased before the call, because it may itself call
    // Send or Cancel and change the table. Each callback thus runs at most once, and no member is
    // used after it returns.
    Callback callback = std::move(it->second);
    _callbacks.erase(it);
    if (callback)
    {
        callback(std::move(response));
    }
}

std::string HttpClient::PercentEncode(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        // Taken as unsigned so that bytes above 127 give a table index from 0 to 15. Each byte is
        // encoded by itself: a space, 0x20, becomes "%20", and a two-byte UTF-8 letter such as C3
        // A9 becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
            byte == '~')
        {
            out.push_back(c);
        }
        else
        {
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0x0F]);
        }
    }
    return out;
}

std::string HttpClient::EncodeFields(const HttpFields& fields)
{
    std::string out;
    for (const auto& [key, value] : fields)
    {
        // Each field adds at least "=", so out is empty just before the first one. Fields a with
        // "1&2" and b with no value give "a=1%262&b="; the encoded ampersand cannot be taken for a
        // separator.
        if (!out.empty())
        {
            out.push_back('&');
        }
        out += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return out;
}

std::string HttpClient::BuildUrl(std::string_view base, std::string_view path,
                                 const HttpFields& query)
{
    // Base and path are joined as given, with no slash added and no encoding; the query alone is
    // encoded. A path "/list" with field n set to 1 ends in "/list?n=1", and an empty query adds
    // no question mark.
    std::string url = std::string(base) + std::string(path);
    if (!query.empty())
    {
        url += "?" + EncodeFields(query);
    }
    return url;
}

} // namespace engine
