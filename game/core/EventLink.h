#pragma once
#include <utility>

#include "engine/core/Signal.h"

// A class-level event subscription held by a component. It disconnects when the component goes away;
// a copy of the component (template copies) starts without the subscription and makes its own.
class EventLink {
  public:
    EventLink() = default;
    EventLink(const EventLink&) {}
    EventLink& operator=(const EventLink&) { return *this; }

    /// Keeps a new connection, dropping the previous one.
    void hold(eng::Connection c) { connection_ = std::move(c); }
    /// Disconnects now.
    void reset() { connection_.reset(); }
    /// True while subscribed.
    bool connected() const { return connection_.connected(); }

  private:
    eng::Connection connection_;
};
