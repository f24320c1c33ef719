#pragma once

#include <cerrno>
#include <system_error>

// What the file code does around each call of the system.
namespace korvel {

// The error of the call that just failed; EIO when the system set none.
[[nodiscard]] inline std::error_code LastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// Calls the system again while a signal interrupts it.
template <typename Call>
auto Retrying(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR) result = call();
    return result;
}

}  // namespace korvel
