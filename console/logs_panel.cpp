/*
 * Keeps a sliding set of pooled rows in step with the scroll position of the log list. A scroll or
 * a new entry count leads to UpdateScroll, which turns the content's offset into an index range
 * and has CheckBottomWise and CheckTopWise return rows to the pool and take others. _visibleLogs
 * stays in ascending index order, since both checks and the index getters read its two ends. When
 * the buffer shifts, rows keep their places and reload their entries. A tap travels from the row
 * through the shared logItemClicked event to the panel's detail text.
 */
#include "console/logs_panel.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "console/in_game_console.h"
#include "console/view_building.h"
#include "engine/core/font.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace game {

namespace {

// Shared by rows, pool and panel. Only rows owns the items; the idle queue and the panel's
// _visibleLogs hold plain pointers to them, which stay valid when the vector grows because each
// item has its own allocation.
struct LogsPanelStatics {
    engine::Event<const engine::LogEntry&> logItemClicked;
    engine::Ref<InGameConsoleLogsPanel> instance;
    std::vector<std::unique_ptr<InGameConsoleLogItem>> rows;  // every row made; none is destroyed
    std::deque<InGameConsoleLogItem*> _inPoolLogItems;
};

LogsPanelStatics& Statics() {
    return engine::StaticState<LogsPanelStatics>();
}

using detail::MakeRect;
using detail::MakeScrollView;
using detail::Stretch;
using detail::TopContent;

// Builds the object tree of one row and registers its item in rows. The row is left inactive, and
// ProvideLogItem switches it on.
InGameConsoleLogItem* MakeRow(engine::Transform* parent) {
    engine::RectTransform* rect = MakeRect("~LogItem", parent);
    engine::GameObject* object = rect->gameObject();
    auto* behaviour = object->AddComponent<InGameConsoleLogItem::InGameConsoleLogItemBehaviour>();
    // With the pivot and both anchors on the top edge, an anchored y of minus index times the row
    // height puts the row's top exactly there. Anchors from 0 to 1 in x make a width delta of 0
    // mean full width.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, InGameConsoleLogItem::LOG_ITEM_HEIGHT});

    engine::RectTransform* bg = MakeRect("~LogItemBG", rect);
    Stretch(bg);
    auto* image = bg->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* textRect = MakeRect("~LogItemText", rect);
    Stretch(textRect);
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->SetFont(engine::Font::GetBuiltin("Arial"));
    text->SetFontSize(32);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The label covers the whole row, so it must not catch the pointer itself; the background
    // image is left as the row's target.
    text->raycastTarget = false;

    behaviour->LogText = text;
    behaviour->RectTransform = rect;
    behaviour->BackgroundImage = image;
    object->SetActive(false);
    auto& rows = Statics().rows;
    rows.push_back(std::make_unique<InGameConsoleLogItem>(behaviour));
    return rows.back().get();
}

}  // namespace

// ---- rows ---------------------------------------------------------------------------------------

engine::Event<const engine::LogEntry&>& InGameConsoleLogItem::LogItemClicked() {
    return Statics().logItemClicked;
}

