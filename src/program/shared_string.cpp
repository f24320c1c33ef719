#include "program/shared_string.h"

#include <cstring>
#include <new>
#include <utility>

namespace korvel {
namespace {

// What a block being filled counts for itself; the strings cut from it meanwhile count on top,
// and their releases can never bring the count to zero before the block is handed over.
constexpr std::size_t kReserve = std::size_t{1} << 62;

}  // namespace

SharedString::SharedString(const SharedString& other) noexcept
    : m_block(other.m_block), m_data(other.m_data), m_size(other.m_size)
{
    if (m_block != nullptr) m_block->references.fetch_add(1, std::memory_order_relaxed);
}

SharedString& SharedString::operator=(const SharedString& other) noexcept
{
    if (this == &other) return *this;
    if (other.m_block != nullptr) other.m_block->references.fetch_add(1, std::memory_order_relaxed);
    release();
    m_block = other.m_block;
    m_data = other.m_data;
    m_size = other.m_size;
    return *this;
}

SharedString& SharedString::operator=(std::string_view text)
{
    assign(text);
    return *this;
}

void SharedString::assign(std::string_view text)
{
    // The text may be a part of this string's own contents: copied before they are let go.
    SharedString copy;
    if (!text.empty()) {
        SharedBytes bytes(text.size());
        std::memcpy(bytes.data(), text.data(), text.size());
        copy = bytes.slice(bytes.data(), text.size());
    }
    *this = std::move(copy);
}

void SharedString::free(Block* block) noexcept
{
    block->~Block();
    ::operator delete(block);
}

SharedBytes::SharedBytes(std::size_t capacity)
    : m_block(new (::operator new(sizeof(SharedString::Block) + capacity)) SharedString::Block{{kReserve}}),
      m_capacity(capacity)
{
}

SharedBytes::~SharedBytes()
{
    handOver();
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_handed(std::exchange(other.m_handed, 0))
{
}

SharedBytes& SharedBytes::operator=(SharedBytes&& other) noexcept
{
    if (this == &other) return *this;
    handOver();
    m_block = std::exchange(other.m_block, nullptr);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_handed = std::exchange(other.m_handed, 0);
    return *this;
}

void SharedBytes::handOver() noexcept
{
    if (m_block == nullptr) return;
    const std::size_t ownShare = kReserve - m_handed;
    if (m_block->references.fetch_sub(ownShare, std::memory_order_acq_rel) == ownShare) SharedString::free(m_block);
    m_block = nullptr;
}

}  // namespace korvel
