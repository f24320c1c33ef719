/*
 * Keeps the data image's bytes, row width and modified flag, and reports each change through
 * signals: relaidOut after New, Replace, ChangeSize and ApplyRowWidth, byteChanged after SetByte,
 * and modifiedChanged only when the flag actually flips.
 */
#include "ui/custom/data_image_document.h"

#include <algorithm>
#include <utility>

void DataImageDocument::SetModified(bool modified)
{
    if (m_modified == modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void DataImageDocument::New(int size)
{
    m_bytes.assign(static_cast<std::size_t>(std::max(0, size)), 0);
    ApplyRowWidth(1);
    // ApplyRowWidth marks the image modified when the width differs, so the flag is cleared only
    // after it.
    SetModified(false);
}

void DataImageDocument::Replace(std::vector<std::uint8_t> bytes, int rowWidth)
{
    m_bytes = std::move(bytes);
    ApplyRowWidth(rowWidth);
    SetModified(false);
}

void DataImageDocument::ChangeSize(int size)
{
    size = std::max(0, size);
    if (size == Size()) return;
    SetModified(true);
    m_bytes.resize(static_cast<std::size_t>(size), 0);
    ApplyRowWidth(m_rowWidth);
}

void DataImageDocument::ApplyRowWidth(int width)
{
    width = std::max(1, width);
    if (width != m_rowWidth) SetModified(true);
    m_rowWidth = width;
    emit relaidOut();
}

void DataImageDocument::SetByte(int index, std::uint8_t value)
{
    // An index outside the bytes is ignored, with no signal.
    if (index < 0 || index >= Size()) return;
    m_bytes[static_cast<std::size_t>(index)] = value;
    emit byteChanged(index);
}
