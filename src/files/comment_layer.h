#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "program/comment_line.h"
#include "program/microprogram.h"

namespace korvel {

class ByteSource;
class SharedBytes;

// Lays the lines of a comment text block onto the entries of a program as the block's bytes
// arrive, in pieces of any size: line i becomes the comment line of entry i. The block ends
// at its first NUL; lines end at CR, LF or CR LF, and a last line without an end is still a
// line; lines longer than kMaxCommentLineLength are fitted (FitCommentLine), their colour
// read from their end however far it lies. Extra lines are dropped, so the layer wants no more
// bytes once every entry has its line; entries beyond the last line keep theirs.
//
// The lines are slices of the pieces' bytes, which a piece read from a file keeps without a
// copy. When the lines hold much less than the pieces (long lines cut short), Finish copies
// them together so that the pieces can go.
class CommentLayer {
public:
    explicit CommentLayer(Microprogram& program);
    CommentLayer(const CommentLayer&) = delete;
    CommentLayer& operator=(const CommentLayer&) = delete;

    // Takes the next piece; false once no more bytes are wanted.
    bool feed(std::string_view piece);
    // Reads the next piece of up to count bytes from the source; false once no more bytes are
    // wanted, the source has ended (a file is read to the size it had when opened) or reading
    // failed.
    bool feedFrom(ByteSource& source, std::size_t count);
    // Takes the bytes from begin to size of a piece the caller has read, the first piece.
    bool take(SharedBytes& piece, std::size_t begin, std::size_t size);
    // The block has ended.
    void finish();
    // How many entries have their line from the block so far.
    [[nodiscard]] std::size_t linesLaid() const { return m_next; }

private:
    SharedBytes startPiece(std::size_t size);
    // Lays the lines of the piece's bytes from begin, where the carried bytes lie, to size.
    void lay(SharedBytes& piece, std::size_t begin, std::size_t size);
    void setNextLine(SharedString line);
    void gatherLines();

    Microprogram& m_program;
    std::size_t m_next = 0;
    // The start of a line that the last piece ended in, copied to the front of the next one;
    // never as long as a whole line may be.
    std::string m_carried;
    // A line that the last piece ended in, too long to carry.
    std::optional<CommentLineFitter> m_longLine;
    bool m_afterCr = false;
    bool m_done = false;
    std::size_t m_pieceBytes = 0;  // the bytes of the pieces that lines lie in
    std::size_t m_lineBytes = 0;
};

}  // namespace korvel
