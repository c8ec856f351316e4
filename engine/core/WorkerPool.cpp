#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kMaxSharedThreads = 4;
} // namespace

WorkerPool::WorkerPool(int threads) : threadCount_(std::max(1, threads)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::size_t WorkerPool::waitingJobs() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void WorkerPool::enqueue(std::function<void()> job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser build without threads runs each job at once on the calling thread: its future is
    // ready when submit() returns, which every caller already accepts.
    job();
#else
    {
        std::lock_guard lock(mutex_);
        // Threads start with the first job, so a program that never decodes in the background pays
        // nothing for the pool.
        if (threads_.empty())
            for (int i = 0; i < threadCount_; ++i)
                threads_.emplace_back([this] { run(); });
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
#endif
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMaxSharedThreads));
    return pool;
}

} // namespace eng
