// Connections live on the I/O thread. Outgoing frames and close requests share one queue, so a
// close never overlaps a write (Beast allows one of them at a time); every queued entry counts as
// pending work until it is written or the connection is gone.
#include "devserver/SocketEndpoint.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <optional>

#include "devserver/LocalListener.h"
#include "platform/core/Log.h"

namespace devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Runs a WebSocket endpoint that turns accepted sockets into WsConnection objects and passes their
// frames to installed handlers. After the handshake a connection registers with Impl and loops on
// Read; each frame goes through Impl::Received, and the replies enter the connection's outbox,
// which Pump writes one entry at a time. Impl's mutex guards the lists, the handlers and the
// accept fault, and is released before a handler is called. Push, CloseAll and DropAll post their
// work to the I/O thread, while PushToNow and DropNow act at once on the calling thread.
constexpr size_t kMaxFrameBytes = 1 << 20;

class WsConnection;

}  // namespace

// Held by shared_ptr because connections and posted actions keep using it, possibly after the
// SocketEndpoint itself is destroyed.
struct SocketEndpoint::Impl : std::enable_shared_from_this<Impl> {
    Impl(asio::io_context& ioContext, ActivityCounter& counter) : io(ioContext), activity(counter) {}

    void Accepted(tcp::socket socket);
    std::vector<std::string> Received(uint64_t connection, const std::string& frame);
    void Ended(uint64_t connection);
    std::shared_ptr<WsConnection> Find(uint64_t connection);
    void Register(const std::shared_ptr<WsConnection>& connection);
    std::vector<std::shared_ptr<WsConnection>> Live();
    // Runs `action` on every live connection on the I/O thread, counted as work until it has run.
    template <typename Action>
    void ForEachConnection(Action action);

    asio::io_context& io;
    ActivityCounter& activity;
    LocalListener listener;
    std::atomic<size_t> accepted{0};
    std::atomic<bool> released{false};  // the context is gone: nothing may be posted any more

    mutable std::mutex mutex;
    std::deque<std::string> received;
    // Weak, because each connection holds Impl strongly. A connection lives through the shared_ptr
    // captured by its pending operations and disappears once none is left.
    std::vector<std::weak_ptr<WsConnection>> connections;
    // A silent connection has no read pending to keep it alive, so the endpoint holds it.
    std::vector<std::shared_ptr<WsConnection>> silent;
    FrameHandler handler;
    ConnectionFrameHandler connectionHandler;
    ConnectionClosedHandler closedHandler;
    SocketAcceptFault acceptFault;
    uint64_t lastId = 0;
    std::atomic<size_t> sent{0};
};

namespace {

class WsConnection : public std::enable_shared_from_this<WsConnection> {
public:
    WsConnection(tcp::socket socket, std::shared_ptr<SocketEndpoint::Impl> owner)
        : ws_(std::move(socket)), owner_(std::move(owner)) {}

    // Each entry still queued stands for one BeginWork. Ending them here keeps the activity count
    // balanced when a connection dies before its write handler has run.
    ~WsConnection() {
        for (size_t i = 0; i < outbox_.size(); ++i) owner_->activity.EndWork();
    }

    bool IsOpen() const { return open_.load(); }
    uint64_t Id() const { return id_; }
    void SetId(uint64_t id) { id_ = id; }

    void Start(SocketAcceptFault fault) {
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A longer message makes the read fail, which ends the connection through Closed.
        ws_.read_message_max(kMaxFrameBytes);
        ws_.async_accept([self = shared_from_this(), fault](beast::error_code error) {
            if (error) {
                platform::Log::Warning("devserver: socket handshake failed: " + error.message());
                return;
            }
            // Must precede QueueClose, because Queue discards entries while the connection is not
            // open. Register comes before Read so that the id is set when the first frame is
            // reported.
            self->open_ = true;
            self->owner_->Register(self);
            if (fault.kind == SocketAcceptFault::Kind::Close) self->QueueClose(fault.closeCode);
            // A connection with the Close fault still reads; Silent is the one kind that returns
            // without a read.
            if (fault.kind != SocketAcceptFault::Kind::Silent) return self->Read();
            std::lock_guard lock(self->owner_->mutex);
            self->owner_->silent.push_back(self);
        });
    }

    void QueueText(std::string text) { Queue(Outgoing{std::move(text), std::nullopt}); }

    void QueueClose(uint16_t code) {
        if (closing_) return;
        closing_ = true;
        Queue(Outgoing{{}, code});
    }

