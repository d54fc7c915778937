/*
 * Checks the transforms of scene objects: how a local pose combines with the parent's into a world
 * pose, how points, directions and boxes are converted, and how siblings and paths are looked up.
 * The fixture starts each test with two unparented objects, whose local fields a test sets
 * directly before it reads world values back. World values follow the local fields and the parent
 * chain as they stand at the read, so the order of assigning, parenting and reading matters. The
 * last test looks objects up across the whole scene by name, path and tag.
 */
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

// Allows 1e-4 per component, because rotations and divisions leave rounding errors. The text in
// what tells the checks apart, since a failure is reported at these lines and not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

class TransformTest : public ::testing::Test {
  protected:
    // Members are constructed in this order and destroyed in reverse, so the engine exists before
    // the two objects are created and outlives these handles.
    Engine engine;
    std::shared_ptr<SceneObject> parent = SceneObject::Create("parent");
    std::shared_ptr<SceneObject> child = SceneObject::Create("child");

    Transform& P() { return parent->transform(); }
    Transform& C() { return child->transform(); }
};

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    P().localPosition = {10, 0, 0};
    P().localRotation = Quaternion::Euler({0, 0, 90});
    P().localScale = {2, 2, 2};
    C().localPosition = {1, 2, 0};
    C().localRotation = Quaternion::Euler({0, 0, 30});

    // Keeping the world pose means solving for the local one: {1, 2, 0} minus the parent's {10, 0,
    // 0} is {-9, 2, 0}, turned back by 90 degrees it is {2, 9, 0}, and divided by the scale 2 it
    // is {1, 4.5, 0}.
    C().SetParent(&P(), true);
    ExpectNear(C().position(), {1, 2, 0}, "world position kept");
    ExpectNear(C().eulerAngles(), {0, 0, 30}, "world rotation kept");
    ExpectNear(C().lossyScale(), {1, 1, 1}, "world scale kept");
    ExpectNear(C().localPosition, {1, 4.5f, 0}, "local position below the parent");

    // With false the local fields stay as they are and the world pose changes instead, so leaving
    // the parent and coming back ends at the same world position.
    C().SetParent(nullptr, false);
    ExpectNear(C().position(), {1, 4.5f, 0}, "the local pose becomes the world pose");
    C().SetParent(&P(), false);
    ExpectNear(C().position(), {1, 2, 0}, "and back under the parent");
    // The child is already below this parent, so the call would close a loop in the hierarchy.
    EXPECT_THROW(P().SetParent(&C()), std::invalid_argument);
}

