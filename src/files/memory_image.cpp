/*
 * Reads and checks the memory image header shared by program and data files, supplies the file
 * reader used for loading, and words load failures as sentences. InputFile opens only regular
 * files, checking the name before opening and the descriptor after. It keeps the first failure as
 * a LoadError plus the system error, and callers read through it and then ask ok(), error() and
 * systemError(). ProbeMemFile combines InputFile with CheckMemFileHeader to tell which kind a file
 * holds.
 */
#include "files/memory_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "files/file_system.h"
#include "files/system_calls.h"

namespace korvel {

Phrase DescribeLoadError(LoadError error, MemFileKind wanted, const std::error_code& systemError)
{
    // Used by the cases that may lack a system error, falling back to a fixed sentence.
    const auto unreadable = [&] { return systemError ? SystemErrorSentence(systemError) : Phrase("The file cannot be read."); };
    switch (error) {
    case LoadError::None: return {};
    case LoadError::NotFound: return "The file does not exist.";
    case LoadError::PermissionDenied: return "Permission denied: the file may not be read.";
    case LoadError::CannotRead: return unreadable();
    case LoadError::TooShort: return "The file is not a memory image: it is shorter than a memory image header.";
    case LoadError::NotMemoryImage: return "The file is not a memory image: it does not start with the memory image signature.";
    case LoadError::WrongKind:
        // Only this case uses wanted: the message names the kind the file really is, the opposite
        // of the one asked for.
        return wanted == MemFileKind::Program ? "The file is a data image, not a program." : "The file is a program, not a data image.";
    case LoadError::UnknownKind: return "The file is a memory image of an unknown kind, neither a program nor a data image.";
    case LoadError::Truncated: return "The file ends inside its contents: it is shorter than its header says.";
    // A FileErrc reason such as a named pipe is worded by SystemErrorSentence; without one, a
    // fixed sentence is used.
    case LoadError::NotRegularFile: return systemError ? SystemErrorSentence(systemError) : Phrase("The file is not a regular file.");
    case LoadError::CommentFileUnreadable: return Phrase("The comment file (.RML) beside it cannot be read.").then(" ", unreadable());
    }
    return {};
}

Phrase SystemErrorSentence(const std::error_code& error)
{
    std::string sentence = error.message();
    if (sentence.empty()) return "Unknown error.";
    // Only an ASCII lowercase first letter is raised, so "is a directory" becomes "Is a
    // directory.".
    if (sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    if (sentence.back() != '.') sentence += '.';
    // The editor's own reasons have their translations; the system's are its own words.
    return error.category() == FileCategory() ? Phrase::Pattern(sentence) : Phrase(std::move(sentence));
}

TMemFileHeader ParseMemFileHeader(std::string_view bytes)
{
    TMemFileHeader header;
    // Callers must pass at least kMemFileHeaderSize bytes, because string_view indexing is
    // unchecked; CheckMemFileHeader tests the length before parsing.
    const auto byteAt = [bytes](std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); };
    for (std::size_t i = 0; i < header.signature.size(); ++i) header.signature[i] = byteAt(i);
    // The size is stored low byte first: 0x34 then 0x12 give 0x1234, which is 4660.
    header.payloadSize = static_cast<std::uint16_t>(byteAt(14) | byteAt(15) << 8);
    for (std::size_t i = 0; i < header.reserved.size(); ++i) header.reserved[i] = byteAt(16 + i);
    header.width = byteAt(33);
    header.kind = byteAt(34);
    return header;
}

std::string SerializeMemFileHeader(const TMemFileHeader& header)
{
    std::string bytes;
    bytes.reserve(kMemFileHeaderSize);
    for (const std::uint8_t b : header.signature) bytes += static_cast<char>(b);
    bytes += static_cast<char>(header.payloadSize & 0xFF);
    bytes += static_cast<char>(header.payloadSize >> 8);
    for (const std::uint8_t b : header.reserved) bytes += static_cast<char>(b);
    bytes += static_cast<char>(header.width);
    bytes += static_cast<char>(header.kind);
    return bytes;
}

TMemFileHeader MakeMemFileHeader(MemFileKind kind, std::uint16_t payloadSize, std::uint8_t width)
{
    // The signature and reserved bytes keep TMemFileHeader's defaults.
    TMemFileHeader header;
    header.payloadSize = payloadSize;
    header.width = width;
    header.kind = static_cast<std::uint8_t>(kind);
    return header;
}

LoadError CheckMemFileHeader(std::string_view bytes, MemFileKind kind)
{
    if (bytes.size() < kMemFileHeaderSize) return LoadError::TooShort;
    const TMemFileHeader header = ParseMemFileHeader(bytes);
    if (header.signature != kMemFileSignature) return LoadError::NotMemoryImage;
    // A matching kind is accepted before anything else; a different kind is WrongKind only when it
    // is the other known kind.
    if (header.kind == static_cast<std::uint8_t>(kind)) return LoadError::None;
    const bool known = header.kind == static_cast<std::uint8_t>(MemFileKind::Program) ||
                       header.kind == static_cast<std::uint8_t>(MemFileKind::Data);
    return known ? LoadError::WrongKind : LoadError::UnknownKind;
}

namespace {

LoadError LoadErrorOf(const std::error_code& error)
{
    // Every FileErrc reason becomes NotRegularFile; among system errors, only missing-path and
    // permission errors get their own case.
    if (error.category() == FileCategory()) return LoadError::NotRegularFile;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return LoadError::NotFound;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return LoadError::PermissionDenied;
    }
    return LoadError::CannotRead;
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& path)
{
    open(path);
}

void InputFile::open(const std::filesystem::path& path)
{
    // Looked at first, so that a pipe or a device is never opened for a read that would wait.
    struct stat status {};
    // A failed stat, a folder or any type that is not a regular file fails before any open, so the
    // open never meets a FIFO that would wait.
    if (::stat(path.c_str(), &status) == -1) return fail(LastError());
    if (S_ISDIR(status.st_mode)) return fail(std::make_error_code(std::errc::is_a_directory));
    if (const auto reason = NotRegularFileReason(status.st_mode)) return fail(reason);

    // The name may be given to something else meanwhile: opened without waiting, looked at again.
    m_descriptor = Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (m_descriptor == -1) return fail(LastError());
    if (::fstat(m_descriptor, &status) == -1) return fail(LastError());
    if (S_ISDIR(status.st_mode)) return fail(std::make_error_code(std::errc::is_a_directory));
    if (const auto reason = NotRegularFileReason(status.st_mode)) return fail(reason);
    m_size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

InputFile::~InputFile()
{
    if (m_descriptor != -1) ::close(m_descriptor);
}

// The moved-from object gets -1, so its destructor does not close the descriptor now held here.
InputFile::InputFile(InputFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_size(other.m_size),
      m_position(other.m_position),
      m_error(other.m_error),
      m_systemError(other.m_systemError)
{
}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    if (this == &other) return *this;
    if (m_descriptor != -1) ::close(m_descriptor);
    m_descriptor = std::exchange(other.m_descriptor, -1);
    m_size = other.m_size;
    m_position = other.m_position;
    m_error = other.m_error;
    m_systemError = other.m_systemError;
    return *this;
}

void InputFile::fail(const std::error_code& error)
{
    // After this, every read and readInto returns 0; a later failure's reason overwrites an
    // earlier one.
    if (m_descriptor != -1) ::close(m_descriptor);
    m_descriptor = -1;
    m_error = LoadErrorOf(error);
    m_systemError = error;
}

std::size_t InputFile::read(char* buffer, std::size_t count)
{
    if (m_descriptor == -1) return 0;
    std::size_t got = 0;
    while (got < count) {
        // Loops because read may return fewer bytes than asked; an error keeps what came before
        // it, so asking 100, getting 60 and then failing returns 60 with the file failed.
        const ssize_t read = Retrying([&] { return ::read(m_descriptor, buffer + got, count - got); });
        if (read == -1) {
            fail(LastError());
            break;
        }
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    m_position += got;
    return got;
}

std::size_t InputFile::readInto(std::string& bytes, std::size_t count)
{
    if (m_descriptor == -1 || count == 0) return 0;
    const std::size_t start = bytes.size();
    bytes.resize(start + count);
    const std::size_t got = read(bytes.data() + start, count);
    // The string is grown first so that read writes straight into it, then shrunk to what arrived.
    bytes.resize(start + got);
    return got;
}

MemFileProbe ProbeMemFile(const std::filesystem::path& path)
{
    InputFile file(path);
    std::string header;
    // A file shorter than the header leaves file ok with a short string, which CheckMemFileHeader
    // reports as TooShort.
    if (file.ok()) file.readInto(header, kMemFileHeaderSize);
    MemFileProbe probe;
    if (!file.ok()) {
        probe.error = file.error();
        probe.systemError = file.systemError();
        return probe;
    }
    // Checked as a program, so WrongKind can only mean the other known kind, a data image, and
    // becomes success with kind Data; UnknownKind stays an error.
    probe.error = CheckMemFileHeader(header, MemFileKind::Program);
    if (probe.error == LoadError::WrongKind) {
        probe.error = LoadError::None;
        probe.kind = MemFileKind::Data;
    }
    return probe;
}

}  // namespace korvel
