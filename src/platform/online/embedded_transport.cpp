/*
 * Answers requests from a service object held in this process, turning exceptions into refusals so
 * that the caller still gets a response.
 */
#include "engine/base/log.hpp"
#include "platform/online/transport.hpp"
#include "server/service.hpp"

namespace platform {
namespace {

/// Calls the service directly.
class EmbeddedTransport final : public Transport {
 public:
  explicit EmbeddedTransport(std::filesystem::path database) : database_(std::move(database)) {}

  std::optional<server::Response> exchange(const server::Request& request, Deadline, std::stop_token) override
      try {
    // Made at the first exchange, on the calling thread. If the constructor throws, service_ stays
    // empty and the next request tries again.
    if (!service_) service_.emplace(database_);
    return service_->handle(request);
  } catch (const std::exception& failure) {
    engine::log::error("Cannot use {}: {}", database_.string(), failure.what());
    return server::refusal(server::ErrorCode::internal);
  }

 private:
  std::filesystem::path database_;
  std::optional<server::Service> service_;
};

}  // namespace

std::unique_ptr<Transport> embeddedTransport(std::filesystem::path database) {
  return std::make_unique<EmbeddedTransport>(std::move(database));
}

}  // namespace platform
