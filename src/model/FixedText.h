#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zelvorn {

// A text of fixed capacity held as Windows-1252 bytes, as the matrix file stores
// it. Bytes past the length are kept zero so that equal texts compare equal.
template <int Capacity> class TFixedText {
public:
    static constexpr int capacity = Capacity;

    TFixedText() = default;
    explicit TFixedText(std::string_view bytes) { assign(bytes); }

    // Takes at most `Capacity` bytes; the rest is cut.
    void assign(std::string_view bytes) {
        const size_t n = bytes.size() < size_t(Capacity) ? bytes.size() : size_t(Capacity);
        m_chars.fill(0);
        if (n > 0)
            std::memcpy(m_chars.data(), bytes.data(), n);
        m_length = static_cast<uint8_t>(n);
    }
    void clear() {
        m_chars.fill(0);
        m_length = 0;
    }

    std::string_view view() const { return {m_chars.data(), m_length}; }
    int length() const { return m_length; }
    bool empty() const { return m_length == 0; }

    bool operator==(const TFixedText&) const = default;

private:
    uint8_t m_length = 0;
    std::array<char, Capacity> m_chars{};
};

} // namespace zelvorn
