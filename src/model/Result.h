#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace zelvorn {

// Why a call failed, on its way into a TResult: `return failure(reason);`.
template <typename Why> struct TFailure {
    Why Reason;
};

template <typename Why> TFailure<std::decay_t<Why>> failure(Why&& why) {
    return {std::forward<Why>(why)};
}

// What a call that can fail gives back: its value, or why it failed. `Why` is
// the text for the user unless the caller needs more (which field was refused)
// to act on it. Objects that read or write keep Qt's errorString() instead.
template <typename T, typename Why> class TResult {
public:
    TResult(T value) : m_held(std::in_place_index<0>, std::move(value)) {}
    template <typename W>
        requires std::is_constructible_v<Why, W>
    TResult(TFailure<W> failed) : m_held(std::in_place_index<1>, Why(std::move(failed.Reason))) {}

    bool ok() const { return m_held.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& value() { return std::get<0>(m_held); }
    const T& value() const { return std::get<0>(m_held); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Why it failed; only when !ok() (else it throws).
    const Why& why() const { return std::get<1>(m_held); }

private:
    std::variant<T, Why> m_held;
};

// A call that gives nothing back but may fail.
template <typename Why> class TResult<void, Why> {
public:
    TResult() = default;
    template <typename W>
        requires std::is_constructible_v<Why, W>
    TResult(TFailure<W> failed) : m_why(Why(std::move(failed.Reason))) {}
    static TResult done() { return {}; }

    bool ok() const { return !m_why.has_value(); }
    explicit operator bool() const { return ok(); }
    const Why& why() const { return m_why.value(); }

private:
    std::optional<Why> m_why;
};

} // namespace zelvorn
