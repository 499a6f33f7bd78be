/*
 * Checks parallelWidth() and parallelFor() from the outside, by changing what the width depends on
 * and recording which thread ran which index. PinnedThread narrows the calling thread's CPU mask
 * and ThreadsVariable sets the environment variable; both put the old state back when they go out
 * of scope, so table rows do not affect each other. Meeting lets two indices wait for each other,
 * which turns real concurrency into a yes or no answer. Loop bodies record into atomics, per-index
 * slots or a locked set, and the results are checked after parallelFor() has come back.
 */
#include "model/parallel.h"
#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

using namespace quorvel;

namespace {

/*! \brief Two indices that meet: each marks itself started and waits (a few seconds at most)
 *         for the other, which only a second thread can start while the first waits. */
class Meeting {
public:
    /*! \brief True when the other index started while this one waited. */
    bool arrive()
    {
        // Counted before waiting, so the second arrival finds 2 at once and the first sees it on
        // its next look. The count is not reset: a Meeting serves one pair, and a third arrival
        // would return true without waiting.
        m_arrived.fetch_add(1);
        // The limit turns a serial run, where the second index cannot start until the first
        // returns, into a false result instead of a hang. The steady clock does not jump when the
        // system time is set.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m_arrived.load() < 2) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

private:
    std::atomic<int> m_arrived{0};
};

/*! \brief Sets QUORVEL_THREADS to \a value (unsets it for nullptr) while it lives. */
class ThreadsVariable {
public:
    explicit ThreadsVariable(const char *value)
    {
        // The text is copied into m_old before set() runs, because setenv may change or release
        // the storage that getenv points into.
        if (const char *old = std::getenv(Name))
            m_old = old;
        set(value);
    }
    ~ThreadsVariable() { set(m_old ? m_old->c_str() : nullptr); }
    ThreadsVariable(const ThreadsVariable &) = delete;
    ThreadsVariable &operator=(const ThreadsVariable &) = delete;

private:
    static constexpr const char *Name = "QUORVEL_THREADS";
    // A null pointer removes the variable, while an empty text sets it to an empty value; the
    // width test uses both. The environment must not change while another thread reads it, so
    // these objects are made and destroyed outside the parallel loops.
    static void set(const char *value)
    {
        if (value)
            ::setenv(Name, value, 1);
        else
            ::unsetenv(Name);
    }
    // Empty when the variable was not set before, which the destructor restores by unsetting it.
    std::optional<std::string> m_old;
};

/*! \brief The calling thread's affinity mask; nothing when it cannot be read. */
std::optional<cpu_set_t> threadMask()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // Process id 0 means the calling thread. The call also fails where the kernel's mask is larger
    // than a cpu_set_t.
    if (::sched_getaffinity(0, sizeof mask, &mask) != 0)
        return std::nullopt;
    return mask;
}

/*! \brief Keeps the calling thread on the first \a cpus CPUs of its mask while it lives, or
 *         on its whole mask for 0; pinned() is false when the thread has fewer. */
class PinnedThread {
public:
    // Threads started while this object lives inherit the narrowed mask from the thread that
    // creates them, so the limit covers workers too.
    explicit PinnedThread(int cpus)
        : m_old(threadMask())
    {
        if (!m_old)
            return;
        cpu_set_t mask = *m_old;
        if (cpus > 0) {
            CPU_ZERO(&mask);
            // Takes the lowest CPU numbers that are set, whatever the gaps: a mask of {2, 5, 7}
            // with cpus = 2 gives {2, 5}. With cpus = 4 the loop runs to the end, takes 3, and the
            // comparison below leaves the object unpinned.
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
                if (CPU_ISSET(cpu, &*m_old)) {
                    CPU_SET(cpu, &mask);
                    ++taken;
                }
            }
        }
        m_cpus = CPU_COUNT(&mask);
        // The count is tested first, so a mask with too few CPUs never reaches sched_setaffinity
        // and the thread keeps its old mask.
        m_pinned = (cpus == 0 || m_cpus == cpus) && ::sched_setaffinity(0, sizeof mask, &mask) == 0;
    }
    ~PinnedThread()
    {
        // m_pinned implies that m_old holds a mask, so it can be dereferenced here.
        if (m_pinned)
            ::sched_setaffinity(0, sizeof *m_old, &*m_old);
    }
    PinnedThread(const PinnedThread &) = delete;
    PinnedThread &operator=(const PinnedThread &) = delete;

