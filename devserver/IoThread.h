// The server's one I/O thread and the Asio context it runs. Everything network happens on it, so
// the transports need no strands. Stop is bounded: it stops the context instead of waiting for
// connections to finish.
#pragma once

#include <memory>

namespace boost::asio {
class io_context;
}

namespace devserver {

class IoThread {
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& Context();
    void Start();
    // Stops the context and joins the thread; no handler runs afterwards.
    void Stop();
    // After Stop: destroys the context and with it every pending handler and the objects they hold.
    void Destroy();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
