/*
 * Answers loopback HTTP connections one at a time with a fixed reply from a background thread. The
 * constructor binds and listens before it starts the thread, so a client can connect as soon as
 * the object exists. Serve accepts a connection and passes it to Answer, which waits for the blank
 * line that ends the headers before sending. The atomic stop flag ends the loops of both, and the
 * destructor joins the thread before it closes the listener they use.
 */
#include "tests/engine/platform/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace platform_test {

LocalHttpServer::LocalHttpServer(std::string response) : reply(std::move(response)) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port; getsockname reads the choice back for Url.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("the test HTTP server cannot listen");
    port = ntohs(addr.sin_port);
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop = true;
    thread.join();
    ::close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::string LocalHttpServer::Response(int status, const std::string& contentType, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Polls in short slices so the destructor's stop flag is seen promptly.
void LocalHttpServer::Serve() {
    while (!stop) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    while (!stop && request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    if (reply.empty()) {
        // Silent server: hold the connection open until the client gives up or the test ends.
        while (!stop) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && ::recv(client, buffer, sizeof(buffer), 0) <= 0) return;
        }
        return;
    }
    for (size_t sent = 0; sent < reply.size();) {
        // A send may take only part of the reply, so the loop resumes at sent. MSG_NOSIGNAL turns
        // a client that hung up into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace platform_test
