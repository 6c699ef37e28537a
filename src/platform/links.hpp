#pragma once

#include <string>
#include <vector>

namespace platform {

/// Opens web pages.
class Links {
 public:
  virtual ~Links() = default;

  /// Opens an http or https address. Anything else is logged and refused.
  bool open(const std::string& address);

 private:
  virtual bool show(const std::string& address) = 0;
};

/// Opens pages in the desktop's browser.
class DesktopLinks final : public Links {
  bool show(const std::string& address) override;
};

/// Notes the pages that would have been opened.
class RecordedLinks final : public Links {
 public:
  std::vector<std::string> opened;

 private:
  bool show(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace platform
