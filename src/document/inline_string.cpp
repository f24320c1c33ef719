/*
 * Implements copying and moving for InlineString. Its contents live either in the inline array or,
 * past kInlineCapacity bytes, in a heap block it owns alone. A null m_heap is what marks the
 * inline array as in use, so each member leaves m_heap either null or owning its block.
 */
#include "document/inline_string.h"

#include <cstring>
#include <utility>

namespace korvel {

InlineString::InlineString(InlineString&& other) noexcept
    : m_size(std::exchange(other.m_size, 0)), m_heap(std::exchange(other.m_heap, nullptr))
{
    // Only an inline source has bytes to copy. A heap block is taken over by its pointer, and
    // other is left empty.
    if (m_heap == nullptr) std::memcpy(m_inline, other.m_inline, m_size);
}

InlineString& InlineString::operator=(const InlineString& other)
{
    if (this != &other) assign(other.view());
    return *this;
}

InlineString& InlineString::operator=(InlineString&& other) noexcept
{
    if (this == &other) return *this;
    // The object's own block is freed before the other's pointer is taken over.
    delete[] m_heap;
    m_heap = std::exchange(other.m_heap, nullptr);
    m_size = std::exchange(other.m_size, 0);
    if (m_heap == nullptr) std::memcpy(m_inline, other.m_inline, m_size);
    return *this;
}

InlineString& InlineString::operator=(std::string_view text)
{
    assign(text);
    return *this;
}

void InlineString::assign(std::string_view text)
{
    // The text may be a part of this string's own contents.
    if (text.size() <= kInlineCapacity) {
        // memmove is used because the text may overlap the inline array itself.
        if (!text.empty()) std::memmove(m_inline, text.data(), text.size());
        delete[] m_heap;
        m_heap = nullptr;
    } else {
        // The new block is filled before the old one is freed, since the text may lie inside the
        // old block.
        char* heap = new char[text.size()];
        std::memcpy(heap, text.data(), text.size());
        delete[] m_heap;
        m_heap = heap;
    }
    m_size = text.size();
}

}  // namespace korvel
