#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/clock.hpp"
#include "platform/dispatcher.hpp"
#include "platform/network.hpp"
#include "platform/online/reply.hpp"
#include "platform/online/transport.hpp"

namespace platform {

/// Sends requests in their order on a worker thread, and brings each reply back through the dispatcher.
/// Ending it abandons the requests in flight.
class Connection {
 public:
  Connection(std::unique_ptr<Transport> transport, const Clock& clock, const Network& network,
             Dispatcher& dispatcher, std::chrono::milliseconds timeOut = std::chrono::seconds{10});

  void send(server::Request request, std::function<void(const Reply&)> done);
  /// Fails a request that is not worth sending, as late as a reply would come.
  void fail(Failure failure, std::function<void(const Reply&)> done);

  /// Waits, but no longer than `limit`, until every reply is with the dispatcher. For play on a virtual
  /// clock.
  void waitUntilIdle(Seconds limit);

 private:
  struct Job {
    server::Request request;
    Transport::Deadline deadline;
    std::function<void(const Reply&)> done;
  };

  void work(const std::stop_token& stop);

  std::unique_ptr<Transport> transport_;
  const Clock& clock_;
  const Network& network_;
  Dispatcher& dispatcher_;
  std::chrono::milliseconds timeOut_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;  ///< The first is the one in flight.
  std::jthread worker_;
};

}  // namespace platform
