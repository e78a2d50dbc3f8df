/*
 * Replaces an object's transform by adding a component of a derived type, and checks that the new
 * one takes over the old one's place in the hierarchy and still gets its activation callbacks,
 * even when the swap happens while the parent is being activated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class ReplacedTransformTest : public testing::HeadlessRuntime {
  protected:
    Journal journal;
};

// A transform of its own kind, standing in for the UI's rect transform.
class PanelTransform : public Transform {
  public:
    explicit PanelTransform(Journal* journal) : journal_(journal) {}
    void Awake() override { journal_->push_back("Awake"); }
    void OnEnable() override { journal_->push_back("OnEnable"); }
    void OnDisable() override { journal_->push_back("OnDisable"); }

  private:
    Journal* journal_;
};

// Swaps the sibling's transform from within Awake, that is, in the middle of the activation that
// is about to reach that sibling.
class GivesSiblingAPanel : public Behaviour {
  public:
    GivesSiblingAPanel(GameObject* sibling, Journal* journal) : sibling_(sibling), journal_(journal) {}
    void Awake() override { sibling_->AddComponent<PanelTransform>(journal_); }

  private:
    GameObject* sibling_;
    Journal* journal_;
};

TEST_F(ReplacedTransformTest, ATransformReplacedByASiblingDuringActivationStillActivates) {
    // Created inactive, so that adding the component below does not run its Awake before both
    // children are in place.
    GameObject* parent = GameObject::Create("parent", nullptr, false);
    GameObject* first = GameObject::Create("first", parent->transform());
    GameObject* second = GameObject::Create("second", parent->transform());
    first->AddComponent<GivesSiblingAPanel>(second, &journal);

    parent->SetActive(true);

    // The transform is asked for again here, because the one the object was created with has been
    // replaced.
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->transform()->parent(), parent->transform());
    EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));
}

TEST_F(ReplacedTransformTest, AReplacementTransformOnAnActiveObjectIsEnabledBeforeItIsDisabled) {
    GameObject* go = GameObject::Create("panel");
    // The object is already active, so Awake and OnEnable are due at once; an OnDisable without
    // them would leave the pair unbalanced.
    go->AddComponent<PanelTransform>(&journal);
    go->SetActive(false);
    EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "OnDisable"}));
}

}  // namespace
}  // namespace engine
