/*
 * Wraps one SQLite connection: the constructor opens it, and run prepares, binds, steps and
 * finalises one statement, turning Value variants into SQLite's types and back. Transactions and
 * the integrity check are built on run. Result codes pass through check, which turns a failure
 * into Damaged or Error with the connection's own message.
 */
#include "sql/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace sql {
namespace {

constexpr int busyMilliseconds = 2000;

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must outlive the
    // stepping. In run, the caller's parameter list does.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Value columnValue(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(statement, index);
      // The length is asked for after the text, because fetching the text may convert the value
      // and change its byte count.
      return std::string(text, text + sqlite3_column_bytes(statement, index));
    }
    default:
      return {};
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  // SQLite would let everybody read a new file. Its journals take the file's permissions.
  const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (created >= 0) close(created);

  sqlite3* connection = nullptr;
  // Without SQLITE_OPEN_CREATE the file must exist by now. An empty one counts as a new database.
  const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // The handle is owned before the result is checked, since SQLite can hand one out even when
  // opening fails, and it must still be closed.
  connection_.reset(connection);
  check(result);
  sqlite3_busy_timeout(connection, busyMilliseconds);
}

std::vector<Row> Database::run(const char* statement, std::initializer_list<Value> parameters) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before the call.
  for (const Value& parameter : parameters) check(bindValue(prepared, ++index, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row.push_back(columnValue(prepared, column));
    }
  }
  check(result);
  return rows;
}

void Database::transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at once, so a busy database fails here, before work has run.
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // Some failures roll back by themselves, so this may find nothing to do.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::checkIntegrity() {
  const auto verdict = std::get<std::string>(run("PRAGMA integrity_check(1)").at(0).at(0));
  if (verdict != "ok") throw Damaged(verdict);
}

std::string Database::snapshot() {
  sqlite3_int64 size = 0;
  // With flags 0 the bytes are a copy owned by the caller, to be released with sqlite3_free.
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw Error("the database cannot be copied");
  return {bytes.get(), bytes.get() + size};
}

void Database::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const char* message = sqlite3_errmsg(connection_.get());
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Damaged(message);
  throw Error(message);
}

}  // namespace sql
