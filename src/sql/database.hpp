#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sql {

/// A statement failed.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The file is not a sound database, so trying again will not help.
struct Damaged : Error {
  using Error::Error;
};

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Value>;

/// One connection to an SQLite file, for one thread at a time. Failures throw `Error`.
class Database {
 public:
  /// Opens the file, or creates it so that only its owner can read it.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement with its `?` bound to `parameters`, and gives its rows.
  std::vector<Row> run(const char* statement, std::initializer_list<Value> parameters = {});
  /// Keeps all that `work` does, or nothing if it throws.
  void transaction(const std::function<void()>& work);
  /// Throws `Damaged` unless the whole file is sound.
  void checkIntegrity();
  /// The bytes of a file that holds the database as it is now.
  std::string snapshot();

 private:
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace sql
