/*
 * Checks component lookup by type and the active state an object inherits from its ancestors. The
 * lookup tests add small local components and engine renderers to objects, then ask for them by
 * concrete class, base class or side interface and compare the returned addresses. The order in
 * which components are added matters, because a single lookup gives the first match and a list
 * keeps that order. The hierarchy test changes one chain of objects step by step and reads the
 * state of its lowest member after every change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

using namespace eng;

namespace {

// A second interface beside Component, placed after another base so that reaching it moves the pointer.
class Labelled {
  public:
    virtual ~Labelled() = default;
    virtual int label() const = 0;
};

// An abstract component base (no ENG_COMPONENT of its own) with two levels of concrete classes below.
class Shape : public Component {
  public:
    virtual int corners() const = 0;
};

// Shape comes first and Labelled second, so converting a Square pointer to Labelled has to shift
// the address. A lookup that merely reinterpreted the component's address would return a wrong
// pointer.
class Square : public Shape, public Labelled {
    ENG_COMPONENT(Square)
  public:
    int corners() const override { return 4; }
    int label() const override { return 40; }
};

// Derives from a concrete component, so a search for Square has to match both Square itself and a
// class below it.
class Tile : public Square {
    ENG_COMPONENT(Tile)
  public:
    int label() const override { return 41; }
};

class Plain : public Component {
    ENG_COMPONENT(Plain)
};

class ComponentLookup : public ::testing::Test {
  protected:
    World world;
};

TEST_F(ComponentLookup, BaseClassesFindEveryDerivedComponentInOrder) {
    Object& o = world.createObject("o");
    Plain& plain = o.addComponent<Plain>();
    Square& square = o.addComponent<Square>();
    Tile& tile = o.addComponent<Tile>();

    // Plain was added first but is no Shape, so the search passes over it and stops at the square,
    // before it gets to the tile.
    EXPECT_EQ(o.getComponent<Shape>(), &square);
    EXPECT_EQ(o.getComponent<Square>(), &square);
    EXPECT_EQ(o.getComponent<Tile>(), &tile);
    // Plain, Square and Tile are all Components, so here the first one added wins.
    EXPECT_EQ(o.getComponent<Component>(), &plain);
    EXPECT_EQ(o.getComponents<Shape>(), (std::vector<Shape*>{&square, &tile}));
    EXPECT_EQ(o.getComponents<Square>(), (std::vector<Square*>{&square, &tile}));
    EXPECT_EQ(o.getComponents<Component>().size(), 3u);
}

TEST_F(ComponentLookup, InterfacesBesideComponentAreReachedWithTheRightPointer) {
    Object& o = world.createObject("o");
    o.addComponent<Plain>();
    Tile& tile = o.addComponent<Tile>();
    Labelled* l = o.getComponent<Labelled>();
    ASSERT_NE(l, nullptr);
    // The cast gives the address of the Labelled part inside the tile, which is what the lookup
    // has to return.
    EXPECT_EQ(l, static_cast<Labelled*>(&tile));
    // Calling through the pointer shows that it is usable: Tile's override answers 41, where
    // Square's would give 40.
    EXPECT_EQ(l->label(), 41);

    Object& ui = world.createObject("ui");
    CanvasGroup& group = ui.addComponent<CanvasGroup>();
    // AlphaGroup is never added by that name; it is found because CanvasGroup can be converted to
    // it.
    EXPECT_EQ(ui.getComponent<AlphaGroup>(), static_cast<AlphaGroup*>(&group));
}

TEST_F(ComponentLookup, EngineRenderersAreFoundAsRenderers) {
    Object& a = world.createObject("a");
    MeshRenderer& mesh = a.addComponent<MeshRenderer>();
    Object& b = world.createObject("b");
    LineRenderer& line = b.addComponent<LineRenderer>();
    EXPECT_EQ(a.getComponent<Renderer>(), &mesh);
    EXPECT_EQ(a.getComponent<Tintable>(), static_cast<Tintable*>(&mesh));
    EXPECT_EQ(b.getComponent<Renderer>(), &line);
    // A LineRenderer is a Renderer but not a MeshRenderer, so sharing a base class is not enough
    // for a match.
    EXPECT_EQ(b.getComponent<MeshRenderer>(), nullptr);
}

TEST_F(ComponentLookup, MissingTypesGiveNullAndEmptyLists) {
    Object& o = world.createObject("o");
    EXPECT_EQ(o.getComponent<Shape>(), nullptr); // no components at all
    o.addComponent<Plain>();
    Square& square = o.addComponent<Square>();
    // A base of what is there matches; a class derived from it does not, asked before and after the
    // class that is there was asked about.
    EXPECT_EQ(o.getComponent<Tile>(), nullptr);
    EXPECT_EQ(o.getComponent<Shape>(), &square);
    EXPECT_EQ(o.getComponent<Tile>(), nullptr);
    EXPECT_TRUE(o.getComponents<Tile>().empty());
    EXPECT_EQ(o.getComponent<Renderer>(), nullptr);
    EXPECT_EQ(o.getComponentInChildren<Tile>(), nullptr);
    EXPECT_EQ(o.getComponentInParent<Tile>(), nullptr);

    // The same question answered "no" for one class still finds the class it is asked about.
    Object& other = world.createObject("other");
    Tile& tile = other.addComponent<Tile>();
    // The object o has already answered "no" for Tile, and that answer must not carry over to an
    // object that has one.
    EXPECT_EQ(other.getComponent<Tile>(), &tile);
}

TEST_F(ComponentLookup, DestroyedComponentsAreNotFound) {
    Object& o = world.createObject("o");
    Square& square = o.addComponent<Square>();
    Tile& tile = o.addComponent<Tile>();
    Object::destroy(&square);
    // There is no world step in between: a destroyed component drops out of lookups at once, and
    // the next match takes its place.
    EXPECT_EQ(o.getComponent<Shape>(), &tile);
    Object::destroy(&tile);
    EXPECT_EQ(o.getComponent<Shape>(), nullptr);
    EXPECT_TRUE(o.getComponents<Square>().empty());
}

TEST_F(ComponentLookup, ChildAndParentSearchesMatchByBaseClass) {
    Object& root = world.createObject("root");
    Object& mid = world.createObject("mid");
    mid.setParent(&root);
    Object& leaf = world.createObject("leaf");
    leaf.setParent(&mid);
    Square& top = root.addComponent<Square>();
    Tile& bottom = leaf.addComponent<Tile>();

    // mid has no component of its own, so the search goes down to the leaf here and up to the root
    // in the next check.
    EXPECT_EQ(mid.getComponentInChildren<Shape>(), &bottom);
    EXPECT_EQ(mid.getComponentInParent<Shape>(), &top);
    // The upward search begins at the object itself, so the leaf's own tile is found before the
    // root's square.
    EXPECT_EQ(leaf.getComponentInParent<Shape>(), &bottom);
    // The list starts with the object's own component and goes on to those of its descendants.
    EXPECT_EQ(root.getComponentsInChildren<Square>(), (std::vector<Square*>{&top, &bottom}));
    EXPECT_EQ(root.getComponentsInChildren<Labelled>().size(), 2u);
}

} // namespace

TEST(ObjectHierarchy, ActiveInHierarchyFollowsEveryChangeAboveIt) {
    World world;
    Object& root = world.createObject("Root");
    Object& mid = world.createObject("Mid", &root);
    Object& leaf = world.createObject("Leaf", &mid);
    Object& other = world.createObject("Other");
    ASSERT_TRUE(leaf.activeInHierarchy());

    struct Step {
        const char* what;
        std::function<void()> change;
        bool active;
    };
    // The steps build on one another and must stay in this order. Each one flips the state of the
    // leaf, and "moved back" relies on the root being active again and on Other having been
    // switched off.
    const Step steps[] = {
        {"the root switched off", [&] { root.setActive(false); }, false},
        {"the root switched on", [&] { root.setActive(true); }, true},
        {"moved under an inactive object",
         [&] {
             // Other is switched off before mid moves, so the move alone has to make the leaf
             // inactive. Its own active flag is never touched here.
             other.setActive(false);
             mid.setParent(&other);
         },
         false},
        {"moved back", [&] { mid.setParent(&root); }, true},
        {"itself switched off", [&] { leaf.setActive(false); }, false},
        {"itself switched on", [&] { leaf.setActive(true); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const bool before = leaf.activeInHierarchy(); // remembered before the change
        s.change();
        // Guards the table itself: a step that left the state as it was would prove nothing about
        // noticing a change.
        EXPECT_NE(before, s.active);
        EXPECT_EQ(leaf.activeInHierarchy(), s.active);
        // Asked twice, so that the first answer after a change and a repeated one are both
        // checked.
        EXPECT_EQ(leaf.activeInHierarchy(), s.active);
    }
}