// Keeps its own copy of the entry, so a later tap reports what the row shows even if the buffer
// has moved on since.
void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::SetLog(const engine::LogEntry& entry,
                                                                 engine::Color color) {
    _log = entry;
    if (engine::Text* text = LogText.get()) {
        text->color = color;
        // The style is set in both cases because rows are reused: one that last showed an
        // exception would otherwise stay bold for an ordinary entry.
        const bool strong = entry.type == engine::LogType::Exception || entry.type == engine::LogType::Assert;
        text->SetFontStyle(strong ? engine::FontStyle::Bold : engine::FontStyle::Normal);
        text->SetText(entry.message);
    }
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnPointerClick(const engine::PointerEventData&) {
    LogItemClicked().Raise(_log);
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnEnable() {
    transform()->SetLocalScale(glm::vec3(1));
}

// Places the row by its index: index 3 gives y = -126 and the odd background. CurrentLogIndex is
// stored before the behaviour is checked, as the panel's range checks compare it for every row in
// use.
void InGameConsoleLogItem::SetLogIndex(int index) {
    CurrentLogIndex = index;
    InGameConsoleLogItemBehaviour* b = behaviour_.get();
    if (!b) return;
    if (engine::RectTransform* rect = b->RectTransform.get()) {
        rect->SetAnchoredPosition({0, -LOG_ITEM_HEIGHT * static_cast<float>(index)});
        rect->SetSizeDelta({0, LOG_ITEM_HEIGHT});
    }
    if (engine::Image* bg = b->BackgroundImage.get()) bg->color = index % 2 != 0 ? _bgColorOdd : _bgColorEven;
}

void InGameConsoleLogItem::SetLog(const engine::LogEntry& entry, engine::Color color) {
    if (auto* b = behaviour_.get()) b->SetLog(entry, color);
}

void InGameConsoleLogItem::Enable() {
    if (auto* b = behaviour_.get()) b->gameObject()->SetActive(true);
}

void InGameConsoleLogItem::Disable() {
    if (auto* b = behaviour_.get()) b->gameObject()->SetActive(false);
}

// The parent counts only when a new row is built; a row taken from the queue stays under the
// parent it was made with.
InGameConsoleLogItem* InGameConsoleLogItemPool::ProvideLogItem(engine::Transform* parent) {
    auto& idle = Statics()._inPoolLogItems;
    InGameConsoleLogItem* item = nullptr;
    if (!idle.empty()) {
        item = idle.front();
        idle.pop_front();
    } else {
        item = MakeRow(parent);
    }
    item->Enable();
    return item;
}

// The caller must also drop the row from its own list and must not hand it in twice, or two later
// requests would receive the same item.
void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem* item) {
    item->Disable();
    Statics()._inPoolLogItems.push_back(item);
}

std::size_t InGameConsoleLogItemPool::IdleCount() {
    return Statics()._inPoolLogItems.size();
}

// ---- the panel ----------------------------------------------------------------------------------

InGameConsoleLogsPanel* InGameConsoleLogsPanel::Instance() {
    return Statics().instance.get();
}

InGameConsoleLogsPanel* InGameConsoleLogsPanel::InitializePanel(engine::Transform* parent) {
    if (auto* existing = Instance()) return existing;
    engine::RectTransform* rect = MakeRect("~LogsPanel", parent);
    auto* panel = rect->gameObject()->AddComponent<InGameConsoleLogsPanel>();
    Statics().instance = panel;
    // The panel takes the middle 80 percent of the parent's height, and the list and the detail
    // view take half of that each. Under a parent 1000 high, the panel is 800 and the list 400.
    Stretch(rect, {0, 0.1f}, {1, 0.9f});
    auto* background = rect->gameObject()->AddComponent<engine::Image>();
    background->color = engine::Color{0, 0, 0, 0.87f};

    engine::ScrollRect* list = MakeScrollView("~LogItemsScrollRect", rect, {0, 0.5f}, {1, 1});
    engine::ScrollRect* detail = MakeScrollView("~LogDetailScrollRect", rect, {0, 0}, {1, 0.5f});
    panel->_scrollRectLogItemsField = list;
    panel->_scrollRectLogDetailField = detail;
    auto* listRect = static_cast<engine::RectTransform*>(list->transform());
    // Measured after the list has been stretched, and kept: VisibleRange uses this stored value,
    // while ContentHeight reads the rectangle afresh.
    panel->_heightOfLogsView = listRect->rect().height;

    engine::RectTransform* listContent = MakeRect("~LogItemsScrollRectContent", listRect);
    listContent->gameObject()->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
    TopContent(listContent, panel->_heightOfLogsView);
    list->SetContent(listContent);
    panel->_logsContentRT = listContent;

    engine::RectTransform* detailContent = MakeRect("~LogDetailsScrollRectContent", detail->transform());
    detailContent->gameObject()->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
    TopContent(detailContent, 0);
    detail->SetContent(detailContent);

    // The callbacks hold a Ref instead of a raw pointer, so a notification that finds the Ref
    // empty does nothing. The tokens are kept for OnDestroy.
    engine::Ref<InGameConsoleLogsPanel> self = panel;
    panel->countToken_ = InGameConsole::LogCountChanged().Subscribe([self] {
        if (auto* p = self.get()) p->OnLogCountChanged();
    });
    panel->shiftToken_ = InGameConsole::LogsShifted().Subscribe([self] {
        if (auto* p = self.get()) p->UpdateVisibleLogs();
    });

    // The layout group stacks children in order, so this spacer has to be created before the text
    // to leave 25 units above it.
    engine::RectTransform* padding = MakeRect("~PaddingObject", detailContent);
    padding->SetSizeDelta({0, 25});
    engine::RectTransform* textRect = MakeRect("~LogDetailText", detailContent);
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->SetFont(engine::Font::GetBuiltin("Arial"));
    text->SetFontSize(75);
    textRect->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::FitMode::PreferredSize);
    textRect->SetLocalScale(glm::vec3(1));
    panel->_detailsText = text;
    auto* layout = detailContent->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({25, 25, 0, 0});
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    // Heights are left to the children: the spacer keeps its 25 and the text keeps the height its
    // own fitter gives it. The fitter on the content then follows their sum, which sets how far
    // the detail view scrolls.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    detailContent->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::FitMode::PreferredSize);
    InGameConsoleLogItem::LogItemClicked().Subscribe(panel, &InGameConsoleLogsPanel::OnLogItemClicked);

    rect->gameObject()->SetActive(false);
    list->onValueChanged.Subscribe(panel, &InGameConsoleLogsPanel::UpdateScroll);
    return panel;
}

