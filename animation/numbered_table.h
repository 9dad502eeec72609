#pragma once

#include <array>
#include <cstddef>

namespace veltra {

// A fixed array addressed by a number from 1 to N, the way the solid's vertices
// and edges are numbered everywhere in the animation.
template <typename T, std::size_t N>
struct NumberedTable {
    std::array<T, N> items{};

    static constexpr std::size_t size() { return N; }
    constexpr T& operator[](std::size_t number) { return items[number - 1]; }
    constexpr const T& operator[](std::size_t number) const { return items[number - 1]; }
    friend constexpr bool operator==(const NumberedTable&, const NumberedTable&) = default;
};

}  // namespace veltra
