#include "document/comment_layer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "document/comment_line.h"
#include "document/line_breaks.h"
#include "document/memory_image.h"
#include "document/shared_string.h"

namespace korvel {

CommentLayer::CommentLayer(Microprogram& program) : m_program(program), m_done(program.empty())
{
}

SharedBytes CommentLayer::StartPiece(std::size_t size)
{
    SharedBytes piece(m_carried.size() + size);
    if (!m_carried.empty()) std::memcpy(piece.data(), m_carried.data(), m_carried.size());
    return piece;
}

bool CommentLayer::Feed(std::string_view piece)
{
    if (m_done || piece.empty()) return !m_done;
    SharedBytes bytes = StartPiece(piece.size());
    std::memcpy(bytes.data() + m_carried.size(), piece.data(), piece.size());
    Lay(bytes, m_carried.size() + piece.size());
    return !m_done;
}

bool CommentLayer::FeedFrom(InputFile& file, std::size_t count)
{
    if (m_done || count == 0) return !m_done;
    SharedBytes bytes = StartPiece(count);
    const std::size_t got = file.Read(bytes.data() + m_carried.size(), count);
    if (got > 0) Lay(bytes, m_carried.size() + got);
    // A file read to the size it had when opened has ended: no read to be told so.
    return !m_done && got == count && file.ok() && file.Unread() > 0;
}

void CommentLayer::Lay(SharedBytes& piece, std::size_t size)
{
    const char* const bytes = piece.data();
    // Kept in locals while the lines are laid: the entries' stores could be taken for them.
    ProgramEntry* const entries = m_program.data();
    const std::size_t lineCount = m_program.size();
    const std::size_t firstLine = m_next;
    std::size_t next = m_next;
    std::size_t lineBytes = 0;
    bool passingOver = m_passingOver;
    bool blockEnded = false;

    std::size_t lineStart = 0;
    std::size_t pos = m_carried.size();  // the carried bytes hold no line end
    m_carried.clear();
    if (m_afterCr && bytes[pos] == '\n') lineStart = ++pos;  // CR LF, split between the pieces
    std::size_t lastCr = SIZE_MAX;
    const auto endLine = [&](std::size_t end) {
        if (!passingOver) {
            const std::size_t length = std::min(end - lineStart, kMaxCommentLineLength);
            entries[next++].comment = piece.Slice(bytes + lineStart, length);
            lineBytes += length;
        }
        passingOver = false;
    };
    for (std::size_t base = pos; base < size && next < lineCount && !blockEnded; base += kBreakCandidateSpan) {
        std::uint64_t candidates = size - base >= kBreakCandidateSpan ? BreakCandidatesAt(bytes + base)
                                                                      : BreakCandidatesBefore(bytes + base, bytes + size);
        for (; candidates != 0 && next < lineCount; candidates &= candidates - 1) {
            const std::size_t at = base + static_cast<std::size_t>(__builtin_ctzll(candidates));
            switch (bytes[at]) {
            case '\r':
                endLine(at);
                lineStart = at + 1;
                lastCr = at;
                break;
            case '\n':
                // CR LF is one line end.
                if (lastCr + 1 != at) endLine(at);
                lineStart = at + 1;
                break;
            case '\0':
                // The block ends at its first NUL; what stands before it is still a line.
                if (at > lineStart) endLine(at);
                blockEnded = true;
                break;
            default: continue;
            }
            if (blockEnded) break;
        }
    }

    m_next = next;
    m_lineBytes += lineBytes;
    m_passingOver = passingOver;
    m_afterCr = lastCr == size - 1;
    m_done = blockEnded || next == lineCount;
    if (!m_done && lineStart < size && !m_passingOver) {
        if (size - lineStart >= kMaxCommentLineLength) {
            // The kept part of the line is all here; the rest is passed over.
            SetNextLine(piece.Slice(bytes + lineStart, kMaxCommentLineLength));
            m_passingOver = !m_done;
        } else {
            m_carried.assign(bytes + lineStart, size - lineStart);
        }
    }
    if (m_next != firstLine) m_pieceBytes += piece.capacity();
}

void CommentLayer::SetNextLine(SharedString line)
{
    m_lineBytes += line.size();
    m_program[m_next++].comment = std::move(line);
    if (m_next == m_program.size()) m_done = true;
}

void CommentLayer::Finish()
{
    if (!m_done && !m_carried.empty()) {
        SetNextLine(SharedString(m_carried));
        m_carried.clear();
    }
    m_done = true;
    // Long lines cut short leave most of the pieces unused.
    constexpr std::size_t kSlack = 64 * 1024;
    if (m_pieceBytes > 2 * m_lineBytes + kSlack) GatherLines();
}

void CommentLayer::GatherLines()
{
    SharedBytes gathered(m_lineBytes);
    char* to = gathered.data();
    for (std::size_t i = 0; i < m_next; ++i) {
        SharedString& line = m_program[i].comment;
        if (line.empty()) continue;
        std::memcpy(to, line.data(), line.size());
        line = gathered.Slice(to, line.size());
        to += line.size();
    }
    m_pieceBytes = m_lineBytes;
}

void LayCommentsOnto(Microprogram& program, std::string_view block)
{
    CommentLayer layer(program);
    layer.Feed(block);
    layer.Finish();
}

}  // namespace korvel
