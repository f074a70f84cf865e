/*
 * Each enumerator's underlying value picks one bit of a 64-bit word; FromMask and Mask pass that
 * word through unchanged, and equality compares the words.
 */
#pragma once
// A set of the values of a small enumeration, held as a bit mask.
#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    TSet() = default;
    TSet(std::initializer_list<E> items) {
        for (E e : items) Include(e);
    }
    static TSet FromMask(std::uint64_t mask) {
        TSet s;
        s.bits_ = mask;
        return s;
    }
    std::uint64_t Mask() const { return bits_; }

    bool Contains(E e) const { return bits_ & Bit(e); }
    void Include(E e) { bits_ |= Bit(e); }
    void Exclude(E e) { bits_ &= ~Bit(e); }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const TSet&) const = default;

private:
    // Enumerator values must lie in 0 to 63, since the shift is defined only below 64.
    static std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
    std::uint64_t bits_ = 0;
};
