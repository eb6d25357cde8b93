// The local game server: the configuration document, the account, game entry and take-game routes,
// socket endpoints, fault settings and the request log, on 127.0.0.1. Tests run it in-process on an
// ephemeral port with their own clock; the `devserver` program runs it for tools/run.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/ActivityCounter.h"
#include "devserver/FaultTable.h"
#include "devserver/PlayerStore.h"
#include "devserver/RequestDispatcher.h"
#include "devserver/RequestLog.h"
#include "devserver/RouteTable.h"
#include "devserver/ServerContext.h"
#include "devserver/ServerSettings.h"
#include "devserver/SocketEndpoint.h"

namespace devserver {

class SocketGameServer;
class SocketGameTable;
class HttpTransport;
class IoThread;

class DevServer {
public:
    explicit DevServer(ServerSettings settings = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 on the settings' port and starts the I/O thread; false, with a log line, when
    // the port cannot be bound. A server starts once.
    bool Start();
    // Bounded: stops the I/O thread without waiting for clients; connections are cut. Idempotent.
    void Stop();
    bool Running() const { return running_; }

    uint16_t Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"
    std::string Url(std::string_view path) const;
    std::string ConfigUrl() const;

    const ServerSettings& Settings() const { return context_.settings; }
    ServerContext& Context() { return context_; }
    PlayerStore& Players() { return context_.players; }
    FaultTable& Faults() { return faults_; }
    // The next `count` HTTP connections are dropped as failed accepts (the accept loop's back-off).
    void FailNextAccepts(int count);
    RequestLog& Requests() { return log_; }
    RouteTable& Routes() { return routes_; }

    // A WebSocket endpoint on a port of its own (0: ephemeral), listening at once; the server must be
    // running. Null, with a log line, when the port cannot be bound. Lives as long as the server.
    SocketEndpoint* OpenSocketPort(uint16_t port = 0);
    // The socket games' servers, running once the server has started; null before or when a port failed.
    SocketGameServer* AndarBahar() { return andarBahar_.get(); }
    uint16_t AndarBaharPort() const;
    SocketGameServer* BlueRoulette() { return blueRoulette_.get(); }
    uint16_t BlueRoulettePort() const;
    SocketGameServer* GreenRoulette() { return greenRoulette_.get(); }
    uint16_t GreenRoulettePort() const;

    // The reply plan for one request as the transport would ask for it, without a socket (fuzzing).
    ReplyPlan Handle(const HttpRequest& request) { return dispatcher_.Handle(request); }

    // Requests being read, handled or written, socket frames not yet written and round events due.
    int PendingWork() const;
    // Answers held by a delay until the server's clock reaches their time.
    int HeldAnswers() const { return activity_.Held(); }
    bool Idle() const { return PendingWork() == 0; }
    // Work started so far: unchanged across a look at other counters, nothing began meanwhile.
    unsigned long long WorkBegun() const { return activity_.Begun(); }
    // Waits in real time, at most `limit`, until Idle(); true when it got there.
    bool WaitIdle(std::chrono::milliseconds limit) const;

private:
    std::unique_ptr<SocketGameServer> StartSocketGame(uint16_t port, std::unique_ptr<SocketGameTable> table);

    ServerContext context_;
    RouteTable routes_;
    FaultTable faults_;
    RequestLog log_;
    RequestDispatcher dispatcher_;
    ActivityCounter activity_;
    std::unique_ptr<IoThread> io_;
    std::unique_ptr<HttpTransport> http_;
    std::vector<std::unique_ptr<SocketEndpoint>> sockets_;
    std::unique_ptr<SocketGameServer> andarBahar_, blueRoulette_, greenRoulette_;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace devserver
