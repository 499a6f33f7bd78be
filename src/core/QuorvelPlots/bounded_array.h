#pragma once

#include <QuorvelPlots/numeric.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/*!
 * \file bounded_array.h
 * \brief BoundedArray, the arrays with a lower bound that hosts pass site data in.
 */

namespace quorvel {

/*!
 * \brief A host array with a lower bound: elements lowerBound() .. upperBound().
 *
 * Hosts pass data with any lower bound (0 and 1 are common); the data methods compare the
 * bounds of the three arrays they get. A default-constructed array is not allocated: asking
 * for its bounds or elements raises SubscriptError, as an array that was never dimensioned.
 */
template <typename T> class BoundedArray {
public:
    /*! \brief An array that is not allocated. */
    BoundedArray() = default;

    /*! \brief An allocated array with elements \a lower .. \a lower + values.size() - 1. */
    BoundedArray(std::int32_t lower, std::vector<T> values)
        : m_lower(lower)
        , m_values(std::move(values))
        , m_allocated(true)
    {
    }

    /*! \brief An allocated array lower .. upper, every element value-initialised. */
    static BoundedArray withBounds(std::int32_t lower, std::int32_t upper)
    {
        const std::int64_t count = std::int64_t{upper} - lower + 1;
        if (count < 0)
            throw SubscriptError("array bounds " + std::to_string(lower) + " to " +
                                 std::to_string(upper) + " are reversed");
        return BoundedArray(lower, std::vector<T>(static_cast<std::size_t>(count)));
    }

    /*! \brief Whether the array was dimensioned; a default-constructed one is not. */
    bool isAllocated() const noexcept { return m_allocated; }

    /*! \brief The lowest index; raises SubscriptError when the array is not allocated. */
    std::int32_t lowerBound() const
    {
        requireAllocated();
        return m_lower;
    }

    /*! \brief The highest index, lowerBound() + size() - 1; raises SubscriptError when the
     *         array is not allocated. */
    std::int32_t upperBound() const
    {
        requireAllocated();
        return static_cast<std::int32_t>(m_lower + std::int64_t(m_values.size()) - 1);
    }

    /*! \brief Number of elements; 0 for an array that is not allocated. */
    std::size_t size() const noexcept { return m_values.size(); }

    /*! \brief Element \a i; raises SubscriptError outside lowerBound() .. upperBound() and
     *         when the array is not allocated. */
    const T &operator[](std::int32_t i) const { return m_values[offsetOf(i)]; }
    /*! \brief Element \a i for writing; raises as the const form does. */
    T &operator[](std::int32_t i) { return m_values[offsetOf(i)]; }

    /*! \brief The elements in order, from the lower bound up. */
    const std::vector<T> &values() const noexcept { return m_values; }

private:
    void requireAllocated() const
    {
        if (!m_allocated)
            throw SubscriptError("subscript out of range: the array is not allocated");
    }

    std::size_t offsetOf(std::int32_t i) const
    {
        requireAllocated();
        const std::int64_t offset = std::int64_t{i} - m_lower;
        if (offset < 0 || offset >= static_cast<std::int64_t>(m_values.size()))
            throw SubscriptError("subscript out of range: " + std::to_string(i) +
                                 " is outside the array bounds");
        return static_cast<std::size_t>(offset);
    }

    std::int32_t m_lower = 0;
    std::vector<T> m_values;
    bool m_allocated = false;
};

} // namespace quorvel
