#pragma once
// A real HTTP (or HTTPS) server on 127.0.0.1 for tests, on a port the system picks, serving on
// its own thread until the object is destroyed. Register handlers on server() before Start().
//
// Handlers that must hang (time-outs, aborts) call Hold(): it returns once Release() is
// called (the destructor does) or after a bound, so a test never waits on its own server.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/Poll.h"

namespace noxtest {

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: an idle kept-alive connection would hold stop() back.
        server_->set_keep_alive_max_count(1);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() { Stop(); }

    httplib::Server& server() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0) << "cannot bind a loopback port";
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        ASSERT_TRUE(PollUntil([this] { return server_->is_running(); }, {}, std::chrono::seconds(5)));
    }

    void Stop() {
        Release();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Hold(std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
        PollUntil([this] { return released_.load(); }, {}, bound, std::chrono::milliseconds(5));
    }
    void Release() { released_ = true; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> released_{false};
};

}  // namespace noxtest
