/*
 * Converts between file-name bytes and QStrings without loss. Decoding walks the bytes, copies
 * each well-formed UTF-8 sequence as characters and turns every other byte into one code unit at
 * U+DC00 plus the byte. Encoding writes runs of ordinary characters as UTF-8 and turns those
 * escape code units back into single bytes.
 */
#include "ui/bridge/file_names.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence at i, or 0 when it is no valid sequence.
std::size_t SequenceLength(std::string_view bytes, std::size_t i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the name is invalid, so its bytes are escaped one by one.
    if (i + length > bytes.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // Example: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9, a valid two-byte sequence.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no valid UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes)
{
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
            i += length;
        }
    }
    return name;
}

std::string FileNameToBytes(const QString& name)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        if (end > start) bytes += name.mid(start, end - start).toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Only the escapes of bytes 80 to FF: no valid UTF-8 byte is escaped.
        const bool escape = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF &&
                            !(i > 0 && QChar::isHighSurrogate(name[i - 1].unicode()));
        if (!escape) continue;
        flush(i);
        bytes += static_cast<char>(c - kEscapeBase);
        start = i + 1;
    }
    flush(name.size());
    return bytes;
}

std::filesystem::path ToPath(const QString& name)
{
    return std::filesystem::path(FileNameToBytes(name));
}

QString FromPath(const std::filesystem::path& path)
{
    return FileNameFromBytes(path.native());
}