    bool pinned() const { return m_pinned; }
    /*! \brief The CPUs of the mask the thread runs on. */
    std::size_t cpus() const { return static_cast<std::size_t>(m_cpus); }

private:
    std::optional<cpu_set_t> m_old;
    int m_cpus = 0;
    bool m_pinned = false;
};

// A cap counts only when the whole text is digits with a value above zero, and then the smaller of
// cap and CPU count wins: 3 CPUs with "02" give 2, 2 CPUs with "64" give 2. Other texts leave the
// CPU count as it is. The rows can pass only if the width follows the mask and the variable as
// they are at the time of the call.
TEST(ParallelWidth, IsTheAffinityMaskCappedByQuorvelThreads)
{
    // cpus: the first CPUs of the test's mask (0: all of it); expected 0: as many as the mask.
    const struct {
        const char *name;
        int cpus;
        const char *variable;
        std::size_t expected;
    } cases[] = {
        {"the whole mask", 0, nullptr, 0},
        {"one CPU", 1, nullptr, 1},
        {"one CPU under a cap above it", 1, "2", 1},
        {"two CPUs", 2, nullptr, 2},
        {"two CPUs capped to one", 2, "1", 1},
        {"three CPUs capped to two", 3, "2", 2},
        {"a cap above the CPUs leaves them", 2, "64", 2},
        {"leading zeros", 3, "02", 2},
        {"zero is ignored", 2, "0", 2},
        {"a negative number is ignored", 2, "-1", 2},
        {"a sign is ignored", 2, "+1", 2},
        {"a fraction is ignored", 2, "1.5", 2},
        {"text is ignored", 2, "one", 2},
        {"a number and text are ignored", 2, "1x", 2},
        {"blanks are ignored", 2, " 1", 2},
        {"empty is ignored", 2, "", 2},
        {"too large for a number is ignored", 2, "184467440737095516160", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PinnedThread pin(c.cpus);
        if (!pin.pinned())
            continue; // the test runs on fewer CPUs than the row needs
        const ThreadsVariable variable(c.variable);
        EXPECT_EQ(parallelWidth(), c.expected ? c.expected : pin.cpus());
    }
}

TEST(ParallelFor, StartsNoMoreThreadsThanTheWidth)
{
    const struct {
        const char *name;
        int cpus;
        const char *variable;
        std::size_t threads;
    } cases[] = {
        {"one CPU", 1, nullptr, 1},
        {"capped to one", 0, "1", 1},
        {"capped to two", 0, "2", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PinnedThread pin(c.cpus);
        // An assertion rather than a skip: the rows ask for one CPU or the whole mask, which a
        // running thread has if its mask can be read.
        ASSERT_TRUE(pin.pinned());
        const ThreadsVariable variable(c.variable);
        const auto caller = std::this_thread::get_id();
        constexpr std::size_t Count = 20000;
        // Each index writes only its own slot, so this needs no lock; the set below is shared and
        // changes only under the mutex.
        std::vector<std::thread::id> ranOn(Count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        parallelFor(Count, [&](std::size_t index) {
            ranOn[index] = std::this_thread::get_id();
            const std::lock_guard lock(mutex);
            threads.insert(ranOn[index]);
        });
        // An upper bound only, since a quick thread may take all the work before another gets any.
        EXPECT_LE(threads.size(), c.threads);
        if (c.threads == 1) {
            EXPECT_EQ(static_cast<std::size_t>(std::count(ranOn.begin(), ranOn.end(), caller)),
                      Count)
                << "every index runs on the calling thread";
        }
    }
}

TEST(ParallelFor, RunsEveryIndexExactlyOnce)
{
    // With 0 the body must not run and both sides of the final check are 0. 31 and 100003 are
    // primes, so no number of threads from 2 to 30 splits them evenly.
    for (const std::size_t count : {0u, 1u, 2u, 3u, 31u, 1000u, 100003u}) {
        SCOPED_TRACE(count);
        const auto runs = std::make_unique<std::atomic<int>[]>(count);
        parallelFor(count, [&](std::size_t index) { runs[index].fetch_add(1); });
        std::size_t once = 0;
        // Counts the indices that ran exactly once instead of adding up the runs, because a
        // skipped index and a repeated one would cancel out in a sum: 0 + 2 is also 2.
        for (std::size_t i = 0; i < count; ++i)
            once += runs[i].load() == 1 ? 1 : 0;
        EXPECT_EQ(once, count);
    }
}

TEST(ParallelFor, RunsIndicesAtTheSameTimeOnSeveralThreads)
{
    const ThreadsVariable uncapped(nullptr);
    if (parallelWidth() < 2)
        GTEST_SKIP() << "a single CPU";
    Meeting meeting;
    std::atomic<int> met{0};
    std::vector<std::thread::id> threads(2);
    parallelFor(2, [&](std::size_t index) {
        threads[index] = std::this_thread::get_id();
        // In a serial run the first index gives up after 5 seconds and adds 0, then the second
        // finds the count at 2 and adds 1. The total of 1 is why the test asks for 2.
        met.fetch_add(meeting.arrive() ? 1 : 0);
    });
    EXPECT_EQ(met.load(), 2);
    EXPECT_NE(threads[0], threads[1]);
}

TEST(ParallelFor, RethrowsTheFirstFailureOnTheCaller)
{
    // One failing index among many; then every index failing, on whichever thread runs it.
    const std::size_t width = parallelWidth();
    for (const bool allFail : {false, true}) {
        SCOPED_TRACE(allFail);
        try {
            // With one failing index the message must be exact. When all fail, which one comes
            // first depends on timing, so only the start of the text is checked.
            parallelFor(5000, [&](std::size_t index) {
                if (allFail || index == 1234)
                    throw SubscriptError("index " + std::to_string(index));
            });
            ADD_FAILURE() << "nothing was raised";
        } catch (const SubscriptError &e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("index ", 0), 0u) << message;
            if (!allFail) {
                EXPECT_EQ(message, "index 1234");
            }
        }
        // Inside a loop body the width is 1, so a mark left behind by the exception would show up
        // here on a machine with several CPUs.
        EXPECT_EQ(parallelWidth(), width)
            << "the calling thread is no longer marked as parallel work";
    }
}

TEST(ParallelFor, FailuresOnWorkerThreadsReachTheCaller)
{
    const ThreadsVariable uncapped(nullptr);
    if (parallelWidth() < 2)
        GTEST_SKIP() << "a single CPU";
    // Both indices fail while running at the same time, so one of them fails on a worker.
    Meeting meeting;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> onWorker{false};
    EXPECT_THROW(parallelFor(2,
                             [&](std::size_t) {
                                 // Meeting before the throw makes sure both indices have started;
                                 // otherwise the first failure could keep the second from running
                                 // at all.
                                 meeting.arrive();
                                 if (std::this_thread::get_id() != caller)
                                     onWorker = true;
                                 // An exception that leaves a thread's own function ends the
                                 // program, so parallelFor() has to catch it on the worker and
                                 // raise it again on the caller.
                                 throw std::runtime_error("failed");
                             }),
                 std::runtime_error);
    EXPECT_TRUE(onWorker.load());
}

TEST(ParallelFor, NestedLoopsRunInOrderOnTheirThread)
{
    std::atomic<int> outOfOrder{0};
    std::atomic<int> elsewhere{0};
    std::atomic<int> inner{0};
    std::atomic<int> widerThanOne{0};
    parallelFor(8, [&](std::size_t) {
        if (parallelWidth() != 1)
            widerThanOne.fetch_add(1);
        const auto outer = std::this_thread::get_id();
        // A plain variable is enough because the inner loop is expected to stay on this thread;
        // each outer index has its own.
        std::size_t expected = 0;
        parallelFor(100, [&](std::size_t index) {
            if (index != expected++)
                outOfOrder.fetch_add(1);
            if (std::this_thread::get_id() != outer)
                elsewhere.fetch_add(1);
            inner.fetch_add(1);
        });
    });
    // 8 outer indices times 100 inner ones.
    EXPECT_EQ(inner.load(), 800);
    EXPECT_EQ(outOfOrder.load(), 0);
    EXPECT_EQ(elsewhere.load(), 0);
    EXPECT_EQ(widerThanOne.load(), 0);
}

} // namespace