    // Closes the TCP socket without a WebSocket closing handshake, so the client sees a lost
    // connection. Operations still pending complete with an error and arrive in Closed later.
    void Drop() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        // The exchange lets just the first of Drop and Closed report the end, so the closed
        // handler runs once per connection.
        const bool wasOpen = open_.exchange(false);
        DiscardQueued();
        if (wasOpen) owner_->Ended(id_);
    }

private:
    struct Outgoing {
        std::string text;
        std::optional<uint16_t> closeCode;
    };

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return self->Closed();
            // Busy from the moment the frame is counted as received until its replies are queued: a
            // harness that sees the frame arrived and the server idle knows the answers are written.
            self->owner_->activity.BeginWork();
            std::string frame = beast::buffers_to_string(self->buffer_.data());
            // Without this the next read would append its message to the one just handled.
            self->buffer_.consume(self->buffer_.size());
            // Received finishes before the first reply is queued, so text a handler sends to this
            // connection with PushToNow goes out ahead of the replies it returns. The next read
            // starts after all of them, which keeps the answers in frame order.
            for (auto& reply : self->owner_->Received(self->id_, frame)) self->QueueText(std::move(reply));
            self->owner_->activity.EndWork();
            self->Read();
        });
    }

    void Queue(Outgoing entry) {
        // Checked before BeginWork: an entry for a closed connection is discarded and never
        // counted.
        if (!open_) return;
        owner_->activity.BeginWork();
        outbox_.push_back(std::move(entry));
        Pump();
    }

    // Starts the next operation unless one is in flight. OnWritten calls it again, so the outbox
    // drains in order without overlapping writes.
    void Pump() {
        if (writing_ || outbox_.empty()) return;
        writing_ = true;
        // The default argument lets one handler serve both async_close, which passes an error
        // alone, and async_write, which adds a byte count.
        auto done = [self = shared_from_this()](beast::error_code error, size_t = 0) {
            self->OnWritten(error);
        };
        // The write reads this text in place. A deque keeps references to its elements valid while
        // entries are added or removed at the back, so the front must stay put until OnWritten.
        const Outgoing& next = outbox_.front();
        if (next.closeCode) {
            ws_.async_close(websocket::close_reason(*next.closeCode), done);
        } else {
            ws_.text(true);
            ws_.async_write(asio::buffer(next.text), done);
        }
    }

    void OnWritten(beast::error_code error) {
        writing_ = false;
        // Counted before EndWork, so whoever sees the server idle also sees the frame in
        // SentFrames. Close requests and failed writes are not counted.
        if (!error && !outbox_.empty() && !outbox_.front().closeCode) owner_->sent.fetch_add(1);
        if (!outbox_.empty()) {
            outbox_.pop_front();
            owner_->activity.EndWork();
        }
        // writing_ is already false here, so Closed discards everything still queued.
        if (error) return Closed();
        Pump();
    }

    // Reached from a failed read as well as a failed write, possibly both for one connection.
    void Closed() {
        const bool wasOpen = open_.exchange(false);
        DiscardQueued();
        if (wasOpen) owner_->Ended(id_);
    }

    // The entry being written stays until its handler runs; the rest can never go out.
    void DiscardQueued() {
        // With three entries queued and the first being written, the last two are removed and the
        // first is left for OnWritten to pop.
        size_t keep = writing_ ? 1 : 0;
        while (outbox_.size() > keep) {
            outbox_.pop_back();
            owner_->activity.EndWork();
        }
    }

    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    std::shared_ptr<SocketEndpoint::Impl> owner_;
    std::deque<Outgoing> outbox_;
    // Atomic because Live reads it from whichever thread asks for OpenConnections; the outbox and
    // the two flags below have no lock and belong to the I/O thread.
    std::atomic<bool> open_{false};
    uint64_t id_ = 0;
    bool writing_ = false;
    bool closing_ = false;
};

}  // namespace

void SocketEndpoint::Impl::Accepted(tcp::socket socket) {
    // Counted before the fault is looked at, so dropped sockets are included.
    accepted.fetch_add(1);
    SocketAcceptFault fault;
    {
        std::lock_guard lock(mutex);
        // Copied once per socket: a later SetAcceptFault affects later connections, not this one.
        fault = acceptFault;
    }
    if (fault.kind == SocketAcceptFault::Kind::Drop) {
        beast::error_code ignored;
        socket.close(ignored);
    } else {
        std::make_shared<WsConnection>(std::move(socket), shared_from_this())->Start(fault);
    }
}

// Records the frame, then asks the connection handler, or the plain frame handler when there is
// none. The handlers are copied and called outside the lock because they may call back into the
// endpoint, for example PushToNow, which takes the same mutex. They get the whole frame; just the
// kept copy is cut.
std::vector<std::string> SocketEndpoint::Impl::Received(uint64_t connection, const std::string& frame) {
    FrameHandler reply;
    ConnectionFrameHandler connectionReply;
    {
        std::lock_guard lock(mutex);
        // Only the latest frames, cut short, are kept for tests: a flood must not grow the server.
        received.push_back(frame.substr(0, SocketEndpoint::kMaxKeptFrameBytes));
        if (received.size() > SocketEndpoint::kMaxKeptFrames) received.pop_front();
        reply = handler;
        connectionReply = connectionHandler;
    }
    if (connectionReply) return connectionReply(connection, frame);
    // With neither handler set, the frame is recorded and left unanswered.
    return reply ? reply(frame) : std::vector<std::string>{};
}

