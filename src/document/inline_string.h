#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace korvel {

// A byte string that keeps short contents inside the object itself: a program of thousands
// of commented entries then lies in one block of memory and loads without an allocation per
// comment. Longer contents go to the heap.
class InlineString {
public:
    static constexpr std::size_t kInlineCapacity = 94;

    // Leaves the inline bytes unset: a new empty string writes nothing but its size.
    InlineString() noexcept {}  // NOLINT(modernize-use-equals-default)
    // From std::string and string literals too, through their string_view.
    InlineString(std::string_view text) { assign(text); }  // NOLINT(google-explicit-constructor)
    InlineString(const InlineString& other) { assign(other.view()); }
    InlineString(InlineString&& other) noexcept;
    InlineString& operator=(const InlineString& other);
    InlineString& operator=(InlineString&& other) noexcept;
    InlineString& operator=(std::string_view text);
    ~InlineString() { delete[] m_heap; }

    void assign(std::string_view text);

    [[nodiscard]] const char* data() const noexcept { return m_heap != nullptr ? m_heap : m_inline; }
    [[nodiscard]] std::size_t size() const noexcept { return m_size; }
    [[nodiscard]] bool empty() const noexcept { return m_size == 0; }
    [[nodiscard]] std::string_view view() const noexcept { return {data(), m_size}; }
    operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
    [[nodiscard]] std::string str() const { return std::string(view()); }

    friend bool operator==(const InlineString& a, const InlineString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const InlineString& a, std::string_view b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const InlineString& s) { return out << s.view(); }

private:
    std::size_t m_size = 0;
    char* m_heap = nullptr;  // set while the contents are longer than the inline capacity
    char m_inline[kInlineCapacity];
};

}  // namespace korvel
