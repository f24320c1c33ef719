/*
 * Keeps a writer from writing over any of the files it was made from. InputAtOutput and
 * InputAtDescriptor match an output path or an open descriptor against the inputs.
 * RefuseOutputOverInput turns a match into the reason for the user. WriteOutputFile makes that
 * check before it hands the bytes to WriteFileSafely.
 */
#include "files/output_rule.h"

#include <sys/stat.h>

#include "files/file_system.h"
#include "files/safe_write.h"

namespace korvel {

std::optional<std::filesystem::path> InputAtOutput(const std::filesystem::path& output,
                                                   std::span<const std::filesystem::path> inputs)
{
    for (const auto& input : inputs) {
        if (NamesSameFile(output, input)) return input;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> InputAtDescriptor(int descriptor, std::span<const std::filesystem::path> inputs)
{
    struct stat status {};
    // A negative descriptor, or one fstat cannot describe, matches no input; it does not count as
    // an error.
    if (descriptor < 0 || ::fstat(descriptor, &status) == -1) return std::nullopt;
    for (const auto& input : inputs) {
        FileInfo info;
        // An input that cannot be looked at or does not exist is passed over; a match needs both
        // the device and the inode equal.
        if (!StatFile(input, info) && info.exists && info.device == status.st_dev && info.inode == status.st_ino) return input;
    }
    return std::nullopt;
}

Phrase SameFileAsInputReason(const std::filesystem::path& input)
{
    return {"It is the same file as the input \"%1\", which it would replace.", {input.string()}};
}

std::optional<Phrase> RefuseOutputOverInput(const std::filesystem::path& output, std::span<const std::filesystem::path> inputs)
{
    if (const auto input = InputAtOutput(output, inputs)) return SameFileAsInputReason(*input);
    return std::nullopt;
}

std::optional<Phrase> WriteOutputFile(const std::filesystem::path& output, std::string_view bytes,
                                      std::span<const std::filesystem::path> inputs)
{
    // The refusal comes before anything is written, so a refused output leaves the disk as it was.
    if (auto refusal = RefuseOutputOverInput(output, inputs)) return refusal;
    std::error_code error;
    if (!WriteFileSafely(output, bytes, error)) return DescribeWriteError(error);
    return std::nullopt;
}

}  // namespace korvel
