/*
 * Maps canvases to the screen, works out their scale factor and combines the group settings that
 * apply to an object. Canvas setters store an accepted value and call UpdatePlacement, which acts
 * on an enabled screen-space root and asks an enabled CanvasScaler on the same object for the
 * factor. The scaler reports its own changes through that same call, so placement and factor stay
 * in step. Root, sorting and camera queries walk up the parents on each call and skip disabled
 * ancestors, so the answers follow the current hierarchy.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <utility>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool Usable(const Camera* camera) {
    return camera && camera->isActiveAndEnabled();
}

// The tolerance grows with the length of b, since float error does too: about 1e-4 near the
// origin, but about 0.11 for a canvas centre at (960, 540, 0).
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f * (1 + glm::length(b))));
}

// The enabled canvas on this object itself, if any.
Canvas* OwnCanvas(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

}  // namespace

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (Canvas* c = OwnCanvas(*t->gameObject())) return c;
    return nullptr;
}

void Canvas::Awake() {
    RequireRectTransform(*gameObject());
}

void Canvas::OnEnable() {
    UiSystem::Get().canvases.emplace_back(this);
    UpdatePlacement();
}

// Entries whose canvas is already gone are swept out along with this one. TryGet may find no
// UiSystem, and then there is no list to leave.
void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::TryGet())
        std::erase_if(ui->canvases, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdatePlacement();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdatePlacement();
}

float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

// Written as !(factor > 0) so that NaN is refused as well as zero and negatives; UpdatePlacement
// divides by the factor. On a screen-space root with an enabled CanvasScaler, the value set here
// is replaced at once by the scaler's.
void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Debug::LogError("Canvas '" + gameObject()->name() + "': scale factor " + std::to_string(factor) +
                        " is not positive; keeping " + std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
    UpdatePlacement();
}

// A disabled canvas higher up does not count, so disabling an outer canvas can turn a nested one
// into a root.
bool Canvas::isRootCanvas() const {
    const Transform* parent = transform()->parent();
    return !parent || !Of(*parent->gameObject());
}

// Goes on to the top instead of stopping at the first hit, so the outermost enabled canvas wins.
// Never null: without one above, the canvas is its own root, even while disabled.
const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (const Canvas* c = OwnCanvas(*t->gameObject())) root = c;
    return root;
}

Canvas* Canvas::rootCanvas() {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Canvas*>(std::as_const(*this).rootCanvas());
}

// Climbs until a canvas overrides sorting or is a root. A nested canvas with order 5 and no
// override, under a root with order 2, sorts at 2. Of cannot return null here, because
// isRootCanvas has just found a canvas above.
int Canvas::sortingOrderInEffect() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return Of(*transform()->parent()->gameObject())->sortingOrderInEffect();
}

// Camera mode without a usable camera counts as overlay. UpdatePlacement and eventCamera make the
// same choice, and the three must agree or the canvas would be drawn, placed and hit-tested in
// different spaces.
bool Canvas::drawsOverScreen() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && !Usable(root->worldCamera_.get()));
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    Camera* camera = root->worldCamera_.get();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return Usable(camera) ? camera : nullptr;
        case RenderMode::WorldSpace:
            return Usable(camera) ? camera : Camera::main();
    }
    return nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Nested and world-space canvases keep the transform they were given. For the rest, the scaler
// runs first because size and scale both depend on the factor. On a 1920 x 1080 overlay with
// factor 2, the rect is 960 x 540 units at scale 2, centred at (960, 540), and so covers every
// pixel.
void Canvas::UpdatePlacement() {
    RectTransform* rect = rectTransform();
    if (!rect || !isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera && Usable(worldCamera_.get())
                         ? worldCamera_.get()
                         : nullptr;
    const glm::vec2 pixels = camera ? glm::vec2(camera->pixelWidth(), camera->pixelHeight())
                                    : glm::vec2(Screen::width(), Screen::height());
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ComputeScaleFactor(pixels);

    // With both anchors on one point, the size delta is the whole size and the parent's size adds
    // nothing.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(pixels / scaleFactor_);

    glm::vec3 position{pixels * 0.5f, 0};
    glm::quat rotation{1, 0, 0, 0};
    float worldScale = scaleFactor_;
    if (camera) {
        // Fill the camera's view at the plane distance, facing the camera.
        const Transform* view = camera->transform();
        // The height in world units that the camera sees at the plane. Dividing it by the canvas
        // height in units gives the scale: orthographicSize 5 on 1080 pixels at factor 2 gives 10
        // / 540, about 0.0185.
        const float viewHeight =
            camera->orthographic ? 2 * camera->orthographicSize
                                 : 2 * planeDistance_ * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        position = view->position() + view->forward() * planeDistance_;
        rotation = view->rotation();
        worldScale = viewHeight / (pixels.y / scaleFactor_);
    }
    if (!Near(rect->position(), position)) rect->SetPosition(position);
    // A quaternion and its negative are the same rotation, hence the abs. The threshold lets
    // differences below roughly 0.16 degrees pass without a write.
    if (std::abs(glm::dot(rect->rotation(), rotation)) < 1 - 1e-6f) rect->SetRotation(rotation);
    const glm::vec3 parentScale = rect->parent() ? rect->parent()->lossyScale() : glm::vec3(1);
    glm::vec3 local(worldScale);
    // Cancels the parent's scale so that the world scale comes out as wanted: under a parent at 2,
    // a world scale of 1 needs a local 0.5. An axis the parent flattens to 0 cannot be cancelled
    // and would divide by zero.
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0 ? worldScale / parentScale[i] : worldScale;
    if (!Near(rect->localScale(), local)) rect->SetLocalScale(local);
}

// Canvases go first, since layouts are computed from the sizes that placement sets.
void Canvas::ForceUpdateCanvases() {
    UiSystem& ui = UiSystem::Get();
    ui.RefreshCanvases();
    ui.UpdateLayouts();
}

// ---- CanvasScaler ----

void CanvasScaler::OnEnable() {
    Refresh();
}

// Returns the canvas to factor 1, as UpdatePlacement would otherwise keep the scaler's last
// result. Nested or inactive canvases are left alone.
void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>();
        canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
        canvas->SetScaleFactor(1);
}

void CanvasScaler::Refresh() {
    if (!isActiveAndEnabled()) return;
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Refresh();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Debug::LogError("CanvasScaler: scale factor " + std::to_string(factor) +
                        " is not positive; keeping " + std::to_string(constantFactor_));
        return;
    }
    constantFactor_ = factor;
    Refresh();
}

// Unlike a bad scale factor, a bad size is logged but still stored; ComputeScaleFactor then
// answers 1 when scaling with the screen.
void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    if (!(resolution.x > 0 && resolution.y > 0))
        Debug::LogError("CanvasScaler: reference resolution " + std::to_string(resolution.x) + " x " +
                        std::to_string(resolution.y) + " is not a size; the canvas keeps scale factor 1");
    referenceResolution_ = resolution;
    Refresh();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    Refresh();
}

// For 1600 x 900 pixels against 800 x 600 the ratios are 2 and 1.5. Matching the width gives 2,
// the height 1.5, half-way about 1.73. The size check also keeps zero and negative ratios away
// from log2.
float CanvasScaler::ComputeScaleFactor(glm::vec2 pixels) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
    if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0) || !(pixels.x > 0 && pixels.y > 0))
        return 1;
    const glm::vec2 ratio = pixels / referenceResolution_;
    switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Blending in log space: a half-way match of 2x and 0.5x is 1x, not 1.25x.
            return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match_));
        case ScreenMatchMode::Expand:
            // The smaller ratio leaves the canvas at least as large as the reference on both axes:
            // factor 1.5 above gives about 1067 x 600 units.
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            // The larger ratio leaves it no larger than the reference on either axis: factor 2
            // above gives 800 x 450 units.
            return std::max(ratio.x, ratio.y);
    }
    return 1;
}

// ---- CanvasGroup ----

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

// Alphas multiply and the flags must hold in every group: 0.5 under 0.5 gives 0.25. If the lower
// group ignores its parents, the result is 0.5.
CanvasGroupEffect EffectOfCanvasGroups(const GameObject& object) {
    CanvasGroupEffect effect;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            effect.alpha *= group->alpha();
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the inner loop, so the other groups on the same object still count
        // whatever their order.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
