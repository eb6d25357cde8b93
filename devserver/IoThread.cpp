// A handler that throws is logged and the loop goes on, so one bad request cannot end the server.
#include "devserver/IoThread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <optional>
#include <thread>

#include "platform/core/Log.h"

namespace devserver {

namespace asio = boost::asio;

// Runs one Asio context on one thread. The work guard keeps run from returning while nothing is
// pending; Stop drops it, stops the context and joins. Destroy must come after that, since the
// thread uses the context through a raw pointer.
struct IoThread::Impl {
    std::unique_ptr<asio::io_context> context = std::make_unique<asio::io_context>(1);
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
};

IoThread::IoThread() : impl_(std::make_unique<Impl>()) {}

IoThread::~IoThread() {
    Stop();
    Destroy();
}

// Not to be called after Destroy, when the pointer is null.
asio::io_context& IoThread::Context() {
    return *impl_->context;
}

void IoThread::Start() {
    if (impl_->thread.joinable() || !impl_->context) return;
    impl_->work.emplace(impl_->context->get_executor());
    impl_->thread = std::thread([context = impl_->context.get()] {
        // After an exception run can be called again without a restart; a normal return means the
        // context was stopped, which ends the loop.
        while (!context->stopped()) {
            try {
                context->run();
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("devserver: I/O handler failed: ") + error.what());
            }
        }
    });
}

// Must not be called from a handler, as the thread would then join itself. A repeated call finds
// nothing left to join.
void IoThread::Stop() {
    if (!impl_->context) return;
    impl_->work.reset();
    impl_->context->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void IoThread::Destroy() {
    impl_->context.reset();
}

}  // namespace devserver
