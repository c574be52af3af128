#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace platform_test {

// A one-answer HTTP server on 127.0.0.1 for the download tests: every connection gets `response`
// (raw bytes, status line included) after its request headers arrive; with an empty response it
// reads the request and never answers, so the client's timeout must end the wait.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string response);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path = "/picture") const;
    [[nodiscard]] static std::string Response(int status, const std::string& contentType, const std::string& body);

private:
    void Serve();
    void Answer(int client);

    std::string reply;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

}  // namespace platform_test
