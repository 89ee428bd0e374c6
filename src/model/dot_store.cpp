/*
 * Resets and grows the list so that it holds count minus one dots.
 */
#include "model/dot_store.h"

namespace lorvane {

void DotStore::clear()
{
    dots_.clear();
    count_ = 1;
}

void DotStore::append(double x, double y)
{
    if (count_ < 1)
        count_ = 1;
    dots_.resize(static_cast<size_t>(count_ - 1));
    dots_.push_back({x, y});
    ++count_;
}

} // namespace lorvane
