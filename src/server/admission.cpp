/*
 * Tracks each open connection as an entry in its address's household, and keeps ordered sets whose
 * first element is the next to give way. A change to a household happens under the one mutex: its
 * entries leave the sets, change, and are ranked again. Shedding has two stages: doom takes a
 * victim out of the live counts at once, while the full totals keep it until it closes or releases
 * its body.
 */
#include "server/admission.hpp"

#include <utility>
#include <vector>

namespace server {
namespace {

/// While the connections being shed close, which takes the network threads a moment, so many more may be
/// open.
constexpr std::size_t connectionsBeyond = 32;
/// And bodies may hold so much more of the budget.
constexpr std::size_t bodyBytesBeyond(std::size_t budget) { return budget / 4; }

std::int64_t most(std::size_t count) { return -static_cast<std::int64_t>(count); }

// Called with the mutex released, since shed is the connection's own code. A null stands for a
// connection that was gone before it could be locked.
void shedAll(const std::vector<std::shared_ptr<Sheddable>>& doomed) {
  for (const auto& connection : doomed) {
    if (connection) connection->shed();
  }
}

}  // namespace

Admission::Ticket::Ticket(Ticket&& other) noexcept
    : admission_(std::exchange(other.admission_, nullptr)), entry_(other.entry_) {}

Admission::Ticket::~Ticket() {
  if (admission_) admission_->leave(*entry_);
}

void Admission::Ticket::watch(std::weak_ptr<Sheddable> connection) {
  const std::scoped_lock lock(admission_->mutex_);
  admission_->unrank(*entry_->household);
  entry_->connection = std::move(connection);
  admission_->rank(*entry_->household);
}

bool Admission::Ticket::advance(Progress progress) {
  const std::scoped_lock lock(admission_->mutex_);
  if (entry_->doomed) return false;
  admission_->unrank(*entry_->household);
  entry_->progress = progress;
  entry_->order = admission_->entered_++;
  admission_->rank(*entry_->household);
  return true;
}

bool Admission::Ticket::reserve(std::size_t bytes) {
  Admission& admission = *admission_;
  // Declared outside the lock: dropping the last reference may destroy a connection with its
  // ticket, and leave takes the same mutex.
  std::vector<std::shared_ptr<Sheddable>> doomed;
  bool reserved = false;
  {
    const std::scoped_lock lock(admission.mutex_);
    if (entry_->doomed) return false;
    if (bytes == 0) return true;
    Household& mine = *entry_->household;
    const std::size_t budget = admission.limits_.bodyBytes;
    // Bytes being shed don't count here. With a budget of 100, 90 reserved and 20 asked for,
    // dooming a body of 30 from an address that holds 50 gives 90 - 30 + 20 = 80, which fits.
    const auto fits = [&] { return admission.reserved_ - admission.doomedBytes_ + bytes <= budget; };
    while (!fits() && !admission.bodyRanks_.empty()) {
      Entry& victim = *std::get<Entry*>(*admission.bodyRanks_.begin());
      if (victim.household->held <= mine.held + bytes) break;  // No address holds more than this one would.
      doomed.push_back(admission.doom(victim));
    }
    // Each holds as little as this one would: the body that has had longest to come gives way.
    const auto now = std::chrono::steady_clock::now();
    while (!fits() && !admission.bodyAges_.empty()) {
      // Copied, because doom erases this element from the set.
      const auto [since, order, victim] = *admission.bodyAges_.begin();
      if (now - since < admission.limits_.patience) break;
      doomed.push_back(admission.doom(*victim));
    }
    // Doomed bytes may still be in memory, so the full total has a limit too: in the same example,
    // 90 + 20 = 110 is within 100 + 25.
    reserved = fits() && admission.reserved_ + bytes <= budget + bodyBytesBeyond(budget);
    if (reserved) {
      admission.unrank(mine);
      if (entry_->reserved == 0) entry_->since = now;
      entry_->reserved += bytes;
      mine.held += bytes;
      admission.reserved_ += bytes;
      admission.rank(mine);
    }
  }
  // Those that gave way are closed even when this body is refused after all: they no longer count, and the
  // room that they leave is the next body's.
  shedAll(doomed);
  return reserved;
}

void Admission::Ticket::release() {
  const std::scoped_lock lock(admission_->mutex_);
  Household& household = *entry_->household;
  admission_->unrank(household);
  // Doom has already taken a doomed entry's bytes from held, so they come off doomedBytes_
  // instead.
  admission_->reserved_ -= entry_->reserved;
  (entry_->doomed ? admission_->doomedBytes_ : household.held) -= entry_->reserved;
  entry_->reserved = 0;
  admission_->rank(household);
}

std::optional<Admission::Ticket> Admission::enter(const std::string& address) {
  std::shared_ptr<Sheddable> doomed;
  std::optional<Ticket> ticket;
  {
    const std::scoped_lock lock(mutex_);
    const auto found = households_.find(address);
    if (found != households_.end() &&
        found->second.entries.size() >= static_cast<std::size_t>(limits_.connectionsPerAddress))
      return std::nullopt;
    if (open_ - doomedOpen_ >= limits_.connections) {
      // A newcomer at the limit dooms another, so live connections stay level while closing ones
      // pile up: with a limit of 1000, arrivals are refused once 1032 are open.
      if (connectionRanks_.empty() || open_ >= limits_.connections + connectionsBeyond) return std::nullopt;
      doomed = doom(*std::get<Entry*>(*connectionRanks_.begin()));
    }
    // Neither the map nor the list moves its elements as it grows, so the pointers in tickets and
    // rankings hold until leave.
    Household& household = households_.try_emplace(address, Household{.address = address}).first->second;
    unrank(household);
    Entry& entry = household.entries.emplace_back(Entry{.household = &household, .order = entered_++});
    ++open_;
    rank(household);
    ticket.emplace(Ticket(*this, &entry));
  }
  if (doomed) doomed->shed();
  return ticket;
}

void Admission::leave(Entry& entry) {
  const std::scoped_lock lock(mutex_);
  Household& household = *entry.household;
  unrank(household);
  --open_;
  reserved_ -= entry.reserved;
  if (entry.doomed) {
    --doomedOpen_;
    doomedBytes_ -= entry.reserved;
  } else {
    household.held -= entry.reserved;
  }
  household.entries.remove_if([&](const Entry& each) { return &each == &entry; });
  if (household.entries.empty()) {
    const std::string address = household.address;  // Not the household's own, which goes with it.
    households_.erase(address);
  } else {
    rank(household);
  }
}

// The keys are rebuilt from the current counts, standing, order and age, so this must run before
// any of them changes, or the old key would stay behind with its pointer. Erasing a key that isn't
// there does nothing.
void Admission::unrank(Household& household) {
  for (Entry& entry : household.entries) {
    connectionRanks_.erase({most(household.entries.size()), entry.standing(), entry.order, &entry});
    bodyRanks_.erase({most(household.held), 0, entry.order, &entry});
    bodyAges_.erase({entry.since, entry.order, &entry});
  }
}

void Admission::rank(Household& household) {
  for (Entry& entry : household.entries) {
    if (entry.doomed || entry.progress == Progress::whole || entry.connection.expired()) continue;
    connectionRanks_.insert({most(household.entries.size()), entry.standing(), entry.order, &entry});
    // Only bodies still arriving: one that has come whole is no longer held back.
    if (entry.reserved > 0 && entry.progress == Progress::headed) {
      bodyRanks_.insert({most(household.held), 0, entry.order, &entry});
      bodyAges_.insert({entry.since, entry.order, &entry});
    }
  }
}

// Needs the mutex held. Rank passes over a doomed entry, so it can't be picked twice.
std::shared_ptr<Sheddable> Admission::doom(Entry& entry) {
  Household& household = *entry.household;
  unrank(household);
  entry.doomed = true;
  ++doomedOpen_;
  doomedBytes_ += entry.reserved;
  household.held -= entry.reserved;
  rank(household);
  return entry.connection.lock();
}

}  // namespace server
