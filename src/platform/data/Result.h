#pragma once
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace hopline::platform {

// The error half of a Result: a text that says what went wrong and where.
struct Failure {
    std::string text;
};

// A value or the text of why there is none. Outside data is parsed into one of these, so a bad file or
// stored record becomes a warning and a fallback at the caller instead of an exception.
template <class T>
class Result {
public:
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure)) {}

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // Only to be called when HasValue().
    const T& Value() const& { return *Get(); }
    T& Value() & { return *Get(); }
    T&& Value() && { return std::move(*Get()); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    T&& operator*() && { return std::move(*Get()); }
    const T* operator->() const { return Get(); }
    T* operator->() { return Get(); }

    T ValueOr(T fallback) const& { return HasValue() ? Value() : std::move(fallback); }
    T ValueOr(T fallback) && { return HasValue() ? std::move(*Get()) : std::move(fallback); }

    // Empty when HasValue().
    const std::string& Error() const {
        static const std::string none;
        const Failure* failure = std::get_if<1>(&_state);
        return failure ? failure->text : none;
    }

private:
    const T* Get() const {
        assert(HasValue());
        return std::get_if<0>(&_state);
    }
    T* Get() {
        assert(HasValue());
        return std::get_if<0>(&_state);
    }

    std::variant<T, Failure> _state;
};

}  // namespace hopline::platform
