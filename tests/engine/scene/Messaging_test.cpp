/*
 * Checks message delivery by way of handler tables: a test builds objects in its fixture's World,
 * attaches Receivers, sends a message and reads back what the handlers stored. A message goes to
 * an object, which looks for components whose bindMessages table names it, so no test calls a
 * handler directly. The captured log is part of the result, since a required message that nobody
 * answers must leave an error there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace msg {
ENG_MESSAGE(Ping);
ENG_MESSAGE(SetCount);
ENG_MESSAGE(SetLabel);
ENG_MESSAGE(Spawn);
ENG_MESSAGE(Nobody);
} // namespace msg

namespace {

class Receiver : public Component {
    ENG_COMPONENT(Receiver)
  public:
    // Connects each message to a member function. msg::Nobody is left out on purpose, so that a
    // Receiver is present and still has no answer to it.
    static void bindMessages(MessageTable<Receiver>& t) {
        t.on(msg::Ping, &Receiver::Ping).on(msg::SetCount, &Receiver::SetCount).on(msg::SetLabel, &Receiver::SetLabel);
        t.on(msg::Spawn, &Receiver::Spawn);
    }
    int pings = 0;
    // No test sends -1, so a count that was never delivered stays recognisable.
    int count = -1;
    std::string label;
    void Ping() { ++pings; }
    void SetCount(int c) { count = c; }
    void SetLabel(std::string s) { label = std::move(s); }
    void Spawn() {
        // Creating and destroying objects inside a handler must not upset the dispatch.
        Object::create("spawned", &object()).addComponent<Receiver>();
        Object::destroy(&object());
    }
};

class MessagingTest : public ::testing::Test {
  protected:
    World world;
    LogCapture log;
};

} // namespace

TEST_F(MessagingTest, SendReachesEveryHandlingComponentWithItsArgument) {
    Object& o = Object::create("o");
    auto& a = o.addComponent<Receiver>();
    auto& b = o.addComponent<Receiver>();
    EXPECT_TRUE(o.sendMessage(msg::Ping));
    EXPECT_TRUE(o.sendMessage(msg::SetCount, 7));
    EXPECT_TRUE(o.sendMessage(msg::SetCount, 2.9f)); // numbers convert to the handler's type
    EXPECT_TRUE(o.sendMessage(msg::SetLabel, std::string("hi")));
    EXPECT_EQ(a.pings + b.pings, 2);
    // The conversion to int cuts 2.9 down to 2, which replaces the 7 sent before it.
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.label, "hi");
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(MessagingTest, ReceiverRequiredLogsWhenNobodyAnswers) {
    Object& o = Object::create("o");
    o.addComponent<Receiver>();
    EXPECT_FALSE(o.sendMessage(msg::Nobody));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Nobody"));
    // Without this the error of the required send would still be counted below.
    log.clear();
    EXPECT_FALSE(o.sendMessageOptional(msg::Nobody));
    EXPECT_EQ(log.count(LogLevel::Error), 0);

    o.setActive(false);
    // The Receiver does handle Ping, so the false result can only come from the object being
    // inactive.
    EXPECT_FALSE(o.sendMessage(msg::Ping, {}, SendOptions::DontRequireReceiver)) << "inactive objects get nothing";
}

TEST_F(MessagingTest, BroadcastReachesActiveDescendants) {
    Object& root = Object::create("root");
    auto& r0 = root.addComponent<Receiver>();
    Object& c1 = Object::create("c1", &root);
    auto& r1 = c1.addComponent<Receiver>();
    Object& c2 = Object::create("c2", &c1);
    auto& r2 = c2.addComponent<Receiver>();
    Object& off = Object::create("off", &root);
    auto& r3 = off.addComponent<Receiver>();
    off.setActive(false);
    root.broadcastMessage(msg::Ping);
    EXPECT_EQ(r0.pings + r1.pings + r2.pings, 3);
    EXPECT_EQ(r3.pings, 0);
}

TEST_F(MessagingTest, HandlerThatCreatesAndDestroysIsTolerated) {
    Object& root = Object::create("root");
    Object& child = Object::create("child", &root);
    child.addComponent<Receiver>();
    // A handle can still be asked after the object is gone, where the reference child could not.
    Handle<Object> hc(&child);
    world.step(0.016f);
    // The root has no Receiver; the child's handler runs, adds a new Receiver below itself and
    // destroys its own object while the broadcast is under way.
    root.broadcastMessage(msg::Spawn, {}, SendOptions::DontRequireReceiver);
    world.step(0.016f);
    EXPECT_FALSE(hc);
}
