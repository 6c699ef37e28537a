#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace server {

/// How far a connection has come with its request. A finished TLS handshake is no further than a connection
/// just made: it costs an attacker nothing, and a player's new connection is still in its own. Once answered,
/// a connection only waits for its client to close it. One that waits for a worker to take it has come
/// furthest of those that may give way: it gives way with a busy server's answer.
enum class Progress { connected, headed, queued, whole, answered };

/// A connection that the admission may close before its time, to make room for another.
class Sheddable {
 public:
  /// Closes it soon, on its own thread. Called at most once.
  virtual void shed() = 0;

 protected:
  ~Sheddable() = default;
};

/// Counts what the open connections hold, from each address and in all: the connections themselves, and the
/// memory of the bodies that they are receiving. When either runs short, it makes room for a newcomer by
/// closing a connection that is still receiving, already answered or waiting for a worker, and it takes that
/// from the address that holds most, so that many addresses that hold everything they can still leave room
/// for one more.
///
/// Connections are shed from the address that has most open, and of those first one that has been answered,
/// then the one that has gone longest without coming further (its head in, and no more, is no better than
/// nothing yet: a head costs an attacker no more than a connection), so that a player's new connection, still
/// in its handshake, goes only after every older one, and last one whose request waits for a worker. A
/// request that a worker has taken is never shed; a player's comes whole at once. Bodies are shed from the
/// address that holds most of their memory, and only for an address that would then hold less; when none
/// holds more, from the body that has been arriving longest, once it has had its `patience`, so that many
/// addresses that each hold a little can't keep a player's body out either. When no body has, the new one is
/// refused. Safe from any thread.
class Admission {
  struct Entry;

 public:
  struct Limits {
    int connectionsPerAddress;
    std::size_t connections;  ///< In all.
    std::size_t bodyBytes;    ///< Announced by the bodies being received, in all.
    /// How long a body may take to arrive before it gives way to any other: by then a player's has come.
    std::chrono::milliseconds patience = std::chrono::seconds{1};
  };

  /// Held by a connection for as long as it is open.
  class Ticket {
   public:
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket();

    /// From now on, it may be shed.
    void watch(std::weak_ptr<Sheddable> connection);
    /// False if it is being shed, and should go no further.
    [[nodiscard]] bool advance(Progress progress);
    /// Takes room for a body of so many bytes; false if there is none to be made.
    [[nodiscard]] bool reserve(std::size_t bytes);
    /// The body is no longer in memory.
    void release();

   private:
    friend class Admission;
    Ticket(Admission& admission, Entry* entry) : admission_(&admission), entry_(entry) {}

    Admission* admission_;
    Entry* entry_;
  };

  explicit Admission(const Limits& limits) : limits_(limits) {}

  /// None if the address has its fill of connections, or if no room can be made.
  std::optional<Ticket> enter(const std::string& address);

 private:
  struct Household;
  /// One open connection.
  struct Entry {
    Household* household;
    std::uint64_t order;  ///< When it came, or last came further: the longer ago, the smaller.
    std::weak_ptr<Sheddable> connection;
    Progress progress = Progress::connected;
    std::size_t reserved = 0;                     ///< Bytes of its body.
    std::chrono::steady_clock::time_point since;  ///< When its body began to arrive.
    bool doomed = false;

    /// Which give way first of an address's: those answered, then those still receiving, then those queued.
    int standing() const { return progress == Progress::answered ? 0 : progress == Progress::queued ? 2 : 1; }
  };
  /// The connections of one address.
  struct Household {
    std::string address;
    std::list<Entry> entries;
    std::size_t held = 0;  ///< Bytes reserved by its bodies, less those of its connections being shed.
  };
  /// How many the address has (negated, so that most comes first), its standing, when it last came further,
  /// and which.
  using Rank = std::tuple<std::int64_t, int, std::uint64_t, Entry*>;
  using Age = std::tuple<std::chrono::steady_clock::time_point, std::uint64_t, Entry*>;

  void leave(Entry& entry);
  /// Takes the household's connections out of the rankings before it changes, and puts them back after.
  void unrank(Household& household);
  void rank(Household& household);
  /// Marks it to be shed, and gives what will shed it.
  std::shared_ptr<Sheddable> doom(Entry& entry);

  const Limits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Household> households_;
  std::set<Rank> connectionRanks_, bodyRanks_;  ///< The first is shed first.
  std::set<Age> bodyAges_;                      ///< The bodies being received, the oldest first.
  std::uint64_t entered_ = 0;
  std::size_t open_ = 0, reserved_ = 0;
  std::size_t doomedOpen_ = 0, doomedBytes_ = 0;  ///< Of those being shed, still counted until they close.
};

}  // namespace server
