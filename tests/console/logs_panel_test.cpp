/*
 * Checks that the log panel keeps rows only for the entries near its view, reuses them while
 * scrolling and binds them to the right entry when the buffer shifts or shrinks. The helpers open
 * the panel with a tap, log entries and let them settle, or move the content and tick so the panel
 * can follow. An entry index is a position in the current buffer, not a lasting identity: once the
 * oldest entry drops out, the same index means a later message. Tests therefore compare row texts
 * with the console's buffer as well as the indices.
 */
#include "console/logs_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/test_input.h"
#include "tests/console/console_fixture.h"

namespace game {
namespace {

using engine::Debug;

class LogsPanelTest : public testing::ConsoleFixture {
  protected:
    // The first tap on the corner button leads from no panel to the logs, so one tap is enough.
    // Sets both console and panel, which the other helpers dereference, so it has to come first.
    void ShowLogs() {
        console = StartAllowed();
        ASSERT_TRUE(engine::TestInput::Tap("~InGameConsole/~_switchingButton"));
        Tick(3);
        panel = InGameConsoleLogsPanel::Instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    }
    // Settles once after the whole batch, so the panel takes up many entries together and not one
    // by one.
    void LogMany(int count, const std::string& prefix = "entry ") {
        for (int i = 0; i < count; ++i) Debug::Log(prefix + std::to_string(i));
        Settle();
    }
    // A larger y moves the content up and brings later entries into view. The ticks give the panel
    // time to rebuild its rows before a test reads them.
    void ScrollTo(float y) {
        engine::RectTransform* content = panel->logsContent();
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        Tick(2);
    }
    std::vector<int> VisibleIndices() const {
        std::vector<int> out;
        for (auto* row : panel->visibleLogs()) out.push_back(row->CurrentLogIndex);
        return out;
    }
    // The window of entry indices that should have rows for a content offset of y.
    std::pair<int, int> Window(float y) const {
        // Both ends are rounded up and the second index is inclusive. With rows 40 high and a
        // tolerance of 60, y = 200 would start at ceil(140 / 40) = 4, and y = 0 at ceil(-60 / 40)
        // = -1. The result isn't limited to entries that exist, so callers clamp it.
        const float h = InGameConsoleLogItem::LOG_ITEM_HEIGHT,
                    tolerance = InGameConsoleLogsPanel::VIEW_BOUNDS_TOLERANCE;
        return {static_cast<int>(std::ceil((y - tolerance) / h)),
                static_cast<int>(std::ceil((y + panel->heightOfLogsView() + tolerance) / h))};
    }
    // Checks the binding of row to entry: text, position and active state. Entry i sits i row
    // heights below the top, hence the negative y.
    void ExpectRowsShowTheirEntries() const {
        engine::LogEntry entry;
        for (auto* row : panel->visibleLogs()) {
            // Fails if a row still points at an index that the buffer no longer holds.
            ASSERT_TRUE(console->TryGetLogItem(row->CurrentLogIndex, entry));
            EXPECT_EQ(row->behaviour()->LogText->text(), entry.message);
            EXPECT_EQ(row->behaviour()->RectTransform->anchoredPosition().y,
                      -InGameConsoleLogItem::LOG_ITEM_HEIGHT * static_cast<float>(row->CurrentLogIndex));
            EXPECT_TRUE(row->behaviour()->gameObject()->activeSelf());
        }
    }

