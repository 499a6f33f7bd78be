#pragma once

#include <cstddef>
#include <functional>

/*!
 * \file parallel.h
 * \brief A loop whose iterations run on the processor cores the process may use, for drawing
 *        work that splits into independent pieces (the nodes of a map, the wafers of a gallery).
 *
 * Standard library only; the layers above the core include it as "model/parallel.h".
 */

namespace quorvel {

/*!
 * \brief How many threads parallelFor() runs on when called from this thread; 1 within the work
 *        of another parallelFor().
 *
 * Otherwise the number of CPUs the calling thread may run on (its affinity mask; where that
 * cannot be read, the machine's hardware threads), at least 1. The environment variable
 * `QUORVEL_THREADS` caps it when it holds a whole number from 1 up (digits only); a larger
 * number than the CPUs leaves the width at the CPUs. Any other value (empty, 0, negative,
 * text, too large for a number) is ignored. Both are read on every call, so a process moved to
 * other CPUs, or a changed variable, takes effect with the next loop.
 */
std::size_t parallelWidth() noexcept;

/*!
 * \brief Runs \a fn(index) for every index in [0, \a count) and returns when all have run.
 *
 * The indices are handed out in chunks through a shared counter to up to parallelWidth()
 * threads, the calling one among them; in which order and on which thread they run is not
 * defined, so \a fn must be safe to call concurrently for different indices.
 *
 * While \a fn runs, on any of these threads, a nested parallelFor() runs its loop in order on
 * that thread: work that is parallel at an outer level (whole wafers) keeps its inner loops
 * (a wafer's nodes) sequential and never starts more threads than parallelWidth().
 *
 * The first exception \a fn raises is rethrown here once every thread has stopped; the chunks
 * not started by then are skipped. No exception leaves a worker thread. A thread that cannot
 * be started leaves its share to the others, at least to the calling thread.
 */
void parallelFor(std::size_t count, const std::function<void(std::size_t)> &fn);

} // namespace quorvel
