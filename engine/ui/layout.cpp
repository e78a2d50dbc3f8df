/*
 * Turns layout properties into rectangle sizes and positions, one axis at a time. Changes go
 * through MarkLayoutForRebuild, which queues the topmost rectangle of the enclosing run of layout
 * groups in UiSystem::dirtyLayouts; UpdateLayouts drains that queue, shallowest root first.
 * ForceRebuildLayoutImmediate does the work: CalculateInputs gathers sizes from the leaves up,
 * then RunControllers applies them from the root down. The groups depend on that order, because
 * SetLayout reads the totals that CalculateLayoutInput stored for the same axis.
 * UiSystem::rebuildingLayout is the shared flag that stops a running rebuild from queuing more
 * work.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// T is an interface that a component may implement beside its component base, so the match is a
// dynamic_cast at run time. A disabled or inactive component does not count.
template <class T>
bool HasEnabled(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Accepts null, so callers can pass the parent of a root transform directly and get false.
bool HasGroup(const Transform* t) {
    return t && HasEnabled<ILayoutGroup>(*t->gameObject());
}

enum class Size { Min, Preferred, Flexible };

// Merges the values of the enabled layout elements on one object. With a LayoutElement (priority
// 1) whose preferred width is -1 and a group (priority 0) that reports 120, the result is 120;
// once the LayoutElement is set to 80, the result is 80, whatever the order of the components. It
// is 0 if no element gives a value.
float Read(const RectTransform& rect, Axis axis, Size which) {
    float best = 0;
    int bestPriority = INT_MIN;
    for (const auto& c : rect.gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float value = which == Size::Min         ? element->minSize(axis)
                            : which == Size::Preferred ? element->preferredSize(axis)
                                                       : element->flexibleSize(axis);
        // Skipped before bestPriority is raised, so an unset size on a high-priority element does
        // not hide the value of a lower one.
        if (value < 0) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

// Children go first because a group's CalculateLayoutInput reads the sizes its children have just
// computed. An inactive object ends the descent, so nothing below it is calculated.
void CalculateInputs(GameObject& object, Axis axis) {
    if (!object.activeInHierarchy()) return;
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) CalculateInputs(*child->gameObject(), axis);
    for (const auto& c : object.components())
        if (auto* element = dynamic_cast<ILayoutElement*>(c.get()); element && c->isActiveAndEnabled())
            element->CalculateLayoutInput(axis);
}

// Runs parent before child: a group fixes its children's rectangles here, and the controllers on
// those children then read them as their own available size.
void RunControllers(GameObject& object, Axis axis) {
    if (!object.activeInHierarchy()) return;
    // Two lists make the order independent of how the components are arranged on the object.
    std::vector<ILayoutController*> self, others;
    for (const auto& c : object.components()) {
        auto* controller = dynamic_cast<ILayoutController*>(c.get());
        if (!controller || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<ILayoutSelfController*>(controller) ? self : others).push_back(controller);
    }
    // An object sizes itself before its groups place children inside that size.
    for (ILayoutController* c : self) c->SetLayout(axis);
    for (ILayoutController* c : others) c->SetLayout(axis);
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) RunControllers(*child->gameObject(), axis);
}

// Number of ancestors, 0 for a root. The pointer must not be null.
int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

}  // namespace

// ---- LayoutUtility / LayoutRebuilder ----

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return Read(rect, axis, Size::Min);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    // Read gives 0 when no preferred size is set, so the minimum acts as a floor: minimum 50 and
    // no preferred size gives 50.
    return std::max(Read(rect, axis, Size::Min), Read(rect, axis, Size::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return Read(rect, axis, Size::Flexible);
}

// Rebuilds at once, whether or not the root was marked. A null root is ignored.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    UiSystem& ui = UiSystem::Get();
    // The previous value is restored at the end instead of false, so a nested call does not lift
    // the block while the outer rebuild is still running.
    const bool outer = ui.rebuildingLayout;
    // Sizes set by the rebuild itself must not queue another rebuild.
    ui.rebuildingLayout = true;
    // Both passes finish for the horizontal axis before the vertical one starts, since vertical
    // input may depend on final widths, as the row count of a flexible grid does.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInputs(*root->gameObject(), axis);
        RunControllers(*root->gameObject(), axis);
    }
    ui.rebuildingLayout = outer;
    // Drops dead entries and those under this root, so the next UpdateLayouts does not repeat the
    // work.
    std::erase_if(ui.dirtyLayouts, [root](const Ref<RectTransform>& r) { return !r || r->IsChildOf(root); });
}

// Climbs while the parent has an enabled layout group, because a change in a child's size can
// alter the totals of each group above it. For a text in a vertical group that itself sits in a
// horizontal group under a plain panel, the horizontal group's rectangle is queued.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    UiSystem& ui = UiSystem::Get();
    if (ui.rebuildingLayout) return;
    // A rectangle with no enabled controller of its own and no group on its parent is not queued.
    if (!HasEnabled<ILayoutController>(*rect->gameObject()) && !HasGroup(rect->parent())) return;
    RectTransform* root = rect;
    while (HasGroup(root->parent())) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (!parent) break;
        root = parent;
    }
    // Keeps the queue free of duplicates, so many changes in one frame cost one entry per root.
    for (const Ref<RectTransform>& r : ui.dirtyLayouts)
        if (r.get() == root) return;
    ui.dirtyLayouts.emplace_back(root);
}

// First polls the registered groups for a changed set of children, which may add to the queue,
// then rebuilds what is queued.
void UiSystem::UpdateLayouts() {
    std::erase_if(layoutGroups, [](const Ref<LayoutGroup>& g) { return !g; });
    // By index and without a copy: this runs every frame, and marking a rebuild adds no group.
    for (std::size_t i = 0; i < layoutGroups.size(); ++i)
        if (LayoutGroup* group = layoutGroups[i].get(); group && group->TakeChildrenChanged())
            LayoutRebuilder::MarkLayoutForRebuild(group->rectTransform());
    if (dirtyLayouts.empty()) return;

    // Inactive roots are dropped rather than kept for later; groups, layout elements and fitters
    // mark their layout again in OnEnable.
    std::vector<RectTransform*> roots;
    for (const Ref<RectTransform>& r : dirtyLayouts)
        if (r && r->gameObject()->activeInHierarchy()) roots.push_back(r.get());
    // Emptied before the rebuilds start, because ForceRebuildLayoutImmediate erases from this same
    // vector. The loop below works on the local list instead.
    dirtyLayouts.clear();
    // Ancestors come before their descendants, so a nested root is found covered and skipped.
    // Roots of equal depth keep the order in which they were marked.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    // Held as Refs and tested before use, so a root that is destroyed during a later rebuild is
    // passed over in the check.
    std::vector<Ref<RectTransform>> done;
    for (RectTransform* root : roots) {
        const bool covered = std::any_of(done.begin(), done.end(), [root](const Ref<RectTransform>& d) {
            return d && root->IsChildOf(d.get());
        });
        if (covered) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        done.emplace_back(root);
    }
}

// ---- LayoutElement ----

void LayoutElement::Changed() {
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}
// Marks the layout even if the value is unchanged. Negative values are stored as given, and Read
// then treats them as unset.
void LayoutElement::Set(float& field, float value) {
    field = value;
    Changed();
}
void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    Changed();
}
void LayoutElement::SetMinWidth(float value) {
    Set(min_[0], value);
}
void LayoutElement::SetMinHeight(float value) {
    Set(min_[1], value);
}
void LayoutElement::SetPreferredWidth(float value) {
    Set(preferred_[0], value);
}
void LayoutElement::SetPreferredHeight(float value) {
    Set(preferred_[1], value);
}
void LayoutElement::SetFlexibleWidth(float value) {
    Set(flexible_[0], value);
}
void LayoutElement::SetFlexibleHeight(float value) {
    Set(flexible_[1], value);
}
void LayoutElement::SetLayoutPriority(int priority) {
    priority_ = priority;
    Changed();
}
void LayoutElement::OnEnable() {
    Changed();
}
// Disabling needs a rebuild as much as enabling does: the sizes and the ignore flag stop applying,
// so the parent group may place its children differently.
void LayoutElement::OnDisable() {
    Changed();
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// The one filter behind both rectChildren and TakeChildrenChanged, so the change check and the
// layout agree on which children count. A disabled LayoutElement does not take its object out of
// the group.
template <typename Visit>
void LayoutGroup::ForEachRectChild(Visit&& visit) const {
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        const auto* element = rect->GetComponent<LayoutElement>();
        if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        visit(rect);
    }
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    ForEachRectChild([&out](RectTransform* rect) { out.push_back(rect); });
    return out;
}

// Compares instance ids in sibling order, so reordering counts as a change as well as adding,
// removing or hiding a child. The first call on a group with children returns true, as laidOut_
// starts empty.
bool LayoutGroup::TakeChildrenChanged() {
    // Compared in place, so an unchanged group (every group in most frames) allocates nothing.
    std::size_t count = 0;
    bool same = true;
    ForEachRectChild([&](RectTransform* rect) {
        // The bound is tested before the index, which covers added children. Counting goes on to
        // the end so that removals show too: with ids 7 and 9 stored and 7 left, the ids match but
        // the count is 1 against 2.
        same = same && count < laidOut_.size() && laidOut_[count] == rect->GetInstanceID();
        ++count;
    });
    if (same && count == laidOut_.size()) return false;
    laidOut_.clear();
    ForEachRectChild([this](RectTransform* rect) { laidOut_.push_back(rect->GetInstanceID()); });
    return true;
}

// StartOffset and the SetLayout methods dereference rectTransform() without a null check, so a
// group relies on its object having a RectTransform.
void LayoutGroup::Awake() {
    RequireRectTransform(*gameObject());
}

// Joins the list that UpdateLayouts polls; a group outside it would not notice children being
// added, hidden or reordered.
void LayoutGroup::OnEnable() {
    UiSystem::Get().layoutGroups.emplace_back(this);
    Changed();
}

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::TryGet())
        std::erase_if(ui->layoutGroups, [this](const Ref<LayoutGroup>& g) { return !g || g.get() == this; });
    Changed();
}

void LayoutGroup::Changed() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Changed();
}

// Keeps preferred at or above the minimum, which the shrink calculation in SetLayout relies on.
// Flexible is stored as given, so -1 stays "no value" for Read.
void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    totals_[Index(axis)] = {min, std::max(min, preferred), flexible};
}

float LayoutGroup::PaddingStart(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? padding_.left : padding_.top);
}

float LayoutGroup::PaddingTotal(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical());
}

// Shares out the free space by alignment. For a width of 300, padding of 10 on both sides, content
// of 200 and a fraction of 0.5, the surplus is 80 and the start is 10 + 40 = 50. If the content is
// too large the surplus is negative, and a fraction above 0 moves the start back toward or past
// the edge.
float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    const float available = rectTransform()->rect().size()[Index(axis)];
    const float surplus = available - (requiredWithoutPadding + PaddingTotal(axis));
    const float fraction =
        axis == Axis::Horizontal ? HorizontalFraction(alignment_) : VerticalFractionFromTop(alignment_);
    return PaddingStart(axis) + surplus * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectEdge::Left : RectEdge::Top, position,
                                        size);
}

// For children whose size the group does not control: they are moved but keep their current size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
    SetChildAlongAxis(child, axis, position, child.rect().size()[Index(axis)]);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool on) {
    flag = on;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    SetFlag(control_[0], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    SetFlag(control_[1], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    SetFlag(expand_[0], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    SetFlag(expand_[1], on);
}

// A child's min, preferred and flexible size along the axis as this group sees it: its own layout
// sizes when the group controls that size, else its current size.
glm::vec3 HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    const int i = Index(axis);
    glm::vec3 sizes;
    if (control_[i]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // Equal minimum and preferred sizes mean the slot of an uncontrolled child does not shrink
        // with the group.
        const float size = child.rect().size()[i];
        sizes = {size, size, 0};
    }
    // Force-expand gives a flexible weight of at least 1, while a larger weight of the child's own
    // is kept. For an uncontrolled child this widens the slot, not the child.
    if (expand_[i]) sizes.z = std::max(sizes.z, 1.0f);
    return sizes;
}

// Sums the children along the main axis and takes the largest across it. With total padding 20,
// spacing 5 and minimums of 50 and 80, the minimum is 20 + 50 + 80 + 5 = 155 along and 80 + 20 =
// 100 across.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    const std::vector<RectTransform*> children = rectChildren();
    const float padding = PaddingTotal(axis);
    // Starting from the padding means a group without children still reports its padding as its
    // size.
    glm::vec3 total{padding, padding, 0};
    const bool along = axis == main_;
    for (const RectTransform* child : children) {
        const glm::vec3 s = ChildSizes(*child, axis);
        if (along) {
            total += s;
        } else {
            total = {std::max(total.x, s.x + padding), std::max(total.y, s.y + padding),
                     std::max(total.z, s.z)};
        }
    }
    if (along && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.x += gaps;
        total.y += gaps;
    }
    SetTotals(axis, total.x, total.y, total.z);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const int i = Index(axis);
    const float size = rectTransform()->rect().size()[i];
    const float fraction = axis == Axis::Horizontal ? HorizontalFraction(childAlignment())
                                                    : VerticalFractionFromTop(childAlignment());
    const std::vector<RectTransform*> children = rectChildren();
    // Across the main axis the children do not compete for space, so each one is fitted and
    // aligned on its own.
    if (axis != main_) {
        const float inner = size - PaddingTotal(axis);
        for (RectTransform* child : children) {
            const glm::vec3 s = ChildSizes(*child, axis);
            // In a group of size 200 with padding 20, a child with minimum 40 and preferred 60
            // gets 60, or the full 180 if it is flexible. Taking at least s.x as the upper bound
            // keeps it from falling below the lower one, which std::clamp requires.
            const float required = std::clamp(inner, s.x, s.z > 0 ? std::max(s.x, size) : s.y);
            const float start = StartOffset(axis, required);
            if (control_[i]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the slot computed for it.
                SetChildAlongAxis(*child, axis, start + (required - child->rect().size()[i]) * fraction);
            }
        }
        return;
    }
    // These are the totals stored by CalculateLayoutInput for this axis, padding and gaps
    // included, so that pass must have run first.
    const float totalMin = minSize(axis), totalPreferred = preferredSize(axis),
                totalFlexible = flexibleSize(axis);
    float position = PaddingStart(axis);
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible > 0) {
            // Space per unit of flexible weight: 100 spare with weights 1 and 3 gives 25 per unit,
            // so the children grow by 25 and 75.
            perFlexible = surplus / totalFlexible;
        } else {
            // With nothing flexible the block of children is aligned as a whole. StartOffset adds
            // the padding itself, hence the subtraction here.
            position = StartOffset(axis, totalPreferred - PaddingTotal(axis));
        }
    }
    // Between the minimum and the preferred total, every child shrinks by the same fraction.
    const float toPreferred = totalMin == totalPreferred
                                  ? 1.0f
                                  : std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const glm::vec3 s = ChildSizes(*child, axis);
        // Two children of minimum 50 and preferred 100 in a size of 150, without padding or
        // spacing, give a factor of 0.5 and 75 each. Below the total minimum the factor stays 0,
        // so children keep their minimum and overflow. The flexible term acts only when there is a
        // surplus, and by then the first term is the full preferred size.
        const float childSize = std::lerp(s.x, s.y, toPreferred) + s.z * perFlexible;
        if (control_[i]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->rect().size()[i]) * fraction);
        }
        // Advances by the slot, not by the child's actual size, so an uncontrolled child does not
        // shift those after it.
        position += childSize + spacing_;
    }
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    cellSize_ = size;
    Changed();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    Changed();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    corner_ = corner;
    Changed();
}
void GridLayoutGroup::SetStartAxis(StartAxis axis) {
    startAxis_ = axis;
    Changed();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    Changed();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // CellCounts divides by this count, so it is kept above 0.
    constraintCount_ = std::max(1, count);
    Changed();
}

// Size of a run of cells including padding: 3 cells of 100 with spacing 10 take 320 plus padding.
// With no cells the result is the padding alone, without a negative gap.
float GridLayoutGroup::Span(Axis axis, int cells) const {
    const int i = Index(axis);
    const float content = cells > 0 ? cellSize_[i] * cells + spacing_[i] * (cells - 1) : 0;
    return PaddingTotal(axis) + content;
}

namespace {
// Rounds up for non-negative a: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How many cells of `cell` with `gap` between them fit in `space`; at least one.
int Fitting(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // One gap is added to the space because n cells have n - 1 gaps: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small tolerance keeps rounding error from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

// A grid reports no flexible size, hence the -1 passed on both axes.
void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    const int n = static_cast<int>(rectChildren().size());
    if (axis == Axis::Horizontal) {
        // Without a constraint the grid can shrink to one column and prefers a roughly square
        // shape: 7 children give ceil(2.65) = 3 columns.
        int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        if (constraint_ == Constraint::FixedColumnCount) minColumns = preferredColumns = constraintCount_;
        if (constraint_ == Constraint::FixedRowCount)
            minColumns = preferredColumns = CeilDiv(n, constraintCount_);
        SetTotals(axis, Span(axis, minColumns), Span(axis, preferredColumns), -1);
        return;
    }
    // By the vertical pass the width is settled, so the flexible column count comes from the real
    // rectangle. The number of rows follows from it, which leaves no range between minimum and
    // preferred height.
    const int columns = std::max(1, CellCounts(n).x);
    const int rows = CeilDiv(n, columns);
    SetTotals(axis, Span(axis, rows), Span(axis, rows), -1);
}

// Columns in x, rows in y. The fixed constraints depend on the child count alone; Flexible depends
// on the rectangle alone and can return more cells than there are children.
glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    const glm::vec2 size = rectTransform()->rect().size();
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return {constraintCount_, CeilDiv(childCount, constraintCount_)};
        case Constraint::FixedRowCount:
            return {CeilDiv(childCount, constraintCount_), constraintCount_};
        case Constraint::Flexible:
            return {Fitting(size.x - PaddingTotal(Axis::Horizontal), cellSize_.x, spacing_.x),
                    Fitting(size.y - PaddingTotal(Axis::Vertical), cellSize_.y, spacing_.y)};
    }
    return {1, 1};
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const std::vector<RectTransform*> children = rectChildren();
    const int n = static_cast<int>(children.size());
    // Positions wait for the vertical pass, because the cell counts may need the final height as
    // well as the width.
    if (axis == Axis::Horizontal) {
        // Widths first, so that the cells' own content lays out at the right width.
        for (RectTransform* child : children) child->SetSizeWithCurrentAnchors(Axis::Horizontal, cellSize_.x);
        return;
    }
    if (n == 0) return;
    const glm::ivec2 cells = glm::max(CellCounts(n), glm::ivec2(1));
    const bool rowsFirst = startAxis_ == StartAxis::Horizontal;
    // A line is no longer than the number of children, so alignment works on the cells in use: 3
    // children where 5 columns fit are centred as a block of 3.
    const int perLine = std::min(rowsFirst ? cells.x : cells.y, n);
    const int lines = CeilDiv(n, perLine);
    const glm::ivec2 used = rowsFirst ? glm::ivec2(perLine, lines) : glm::ivec2(lines, perLine);
    const glm::vec2 required{used.x * cellSize_.x + (used.x - 1) * spacing_.x,
                             used.y * cellSize_.y + (used.y - 1) * spacing_.y};
    const glm::vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With rows first and 3 per line, child 5 lands in column 2, row 1. Starting from the
        // right in a block 3 columns wide mirrors it to column 3 - 1 - 2 = 0.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) column = used.x - 1 - column;
        if (fromBottom) row = used.y - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal, start.x + (cellSize_.x + spacing_.x) * column,
                          cellSize_.x);
        SetChildAlongAxis(child, Axis::Vertical, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::Changed() {
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    fit_[0] = fit;
    Changed();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    fit_[1] = fit;
    Changed();
}

// Relies on the inputs of this axis being calculated already, and runs before the groups on the
// same object, so they place children inside the fitted size. An unconstrained axis is left
// untouched.
void ContentSizeFitter::SetLayout(Axis axis) {
    const FitMode fit = fit_[Index(axis)];
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (fit == FitMode::Unconstrained || !rect) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable() {
    Changed();
}
// The size set last is not undone here; the rectangle keeps it until something else changes it.
void ContentSizeFitter::OnDisable() {
    Changed();
}

}  // namespace engine
