#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program/phrases.h"

namespace korvel {

// Whatever a command or a window writes is none of the files it was made from: writing over
// an input would destroy what the output is made of. Every writer asks here first.

// The input that the output names, if any: the same file by device and inode (another
// spelling, a hard or symbolic link), or the same place where nothing is yet, so that an
// export never becomes, say, the comment file a program will be read with.
[[nodiscard]] std::optional<std::filesystem::path> InputAtOutput(const std::filesystem::path& output,
                                                                 std::span<const std::filesystem::path> inputs);
// The input that an open descriptor writes to (standard output redirected onto it), if any.
[[nodiscard]] std::optional<std::filesystem::path> InputAtDescriptor(int descriptor,
                                                                     std::span<const std::filesystem::path> inputs);

// Why such an output is refused, in a sentence for the user.
[[nodiscard]] Phrase SameFileAsInputReason(const std::filesystem::path& input);

// Why the output may not be written over one of the inputs, or nothing.
[[nodiscard]] std::optional<Phrase> RefuseOutputOverInput(const std::filesystem::path& output,
                                                          std::span<const std::filesystem::path> inputs);

// Writes the bytes to the output all or nothing (FileSave), unless it is one of the inputs;
// why it was not written, or nothing.
[[nodiscard]] std::optional<Phrase> WriteOutputFile(const std::filesystem::path& output, std::string_view bytes,
                                                    std::span<const std::filesystem::path> inputs);

}  // namespace korvel