    InGameConsole* console = nullptr;
    InGameConsoleLogsPanel* panel = nullptr;
};

TEST_F(LogsPanelTest, TheFirstEntriesGetRowsFromTheTopWithAlternatingBackgrounds) {
    ShowLogs();
    EXPECT_TRUE(panel->visibleLogs().empty());
    Debug::Log("first");
    Settle();
    ASSERT_EQ(panel->visibleLogs().size(), 1u);
    auto* row = panel->visibleLogs()[0];
    EXPECT_EQ(row->CurrentLogIndex, 0);
    // Backgrounds follow the parity of the entry index: 0 gets the even colour and 1 the odd one.
    EXPECT_EQ(row->behaviour()->BackgroundImage->color, InGameConsoleLogItem::_bgColorEven);
    EXPECT_EQ(row->behaviour()->RectTransform->anchoredPosition().y, 0);
    Debug::LogError("second");
    Settle();
    ASSERT_EQ(panel->visibleLogs().size(), 2u);
    row = panel->visibleLogs()[1];
    EXPECT_EQ(row->behaviour()->BackgroundImage->color, InGameConsoleLogItem::_bgColorOdd);
    EXPECT_EQ(row->behaviour()->LogText->color, InGameConsoleLogsPanel::ColorOf(engine::LogType::Error));
    EXPECT_EQ(row->behaviour()->LogText->text(), "second");
}

TEST_F(LogsPanelTest, ScrollingThroughALargeBufferShowsOnlyTheWindowFromPooledRows) {
    ShowLogs();
    InGameConsoleConfig::SetMaxTrackedLogCount(1000);
    LogMany(1000);
    const auto top = Window(0);
    EXPECT_EQ(VisibleIndices().front(), 0);
    EXPECT_EQ(VisibleIndices().back(), top.second);
    const std::size_t rowsAtTop = panel->visibleLogs().size();
    // Whole rows that fit, plus 2, because an inclusive range between two rounded-up ends can hold
    // that many more. A span of 2.5 rows from 1.0 to 3.5 covers indices 1 to 4: four rows, or 2 +
    // 2.
    const std::size_t bound =
        static_cast<std::size_t>((panel->heightOfLogsView() + 128) / InGameConsoleLogItem::LOG_ITEM_HEIGHT) +
        2;
    EXPECT_LE(rowsAtTop, bound);

    // The offsets go far down and then back up, so rows must be released and taken again in both
    // directions. The added 10 puts one of them off a row boundary.
    for (float y : {42.0f * 3, 42.0f * 500 + 10, 42.0f * 950, 42.0f * 20, 0.0f}) {
        SCOPED_TRACE(y);
        ScrollTo(y);
        const auto window = Window(y);
        const std::vector<int> indices = VisibleIndices();
        ASSERT_FALSE(indices.empty());
        EXPECT_EQ(indices.front(), std::max(window.first, 0));
        // Indices end at 999 with 1000 entries, so a window reaching past the end is cut there.
        EXPECT_EQ(indices.back(), std::min(window.second, 999));
        // Rows are kept in ascending order without gaps or duplicates, which lets front() and
        // back() stand for the whole range.
        for (std::size_t i = 1; i < indices.size(); ++i) EXPECT_EQ(indices[i], indices[i - 1] + 1);
        EXPECT_LE(indices.size(), bound);
        ExpectRowsShowTheirEntries();
    }
    // Rows are recycled, never more than the window needs.
    EXPECT_LE(panel->visibleLogs().size() + InGameConsoleLogItemPool::IdleCount(), 2 * bound);
}

// With 30 entries in a buffer of 30, one more pushes out "entry 0", and index 0 now means "entry
// 1". The visible indices stay the same, so a panel that compared only indices would keep showing
// old texts.
TEST_F(LogsPanelTest, AShiftOfAFullBufferRebindsTheRowsInPlace) {
    ShowLogs();
    InGameConsoleConfig::SetMaxTrackedLogCount(30);
    LogMany(30);
    const std::vector<int> before = VisibleIndices();
    Debug::Log("newest");
    Settle();
    EXPECT_EQ(VisibleIndices(), before);
    EXPECT_EQ(panel->visibleLogs()[0]->behaviour()->LogText->text(), "entry 1");
    ExpectRowsShowTheirEntries();
}

TEST_F(LogsPanelTest, ALoweredCapacityLeavesNoRowForAnEntryThatIsGone) {
    ShowLogs();
    LogMany(40);
    ASSERT_GT(panel->visibleLogs().size(), 5u);
    InGameConsoleConfig::SetMaxTrackedLogCount(3);
    Debug::Log("newest");
    Settle();
    // The two latest old entries and "newest" are left, at indices 0 to 2; rows for higher indices
    // have to go.
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{0, 1, 2}));
    ExpectRowsShowTheirEntries();
    EXPECT_EQ(panel->visibleLogs()[2]->behaviour()->LogText->text(), "newest");
}

