#include "files/comment_layer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "program/comment_line.h"
#include "files/line_breaks.h"
#include "files/memory_image.h"
#include "program/shared_string.h"

namespace korvel {

CommentLayer::CommentLayer(Microprogram& program) : m_program(program), m_done(program.empty())
{
}

SharedBytes CommentLayer::startPiece(std::size_t size)
{
    SharedBytes piece(m_carried.size() + size);
    if (!m_carried.empty()) std::memcpy(piece.data(), m_carried.data(), m_carried.size());
    return piece;
}

bool CommentLayer::feed(std::string_view piece)
{
    if (m_done || piece.empty()) return !m_done;
    SharedBytes bytes = startPiece(piece.size());
    std::memcpy(bytes.data() + m_carried.size(), piece.data(), piece.size());
    lay(bytes, 0, m_carried.size() + piece.size());
    return !m_done;
}

bool CommentLayer::take(SharedBytes& piece, std::size_t begin, std::size_t size)
{
    if (!m_done && begin < size) lay(piece, begin, size);
    return !m_done;
}

bool CommentLayer::feedFrom(ByteSource& source, std::size_t count)
{
    if (m_done || count == 0) return !m_done;
    SharedBytes bytes = startPiece(count);
    const std::size_t got = source.read(bytes.data() + m_carried.size(), count);
    if (got > 0) lay(bytes, 0, m_carried.size() + got);
    // A file read to the size it had when opened has ended: no read to be told so.
    return !m_done && got == count && source.ok() && source.unread() > 0;
}

void CommentLayer::lay(SharedBytes& piece, std::size_t begin, std::size_t size)
{
    const char* const bytes = piece.data();
    // Kept in locals while the lines are laid: the entries' stores could be taken for them.
    ProgramEntry* const entries = m_program.data();
    const std::size_t lineCount = m_program.size();
    const std::size_t firstLine = m_next;
    std::size_t next = m_next;
    std::size_t lineBytes = 0;
    bool blockEnded = false;

    std::size_t lineStart = begin;
    std::size_t pos = begin + m_carried.size();  // the carried bytes hold no line end
    m_carried.clear();
    if (m_afterCr && bytes[pos] == '\n') lineStart = ++pos;  // CR LF, split between the pieces
    constexpr std::size_t kNoCr = SIZE_MAX;
    std::size_t lastCr = kNoCr;
    const auto endLine = [&](std::size_t end) {
        const std::string_view line(bytes + lineStart, end - lineStart);
        SharedString& comment = entries[next++].comment;
        if (m_longLine) {
            m_longLine->add(line);
            comment = m_longLine->fitted();
            m_longLine.reset();
        } else if (line.size() > kMaxCommentLineLength) {
            comment = FitCommentLine(line);
        } else {
            comment = piece.slice(line.data(), line.size());
        }
        lineBytes += comment.size();
    };
    // The candidates of a few kilobytes at a time, so that their bits stay at hand.
    constexpr std::size_t kChunkBlocks = 64;
    std::uint64_t chunk[kChunkBlocks];
    for (std::size_t base = pos, blocks = 0; base < size && next < lineCount && !blockEnded; base += blocks * kBreakCandidateSpan) {
        blocks = std::min((size - base) / kBreakCandidateSpan, kChunkBlocks);
        if (blocks > 0) {
            // Long lines have none: their bytes are passed over at once.
            if (MarkBreakCandidates(bytes + base, blocks, chunk) == 0) continue;
        } else {
            chunk[0] = BreakCandidatesBefore(bytes + base, bytes + size);
            blocks = 1;
        }
        for (std::size_t block = 0; block < blocks && next < lineCount && !blockEnded; ++block) {
            const std::size_t blockBase = base + block * kBreakCandidateSpan;
            for (std::uint64_t candidates = chunk[block]; candidates != 0 && next < lineCount; candidates &= candidates - 1) {
                const auto offset = static_cast<unsigned>(__builtin_ctzll(candidates));
                const std::size_t at = blockBase + offset;
                const char c = bytes[at];
                if (c == '\r') {
                    endLine(at);
                    lineStart = at + 1;
                    lastCr = at;
                    // CR LF is one line end: its LF is no candidate of its own.
                    if (lineStart < size && bytes[lineStart] == '\n') {
                        ++lineStart;
                        if (offset < kBreakCandidateSpan - 1) candidates &= ~(std::uint64_t{2} << offset);
                    }
                } else if (c == '\n') {
                    // The LF of a CR LF whose CR ended the last block ends no line of its own.
                    if (lastCr == kNoCr || lastCr + 1 != at) endLine(at);
                    lineStart = at + 1;
                } else if (c == '\0') {
                    // The block ends at its first NUL; what stands before it is still a line.
                    if (at > lineStart || m_longLine) endLine(at);
                    blockEnded = true;
                    break;
                }
            }
        }
    }

    m_next = next;
    m_lineBytes += lineBytes;
    m_afterCr = lastCr != kNoCr && lastCr == size - 1;
    m_done = blockEnded || next == lineCount;
    if (!m_done && lineStart < size) {
        const std::string_view rest(bytes + lineStart, size - lineStart);
        if (m_longLine) {
            m_longLine->add(rest);
        } else if (rest.size() >= kMaxCommentLineLength) {
            // Too long to carry: its kept part is taken now, and the rest is looked at only
            // for its colour.
            m_longLine.emplace().add(rest);
        } else {
            m_carried.assign(rest);
        }
    }
    if (m_next != firstLine) m_pieceBytes += piece.capacity();
}

void CommentLayer::setNextLine(SharedString line)
{
    m_lineBytes += line.size();
    m_program[m_next++].comment = std::move(line);
    if (m_next == m_program.size()) m_done = true;
}

void CommentLayer::finish()
{
    if (!m_done && m_longLine) {
        setNextLine(SharedString(m_longLine->fitted()));
        m_longLine.reset();
    } else if (!m_done && !m_carried.empty()) {
        setNextLine(SharedString(m_carried));
        m_carried.clear();
    }
    m_done = true;
    // Long lines cut short leave most of the pieces unused.
    constexpr std::size_t kSlack = 64 * 1024;
    if (m_pieceBytes > 2 * m_lineBytes + kSlack) gatherLines();
}

void CommentLayer::gatherLines()
{
    SharedBytes gathered(m_lineBytes);
    char* to = gathered.data();
    for (std::size_t i = 0; i < m_next; ++i) {
        SharedString& line = m_program[i].comment;
        if (line.empty()) continue;
        std::memcpy(to, line.data(), line.size());
        line = gathered.slice(to, line.size());
        to += line.size();
    }
    m_pieceBytes = m_lineBytes;
}

}  // namespace korvel