// Returns early when no runtime is current, before either console event is touched.
void InGameConsoleLogsPanel::OnDestroy() {
    if (!engine::Runtime::TryCurrent()) return;
    InGameConsole::LogCountChanged().Unsubscribe(countToken_);
    InGameConsole::LogsShifted().Unsubscribe(shiftToken_);
}

// First and last index to keep for a scroll offset y, both inclusive, with a margin of 64 on each
// side. With y = 420 and a view height of 400, the first is ceil(356 / 42) = 9 and the last
// ceil(884 / 42) = 22. At y = 0 the first is ceil(-64 / 42) = -1, so the range is not clamped to
// the buffer and callers must cope with indexes that have no entry.
std::pair<int, int> InGameConsoleLogsPanel::VisibleRange(float y) const {
    const float h = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
    return {static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / h)),
            static_cast<int>(std::ceil((y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE) / h))};
}

// With a viewport of 400, 5 entries need 210 and give 400, while 100 entries give 4200. Without a
// console the count is 0 and the viewport height remains.
float InGameConsoleLogsPanel::ContentHeight() const {
    InGameConsole* console = InGameConsole::Instance();
    const int count = console ? console->LogCount() : 0;
    const auto* viewport = static_cast<engine::RectTransform*>(_scrollRectLogItemsField->transform());
    return std::max(static_cast<float>(count) * InGameConsoleLogItem::LOG_ITEM_HEIGHT,
                    viewport->rect().height);
}

void InGameConsoleLogsPanel::ResizeContent() {
    engine::RectTransform* content = _logsContentRT.get();
    if (!content) return;
    content->SetSizeDelta({content->sizeDelta().x, ContentHeight()});
    // A new count can leave the offset unchanged, and UpdateScroll would then run only the top
    // check, which adds no rows below the last one. The flag makes it run both.
    _forceCheck = true;
    UpdateScroll({});
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
    ResizeContent();
}

// The argument is ignored; the position is read from the content, whose anchored y grows as the
// list is scrolled down. Moving down frees rows at the top and fills the bottom, and moving up
// does the reverse, so one check per call is enough unless _forceCheck is set.
void InGameConsoleLogsPanel::UpdateScroll(glm::vec2) {
    engine::RectTransform* content = _logsContentRT.get();
    if (!content) return;
    const float y = content->anchoredPosition().y;
    const auto range = VisibleRange(y);
    if (_forceCheck) {
        CheckBottomWise(range);
        CheckTopWise(range);
        _forceCheck = false;
    } else if (y > _lastPosY) {
        CheckBottomWise(range);
    } else {
        CheckTopWise(range);
    }
    _lastPosY = y;
}

