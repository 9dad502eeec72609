#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace veltra {

// What `veltra --idle [SECONDS]` asks: start the saver once the session has
// had no input for that long.
struct IdleArguments {
    uint32_t seconds = 600;
};

// The longest wait the idle sources take: they count milliseconds in 32 bits.
inline constexpr uint32_t kLongestIdleSeconds = UINT32_MAX / 1000;

// Nothing when the first argument (found as the mode rule finds it) is not
// exactly `--idle`; otherwise the arguments, or a one-line error for a
// SECONDS that is no whole number from 1 to kLongestIdleSeconds, or for
// anything after it.
std::optional<std::variant<IdleArguments, std::string>> IdleArgumentsOf(int argc, const char* const* argv);

}  // namespace veltra
