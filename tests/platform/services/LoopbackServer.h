#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace hopline::test {

// A web server on 127.0.0.1 that answers exactly one request with a fixed response and then closes; without a
// response it holds the connection open until the client gives up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::optional<std::string> response) : _response(std::move(response)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 1);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        Release();
        shutdown(_listener, SHUT_RDWR);
        close(_listener);
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/rc.json") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // The request as it arrived (valid once the fetch has finished).
    const std::string& Request() const { return _request; }
    // The response has gone out: a test may wait on this from its own thread.
    bool Answered() const { return _answered; }
    void WaitUntilAnswered() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _answered.load(); });
    }
    // Called before the request arrives: the response waits until Release, so a test knows it is not in yet.
    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _held = false;
        }
        _changed.notify_all();
    }

    static std::string Http(int status, const std::string& body, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) +
               " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void Serve() {
        int client = accept(_listener, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        while (_request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = read(client, buffer, sizeof(buffer));
            if (n <= 0) break;
            _request.append(buffer, static_cast<std::size_t>(n));
        }
        if (!_response) {
            while (read(client, buffer, sizeof(buffer)) > 0) {
            }
            close(client);
            return;
        }
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return !_held; });
        }
        std::size_t sent = 0;
        while (sent < _response->size()) {
            // A client that hangs up early (an answer it refuses) must not raise SIGPIPE in the test.
            ssize_t n = send(client, _response->data() + sent, _response->size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(client);
        {
            std::lock_guard lock(_mutex);
            _answered = true;
        }
        _changed.notify_all();
    }

    std::optional<std::string> _response;
    std::string _request;
    std::atomic<bool> _answered = false;
    bool _held = false;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

}  // namespace hopline::test
