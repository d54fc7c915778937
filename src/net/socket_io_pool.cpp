/*
 * Runs one shared asio io context on background threads. The first call to SocketIoContext builds
 * the pool, a function-local static, and later calls get the same context; with two threads
 * running it, two handlers can execute at once.
 */
#include "net/socket_io_pool.h"

#include <pthread.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace velmor {

namespace {

class SocketIoPool {
  public:
    static constexpr int kThreads = 2;

    SocketIoPool() : work_(asio::make_work_guard(context_)) {
        for (int i = 0; i < kThreads; ++i)
            threads_.emplace_back([this] {
                pthread_setname_np(pthread_self(), "socket io");
                Run();
            });
    }

    ~SocketIoPool() {
        work_.reset();
        context_.stop();
        for (auto& thread : threads_)
            thread.join();
    }

    asio::io_context& context() { return context_; }

  private:
    void Run() {
        for (;;) {
            // An exception from a handler leaves run(). It is logged and run() is entered again,
            // so the thread goes on serving other handlers.
            try {
                context_.run();
                return;
            } catch (const std::exception& e) {
                Log::Error(std::string("socket io: ") + e.what());
            }
        }
    }

    // Declared first so that it exists before the guard and the threads that use it.
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<std::thread> threads_;
};

}  // namespace

asio::io_context& SocketIoContext() {
    static SocketIoPool pool;
    return pool.context();
}

}  // namespace velmor
