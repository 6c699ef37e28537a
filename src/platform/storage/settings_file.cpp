/*
 * Loads settings from an SQLite file and saves changes to it, recovering from damage on the way.
 * Load reads the file, falls back to the good copy if the file is missing or damaged, and
 * refreshes that copy after a successful read; save writes the changed keys in one transaction.
 * The two share database_: while it is empty, the next write opens a file and stores every value,
 * not just the changed ones.
 */
#include "platform/storage/settings_file.hpp"

#include "engine/base/log.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace log = engine::log;

sql::Value toColumn(const SettingValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
  if (const auto* real = std::get_if<float>(&value)) return double{*real};
  return std::get<std::string>(value);
}

// The column's own type decides what a setting is; a column of none of these three types gives
// none, and readAll skips its row.
std::optional<SettingValue> fromColumn(const sql::Value& column) {
  if (const auto* whole = std::get_if<std::int64_t>(&column)) return static_cast<int>(*whole);
  if (const auto* real = std::get_if<double>(&column)) return static_cast<float>(*real);
  if (const auto* text = std::get_if<std::string>(&column)) return *text;
  return std::nullopt;
}

SettingValues readAll(sql::Database& database) {
  SettingValues values;
  for (const sql::Row& row : database.run("SELECT key, value FROM settings WHERE typeof(key) = 'text'")) {
    if (auto value = fromColumn(row[1])) values.emplace(std::get<std::string>(row[0]), std::move(*value));
  }
  return values;
}

void store(sql::Database& database, const std::string& key, const SettingValue& value) {
  database.run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, toColumn(value)});
}

}  // namespace

SettingValues SettingsFile::load() try {
  std::optional<SettingValues> values;
  if (fs::exists(file_)) values = readUnlessDamaged();
  if (!values) {
    restoreGoodCopy();
    // With no copy to restore, this opens a new file and reads an empty map. If the copy is
    // damaged too, it is moved aside as well and the settings start empty.
    values = readUnlessDamaged();
  }
  keepGoodCopy();
  return values.value_or(SettingValues{});
} catch (const sql::Error& failure) {
  database_.reset();
  throw std::runtime_error(fmt::format("Cannot open {}: {}", file_.string(), failure.what()));
}

bool SettingsFile::save(const SettingValues& values, const SettingNames& changed) try {
  try {
    write(values, changed);
  } catch (const sql::Damaged& damage) {
    // Moving the file aside empties database_, so the second write starts a new file with all the
    // values.
    moveAside(damage.what());
    write(values, changed);
  }
  return true;
} catch (const std::runtime_error& failure) {
  log::error("Cannot save to {}, and will try again: {}", file_.string(), failure.what());
  return false;
}

sql::Database& SettingsFile::open() {
  sql::Database database(file_);
  // The data folder is ours alone, so the log needs no shared memory. It is synced only at checkpoints:
  // a power cut may lose the last flushes, but never tears one.
  database.run("PRAGMA locking_mode = EXCLUSIVE");
  database.checkIntegrity();
  database.run("PRAGMA journal_mode = WAL");
  database.run("PRAGMA synchronous = NORMAL");
  // The value column has no declared type, so SQLite keeps what it is given: a float 1.0 comes
  // back as a real, not as an integer.
  database.run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  return database_.emplace(std::move(database));
}

std::optional<SettingValues> SettingsFile::readUnlessDamaged() try {
  // SQLite takes a file that was cut to nothing for a new one.
  if (fs::exists(file_) && fs::is_empty(file_)) throw sql::Damaged("it is empty");
  return readAll(open());
} catch (const sql::Damaged& damage) {
  moveAside(damage.what());
  return std::nullopt;
}

void SettingsFile::write(const SettingValues& values, const SettingNames& changed) {
  const bool anew = !database_;
  sql::Database& database = database_ ? *database_ : open();
  try {
    database.transaction([&] {
      for (const auto& [key, value] : values) {
        if (anew || changed.contains(key)) store(database, key, value);
      }
      for (const std::string& key : changed) {
        if (!values.contains(key)) database.run("DELETE FROM settings WHERE key = ?", {key});
      }
    });
  } catch (const sql::Error&) {
    // The new file holds no values yet. Kept open, it would get only the changed keys next time,
    // and a quit could copy it over the good one; with database_ emptied, the next write stores
    // everything again.
    if (anew) database_.reset();
    throw;
  }
}

void SettingsFile::moveAside(std::string_view reason) {
  database_.reset();
  int number = 1;
  while (fs::exists(beside(fmt::format(".damaged-{}", number)))) ++number;
  const fs::path aside = beside(fmt::format(".damaged-{}", number));
  // The write-ahead log goes along under the name that SQLite expects, settings.db.damaged-1-wal
  // for settings.db.damaged-1, so that it stays with its own file and is not replayed into the
  // successor.
  if (fs::exists(beside("-wal"))) fs::rename(beside("-wal"), aside.string() + "-wal");
  fs::rename(file_, aside);
  log::warning("{} is damaged ({}), and was moved to {}", file_.string(), reason, aside.string());
}

void SettingsFile::restoreGoodCopy() {
  const auto copy = readFile(beside(".good"));
  if (!copy) return;
  fs::remove(beside("-wal"));  // A log without its file must not be replayed over the copy.
  if (!replaceFile(file_, *copy)) throw sql::Error("its last good copy cannot be restored");
  log::warning("Restored the last good copy of {}", file_.string());
}

void SettingsFile::keepGoodCopy() try {
  if (!database_) return;
  // The check comes first, so that if it throws, the earlier copy stays as it was.
  database_->checkIntegrity();
  const std::string copy = database_->snapshot();
  if (readFile(beside(".good")) != copy) replaceFile(beside(".good"), copy);
} catch (const sql::Error& failure) {
  log::warning("Kept no copy of {}: {}", file_.string(), failure.what());
}

fs::path SettingsFile::beside(std::string_view ending) const { return fs::path(file_).concat(ending); }

}  // namespace platform
