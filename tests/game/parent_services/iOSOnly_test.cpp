/*
 * Checks that an object carrying the iOSOnly component is inactive after one world step, while its
 * parent and sibling stay active.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/parent_services/iOSOnly.h"

namespace {

TEST(iOSOnly, TheMarkedObjectIsHiddenAsSoonAsItIsCreatedAndItsSiblingsStay) {
    eng::World world;
    world.registerScene("only", [] {
        eng::Object& panel = eng::Object::create("Panel");
        eng::Object::create("RestorePurchases", &panel).addComponent<LarkhollowUtils::iOSOnly>();
        eng::Object::create("Website", &panel);
    });
    world.loadScene("only");
    world.step(0.02f);
    // The object is expected to be inactive, so the lookup has to cover inactive ones.
    EXPECT_FALSE(eng::Object::findIncludingInactive("RestorePurchases")->activeSelf());
    EXPECT_TRUE(eng::Object::find("Website")->activeInHierarchy());
    EXPECT_TRUE(eng::Object::find("Panel")->activeSelf());
}

} // namespace
