#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

/// A small pool of worker threads for pure jobs such as decoding pictures.
///
/// A job gets copies of what it needs and hands its result back through the future that submit()
/// returns; it touches no scene, object or message (those belong to the main thread) and should not
/// throw. Jobs start in the order they were submitted. Destroying the pool drops the jobs that have
/// not started (their futures report a broken promise) and waits for the running ones. Where the
/// platform has no threads (a browser build without them), submit() runs the job before it returns.
class WorkerPool {
  public:
    /// A pool of the given number of threads (at least one), started at the first job.
    explicit WorkerPool(int threads);
    /// Drops the waiting jobs and joins the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues a job; its result (or exception) arrives through the future.
    template <class F> auto submit(F&& job) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
        using R = std::invoke_result_t<std::decay_t<F>>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(job));
        std::future<R> result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    /// Number of threads the pool runs.
    int threadCount() const { return threadCount_; }
    /// Jobs queued but not yet started.
    std::size_t waitingJobs() const;

    /// The engine's shared pool: one thread less than the machine has cores, between 1 and 4.
    static WorkerPool& shared();

  private:
    void enqueue(std::function<void()> job);
    void run();

    int threadCount_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

} // namespace eng
