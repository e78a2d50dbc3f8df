#pragma once
// Automatic layout. Elements report minimum, preferred and flexible sizes (`ILayoutElement`);
// controllers size their own rectangle (`ILayoutSelfController`: ContentSizeFitter) or place their
// children (`ILayoutGroup`: horizontal, vertical and grid groups). A rebuild runs per axis,
// horizontal first (so wrapped text knows its width): sizes are gathered bottom-up, then controllers
// run top-down, self-controllers of an object before its groups.
//
// Rebuilds are immediate through `LayoutRebuilder::ForceRebuildLayoutImmediate`; otherwise a
// change (a layout property, a text, a rectangle's size, a group's set of active children) marks the
// layout for the rebuild that runs in the LateUpdate phase (or at Canvas::ForceUpdateCanvases).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up, once per axis and rebuild, before the sizes are read.
    virtual void CalculateLayoutInput(Axis axis) = 0;
    // A negative value gives no value for that size.
    virtual float minSize(Axis axis) const = 0;
    virtual float preferredSize(Axis axis) const = 0;
    virtual float flexibleSize(Axis axis) const = 0;
    // Among the elements of one object, the highest priority with a value wins (the largest value
    // on a tie).
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
};
class ILayoutSelfController : public ILayoutController {};
class ILayoutGroup : public ILayoutController {};

struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
};

struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Marks the outermost layout that this rectangle takes part in for the next rebuild.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

// Overrides the sizes that layout reads for its object, or takes the object out of its parent's
// group. Values below 0 are unset.
class LayoutElement : public Behaviour, public ILayoutElement {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float minWidth() const { return min_[0]; }
    void SetMinWidth(float value);
    float minHeight() const { return min_[1]; }
    void SetMinHeight(float value);
    float preferredWidth() const { return preferred_[0]; }
    void SetPreferredWidth(float value);
    float preferredHeight() const { return preferred_[1]; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const { return flexible_[0]; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const { return flexible_[1]; }
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int priority);

    void CalculateLayoutInput(Axis) override {}
    float minSize(Axis axis) const override { return min_[Index(axis)]; }
    float preferredSize(Axis axis) const override { return preferred_[Index(axis)]; }
    float flexibleSize(Axis axis) const override { return flexible_[Index(axis)]; }
    int layoutPriority() const override { return priority_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(float& field, float value);
    void Changed();

    bool ignoreLayout_ = false;
    glm::vec2 min_{-1}, preferred_{-1}, flexible_{-1};
    int priority_ = 1;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment);

    float minSize(Axis axis) const override { return totals_[Index(axis)].x; }
    float preferredSize(Axis axis) const override { return totals_[Index(axis)].y; }
    float flexibleSize(Axis axis) const override { return totals_[Index(axis)].z; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    // The children it lays out: active RectTransforms not ignoring layout, in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    // Internal (UI frame hook): whether the laid-out children changed since the last call.
    bool TakeChildrenChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void SetTotals(Axis axis, float min, float preferred, float flexible);
    // Where content of this size (without padding) starts along the axis, from the left or top edge.
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    // Places a child `position` in from the left (horizontal) or top (vertical) edge.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position);
    float PaddingStart(Axis axis) const;
    float PaddingTotal(Axis axis) const;
    void Changed();

  private:
    template <typename Visit>
    void ForEachRectChild(Visit&& visit) const;

    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    glm::vec3 totals_[2]{};  // min, preferred, flexible per axis
    std::vector<ObjectId> laidOut_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on);
    bool childForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool on);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : main_(mainAxis) {}

  private:
    glm::vec3 ChildSizes(const RectTransform& child, Axis axis) const;
    void SetFlag(bool& flag, bool on);

    Axis main_;
    float spacing_ = 0;
    bool control_[2]{true, true};
    bool expand_[2]{true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing);
    Corner startCorner() const { return corner_; }
    void SetStartCorner(Corner corner);
    StartAxis startAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);  // at least 1

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

  private:
    float Span(Axis axis, int cells) const;
    glm::ivec2 CellCounts(int childCount) const;

    glm::vec2 cellSize_{100, 100};
    glm::vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its own rectangle to the minimum or preferred size of its object (its layout group, text...).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  public:
    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode fit);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode fit);

    void SetLayout(Axis axis) override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Changed();
    FitMode fit_[2]{FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
