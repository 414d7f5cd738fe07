/*
 * Runs an HttpClient against a small server on the same machine and checks encoding, redirects,
 * failures and cancellation. SetUp gives the server routes that echo, redirect, fail, stall or
 * send too much, and TestSettings sets limits that the last two exceed. Fetch sends a request and
 * then pumps the main-thread queue on the test's own thread until the callback has delivered a
 * response. Without that pumping no answer arrives, so tests that call Send directly must run the
 * queue themselves.
 */
#include "engine/net/HttpClient.h"

#include "engine/MainThreadQueue.h"
#include "tests/support/LocalServer.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace
{

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using game::testing::ClosedLoopbackUrl;
using game::testing::LocalServer;
using game::testing::PumpUntil;

engine::HttpClientSettings TestSettings()
{
    engine::HttpClientSettings settings;
    // Makes the client refuse hosts other than this machine, both as a first address and as the
    // target of a redirect.
    settings.loopbackOnly = true;
    settings.connectTimeoutMs = 2000;
    // Must stay below the 3500 ms that "/slow" waits, or the time-out case would receive an
    // ordinary reply.
    settings.totalTimeoutMs = 1500;
    // Must stay below the 5000 bytes of "/huge" and above the short replies of the other routes.
    settings.maxReplyBytes = 1000;
    return settings;
}

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        httplib::Server& routes = server.Server();
        routes.Get("/echo",
                   [](const httplib::Request& request, httplib::Response& reply)
                   {
                       reply.set_content("id=" + request.get_param_value("id") +
                                             "|date=" + request.get_param_value("date"),
                                         "text/plain");
                   });
        routes.Post("/form",
                    [](const httplib::Request& request, httplib::Response& reply)
                    {
                        // Joins the parts with bars so that one comparison checks the content type
                        // and both fields. A field that was not sent leaves an empty place.
                        reply.set_content(request.get_header_value("Content-Type") + "|" +
                                              request.get_param_value("id") + "|" +
                                              request.get_param_value("saveData"),
                                          "text/plain");
                    });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& reply)
                   { reply.set_redirect("/echo?id=after"); });
        routes.Get("/away", [](const httplib::Request&, httplib::Response& reply)
                   { reply.set_redirect("http://192.0.2.1/echo"); });
        routes.Get("/broken",
                   [](const httplib::Request&, httplib::Response& reply)
                   {
                       reply.status = 500;
                       reply.set_content("oops", "text/plain");
                   });
        routes.Get("/slow",
                   [](const httplib::Request&, httplib::Response& reply)
                   {
                       std::this_thread::sleep_for(std::chrono::milliseconds(3500));
                       reply.set_content("late", "text/plain");
                   });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& reply)
                   { reply.set_content(std::string(5000, 'x'), "text/plain"); });
    }

    // Returns an empty optional if no answer came, which is why callers assert on the result
    // before using it. The callback refers to local variables, so the function has to wait for it.
    std::optional<HttpResponse> Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        bool ranInsideSend = false;
        // True only while Send is running. A callback that ran within that call would copy the
        // true value into ranInsideSend and fail the check below.
        bool insideSend = true;
        client.Send(std::move(request),
                    [&](HttpResponse response)
                    {
                        ranInsideSend = insideSend;
                        EXPECT_TRUE(queue.IsMainThread());
                        answer = std::move(response);
                    });
        insideSend = false;
        EXPECT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));
        EXPECT_FALSE(ranInsideSend) << "callbacks run later, from the main thread's queue";
        return answer;
    }

    std::optional<HttpResponse> Get(const std::string& url)
    {
        return Fetch(HttpRequest{HttpRequest::Method::Get, url, {}});
    }

    LocalServer server;
    engine::MainThreadQueue queue;
    // Declared last so that it is built after the queue it refers to and destroyed before the
    // queue and the server.
    HttpClient client{queue, TestSettings()};
};

TEST_F(HttpClientTest, QueryAndFormValuesArriveWhole)
{
    // Holds characters that separate parts of a URL. If one went out unencoded, the value would be
    // cut short or "date" would be read from inside it.
    const std::string tricky = "a b&date=1999/é?#";
    const auto got = Get(
        HttpClient::BuildUrl(server.BaseUrl(), "/echo", {{"id", tricky}, {"date", "20260102"}}));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->Succeeded()) << got->error;
    EXPECT_EQ(got->body, "id=" + tricky + "|date=20260102");

    const auto posted =
        Fetch(HttpRequest{HttpRequest::Method::PostForm,
                          server.BaseUrl() + "/form",
                          {{"id", "AB12Z"}, {"saveData", "{\n  \"a\": \"&=+\"\n}"}}});
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    EXPECT_EQ(posted->body, "application/x-www-form-urlencoded|AB12Z|{\n  \"a\": \"&=+\"\n}");
}

TEST_F(HttpClientTest, PercentEncodingLeavesOnlyUnreservedCharacters)
{
    EXPECT_EQ(HttpClient::PercentEncode("Az09-._~"), "Az09-._~");
    // The percent sign is encoded too, as %25, so a text must be encoded exactly once. A space
    // becomes %20 and not a plus sign.
    EXPECT_EQ(HttpClient::PercentEncode("a b&c=d?/%+"), "a%20b%26c%3Dd%3F%2F%25%2B");
    // Encoding works on bytes, so one two-byte UTF-8 character gives two escapes.
    EXPECT_EQ(HttpClient::PercentEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(HttpClient::BuildUrl("http://h", "/p", {}), "http://h/p");
    EXPECT_EQ(HttpClient::BuildUrl("http://h", "/p", {{"k", "v w"}, {"x", ""}}),
              "http://h/p?k=v%20w&x=");
}

TEST_F(HttpClientTest, RedirectsAreFollowedToTheAddressThatAnswers)
{
    const auto got = Get(server.BaseUrl() + "/moved");
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->Succeeded()) << got->error;
    EXPECT_EQ(got->body, "id=after|date=");
    // The final address is the one that answered, written out in full although the server
    // redirected with a bare path.
    EXPECT_EQ(got->finalUrl, server.BaseUrl() + "/echo?id=after");
}

