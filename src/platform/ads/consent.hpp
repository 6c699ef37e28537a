#pragma once

#include <functional>
#include <string>

namespace platform {

/// Asks the player whether ads may be personalised. It answers on the main thread, at any time or never.
class Consent {
 public:
  enum class Status { unknown, notRequired, required, obtained };
  /// The error is empty when all went well.
  using Done = std::function<void(const std::string& error)>;

  virtual ~Consent() = default;

  /// Whether this kind of device has a consent step at all. Phones do.
  virtual bool isSupported() const = 0;
  /// Finds out the status, and whether there is a form.
  virtual void update(Done done) = 0;
  virtual Status status() const = 0;
  virtual bool hasForm() const = 0;
  virtual void loadForm(Done done) = 0;
  /// Done once the form is dismissed.
  virtual void showForm(Done done) = 0;
};

/// With the game's own ads nothing leaves the machine, so there is nothing to ask.
class NoConsentNeeded final : public Consent {
 public:
  bool isSupported() const override { return false; }
  void update(Done done) override { done(""); }
  Status status() const override { return Status::notRequired; }
  bool hasForm() const override { return false; }
  void loadForm(Done done) override { done("there is no form"); }
  void showForm(Done done) override { done("there is no form"); }
};

}  // namespace platform
