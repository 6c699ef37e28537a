#pragma once

#include <filesystem>
#include <optional>

#include "platform/settings.hpp"
#include "sql/database.hpp"

namespace platform {

/// Keeps the settings in an SQLite file: `Settings settings{std::make_unique<SettingsFile>(folder /
/// "settings.db")}`.
///
/// Beside the file lies FILE.good, its copy from the last start or quit. A damaged file is moved to
/// FILE.damaged-N and that copy takes its place.
class SettingsFile final : public SettingsStorage {
 public:
  explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}
  ~SettingsFile() override { keepGoodCopy(); }

  /// Throws if the file cannot be read for a reason other than damage: a fresh start would lose the progress.
  SettingValues load() override;
  bool save(const SettingValues& values, const SettingNames& changed) override;

 private:
  sql::Database& open();
  std::optional<SettingValues> readUnlessDamaged();
  void write(const SettingValues& values, const SettingNames& changed);
  void moveAside(std::string_view reason);
  void restoreGoodCopy();
  void keepGoodCopy();
  std::filesystem::path beside(std::string_view ending) const;

  std::filesystem::path file_;
  std::optional<sql::Database> database_;  ///< None after damage, until all the values are written anew.
};

}  // namespace platform
