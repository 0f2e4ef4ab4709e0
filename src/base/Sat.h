#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic on numbers that came off the wire (hit points, mana, money, experience, times,
// counts, coordinates): a server may send any value of the field's type, so every sum,
// difference, product, quotient and negation of two of them goes through here. The result
// is exact when the type holds it and held at the nearer end of the type when it does not;
// it never wraps and is never undefined.
struct Sat {
    template <class T>
    static constexpr T add(T a, T b) {
        static_assert(std::is_integral_v<T>);
        T r{};
        if (!__builtin_add_overflow(a, b, &r)) return r;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    template <class T>
    static constexpr T sub(T a, T b) {
        static_assert(std::is_integral_v<T>);
        T r{};
        if (!__builtin_sub_overflow(a, b, &r)) return r;
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    template <class T>
    static constexpr T mul(T a, T b) {
        static_assert(std::is_integral_v<T>);
        T r{};
        if (!__builtin_mul_overflow(a, b, &r)) return r;
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    // a / b, truncated; the one quotient that does not fit (the lowest value by -1) is held,
    // and a division by zero gives 0.
    template <class T>
    static constexpr T div(T a, T b) {
        static_assert(std::is_integral_v<T>);
        if (b == 0) return 0;
        if constexpr (std::is_signed_v<T>) {
            if (a == std::numeric_limits<T>::min() && b == -1) return std::numeric_limits<T>::max();
        }
        return a / b;
    }
    template <class T>
    static constexpr T neg(T a) {
        static_assert(std::is_signed_v<T>);
        return a == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -a;
    }
    template <class T>
    static constexpr T abs(T a) {
        static_assert(std::is_signed_v<T>);
        return a < 0 ? neg(a) : a;
    }
    // The value held within the range of To.
    template <class To, class From>
    static constexpr To to(From v) {
        static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
        if constexpr (std::is_signed_v<From> && !std::is_signed_v<To>) {
            if (v < 0) return 0;
        }
        using Wide = std::conditional_t<std::is_signed_v<From>, intmax_t, uintmax_t>;
        if constexpr (std::is_signed_v<To> == std::is_signed_v<From>) {
            if (static_cast<Wide>(v) > static_cast<Wide>(std::numeric_limits<To>::max())) {
                return std::numeric_limits<To>::max();
            }
            if constexpr (std::is_signed_v<From>) {
                if (static_cast<Wide>(v) < static_cast<Wide>(std::numeric_limits<To>::min())) {
                    return std::numeric_limits<To>::min();
                }
            }
            return static_cast<To>(v);
        } else if constexpr (std::is_signed_v<From>) {
            // Signed into unsigned, v >= 0 here.
            if (static_cast<uintmax_t>(v) > static_cast<uintmax_t>(std::numeric_limits<To>::max())) {
                return std::numeric_limits<To>::max();
            }
            return static_cast<To>(v);
        } else {
            // Unsigned into signed.
            if (v > static_cast<uintmax_t>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
            return static_cast<To>(v);
        }
    }
};
