#include "model/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvel {

namespace {

// Set while this thread runs the work of a parallelFor.
thread_local bool t_inParallelWork = false;

// Chunks per thread: small enough that uneven indices (map rows crossing more or less of the
// test circle) even out, large enough that the shared counter is rarely touched.
constexpr std::size_t ChunksPerThread = 16;

/*! \brief Marks this thread as running parallel work while it lives. */
class ParallelWorkScope {
public:
    ParallelWorkScope() noexcept
        : m_outer(t_inParallelWork)
    {
        t_inParallelWork = true;
    }
    ~ParallelWorkScope() { t_inParallelWork = m_outer; }
    ParallelWorkScope(const ParallelWorkScope &) = delete;
    ParallelWorkScope &operator=(const ParallelWorkScope &) = delete;

private:
    bool m_outer;
};

/*! \brief The loop the threads of one parallelFor share: the next chunk to take and the first
 *         failure. */
class SharedLoop {
public:
    SharedLoop(std::size_t count, std::size_t chunk, const std::function<void(std::size_t)> &fn)
        : m_count(count)
        , m_chunk(chunk)
        , m_fn(fn)
    {
    }

    /*! \brief Takes chunks until none is left or an index failed; keeps the first failure. */
    void run() noexcept
    {
        const ParallelWorkScope scope;
        try {
            while (!m_failed.load(std::memory_order_relaxed)) {
                // Each thread overshoots the count once at most, by one chunk.
                const std::size_t first = m_next.fetch_add(m_chunk, std::memory_order_relaxed);
                if (first >= m_count)
                    return;
                const std::size_t end = m_count - first > m_chunk ? first + m_chunk : m_count;
                for (std::size_t index = first; index < end; ++index)
                    m_fn(index);
            }
        } catch (...) {
            bool expected = false;
            if (m_failed.compare_exchange_strong(expected, true))
                m_failure = std::current_exception();
        }
    }

    /*! \brief Raises the first failure; call once the threads are joined. */
    void rethrowFailure() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    const std::size_t m_count;
    const std::size_t m_chunk;
    const std::function<void(std::size_t)> &m_fn;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_failed{false};
    std::exception_ptr m_failure; // written by the thread that set m_failed
};

void runInOrder(std::size_t count, const std::function<void(std::size_t)> &fn)
{
    const ParallelWorkScope scope;
    for (std::size_t index = 0; index < count; ++index)
        fn(index);
}

} // namespace

std::size_t parallelWidth() noexcept
{
    if (t_inParallelWork)
        return 1;
    return std::max(1u, std::thread::hardware_concurrency());
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)> &fn)
{
    const std::size_t width = std::min(parallelWidth(), count);
    if (width <= 1) {
        runInOrder(count, fn);
        return;
    }
    SharedLoop loop(count, std::max<std::size_t>(1, count / (width * ChunksPerThread)), fn);
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(width - 1);
        for (std::size_t k = 1; k < width; ++k) {
            try {
                helpers.emplace_back([&loop]() noexcept { loop.run(); });
            } catch (const std::system_error &) {
                break; // no more threads to be had: the ones running share the work
            } catch (const std::bad_alloc &) {
                break;
            }
        }
        loop.run();
    } // the helpers are joined here
    loop.rethrowFailure();
}

} // namespace quorvel
