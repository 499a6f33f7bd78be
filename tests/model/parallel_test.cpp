#include "model/parallel.h"
#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace quorvel;

namespace {

/*! \brief Two indices that meet: each marks itself started and waits (a few seconds at most)
 *         for the other, which only a second thread can start while the first waits. */
class Meeting {
public:
    /*! \brief True when the other index started while this one waited. */
    bool arrive()
    {
        m_arrived.fetch_add(1);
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

TEST(ParallelFor, RunsEveryIndexExactlyOnce)
{
    for (const std::size_t count : {0u, 1u, 2u, 3u, 31u, 1000u, 100003u}) {
        SCOPED_TRACE(count);
        const auto runs = std::make_unique<std::atomic<int>[]>(count);
        parallelFor(count, [&](std::size_t index) { runs[index].fetch_add(1); });
        std::size_t once = 0;
        for (std::size_t i = 0; i < count; ++i)
            once += runs[i].load() == 1 ? 1 : 0;
        EXPECT_EQ(once, count);
    }
}

TEST(ParallelFor, RunsIndicesAtTheSameTimeOnSeveralThreads)
{
    if (parallelWidth() < 2)
        GTEST_SKIP() << "a single hardware thread";
    Meeting meeting;
    std::atomic<int> met{0};
    std::vector<std::thread::id> threads(2);
    parallelFor(2, [&](std::size_t index) {
        threads[index] = std::this_thread::get_id();
        met.fetch_add(meeting.arrive() ? 1 : 0);
    });
    EXPECT_EQ(met.load(), 2);
    EXPECT_NE(threads[0], threads[1]);
}

TEST(ParallelFor, RethrowsTheFirstFailureOnTheCaller)
{
    // One failing index among many; then every index failing, on whichever thread runs it.
    for (const bool allFail : {false, true}) {
        SCOPED_TRACE(allFail);
        try {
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
        EXPECT_EQ(parallelWidth(), std::max(1u, std::thread::hardware_concurrency()))
            << "the calling thread is no longer marked as parallel work";
    }
}

TEST(ParallelFor, FailuresOnWorkerThreadsReachTheCaller)
{
    if (parallelWidth() < 2)
        GTEST_SKIP() << "a single hardware thread";
    // Both indices fail while running at the same time, so one of them fails on a worker.
    Meeting meeting;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> onWorker{false};
    EXPECT_THROW(parallelFor(2,
                             [&](std::size_t) {
                                 meeting.arrive();
                                 if (std::this_thread::get_id() != caller)
                                     onWorker = true;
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
        std::size_t expected = 0;
        parallelFor(100, [&](std::size_t index) {
            if (index != expected++)
                outOfOrder.fetch_add(1);
            if (std::this_thread::get_id() != outer)
                elsewhere.fetch_add(1);
            inner.fetch_add(1);
        });
    });
    EXPECT_EQ(inner.load(), 800);
    EXPECT_EQ(outOfOrder.load(), 0);
    EXPECT_EQ(elsewhere.load(), 0);
    EXPECT_EQ(widerThanOne.load(), 0);
}

} // namespace
