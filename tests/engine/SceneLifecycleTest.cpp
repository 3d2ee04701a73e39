/*
 * Pins down when a scene calls component hooks, how it finds objects and how transforms follow
 * their parents. Most hook tests let Recorder components write to one journal and compare it
 * whole, so an extra, missing or misplaced hook fails. Create and enable run as soon as an object
 * is active in its hierarchy, start and update run in Step, and destruction waits for the end of
 * the frame. The journal is declared before the scene because tearing the scene down still writes
 * to it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/engine/Recorder.h"

namespace gw::test {
namespace {

using Journal = std::vector<std::string>;

// The act function builds and steps the scene; expected is the complete journal it must leave, in
// order.
struct LifecycleCase {
    const char* name;
    std::function<void(Scene&, Journal&)> act;
    Journal expected;
};

class SceneLifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(SceneLifecycle, HooksRunInOrder) {
    Journal journal;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GetParam().act(scene, journal);
    // Compared while the scene is still alive, so the hooks of its teardown are not part of the
    // expected lists.
    EXPECT_EQ(journal, GetParam().expected);
}

// The template keeps a reference to the journal, so it may be used only while the journal lives.
// It builds "a" on the root and "b" on a child, which shows that parents come before children.
Template TwoComponentTemplate(Journal& j) {
    return Template{"Level", [&j](SceneObject& root) {
                        root.Add<Recorder>(j, "a");
                        root.AddChild("child")->Add<Recorder>(j, "b");
                    }};
}

const LifecycleCase kLifecycleCases[] = {
    {"CopyRunsCreateAndEnableInsideTheCall",
     [](Scene& s, Journal& j) {
         s.Instantiate(TwoComponentTemplate(j));
         // A marker: entries before it were written inside Instantiate.
         j.push_back("returned");
     },
     {"a.create", "a.enable", "b.create", "b.enable", "returned"}},
    {"StartRunsAfterEveryCreationThenFrameSteps",
     [](Scene& s, Journal& j) {
         s.CreateObject("one")->Add<Recorder>(j, "a");
         s.CreateObject("two")->Add<Recorder>(j, "b");
         // Creation hooks have already run inside each Add. The first Step then runs both starts
         // before either update.
         s.Step();
     },
     {"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start", "a.update",
      "b.update"}},
    {"InactiveTemplateCopyWaitsForActivation",
     [](Scene& s, Journal& j) {
         Template t = TwoComponentTemplate(j);
         // An inactive copy gets no hook at all, not even create, until it is activated.
         t.active = false;
         SceneObject* copy = s.Instantiate(t);
         j.push_back("made");
         copy->SetActive(true);
     },
     {"made", "a.create", "a.enable", "b.create", "b.enable"}},
    {"DestroyIsDeferredToTheEndOfTheFrameDisableFirst",
     [](Scene& s, Journal& j) {
         SceneObject* o = s.Instantiate(TwoComponentTemplate(j));
         s.Step();
         // Drops the entries of creation and the first frame, so the list starts at the request to
         // destroy.
         j.clear();
         o->Destroy();
         o->Destroy();  // asking twice is harmless
         j.push_back("asked");
         // The object still gets its update in this frame. Then both components are disabled
         // before the first one is destroyed.
         s.Step();
     },
     {"asked", "a.update", "b.update", "a.disable", "b.disable", "a.destroy", "b.destroy"}},
    {"ParentActivationReachesChildrenButNotInactiveOnes",
     [](Scene& s, Journal& j) {
         SceneObject* parent = s.CreateObject("parent");
         // Switched off before the children are added, so building them writes nothing.
         parent->SetActive(false);
         parent->AddChild("on")->Add<Recorder>(j, "on");
         SceneObject* off = parent->AddChild("off");
         off->SetActive(false);
         off->Add<Recorder>(j, "off");
         j.push_back("built");
         parent->SetActive(true);
         // Disables "on" alone, as "off" has not been active yet. When the parent comes back, "on"
         // gets enable without a second create, while "off" gets its first create and enable.
         parent->SetActive(false);
         off->SetActive(true);  // its parent is still inactive: nothing
         parent->SetActive(true);
     },
     {"built", "on.create", "on.enable", "on.disable", "on.enable", "off.create", "off.enable"}},
    {"DisabledComponentGetsNoStepsUntilEnabled",
     [](Scene& s, Journal& j) {
         auto* r = s.CreateObject("o")->Add<Recorder>(j, "r");
         // Disabled before its first frame, so start is held back too and comes in the first Step
         // after enabling.
         r->SetEnabled(false);
         s.Step();
         r->SetEnabled(true);
         s.Step();
     },
     {"r.create", "r.enable", "r.disable", "r.enable", "r.start", "r.update"}},
    {"ComponentMadeDuringAFrameStartsNextFrame",
     [](Scene& s, Journal& j) {
         SceneObject* o = s.CreateObject("o");
         auto* r = o->Add<Recorder>(j, "a");
         // The flag lives in the stored callback, so "b" is added once, during the first frame. It
         // is created at once but gets no start or update there; in the second frame its start
         // comes before the update of "a".
         r->onUpdate = [&j, o, added = false]() mutable {
             if (!added) o->Add<Recorder>(j, "b");
             added = true;
         };
         s.Step();
         s.Step();
     },
     {"a.create", "a.enable", "a.start", "a.update", "b.create", "b.enable", "b.start",
      "a.update", "b.update"}},
};

// Names each case in the test output; GoogleTest wants these unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SceneLifecycle, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneDestroy, ObjectStillExistsUntilTheFrameEnds) {
    Journal j;
    Scene scene;
    SceneObject* o = scene.CreateObject("doomed");
    // The handle does not keep the object alive: it turns false once the object is gone, and using
    // it then throws.
    Ref<SceneObject> handle(o);
    o->Destroy();
    EXPECT_TRUE(handle);
    EXPECT_EQ(scene.Find("doomed"), o);
    // Carries out the pending destroys without running a frame.
    scene.RunDeferredDestroys();
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_THROW(handle->Name(), std::runtime_error);
}

TEST(SceneDestroy, SceneTeardownRunsDisableAndDestroyHooks) {
    Journal j;
    {
        Scene scene;
        scene.CreateObject("o")->Add<Recorder>(j, "r");
    }
    EXPECT_EQ(j, (Journal{"r.create", "r.enable", "r.disable", "r.destroy"}));
}

TEST(SceneFind, FirstActiveMatchInSceneOrder) {
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    // Comes before the card under "b", because the children of "a" are visited before the next
    // root object.
    SceneObject* hidden = a->AddChild("card");
    hidden->SetTag("Avatar");
    hidden->SetActive(false);
    SceneObject* shown = scene.CreateObject("b")->AddChild("card");
    shown->SetTag("Avatar");
    EXPECT_EQ(scene.Find("card"), shown);
    EXPECT_EQ(scene.FindWithTag("Avatar"), shown);
    // Once active, the earlier card wins again, and the list of all matches has both in scene
    // order.
    hidden->SetActive(true);
    EXPECT_EQ(scene.FindWithTag("Avatar"), hidden);
    std::vector<SceneObject*> all;
    scene.FindAllWithTag("Avatar", all);
    EXPECT_EQ(all, (std::vector<SceneObject*>{hidden, shown}));
    EXPECT_EQ(scene.Find("nobody"), nullptr);
}

TEST(SceneFind, ComponentsInChildrenDepthFirstActiveOnlyOrAll) {
    Journal j;
    Scene scene;
    SceneObject* root = scene.CreateObject("root");
    SceneObject* first = root->AddChild("first");
    auto* deep = first->AddChild("deep")->Add<Recorder>(j, "deep");
    SceneObject* off = root->AddChild("off");
    auto* hidden = off->Add<Recorder>(j, "hidden");
    off->SetActive(false);
    auto* last = root->AddChild("last")->Add<Recorder>(j, "last");

    std::vector<Recorder*> active, all;
    root->GetAllInChildren(active);
    // The flag includes inactive objects. "hidden" then takes its place between the other two, in
    // the order of the children.
    root->GetAllInChildren(all, true);
    EXPECT_EQ(active, (std::vector<Recorder*>{deep, last}));
    EXPECT_EQ(all, (std::vector<Recorder*>{deep, hidden, last}));
    EXPECT_EQ(root->GetInChildren<Recorder>(), deep);
    // A search that starts at an inactive object finds nothing unless inactive ones are asked for.
    EXPECT_EQ(off->GetInChildren<Recorder>(), nullptr);
    EXPECT_EQ(off->GetInChildren<Recorder>(true), hidden);
}

TEST(SceneTransform, WorldFollowsParents) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    parent->SetLocalEuler({0, 90, 0});
    SceneObject* child = parent->AddChild("child");
    child->SetLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 10, giving x = 12.
    glm::vec3 p = child->Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4);
    EXPECT_NEAR(p.z, 0.0f, 1e-4);
    // Setting a world position solves for the local one: a height of 5 under a parent scaled by 2
    // is 2.5.
    child->SetPosition({10, 5, 0});
    EXPECT_NEAR(child->LocalPosition().y, 2.5f, 1e-4);
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-4);
}

// World transforms are cached: every kind of move above an object must reach it, also
// after it was read in between.
TEST(SceneTransform, WorldFollowsEveryMoveAboveAfterBeingRead) {
    Scene scene;
    SceneObject* top = scene.CreateObject("top");
    SceneObject* middle = top->AddChild("middle");
    SceneObject* leaf = middle->AddChild("leaf");
    SceneObject* other = scene.CreateObject("other");
    other->SetLocalPosition({0, 100, 0});
    leaf->SetLocalPosition({1, 0, 0});
    // This read matters: without it there would be no earlier result that the moves below could
    // leave stale.
    EXPECT_NEAR(leaf->Position().x, 1.0f, 1e-4);
    top->SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(leaf->Position().x, 6.0f, 1e-4);
    // Scales the leaf's offset from 1 to 3, so x becomes 5 + 3 = 8.
    middle->SetLocalScale(glm::vec3(3.0f));
    EXPECT_NEAR(leaf->Position().x, 8.0f, 1e-4);
    // Turns the offset (3, 0, 0) into (0, 0, -3), and the forward axis from z to x.
    top->SetLocalEuler({0, 90, 0});
    EXPECT_NEAR(leaf->Position().z, -3.0f, 1e-4);
    EXPECT_NEAR(glm::length(leaf->Forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-4);
    // glm takes w first, so this is the identity rotation and x returns to 8.
    top->SetLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(leaf->Position().x, 8.0f, 1e-4);
    // The middle keeps its local transform, not its place in the world: its scale of 3 still
    // applies, and the leaf lands at (3, 100, 0).
    middle->SetParent(other);
    EXPECT_NEAR(leaf->Position().y, 100.0f, 1e-4);
    EXPECT_NEAR(leaf->Position().x, 3.0f, 1e-4);
    leaf->SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(leaf->Position()), 0.0f, 1e-4);
}

TEST(SceneHierarchy, ReparentingChangesActivation) {
    Journal j;
    Scene scene;
    SceneObject* off = scene.CreateObject("off");
    off->SetActive(false);
    SceneObject* mover = scene.CreateObject("mover");
    mover->Add<Recorder>(j, "m");
    // Moving below an inactive parent disables the component; moving out to the root enables it
    // again without a second create.
    mover->SetParent(off);
    EXPECT_FALSE(mover->ActiveInHierarchy());
    EXPECT_EQ(off->FindChild("mover"), mover);
    mover->SetParent(nullptr);
    EXPECT_TRUE(mover->ActiveInHierarchy());
    EXPECT_EQ(j, (Journal{"m.create", "m.enable", "m.disable", "m.enable"}));
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

// Looks for components below its object when created, as a level does for its visitors.
class ChildCounter : public Component {
public:
    // Set once, from what is active at the moment of creation.
    size_t found = 0;

protected:
    void OnCreate() override {
        std::vector<Recorder*> r;
        Object().GetAllInChildren(r);
        found = r.size();
    }
};

TEST(SceneActivation, CreatedHookSeesActiveChildrenOfACopy) {
    Journal j;
    Scene scene;
    ChildCounter* counter = nullptr;
    // The counter is added before any child exists, yet must count one. So create hooks have to
    // wait until the whole copy is built, and the child switched off last must not count.
    scene.Instantiate(Template{"Level", [&](SceneObject& root) {
                                   counter = root.Add<ChildCounter>();
                                   root.AddChild("visitor (0)")->Add<Recorder>(j, "v0");
                                   SceneObject* off = root.AddChild("visitor (1)");
                                   off->Add<Recorder>(j, "v1");
                                   off->SetActive(false);
                               }});
    EXPECT_EQ(counter->found, 1u);
}

TEST(SceneActivation, HookThatHidesALaterSiblingKeepsItsHooksFromRunning) {
    // Changes the tree while its parent is still being activated.
    struct Hider : Component {
        SceneObject* target = nullptr;
        void OnEnable() override { target->SetActive(false); }
    };
    Journal j;
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    // Has to be off while the tree is built: the hider would otherwise be enabled on being added,
    // with its target still null.
    parent->SetActive(false);
    parent->AddChild("first")->Add<Recorder>(j, "first");
    auto* hider = parent->AddChild("hider")->Add<Hider>();
    SceneObject* second = parent->AddChild("second");
    second->Add<Recorder>(j, "second");
    hider->target = second;
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"first.create", "first.enable"}));
    EXPECT_FALSE(second->ActiveInHierarchy());
    // The skipped object is not lost; its hooks run when it is activated itself.
    second->SetActive(true);
    EXPECT_EQ(j.back(), "second.enable");
}

}  // namespace
}  // namespace gw::test