// A form posted to the service and redirected is re-posted only to the service itself: a
// redirect to another port, another name for the same machine or another scheme fails the
// request, and the other server never sees the form.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToTheSameSchemeHostAndPort)
{
    LocalServer other;
    // Atomic because the server handles requests on its own threads while the test reads the
    // count.
    std::atomic<int> reached{0};
    other.Server().Post("/form",
                        [&](const httplib::Request&, httplib::Response& reply)
                        {
                            ++reached;
                            reply.set_content("taken", "text/plain");
                        });
    std::string target;
    // Captures target by reference, so one route serves all cases. Status 307 tells a client to
    // repeat the same method and body, so a followed redirect really would send the form on.
    server.Server().Post("/hop", [&](const httplib::Request&, httplib::Response& reply)
                         { reply.set_redirect(target, 307); });
    const std::string port = std::to_string(server.Port());
    struct Case
    {
        const char* name;
        std::string target;
        bool followed;
    };
    // The host is compared as written: "localhost" is refused even with the same port, while a
    // bare path stays on the service and is followed.
    const Case cases[] = {
        {"a path of the same service", "/form", true},
        {"the same address written out", "http://127.0.0.1:" + port + "/form", true},
        {"another port", other.BaseUrl() + "/form", false},
        {"another name for the host", "http://localhost:" + port + "/form", false},
        {"another scheme", "https://127.0.0.1:" + port + "/form", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        target = c.target;
        const auto got = Fetch(HttpRequest{
            HttpRequest::Method::PostForm, server.BaseUrl() + "/hop", {{"saveData", "profile"}}});
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Succeeded(), c.followed) << got->error;
        if (c.followed)
        {
            // The form had no "id", hence the empty place between the two bars.
            EXPECT_EQ(got->body, "application/x-www-form-urlencoded||profile");
        }
        else
        {
            EXPECT_TRUE(got->networkError);
            EXPECT_NE(got->error.find("redirects to another host"), std::string::npos)
                << got->error;
        }
        // Checked after every case, because a refused request must not have delivered the form
        // before the error was reported.
        EXPECT_EQ(reached.load(), 0);
    }
}

TEST_F(HttpClientTest, EveryFailureIsReportedWithAReasonAndNoBody)
{
    struct Case
    {
        const char* name;
        std::string url;
        bool networkError;
        long status;
    };
    const std::string closedPort = ClosedLoopbackUrl();
    // With a network error no usable reply exists and status is not compared. With 500 or 404 the
    // server did answer, so networkError is false and the status must match.
    const Case cases[] = {
        {"refused connection", closedPort + "/echo", true, 0},
        {"server error", server.BaseUrl() + "/broken", false, 500},
        {"unknown path", server.BaseUrl() + "/nothing-here", false, 404},
        {"time-out", server.BaseUrl() + "/slow", true, 0},
        {"oversized reply", server.BaseUrl() + "/huge", true, 0},
        {"a host that is not loopback", "http://example.com/echo", true, 0},
        {"a redirect to a host that is not loopback", server.BaseUrl() + "/away", true, 0},
        {"a scheme that is not http", "file:///etc/passwd", true, 0},
        {"another scheme", "ftp://127.0.0.1/file", true, 0},
        {"not an address", "::nonsense::", true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto got = Get(c.url);
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->Succeeded());
        EXPECT_EQ(got->networkError, c.networkError);
        // For a failed request the two kinds exclude each other: it is either a network error or
        // an HTTP error.
        EXPECT_EQ(got->IsHttpError(), !c.networkError);
        if (!c.networkError)
        {
            EXPECT_EQ(got->status, c.status);
        }
        else
        {
            EXPECT_TRUE(got->body.empty());
        }
        EXPECT_FALSE(got->error.empty());
    }
}

TEST_F(HttpClientTest, ACancelledRequestOrADestroyedClientNeverCallsBack)
{
    int calls = 0;
    const auto id =
        client.Send(HttpRequest{HttpRequest::Method::Get, server.BaseUrl() + "/echo", {}},
                    [&](HttpResponse) { ++calls; });
    // The queue has not been pumped since Send, so the callback cannot have run yet, however
    // quickly the server replied.
    client.Cancel(id);
    {
        // Shares the fixture's queue, which outlives it, so a callback it left there could still
        // be run after its destruction.
        HttpClient shortLived(queue, TestSettings());
        shortLived.Send(HttpRequest{HttpRequest::Method::Get, server.BaseUrl() + "/slow", {}},
                        [&](HttpResponse) { ++calls; });
        shortLived.Send(HttpRequest{HttpRequest::Method::Get, server.BaseUrl() + "/echo", {}},
                        [&](HttpResponse) { ++calls; });
        // Gives the quick "/echo" reply time to arrive while "/slow" is still waiting, so the
        // client is destroyed with requests at different stages. Neither may call back.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A later request still completes, so the queue has run everything posted before it.
    ASSERT_TRUE(Get(server.BaseUrl() + "/echo"));
    EXPECT_EQ(calls, 0);
    // A cancelled request must not stay counted as pending.
    EXPECT_EQ(client.PendingCount(), 0u);
}

} // namespace
