/*
 * Carries requests to the service one at a time and hands back their replies. Callers queue jobs
 * under the mutex; the worker thread takes the front one through the transport, with the mutex
 * released so that others can go on queueing. Callbacks go to the dispatcher instead of being
 * called here, even for a request that fails at once.
 */
#include "platform/online/connection.hpp"

namespace platform {
namespace {

Reply interpret(const std::optional<server::Response>& response) {
  if (!response) return {Failure::network()};
  auto fields = server::decode(response->body);
  if (!fields) return {Failure::unintelligible()};
  // Any other status must carry both an int "code" and a text "message"; a 502 whose body decodes
  // but lacks "code" becomes unintelligible.
  if (response->status == 200) return {std::nullopt, std::move(*fields)};
  const auto* code = server::field<int>(*fields, "code");
  const auto* message = server::field<std::string>(*fields, "message");
  if (!code || !message) return {Failure::unintelligible()};
  return {Failure{static_cast<ErrorCode>(*code), *message}};
}

}  // namespace

Connection::Connection(std::unique_ptr<Transport> transport, const Clock& clock, const Network& network,
                       Dispatcher& dispatcher, std::chrono::milliseconds timeOut)
    : transport_(std::move(transport)),
      clock_(clock),
      network_(network),
      dispatcher_(dispatcher),
      timeOut_(timeOut),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

void Connection::send(server::Request request, std::function<void(const Reply&)> done) {
  if (!network_.reachable()) return fail(Failure::network(), std::move(done));
  request.time = std::chrono::floor<std::chrono::seconds>(clock_.now());
  const std::scoped_lock lock(mutex_);
  // The deadline counts from queueing: with 10 s, a request that waits 4 s behind others has 6 s
  // left for its exchange.
  jobs_.push_back({std::move(request), Transport::Deadline::clock::now() + timeOut_, std::move(done)});
  changed_.notify_all();
}

void Connection::fail(Failure failure, std::function<void(const Reply&)> done) {
  dispatcher_.post(std::bind_front(std::move(done), Reply{std::move(failure)}));
}

void Connection::waitUntilIdle(Seconds limit) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, limit, [this] { return jobs_.empty(); });
}

void Connection::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    // The emptied job keeps its place at the front until its reply is posted, so an empty queue
    // tells waitUntilIdle() that no reply is outstanding.
    Job job = std::move(jobs_.front());
    lock.unlock();
    Reply reply = interpret(transport_->exchange(job.request, job.deadline, stop));
    if (stop.stop_requested()) return;
    dispatcher_.post(std::bind_front(std::move(job.done), std::move(reply)));
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace platform
