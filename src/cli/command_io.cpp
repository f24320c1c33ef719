/*
 * Sends a command's result to where OUTPUT names. For "-", StandardOutput first claims the stream
 * by checking its descriptor against the inputs, then writes and flushes it and checks the flush.
 * Any other name goes to WriteOutputFile. Each refusal or failure is told on the error stream and
 * becomes an exit status.
 */
#include "command_io.h"

#include <ostream>

#include "files/output_rule.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {

StandardOutput::StandardOutput(std::ostream& stream, int descriptor, std::ostream& err)
    : m_stream(stream), m_descriptor(descriptor), m_err(err)
{
}

bool StandardOutput::claim(std::span<const std::filesystem::path> inputs)
{
    const auto input = InputAtDescriptor(m_descriptor, inputs);
    if (!input) return true;
    (void)CannotWriteOutput(m_err, SameFileAsInputReason(*input));
    return false;
}

bool StandardOutput::flush()
{
    m_stream.flush();
    // A failed earlier write leaves the stream's failbit set, so this one check also covers the
    // write before it.
    if (m_stream) return true;
    (void)CannotWriteOutput(m_err);
    return false;
}

int CommandIo::mistake(std::string_view what) const
{
    err << "korvel-tool: " << what << "\nUsage: korvel-tool " << synopsis << "\nRun \"korvel-tool --help\" for more.\n";
    return kUsageError;
}

bool IsStandardOutput(std::string_view output)
{
    return output == "-";
}

int WriteOutput(CommandIo& io, const std::string& output, std::string_view bytes, std::span<const std::filesystem::path> inputs)
{
    if (IsStandardOutput(output)) {
        // The claim comes before any byte is written.
        if (!io.out.claim(inputs)) return kFileError;
        io.out.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return io.out.flush() ? kSuccess : kFileError;
    }
    if (const auto reason = WriteOutputFile(output, bytes, inputs)) return CannotSave(io.err, output, *reason);
    return kSuccess;
}

}  // namespace korvel::tool
