/*
 * Undo steps for the data image. ReshapeImageCommand keeps whole copies of the image from before
 * and after. WriteBytesCommand keeps only the bytes it overwrote and the size from before. Each
 * step gives its saved state back to the document's store methods, and those methods tell the
 * views.
 */
#include "ui/document/data_image_commands.h"

#include <algorithm>
#include <utility>

#include "ui/document/data_image_document.h"

ReshapeImageCommand::ReshapeImageCommand(DataImageDocument& document, const QString& name, korvel::DataImage after)
    : QUndoCommand(name), m_document(document), m_before(document.image()), m_after(std::move(after))
{
}

void ReshapeImageCommand::undo()
{
    m_document.storeImage(m_before);
}

void ReshapeImageCommand::redo()
{
    m_document.storeImage(m_after);
}

// m_before holds bytes only from first up to the old end or the run's end, whichever comes first.
// For example, with size 10, first 8 and 4 bytes, it keeps bytes 8 and 9. Undo then cuts the image
// back to m_sizeBefore.
WriteBytesCommand::WriteBytesCommand(DataImageDocument& document, const QString& name, int first, std::vector<std::uint8_t> bytes)
    : QUndoCommand(name),
      m_document(document),
      m_first(first),
      m_sizeBefore(document.size()),
      m_before(document.bytes().begin() + first,
               document.bytes().begin() + std::min(document.size(), first + static_cast<int>(bytes.size()))),
      m_after(std::move(bytes))
{
}

void WriteBytesCommand::undo()
{
    m_document.storeBytes(m_first, m_before, m_sizeBefore);
}

void WriteBytesCommand::redo()
{
    // With size 10, first 8 and 4 bytes, the new size is max(10, 12) = 12. A run that ends inside
    // the image leaves the size as it was.
    m_document.storeBytes(m_first, m_after, std::max(m_sizeBefore, m_first + static_cast<int>(m_after.size())));
}
