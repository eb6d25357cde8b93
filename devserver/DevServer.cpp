// Wiring of the server: the demo account, the route table, the dispatcher behind the HTTP
// transport, and the order of shutdown (thread stopped, listeners closed, then the context
// destroyed with the connections it still holds).
#include "devserver/DevServer.h"

#include <thread>

#include "devserver/AccountRoutes.h"
#include "devserver/AndarBaharTable.h"
#include "devserver/Answers.h"
#include "devserver/ConfigDocument.h"
#include "devserver/GameEntryRoutes.h"
#include "devserver/HttpTransport.h"
#include "devserver/IoThread.h"
#include "devserver/RouletteSocketTable.h"
#include "devserver/ServerPaths.h"
#include "devserver/SocketGameServer.h"
#include "devserver/SpinGameRoutes.h"
#include "devserver/TakeGameRoutes.h"
#include "platform/core/Log.h"

namespace devserver {
namespace {

// Builds the server around one shared context: the constructor adds the demo player and fills the
// route table, then Start binds HTTP and opens an endpoint for each socket game before the I/O
// thread runs. A request passes from the transport to the dispatcher, which was given the routes,
// faults and log. One activity counter is shared by the transport, the endpoints and the game
// servers, and WaitIdle polls it together with the round events due.
Player DemoPlayer(const ServerSettings& settings) {
    Player demo;
    demo.name = settings.demoUser;
    demo.password = settings.demoPassword;
    demo.balance = settings.demoBalance;
    demo.playerId = "P1001";
    demo.parent = "A100";
    demo.sParent = "S10";
    demo.ssParent = "SS1";
    return demo;
}

void RegisterConfigRoute(RouteTable& routes, ServerContext& context) {
    // Built anew for each request, because the base address contains the port, which is known only
    // once Start has bound it.
    routes.Add("GET", paths::kConfig, RouteAccess::Open, [&context](const RouteCall&) {
        return HttpAnswer{200, "application/xml", ConfigDocument::Build(context.BaseUrl(), context.settings)};
    });
}

}  // namespace

DevServer::DevServer(ServerSettings settings)
    : context_(std::move(settings)), dispatcher_(context_, routes_, faults_, log_) {
    // Reads the settings from the context, since the constructor's parameter has been moved from
    // by now.
    context_.players.Add(DemoPlayer(context_.settings));
    RegisterConfigRoute(routes_, context_);
    AccountRoutes::Register(routes_, context_);
    GameEntryRoutes::Register(routes_, context_);
    TakeGameRoutes::Register(routes_, context_);
    SpinGameRoutes::Register(routes_, context_);
}

DevServer::~DevServer() {
    Stop();
}

bool DevServer::Start() {
    if (started_) {
        platform::Log::Warning("devserver: a server starts only once");
        return false;
    }
    // Set before the bind, so a failed attempt also uses up the single start.
    started_ = true;
    io_ = std::make_unique<IoThread>();
    http_ = std::make_unique<HttpTransport>(
        io_->Context(), [this](const HttpRequest& request) { return dispatcher_.Handle(request); },
        context_.settings, activity_);
    if (!http_->Listen(context_.settings.port)) {
        // The transport was built on the I/O context, so it is destroyed first.
        http_.reset();
        io_.reset();
        return false;
    }
    // Takes the port really bound, which differs from the setting when that is 0.
    context_.port = http_->Port();
    // Has to be set before the games start, because OpenSocketPort refuses while it is false.
    running_ = true;
    const ServerSettings& s = context_.settings;
    // A game whose port cannot be bound stays null, and Start still returns true.
    andarBahar_ = StartSocketGame(
        s.andarBaharPort, std::make_unique<AndarBaharTable>(context_.players, s.seed, s.socketRoundSeconds));
    blueRoulette_ = StartSocketGame(s.blueRoulettePort,
                                    std::make_unique<RouletteSocketTable>(context_.players, s.seed, "G-16"));
    greenRoulette_ = StartSocketGame(s.greenRoulettePort,
                                     std::make_unique<RouletteSocketTable>(context_.players, s.seed, "G-15"));
    // Started last, so no handler runs while the game servers are still being put in place.
    io_->Start();
    platform::Log::Info("devserver: listening on " + BaseUrl());
    return true;
}

void DevServer::Stop() {
    // Covers a repeated call, the destructor after an explicit Stop, and a failed Start, which
    // leaves io_ null.
    if (!running_) return;
    running_ = false;
    // With the thread stopped first, the releases below do not race with handlers.
    io_->Stop();
    http_->Release();
    for (auto& socket : sockets_) socket->Release();
    // Its timer belongs to the context, so it goes before the context does.
    andarBahar_.reset();
    blueRoulette_.reset();
    greenRoulette_.reset();
    io_->Destroy();
    platform::Log::Info("devserver: stopped");
}

void DevServer::FailNextAccepts(int count) {
    if (http_) http_->FailNextAccepts(count);
}

uint16_t DevServer::Port() const {
    return context_.port.load();
}

std::string DevServer::BaseUrl() const {
    return context_.BaseUrl();
}

std::string DevServer::Url(std::string_view path) const {
    return BaseUrl() + std::string(path);
}

std::string DevServer::ConfigUrl() const {
    return Url(paths::kConfig);
}

SocketEndpoint* DevServer::OpenSocketPort(uint16_t port) {
    if (!running_) {
        platform::Log::Warning("devserver: socket ports open only while the server runs");
        return nullptr;
    }
    auto endpoint = std::make_unique<SocketEndpoint>(io_->Context(), activity_);
    if (!endpoint->Listen(port)) return nullptr;
    sockets_.push_back(std::move(endpoint));
    // The vector owns the endpoints through pointers, so this address stays valid when later calls
    // make the vector grow.
    return sockets_.back().get();
}

std::unique_ptr<SocketGameServer> DevServer::StartSocketGame(uint16_t port,
                                                             std::unique_ptr<SocketGameTable> table) {
    SocketEndpoint* endpoint = OpenSocketPort(port);
    if (!endpoint) return nullptr;
    // The server refers to an endpoint owned by sockets_, while the table's ownership moves into
    // the server.
    auto server = std::make_unique<SocketGameServer>(io_->Context(), *endpoint, std::move(table),
                                                     context_.settings.clock, activity_);
    server->Start();
    return server;
}

namespace {

uint16_t PortOf(const std::unique_ptr<SocketGameServer>& server) {
    // 0 stands for a game that is not running.
    return server ? server->Endpoint().Port() : 0;
}

}  // namespace

uint16_t DevServer::AndarBaharPort() const {
    return PortOf(andarBahar_);
}

uint16_t DevServer::BlueRoulettePort() const {
    return PortOf(blueRoulette_);
}

uint16_t DevServer::GreenRoulettePort() const {
    return PortOf(greenRoulette_);
}

int DevServer::PendingWork() const {
    // The due check first: once it is false the tick that cleared it is already counted as busy.
    int due = 0;
    for (const auto* server : {andarBahar_.get(), blueRoulette_.get(), greenRoulette_.get()})
        if (server && server->Due()) ++due;
    // Two games with an event due and three busy pieces of work give 5.
    return due + activity_.Busy();
}

bool DevServer::WaitIdle(std::chrono::milliseconds limit) const {
    // Measured in real time and not by the server's clock, which a test may step by hand.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Idle()) {
        // Checked only after Idle has failed, so an idle server gives true even with a limit of
        // zero.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace devserver
