#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/protocol.hpp"

namespace platform {

using server::ErrorCode;

/// Why a request to the service failed.
struct Failure {
  ErrorCode code;
  std::string message;  ///< It may come from the server: show it literally.

  static Failure network() { return {ErrorCode::networkRequestFailed, "The server cannot be reached."}; }
  static Failure unintelligible() {
    return {ErrorCode::unintelligible, "The server's answer makes no sense."};
  }

  /// False for a cancellation, and for an answer from something other than the service.
  bool isServiceError() const { return static_cast<int>(code) > 0; }
};

/// What came of a request.
struct Reply {
  std::optional<Failure> failure;
  server::Fields fields;

  /// For a request that only changes something: no failure only if the service says that it is done.
  std::optional<Failure> outcome() const {
    if (failure || fields.contains("done")) return failure;
    return Failure::unintelligible();
  }
};

/// Hears, on the main thread and in a later frame, how a request ended: with a failure, or well.
using Completion = std::function<void(const std::optional<Failure>&)>;

}  // namespace platform
