#pragma once

#include "engine/MainThreadQueue.h"

#include <chrono>
#include <functional>
#include <httplib.h>
#include <string>
#include <thread>

namespace game::testing
{

// A web server of the test's own on 127.0.0.1 and a free port, listening from construction to
// destruction. Routes are added on Server() before the first request.
class LocalServer
{
public:
    LocalServer()
    {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The socket already listens; the wait is for the accept loop.
        for (int i = 0; i < 1000 && !_server.is_running(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LocalServer()
    {
        _server.stop();
        _thread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    httplib::Server& Server() { return _server; }
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// The address of a port on 127.0.0.1 that nobody listens on: a server's own, once it stopped.
inline std::string ClosedLoopbackUrl()
{
    LocalServer gone;
    return gone.BaseUrl();
}

// Runs the main thread's queue until done answers true or the time is up; answers done().
inline bool PumpUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
    {
        queue.RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    queue.RunPending();
    return done();
}

} // namespace game::testing
