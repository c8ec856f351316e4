/*
 * Covers how the pool runs jobs on its own threads and hands results, exceptions and dropped jobs
 * back through futures. Calls to get on a future block until its job is done, so the first two
 * tests need no other synchronisation. The last test steers a running job through atomics to fix
 * the pool's state at the moment it is destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

using namespace eng;

namespace {

TEST(WorkerPool, RunsJobsOffTheCallingThreadAndReturnsTheirResults) {
    WorkerPool pool(3);
    EXPECT_EQ(pool.threadCount(), 3);
    std::vector<std::future<std::thread::id>> ids;
    std::vector<std::future<int>> squares;
    for (int i = 0; i < 20; ++i) {
        squares.push_back(pool.submit([i] { return i * i; }));
        ids.push_back(pool.submit([] { return std::this_thread::get_id(); }));
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(squares[static_cast<std::size_t>(i)].get(), i * i);
    for (auto& id : ids)
        EXPECT_NE(id.get(), std::this_thread::get_id());
}

TEST(WorkerPool, AJobThatThrowsReportsThroughItsFuture) {
    WorkerPool pool(1);
    auto bad = pool.submit([]() -> int { throw std::runtime_error("no picture"); });
    // With a single thread, this job can succeed only if that thread outlived the exception before
    // it.
    auto good = pool.submit([] { return 7; });
    EXPECT_THROW(bad.get(), std::runtime_error);
    EXPECT_EQ(good.get(), 7) << "the thread survives a failed job";
}

TEST(WorkerPool, DestroyingThePoolDropsWaitingJobsAndFinishesRunningOnes) {
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::future<void> running, waiting;
    {
        WorkerPool pool(1);
        running = pool.submit([&] {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
        waiting = pool.submit([&] { ++ran; });
        // One waiting job means the thread has taken the first, so the destructor meets one
        // running and one queued job.
        while (pool.waitingJobs() != 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The release must come from another thread, since this one blocks in the pool's
        // destructor until the running job ends.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
        letGo.detach();
    }
    EXPECT_EQ(ran, 1);
    EXPECT_NO_THROW(running.get());
    // The dropped job never set a result, so its future reports a broken promise.
    EXPECT_THROW(waiting.get(), std::future_error);
}

} // namespace
