// The dots of one path text, in the order they were produced. Dots are
// numbered from 1 and the count is the next free number, so a count of 0 or 1
// means an empty store. Copies are by value.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace lorvane {

struct Dot {
    double x;
    double y;
};

class DotStore {
public:
    // A store that was never dimensioned: empty, count 0.
    DotStore() = default;

    int count() const { return count_; }
    bool empty() const { return count_ <= 1; }
    // Dots 1 to count - 1.
    const std::vector<Dot>& dots() const { return dots_; }

    // Dimensioned anew with no dots: count 1.
    void clear();
    // Stores the dot as number count, then counts on. The count is held in a
    // full int: a large render makes more dots than a 16-bit count could hold.
    void append(double x, double y);
    void reserve(std::size_t n) { dots_.reserve(n); }

private:
    std::vector<Dot> dots_;
    int count_ = 0;
};

// For one path-text kind: the build that rendering fills, a copy of the last
// one built, and one store per slot.
struct PathTextStores {
    DotStore build;
    DotStore last;
    std::array<DotStore, 5> slotStores;
    DotStore& slot(int n) { return slotStores[static_cast<std::size_t>(n - 1)]; }
    const DotStore& slot(int n) const { return slotStores[static_cast<std::size_t>(n - 1)]; }
};

} // namespace lorvane