void SocketEndpoint::Impl::Ended(uint64_t connection) {
    ConnectionClosedHandler onClosed;
    {
        std::lock_guard lock(mutex);
        onClosed = closedHandler;
    }
    // Called without the lock for the same reason as in Received.
    if (onClosed) onClosed(connection);
}

// Returns null for an id that is unknown or whose connection has closed, which PushToNow and
// DropNow treat as nothing to do.
std::shared_ptr<WsConnection> SocketEndpoint::Impl::Find(uint64_t connection) {
    for (const auto& live : Live())
        if (live->Id() == connection) return live;
    return nullptr;
}

void SocketEndpoint::Impl::Register(const std::shared_ptr<WsConnection>& connection) {
    std::lock_guard lock(mutex);
    // Ids start at 1 and are not reused, so a stale id cannot reach a newer connection; 0 means
    // not yet registered.
    connection->SetId(++lastId);
    // The list grows nowhere else, so pruning here keeps dead entries from piling up.
    std::erase_if(connections, [](const auto& weak) { return weak.expired(); });
    connections.push_back(connection);
}

// Returns strong references, so callers can work without the lock while the connections stay
// alive. Drop needs that, since it leads to Ended, which locks the mutex again.
std::vector<std::shared_ptr<WsConnection>> SocketEndpoint::Impl::Live() {
    std::lock_guard lock(mutex);
    std::vector<std::shared_ptr<WsConnection>> live;
    for (const auto& weak : connections) {
        if (auto connection = weak.lock(); connection && connection->IsOpen()) live.push_back(connection);
    }
    return live;
}

template <typename Action>
void SocketEndpoint::Impl::ForEachConnection(Action action) {
    if (released) return;
    // Counted before the post, so the server does not look idle while the action waits its turn.
    activity.BeginWork();
    asio::post(io, [self = shared_from_this(), action = std::move(action)] {
        for (const auto& connection : self->Live()) action(*connection);
        self->activity.EndWork();
    });
}

SocketEndpoint::SocketEndpoint(asio::io_context& io, ActivityCounter& activity)
    : impl_(std::make_shared<Impl>(io, activity)) {}

SocketEndpoint::~SocketEndpoint() = default;

bool SocketEndpoint::Listen(uint16_t port) {
    // The callback captures a raw pointer because the listener is a member of Impl: a shared_ptr
    // stored there would make Impl keep itself alive.
    return impl_->listener.Listen(
        impl_->io, port, {"devserver: cannot listen for sockets on ", "devserver: socket accept failed: "},
        impl_, [impl = impl_.get()](tcp::socket socket) { impl->Accepted(std::move(socket)); });
}

uint16_t SocketEndpoint::Port() const {
    return impl_->listener.Port();
}

size_t SocketEndpoint::OpenConnections() const {
    return impl_->Live().size();
}

size_t SocketEndpoint::AcceptedConnections() const {
    return impl_->accepted.load();
}

std::vector<std::string> SocketEndpoint::ReceivedFrames() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->received.begin(), impl_->received.end()};
}

void SocketEndpoint::ClearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

void SocketEndpoint::Push(std::string text) {
    impl_->ForEachConnection(
        [text = std::move(text)](WsConnection& connection) { connection.QueueText(text); });
}

void SocketEndpoint::CloseAll(uint16_t code) {
    // The close joins each connection's queue, so text pushed earlier is written first.
    impl_->ForEachConnection([code](WsConnection& connection) { connection.QueueClose(code); });
}

void SocketEndpoint::DropAll() {
    impl_->ForEachConnection([](WsConnection& connection) { connection.Drop(); });
}

void SocketEndpoint::SetFrameHandler(FrameHandler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

void SocketEndpoint::SetConnectionHandlers(ConnectionFrameHandler onFrame, ConnectionClosedHandler onClosed) {
    std::lock_guard lock(impl_->mutex);
    impl_->connectionHandler = std::move(onFrame);
    impl_->closedHandler = std::move(onClosed);
}

// Queues directly instead of posting, so it must run on the I/O thread, as it does when called
// from a frame handler.
void SocketEndpoint::PushToNow(uint64_t connection, std::string text) {
    if (auto live = impl_->Find(connection)) live->QueueText(std::move(text));
}

void SocketEndpoint::DropNow(uint64_t connection) {
    if (auto live = impl_->Find(connection)) live->Drop();
}

size_t SocketEndpoint::SentFrames() const {
    return impl_->sent.load();
}

FrameHandler SocketEndpoint::Echo() {
    return [](const std::string& frame) { return std::vector<std::string>{frame}; };
}

void SocketEndpoint::SetAcceptFault(SocketAcceptFault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->acceptFault = fault;
}

void SocketEndpoint::Release() {
    // Set first, so that later Push, CloseAll and DropAll calls return without posting.
    impl_->released = true;
    impl_->listener.Release();
    std::lock_guard lock(impl_->mutex);
    // Silent connections and Impl hold each other by shared_ptr; clearing the list breaks that
    // cycle so both can be freed.
    impl_->silent.clear();
}

}  // namespace devserver
