/*
 * Checks that a handle to a tracked object turns null when that object dies and stays null after
 * another object takes over the same slot. The tests destroy or copy the target, then compare slot
 * indices with what the handles return. The asserts on slot equality matter, because without real
 * reuse the null checks would prove little.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"

using eng::Handle;
using eng::Tracked;

namespace {

struct Thing : Tracked {
    int id = 0;
    explicit Thing(int i) : id(i) {}
};

struct Special : Thing {
    using Thing::Thing;
};

} // namespace

TEST(Handle, OldHandleStaysNullAfterItsSlotIsReused) {
    std::optional<Thing> first(std::in_place, 1);
    const Handle<Thing> old(*first);
    const std::uint32_t slot = first->slotIndex();
    first.reset();
    ASSERT_EQ(old.get(), nullptr);

    // The freed slot goes to the next object, so the old handle's index now names a live object.
    Thing second(2);
    ASSERT_EQ(second.slotIndex(), slot);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_FALSE(old);
    EXPECT_FALSE(old == &second);
    const Handle<Thing> fresh(second);
    EXPECT_EQ(fresh.get(), &second);
    EXPECT_FALSE(old == fresh);
}

TEST(Handle, StaysNullThroughManyReusesOfTheSameSlot) {
    auto first = std::make_unique<Special>(0);
    // Converts from a handle to the derived type, so the loop also shows that a converted handle
    // still goes stale.
    const Handle<Thing> old(Handle<Special>(first.get()));
    const std::uint32_t slot = first->slotIndex();
    first.reset();
    for (int i = 1; i <= 1000; ++i) {
        Special next(i);
        ASSERT_EQ(next.slotIndex(), slot);
        ASSERT_EQ(old.get(), nullptr) << "after " << i << " reuses";
        ASSERT_EQ(Handle<Special>(next)->id, i);
    }
}

TEST(Handle, CopyTakesItsOwnSlotAndOutlivesTheOriginal) {
    auto original = std::make_unique<Thing>(7);
    const Handle<Thing> toOriginal(*original);
    // Had the copy shared the original's slot, destroying the original would also null toCopy.
    Thing copy(*original);
    const Handle<Thing> toCopy(copy);
    EXPECT_NE(copy.slotIndex(), original->slotIndex());
    original.reset();
    EXPECT_EQ(toOriginal.get(), nullptr);
    ASSERT_EQ(toCopy.get(), &copy);
    EXPECT_EQ(toCopy->id, 7);
}
