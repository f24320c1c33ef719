#pragma once

#include <atomic>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace korvel {

class SharedBytes;

// An immutable byte string whose bytes lie in a block that many strings may share, counted by
// reference: the comment lines of a loaded file are slices of the bytes read from it, so that
// a program of thousands of commented entries loads without a copy or an allocation per line.
// A string given its own contents gets a block of its own.
class SharedString {
public:
    SharedString() noexcept = default;
    // From std::string and string literals too, through their string_view.
    SharedString(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)
    SharedString(const SharedString& other) noexcept;
    SharedString(SharedString&& other) noexcept
        : m_block(std::exchange(other.m_block, nullptr)),
          m_data(std::exchange(other.m_data, nullptr)),
          m_size(std::exchange(other.m_size, 0))
    {
    }
    SharedString& operator=(const SharedString& other) noexcept;
    SharedString& operator=(SharedString&& other) noexcept
    {
        if (this == &other) return *this;
        release();
        m_block = std::exchange(other.m_block, nullptr);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }
    SharedString& operator=(std::string_view text);
    ~SharedString() { release(); }

    void assign(std::string_view text);

    [[nodiscard]] const char* data() const noexcept { return m_data; }
    [[nodiscard]] std::size_t size() const noexcept { return m_size; }
    [[nodiscard]] bool empty() const noexcept { return m_size == 0; }
    [[nodiscard]] std::string_view view() const noexcept { return {m_data, m_size}; }
    operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
    [[nodiscard]] std::string str() const { return std::string(view()); }

    friend bool operator==(const SharedString& a, const SharedString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const SharedString& a, std::string_view b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedString& s) { return out << s.view(); }

private:
    friend class SharedBytes;
    struct Block {
        std::atomic<std::size_t> references;
    };

    // Takes over one reference to the block, already counted.
    SharedString(Block* block, const char* data, std::size_t size) noexcept : m_block(block), m_data(data), m_size(size) {}
    void release() noexcept
    {
        if (m_block != nullptr && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) free(m_block);
    }
    static void free(Block* block) noexcept;
    static char* bytesOf(Block* block) noexcept { return reinterpret_cast<char*>(block + 1); }

    Block* m_block = nullptr;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

// A block of bytes being filled, from which strings are cut. The references the strings take
// are counted here and handed to the block at once when this goes, so that cutting thousands of
// lines costs no atomic operation each; until then the block holds a large reserve of its own.
class SharedBytes {
public:
    explicit SharedBytes(std::size_t capacity);
    ~SharedBytes();
    SharedBytes(SharedBytes&& other) noexcept;
    SharedBytes& operator=(SharedBytes&& other) noexcept;
    SharedBytes(const SharedBytes&) = delete;
    SharedBytes& operator=(const SharedBytes&) = delete;

    [[nodiscard]] char* data() noexcept { return SharedString::bytesOf(m_block); }
    [[nodiscard]] std::size_t capacity() const noexcept { return m_capacity; }

    // A string of size bytes from begin, which lies within this block.
    [[nodiscard]] SharedString slice(const char* begin, std::size_t size) noexcept
    {
        if (size == 0) return {};
        ++m_handed;
        return {m_block, begin, size};
    }

private:
    void handOver() noexcept;

    SharedString::Block* m_block = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_handed = 0;
};

}  // namespace korvel
