/*
 * Keeps the table by which a `Ref` tells whether its target still lives. An object holds a slot
 * and the slot's generation; its end raises the generation, so old handles stop matching even when
 * the slot is used again.
 */
#include "engine/base/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Generations start at 1, so the default handle is never alive.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool Tracked::Handle::alive() const { return generation != 0 && generations[slot] == generation; }

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  handle_ = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  // A handle of slot 5, generation 1, is dead once the slot moves on to 2.
  ++generations[handle_.slot];
  freeSlots.push_back(handle_.slot);
}

void throwMissing(const std::type_info& what) {
  // The demangled name is allocated with `malloc`, hence `free`; it is null on failure.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(what.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("needs a ") + (name ? name.get() : what.name()) + ", but there is none");
}

}  // namespace engine
