#include "model/parallel.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <cerrno>
#include <sched.h>
#endif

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

/*! \brief The CPUs in the calling thread's affinity mask, which the threads it starts inherit;
 *         nothing where the mask cannot be read. */
std::optional<std::size_t> affinityCpuCount() noexcept
{
#if defined(__linux__)
    try {
        // One cpu_set_t holds 1,024 CPUs; the kernel refuses a set smaller than its own mask.
        for (std::size_t sets = 1; sets <= 64; sets *= 2) {
            std::vector<cpu_set_t> mask(sets);
            const std::size_t bytes = sets * sizeof(cpu_set_t);
            if (sched_getaffinity(0, bytes, mask.data()) == 0) {
                const int count = CPU_COUNT_S(bytes, mask.data());
                if (count > 0)
                    return static_cast<std::size_t>(count);
                return std::nullopt;
            }
            if (errno != EINVAL)
                return std::nullopt;
        }
    } catch (const std::bad_alloc &) {
    }
#endif
    return std::nullopt;
}

/*! \brief The cap QUORVEL_THREADS sets: a whole number from 1, digits only; nothing when the
 *         variable is unset or holds anything else. */
std::optional<std::size_t> threadsCap() noexcept
{
    const char *const text = std::getenv("QUORVEL_THREADS");
    if (text == nullptr)
        return std::nullopt;
    const char *const end = text + std::strlen(text);
    std::size_t value = 0;
    // from_chars takes no sign, no blank and no prefix; an overflow is an error too.
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

std::size_t parallelWidth() noexcept
{
    if (t_inParallelWork)
        return 1;
    // Read on every call rather than once: the affinity can change while the process runs
    // (taskset -p, a cpuset), and the mask and the variable cost far less to read than a
    // thread costs to start. The library only reads the environment, never writes it.
    const std::size_t cpus =
        affinityCpuCount().value_or(std::max<std::size_t>(1, std::thread::hardware_concurrency()));
    return std::min(cpus, threadsCap().value_or(cpus));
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
