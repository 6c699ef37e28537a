/*
 * Checks that saved data outlives a kill, damage, a full disk and a second copy of the game. The
 * settings tests write through one Settings, let it go or flush it, and read the same file through
 * a new one, so they see only what reached the file. The fsync and rename defined here take the
 * place of the C library's for the whole program; they note their calls in one shared list while
 * recording is on, and pass them on.
 */
#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/base/log.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/settings_file.hpp"
#include "support/temporary_folder.hpp"

namespace {

/// The calls that bring files to disk, in the order this process makes them while `recording`.
struct DiskCalls {
  std::mutex mutex;
  bool recording = false;
  std::vector<std::pair<std::string, std::filesystem::path>> calls;
};

// Built on first use, so that a call made while the program's globals are still being set up finds
// it ready.
DiskCalls& diskCalls() {
  static DiskCalls calls;
  return calls;
}

void note(const char* call, const std::filesystem::path& path) {
  DiskCalls& calls = diskCalls();
  const std::scoped_lock lock(calls.mutex);
  if (calls.recording) calls.calls.emplace_back(call, path);
}

}  // namespace

// Stand-ins for the C library's calls, which they pass on: the program's own are the ones all of it uses.
extern "C" int fsync(int descriptor) {
  // RTLD_NEXT looks past this program's own definition to the one after it. A plain lookup by name
  // would find this very function, and it would call itself for ever.
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  std::error_code unknown;
  // A descriptor carries no name, so it is read from the link that Linux keeps for it. With the
  // error code, a failure gives an empty path instead of an exception.
  note("fsync", std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), unknown));
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  // Resolved so that it compares equal to the canonical folder in the test below; the weak form
  // also takes a target that does not exist yet.
  note("rename", std::filesystem::weakly_canonical(to));
  return real(from, to);
}

namespace platform {
namespace {

/// A settings file in a folder of its own.
class StoredSettings : public testing::Test {
 protected:
  Settings open() const { return Settings{std::make_unique<SettingsFile>(file)}; }

  /// Writes the same number to many keys and flushes, again and again; reports the first flush to `ready`.
  [[noreturn]] void flushForever(int ready) const {
    Settings settings = open();
    // Goes on from the round in the file, so the numbers keep rising from one killed process to
    // the next.
    for (int round = settings.getInt("0") + 1;; ++round) {
      for (int key = 0; key < keysInARound; ++key) settings.setInt(std::to_string(key), round);
      settings.flush();
      // Closing the pipe is the report. The exchange leaves -1 behind, so it happens once.
      if (ready >= 0) close(std::exchange(ready, -1));
    }
  }

  static constexpr int keysInARound = 400;
  support::TemporaryFolder folder;
  std::filesystem::path file = folder / "settings.db";
};

/// While it lives, no file of this process can grow.
struct FullDisk {
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // A write beyond the limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to zero. The hard one stays, for a process without privileges
    // could not raise it again in the destructor.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

  rlimit before{};
};

}  // namespace

TEST_F(StoredSettings, ValuesKeepTheirTypesAcrossRuns) {
  // The text's length is given because the zero byte inside would end it early: `3`, the zero, the
  // quote and the two bytes of `é` make 5.
  const SettingValues expected{
      {"float", 3.f}, {"int", -3}, {"tenth", 0.1f}, {"text", std::string("3\0'é", 5)}};
  {
    Settings settings = open();
    settings.setInt("cleared", 1);
    // Flushed, so that the clear below has to remove the key from the file and not just from
    // memory. The values set after it are never flushed here; the destructor must save them.
    settings.flush();
    settings.clear();
    settings.setFloat("float", 3);
    settings.setFloat("tenth", 0.1f);
    settings.setInt("int", -3);
    settings.setString("text", std::get<std::string>(expected.at("text")));
  }
  EXPECT_EQ(open().values(), expected);
}

TEST_F(StoredSettings, AKillAtAnyMomentLeavesTheStateOfSomeFlush) {
  int lastRound = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) flushForever(ends[1]);
    // The parent's copy has to go, or the read below would wait for ever: it sees the end only
    // when no writing end is open.
    close(ends[1]);
    char nothing;
    // Returns 0 once the child has closed its end after its first flush, so at least one new round
    // is in the file before the kill.
    ASSERT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    // From 0 to 18.7 ms over the twelve attempts, so that the kills fall at different points of
    // the writing.
    std::this_thread::sleep_for(std::chrono::microseconds{1700 * attempt});
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Settings settings = open();
    const int round = settings.getInt("0");
    EXPECT_GT(round, std::exchange(lastRound, round));
    // Keys from two different rounds would mean that half a flush had been kept.
    for (int key = 0; key < keysInARound; ++key) ASSERT_EQ(settings.getInt(std::to_string(key)), round);
  }
  EXPECT_FALSE(exists(folder / "settings.db.damaged-1"));
}