// However the capacity is lowered, the list's content is as tall as the entries left, so scrolling to
// its bottom shows the newest ones: whether the rows in use lose their entries (scrolled near the end)
// or all keep them (at the top).
TEST_F(LogsPanelTest, ALoweredCapacityShrinksTheContentToTheEntriesLeft) {
    struct Case {
        int logged;
        int capacity;
        float scrolledTo;  // before the capacity is lowered; < 0: the end of the list
    };
    // At the top, 200 to 150 leaves the first rows their indices, while at the end those near 199
    // vanish. 40 to 3 leaves fewer entries than were visible, and the last case starts in the
    // middle, at an index that survives.
    for (const Case& c : {Case{200, 150, 0}, Case{200, 150, -1}, Case{40, 3, 0}, Case{200, 120, 42 * 100}}) {
        SCOPED_TRACE(::testing::Message() << c.logged << " to " << c.capacity << " at " << c.scrolledTo);
        Restart();
        ShowLogs();
        LogMany(c.logged);
        const float h = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
        // The end of the list is the offset at which the bottom of the last row meets the bottom
        // of the view.
        ScrollTo(c.scrolledTo >= 0 ? c.scrolledTo
                                   : static_cast<float>(c.logged) * h - panel->heightOfLogsView());
        InGameConsoleConfig::SetMaxTrackedLogCount(c.capacity);
        Debug::Log("newest");
        Settle();
        ASSERT_EQ(console->LogCount(), c.capacity);
        // The content is never shorter than the view, which matters when only a few entries are
        // left.
        EXPECT_EQ(panel->logsContent()->sizeDelta().y,
                  std::max(static_cast<float>(c.capacity) * h, panel->heightOfLogsView()));
        ExpectRowsShowTheirEntries();

        // The end of the list, as far as a drag can take it, shows the newest entries.
        ScrollTo(panel->logsContent()->sizeDelta().y - panel->heightOfLogsView());
        ASSERT_FALSE(panel->visibleLogs().empty());
        EXPECT_EQ(VisibleIndices().back(), c.capacity - 1);
        EXPECT_EQ(panel->visibleLogs().back()->behaviour()->LogText->text(), "newest");
        ExpectRowsShowTheirEntries();
    }
}

TEST_F(LogsPanelTest, TappingARowShowsItsMessageAndStackTraceInItsColour) {
    ShowLogs();
    Debug::Log("plain");
    Debug::LogError("it broke");
    Settle();
    auto* row = panel->visibleLogs()[1];
    engine::TestInput::TapAt(engine::RectTransformUtility::CenterOnScreen(*row->behaviour()->RectTransform));
    Tick(3);
    const std::string text = panel->detailsText()->text();
    // rfind with position 0 matches only at the start of the text, so this is a prefix check: the
    // message in bold, then the stack trace in a smaller size on the next line.
    EXPECT_EQ(text.rfind("<b>it broke</b>\n<size=32>at ", 0), 0u) << text;
    EXPECT_NE(text.find("logs_panel_test.cpp"), std::string::npos);
    EXPECT_EQ(panel->detailsText()->color, InGameConsoleLogsPanel::ColorOf(engine::LogType::Error));
    EXPECT_EQ(panel->detailsText()->fontSize(), 75);
    EXPECT_EQ(row->behaviour()->LogText->fontStyle(), engine::FontStyle::Normal);
}

TEST_F(LogsPanelTest, EntriesBufferedBeforeTheViewsAppearAtTheFirstNotice) {
    AllowOnly(testing::kAllowedId);
    InGameConsole::IdentifierCallback answer;
    // Keeps the callback instead of answering it, which holds the console at the stage before its
    // views exist.
    InGameConsole::SetIdentifierRequest([&answer](InGameConsole::IdentifierCallback a) { answer = a; });
    console = Start(std::nullopt);
    Tick();
    Debug::LogAssertion("early assert");
    // Moves the assertion into the buffer before the answer arrives. Nothing is logged afterwards,
    // so the single row can only come from the buffered entry.
    console->Flush();
    answer(testing::kAllowedId);
    Tick(3);
    panel = InGameConsoleLogsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->visibleLogs().size(), 1u);
    EXPECT_EQ(panel->visibleLogs()[0]->behaviour()->LogText->fontStyle(), engine::FontStyle::Bold);
}

}  // namespace
}  // namespace game
