#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

/// Disconnects its callback when it goes out of scope (or on reset()).
class Connection {
  public:
    Connection() = default;
    /// Wraps a disconnect action.
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            reset();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    /// Disconnects.
    ~Connection() { reset(); }
    /// Disconnects now.
    void reset() {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = nullptr;
            d();
        }
    }
    /// True while connected.
    bool connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

/// Multicast callback list; connecting or disconnecting during a raise is safe.
template <class... Args> class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds a callback; the returned connection removes it when destroyed.
    [[nodiscard]] Connection connect(Callback cb) {
        int id = add(std::move(cb));
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto s = weak.lock())
                removeFrom(*s, id);
        });
    }
    /// Adds a callback that stays until removed by id with disconnect().
    int add(Callback cb) {
        int id = ++state_->nextId;
        state_->slots.push_back({id, std::move(cb)});
        return id;
    }
    /// Removes a callback by the id add() returned.
    void disconnect(int id) { removeFrom(*state_, id); }
    /// Calls every connected callback in connection order.
    void raise(Args... args) {
        auto keep = state_;
        // Iterate by index over a snapshot of ids: callbacks added during the raise wait for the next one.
        std::size_t n = keep->slots.size();
        ++keep->raising;
        for (std::size_t i = 0; i < n && i < keep->slots.size(); ++i) {
            auto& s = keep->slots[i];
            if (s.cb) {
                auto cb = s.cb; // the slot may be removed while it runs
                cb(args...);
            }
        }
        --keep->raising;
        if (keep->dirty && keep->raising == 0)
            compact(*keep);
    }
    /// Same as raise().
    void operator()(Args... args) { raise(args...); }
    /// Number of connected callbacks.
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& s : state_->slots)
            if (s.cb)
                ++n;
        return n;
    }
    /// Removes every callback.
    void clear() {
        for (auto& s : state_->slots)
            s.cb = nullptr;
        state_->dirty = true;
    }

  private:
    struct Slot {
        int id;
        Callback cb;
    };
    struct State {
        std::vector<Slot> slots;
        int nextId = 0;
        int raising = 0;
        bool dirty = false;
    };
    static void removeFrom(State& s, int id) {
        for (auto& slot : s.slots)
            if (slot.id == id)
                slot.cb = nullptr;
        s.dirty = true;
        if (s.raising == 0)
            compact(s);
    }
    static void compact(State& s) {
        std::erase_if(s.slots, [](const Slot& slot) { return !slot.cb; });
        s.dirty = false;
    }
    std::shared_ptr<State> state_;
};

} // namespace eng