TEST_F(StoredSettings, ADamagedFileIsKeptAndTheLastGoodCopyRestored) {
  open().setFloat("gold", 500);
  const std::string sound = readFile(file).value();
  // Not a database at all, an empty file, one cut off at 5000 bytes, and one whose bytes after the
  // first 4096 are overwritten.
  const std::string damages[] = {"not a database, but long enough to have a header", "",
                                 sound.substr(0, 5000),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
  for (int number = 0; const std::string& damage : damages) {
    replaceFile(file, damage);
    EXPECT_EQ(open().getFloat("gold"), 500) << number;
    // Each damaged file is set aside under the next number, 1 to 4, byte for byte as it was.
    EXPECT_EQ(readFile(folder / ("settings.db.damaged-" + std::to_string(++number))), damage);
  }
}

TEST_F(StoredSettings, WithNoGoodCopyTheGameStartsAfreshAndSavesAgain) {
  replaceFile(file, "not a database");
  replaceFile(folder / "settings.db.good", "nor is this");
  open().setInt("levelnv", 2);
  EXPECT_EQ(open().values(), (SettingValues{{"levelnv", 2}}));
  EXPECT_EQ(readFile(folder / "settings.db.damaged-1"), "not a database");
}

TEST_F(StoredSettings, AFailedWriteIsLoggedAndTriedAgain) {
  {
    Settings settings = open();
    settings.setInt("first", 1);
    const int errors = engine::log::errorCount();
    {
      // The disk is full for this one flush only. It must log a single error and keep the change
      // waiting, so that the later flush writes `first` along with `second`.
      const FullDisk full;
      settings.flush();
    }
    EXPECT_EQ(engine::log::errorCount(), errors + 1);
    settings.setInt("second", 2);
    settings.flush();
    EXPECT_FALSE(settings.hasUnflushedChanges());
  }
  EXPECT_EQ(open().values(), (SettingValues{{"first", 1}, {"second", 2}}));
}

TEST_F(StoredSettings, AReplacedFileIsOnDiskBeforeItsRenameAndItsFolderAfter) {
  // The noted paths are resolved, so the expected ones have to be as well, should the temporary
  // folder lie behind a link.
  const std::filesystem::path place = std::filesystem::canonical(folder.path());
  const struct {
    const char* name;
    std::function<void()> replace;
    std::filesystem::path file;
  } cases[] = {
      {"a file replaced whole, as the session is", [&] { replaceFile(folder / "session", "{}"); },
       place / "session"},
      {"the last good copy of the settings", [&] { open().setInt("gold", 1); }, place / "settings.db.good"},
  };
  for (const auto& [name, replace, file] : cases) {
    SCOPED_TRACE(name);
    diskCalls().calls.clear();
    diskCalls().recording = true;
    replace();
    diskCalls().recording = false;
    // The content must be on disk before the rename gives it the final name, or a power cut could
    // leave that name on an unfinished file. The folder comes last, as it holds the rename itself.
    const std::pair<std::string, std::filesystem::path> inOrder[] = {
        {"fsync", file.string() + ".new"}, {"rename", file}, {"fsync", place}};
    auto call = diskCalls().calls.begin();
    for (const auto& expected : inOrder) {
      // Each search starts where the last one ended, so other calls may lie between these three
      // but their order must hold.
      call = std::find(call, diskCalls().calls.end(), expected);
      ASSERT_NE(call, diskCalls().calls.end()) << expected.first << ' ' << expected.second;
    }
  }
}

TEST(DataFolder, OneCopyOfTheGameHasItAtATime) {
  const support::TemporaryFolder parent;
  // Takes the folder and lets it go again at once.
  const auto open = [&] { DataFolder{parent / "new/data"}; };
  {
    const DataFolder first(parent / "new/data");
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(open());
}

}  // namespace platform