TEST_F(TransformTest, PointsAndDirectionsGoBothWays) {
    P().localPosition = {3, -1, 2};
    P().localRotation = Quaternion::Euler({10, 40, 70});
    // An uneven scale together with two turns makes the order of the steps matter: an inverse that
    // undid them in the wrong order would miss the starting point.
    P().localScale = {2, 0.5f, 3};
    C().SetParent(&P(), false);
    C().localPosition = {1, 1, 1};
    C().localRotation = Quaternion::Euler({0, 90, 0});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 7}}) {
        ExpectNear(C().InverseTransformPoint(C().TransformPoint(p)), p, "point round trip");
        ExpectNear(C().InverseTransformDirection(C().TransformDirection(p)), p,
                   "direction round trip");
    }
    ExpectNear(C().TransformPoint({}), C().position(), "the origin is the position");
    ExpectNear(C().forward(), C().TransformDirection({0, 0, 1}), "forward is the z axis");
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithUpAboveIt) {
    C().localPosition = {1, 1, 1};
    // The targets lie ahead, to the side, behind and off the axes, then straight above and
    // straight below. Those two are parallel to the given up, which then cannot settle the turn
    // about forward.
    struct Case {
        Vector3 target;
        Vector3 up;
    } cases[] = {
        {{1, 1, 5}, {0, 1, 0}}, {{-3, 1, 1}, {0, 1, 0}}, {{1, 1, -2}, {0, 1, 0}},
        {{4, 5, 6}, {0, 1, 0}}, {{1, 9, 1}, {0, 1, 0}},  {{1, -9, 1}, {0, 1, 0}},
        {{2, 1, 1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        C().LookAt(c.target, c.up);
        Vector3 toward = c.target - C().position();
        ExpectNear(C().forward(), toward / toward.magnitude(), "forward");
        Vector3 up = C().up();
        float lean = up.x * c.up.x + up.y * c.up.y + up.z * c.up.z;
        // The dot product is zero when the target lies along the given up, as for {1, 9, 1}, so
        // zero has to pass, with a little room for rounding.
        EXPECT_GE(lean, -1e-4) << "up does not turn away from the given up";
    }
    Quaternion before = C().rotation();
    // The difference to the target is zero here and gives no direction to turn to, so the rotation
    // must stay exactly as it was.
    C().LookAt(C().position());
    EXPECT_EQ(C().rotation(), before) << "looking at its own position changes nothing";
}

TEST_F(TransformTest, MovesAndTurnsInTheirOwnSpaceOrTheWorlds) {
    C().localRotation = Quaternion::Euler({0, 90, 0});
    C().Translate({0, 0, 1});
    ExpectNear(C().position(), {1, 0, 0}, "own forward is the world's x");
    C().Translate({0, 0, 1}, Space::World);
    ExpectNear(C().position(), {1, 0, 1}, "world z");
    // A quarter turn about y takes z to x and x to -z, so {1, 0, 1} goes to {1, 0, -1}. The
    // object's own angle grows from 90 to 180 degrees with it.
    C().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(C().position(), {1, 0, -1}, "turned about the origin");
    ExpectNear(C().eulerAngles(), {0, 180, 0}, "and turned with it");
}

TEST_F(TransformTest, ChildrenKeepTheirSiblingOrderAndAreFoundByPath) {
    C().SetParent(&P());
    auto hand = SceneObject::Create("hand");
    hand->transform().SetParent(&C());
    auto second = SceneObject::Create("second");
    auto third = SceneObject::Create("third");
    second->transform().SetParent(&P());
    third->transform().SetParent(&P());
    auto order = [&] {
        std::string names;
        for (Transform* t : P().children())
            names += t->name() + " ";
        return names;
    };
    EXPECT_EQ(order(), "child second third ");
    third->transform().SetAsFirstSibling();
    // An index past the end is clamped to the last place, which is 2 among three siblings.
    C().SetSiblingIndex(99);
    EXPECT_EQ(order(), "third second child ");
    EXPECT_EQ(C().GetSiblingIndex(), 2);
    EXPECT_EQ(P().Find("child/hand"), &hand->transform());
    EXPECT_EQ(P().Find("child/foot"), nullptr);
    EXPECT_EQ(&hand->transform().root(), &P());
    EXPECT_TRUE(hand->transform().IsChildOf(P()));
    EXPECT_THROW(P().GetChild(3), std::out_of_range);

    // Objects without a parent have a sibling order too; the new one moves in front of the parent
    // object, which becomes number 1.
    auto root = SceneObject::Create("root");
    root->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(P().GetSiblingIndex(), 1);

    P().localPosition = {5, 0, 0};
    // The child's local position is zero, so its world position is the parent's {5, 0, 0}, and
    // detaching must write that into the child.
    P().DetachChildren();
    EXPECT_EQ(P().childCount(), 0);
    ExpectNear(C().position(), {5, 0, 0}, "a detached child keeps its world position");
}

TEST_F(TransformTest, AWorldBoxEnclosesTheTurnedAndScaledBox) {
    C().localPosition = {1, 2, 3};
    C().localRotation = Quaternion::Euler({0, 0, 90});
    C().localScale = {2, 1, 1};
    // The scale turns centre {1, 0, 0} into {2, 0, 0} and size {2, 4, 0} into {4, 4, 0}. The
    // quarter turn moves the centre to {0, 2, 0}, and adding the position gives {1, 4, 3}.
    Bounds world = C().TransformBounds(Bounds{{1, 0, 0}, {2, 4, 0}});
    ExpectNear(world.center, {1, 4, 3}, "centre");
    ExpectNear(world.size, {4, 4, 0}, "size");
}

TEST(SceneObjectFind, FindsActiveObjectsByNameOrPathAndByTag) {
    Engine engine;
    auto board = SceneObject::Create("board");
    auto slot = SceneObject::Create("slot");
    slot->SetParent(board.get());
    auto card = SceneObject::Create("card");
    card->SetParent(slot.get());
    card->set_tag("Card");
    auto looseCard = SceneObject::Create("card");
    looseCard->set_tag("Card");
    // A path may start at any depth unless it begins with a slash, which ties it to an object
    // without a parent. No level may be left out, so "board/card" finds nothing.
    struct Case {
        std::string query;
        SceneObject* found;
    } cases[] = {
        {"card", card.get()},        {"slot/card", card.get()}, {"board/slot/card", card.get()},
        {"/board/slot", slot.get()}, {"/slot/card", nullptr},   {"board/card", nullptr},
        {"nothing", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneObject::Find(c.query), c.found) << c.query;
    EXPECT_EQ(SceneObject::FindAllWithTag("Card").size(), 2u);

    // Switching off the topmost object also hides the card two levels below it, which leaves the
    // loose card as the match.
    board->SetActive(false);
    EXPECT_EQ(SceneObject::Find("card"), looseCard.get()) << "inactive objects are not found";
    EXPECT_EQ(SceneObject::FindWithTag("Card"), looseCard.get());
}

}  // namespace
}  // namespace velmor
