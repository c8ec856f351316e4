#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

/// What a suspended routine waits for.
enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame, Until };

/// A step-wise routine written as a C++20 coroutine: `eng::Routine run() { co_await eng::WaitForSeconds{1}; }`.
/// It is owned by the component that started it and destroyed with it.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None; ///< current wait kind
        float seconds = 0;                    ///< for Seconds: the wait length
        std::function<bool()> until;          ///< for Until: the condition
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    /// Takes over a coroutine frame.
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the coroutine frame.
    ~Routine() { reset(); }

    /// True when there is a frame that has not finished.
    bool running() const { return h_ && !h_.done(); }
    /// The coroutine frame (for the scheduler).
    Handle handle() const { return h_; }
    /// Destroys the frame.
    void reset() {
        if (h_) {
            h_.destroy();
            h_ = {};
        }
    }

  private:
    Handle h_{};
};

/// Awaitable: resume after the given seconds of game time.
struct WaitForSeconds {
    float seconds; ///< wait length
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

/// Awaitable: resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

/// Awaitable: resume at the end of the current frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::EndOfFrame; }
    void await_resume() const noexcept {}
};

/// Awaitable: resume in the first routine phase where the condition holds.
struct WaitUntil {
    std::function<bool()> condition; ///< checked once per frame
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = condition;
    }
    void await_resume() const noexcept {}
};

} // namespace eng