// Drops rows above the range, then appends below the last one kept. With rows 9 to 22 in use and a
// range of 12 to 25, rows 9 to 11 go to the pool and 23 to 25 are added. After a jump past all
// rows the list is empty and filling starts at range.first.
void InGameConsoleLogsPanel::CheckBottomWise(std::pair<int, int> range) {
    while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex < range.first) {
        InGameConsoleLogItemPool::ToPool(_visibleLogs.front());
        _visibleLogs.erase(_visibleLogs.begin());
    }
    const int start =
        _visibleLogs.empty() ? range.first : std::max(range.first, _visibleLogs.back()->CurrentLogIndex + 1);
    InGameConsole* console = InGameConsole::Instance();
    if (!console) return;
    engine::LogEntry entry;
    for (int i = start; i <= range.second; ++i) {
        // Indexes without an entry, such as those past the end of a short buffer, are skipped and
        // take no row from the pool.
        if (!console->TryGetLogItem(i, entry)) continue;
        InGameConsoleLogItem* row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT.get());
        row->SetLog(entry, ColorOf(entry.type));
        row->SetLogIndex(i);
        _visibleLogs.push_back(row);
    }
}

// Mirror of CheckBottomWise: with rows 12 to 25 in use and a range of 9 to 22, rows 25 to 23 are
// returned, then 11, 10 and 9 are added. Counting down and inserting each at the front keeps the
// list ascending.
void InGameConsoleLogsPanel::CheckTopWise(std::pair<int, int> range) {
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex > range.second) {
        InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
        _visibleLogs.pop_back();
    }
    const int start = _visibleLogs.empty()
                          ? range.second
                          : std::min(range.second, _visibleLogs.front()->CurrentLogIndex - 1);
    InGameConsole* console = InGameConsole::Instance();
    if (!console) return;
    engine::LogEntry entry;
    for (int i = start; i >= range.first; --i) {
        if (!console->TryGetLogItem(i, entry)) continue;
        InGameConsoleLogItem* row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT.get());
        row->SetLogIndex(i);
        row->SetLog(entry, ColorOf(entry.type));
        _visibleLogs.insert(_visibleLogs.begin(), row);
    }
}

void InGameConsoleLogsPanel::UpdateVisibleLogs() {
    InGameConsole* console = InGameConsole::Instance();
    if (!console) return;
    engine::LogEntry entry;
    // Walks a copy, because the loop erases from _visibleLogs.
    for (InGameConsoleLogItem* row : std::vector<InGameConsoleLogItem*>(_visibleLogs)) {
        if (console->TryGetLogItem(row->CurrentLogIndex, entry)) {
            row->SetLog(entry, ColorOf(entry.type));
        } else {
            // The buffer shrank (its capacity was lowered): the row has no entry left to show.
            InGameConsoleLogItemPool::ToPool(row);
            std::erase(_visibleLogs, row);
        }
    }
    // A full buffer keeps its count, so the content keeps its height; a lowered capacity shrinks the
    // buffer whether or not the rows in use lost their entries, and the content follows the count.
    if (engine::RectTransform* content = _logsContentRT.get();
        content && content->sizeDelta().y != ContentHeight())
        ResizeContent();
}

// Includes rows held in the margin outside the window, so it can be lower than the first index
// actually on screen; empty when no row is in use.
std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
    if (_visibleLogs.empty()) return std::nullopt;
    return _visibleLogs.front()->CurrentLogIndex;
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
    if (_visibleLogs.empty()) return std::nullopt;
    return _visibleLogs.back()->CurrentLogIndex;
}

void InGameConsoleLogsPanel::OnLogItemClicked(const engine::LogEntry& entry) {
    engine::Text* text = _detailsText.get();
    if (!text) return;
    text->SetText("");
    text->color = ColorOf(entry.type);
    text->SetText("<b>" + entry.message + "</b>\n" + "<size=32>" + entry.stackTrace + "</size>");
    auto* textRect = static_cast<engine::RectTransform*>(text->transform());
    // The text goes first: its fitter must settle the new height before the parent's layout adds
    // up its children, or the scrollable height would follow the previous entry.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
    if (auto* parent = dynamic_cast<engine::RectTransform*>(textRect->parent()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

}  // namespace game
