#pragma once

#include <string>

namespace playtest {

class Driver;

/// Carries out one line of JSON, and gives the line that answers it. docs/playtest.md lists the commands.
std::string answer(Driver& driver, const std::string& line);

}  // namespace playtest
