#pragma once
// The console's log viewer: one row per buffered entry, coloured by log type, above a detail view of
// the tapped entry's message and stack trace. The list is virtualised: only the rows near the visible
// window exist, taken from a pool, so the number of rows follows the window's height, not the buffer.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace game {

class InGameConsoleLogItem {
  public:
    static constexpr float LOG_ITEM_HEIGHT = 42;
    static constexpr engine::Color _bgColorOdd{0, 0, 0, 1};
    static constexpr engine::Color _bgColorEven{0.1f, 0.1f, 0.1f, 1};
    // Raised with the row's entry when a row is tapped (main thread).
    static engine::Event<const engine::LogEntry&>& LogItemClicked();

    class InGameConsoleLogItemBehaviour : public engine::Behaviour, public engine::IPointerClickHandler {
      public:
        engine::Ref<engine::Text> LogText;
        engine::Ref<engine::RectTransform> RectTransform;
        engine::Ref<engine::Image> BackgroundImage;
        engine::LogEntry _log;

        void SetLog(const engine::LogEntry& entry, engine::Color color);
        void OnPointerClick(const engine::PointerEventData& eventData) override;
        void OnEnable() override;
    };

    explicit InGameConsoleLogItem(InGameConsoleLogItemBehaviour* behaviour) : behaviour_(behaviour) {}
    int CurrentLogIndex = -1;

    void SetLogIndex(int index);
    void SetLog(const engine::LogEntry& entry, engine::Color color);
    void Enable();
    void Disable();
    InGameConsoleLogItemBehaviour* behaviour() const { return behaviour_.get(); }

  private:
    engine::Ref<InGameConsoleLogItemBehaviour> behaviour_;
};

// Idle rows, first in first out.
struct InGameConsoleLogItemPool {
    static InGameConsoleLogItem* ProvideLogItem(engine::Transform* parent);
    static void ToPool(InGameConsoleLogItem* item);
    static std::size_t IdleCount();
};

class InGameConsoleLogsPanel : public engine::Behaviour {
  public:
    static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
    static constexpr std::array<engine::Color, 5> _colorMapping{{
        {1, 0, 0, 1},        // Error
        {1, 0.1f, 0.7f, 1},  // Assert
        {1, 0.5f, 0.3f, 1},  // Warning
        {1, 1, 1, 1},        // Log
        {1, 0, 1, 1},        // Exception
    }};
    static engine::Color ColorOf(engine::LogType type) {
        return _colorMapping[static_cast<std::size_t>(type)];
    }

    // Builds the panel under `parent` once (inactive) and returns it; later calls return the same panel.
    static InGameConsoleLogsPanel* InitializePanel(engine::Transform* parent);
    static InGameConsoleLogsPanel* Instance();

    void UpdateScroll(glm::vec2 position);
    void UpdateVisibleLogs();
    void CheckBottomWise(std::pair<int, int> range);
    void CheckTopWise(std::pair<int, int> range);
    std::optional<int> FirstVisibleLogsIndex() const;
    std::optional<int> LastVisibleLogsIndex() const;
    void InitializeLogItemsField() {}

    const std::vector<InGameConsoleLogItem*>& visibleLogs() const { return _visibleLogs; }
    engine::ScrollRect* logItemsScrollRect() const { return _scrollRectLogItemsField.get(); }
    engine::RectTransform* logsContent() const { return _logsContentRT.get(); }
    engine::Text* detailsText() const { return _detailsText.get(); }
    float heightOfLogsView() const { return _heightOfLogsView; }

    void OnDestroy() override;

  private:
    void OnLogCountChanged();
    void OnLogItemClicked(const engine::LogEntry& entry);
    // As tall as the buffered entries' rows, and at least as tall as the list's viewport.
    float ContentHeight() const;
    void ResizeContent();
    std::pair<int, int> VisibleRange(float y) const;

    engine::Ref<engine::ScrollRect> _scrollRectLogItemsField;
    engine::Ref<engine::ScrollRect> _scrollRectLogDetailField;
    engine::Ref<engine::RectTransform> _logsContentRT;
    float _heightOfLogsView = 0;
    float _lastPosY = 0;
    bool _forceCheck = false;
    std::vector<InGameConsoleLogItem*> _visibleLogs;
    engine::Ref<engine::Text> _detailsText;
    engine::SubscriptionToken countToken_, shiftToken_;
};

}  // namespace game
