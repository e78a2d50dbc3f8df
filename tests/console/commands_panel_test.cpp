/*
 * Drives the commands panel through a running console: members are marked for the in-game console,
 * the panel scans them and builds rows, and the tests type into a row's editors, press its buttons
 * and read back the result. The fixture resets Marked and binds its members again at each restart,
 * before the console starts, so the scan finds them. BuildPanel must run before Row or Labels is
 * used, since those look only at rows already built. Outcomes are checked in the Marked statics,
 * in the console's settings and in the captured log.
 */
#include "console/commands_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/reflect/enum_names.h"
#include "engine/ui/test_input.h"
#include "tests/console/console_fixture.h"

namespace game {
namespace {

using engine::BoundValue;
using engine::LogType;
using Panel = InGameConsoleCommandsPanel;

// Calm, the first value, is what the Record test expects in the editor of a parameter declared
// without a default.
enum class Mood { Calm, Anxious, Happy };
// A type the panel has no editor for; its row is expected to have neither editors nor buttons.
struct Opaque {};

// The members a test module marks; reset for every runtime.
struct Marked {
    static inline bool flag = false;
    static inline int count = 0;
    static inline unsigned units = 0;
    static inline std::int64_t big = 0;
    static inline std::uint64_t huge = 0;
    static inline float ratio = 0;
    static inline double precise = 0;
    static inline std::string name;
    static inline Mood mood = Mood::Calm;
    static inline Opaque opaque;
    static inline std::vector<std::string> calls;

    // The non-zero values let the tests tell an editor that shows the field's current value from
    // one that starts at a type's default: Count must open as 7, Ratio as 0.25, Name as Ada and
    // Mood as Anxious. The failing-setter and wrong-thread tests also rely on count being 7.
    static void Reset() {
        flag = false;
        count = 7;
        units = 0;
        big = 0;
        huge = 0;
        ratio = 0.25f;
        precise = 0;
        name = "Ada";
        mood = Mood::Anxious;
        calls.clear();
    }
    // Joins the arguments into one string in parameter order, so a single comparison shows that
    // none was swapped, lost or converted wrongly. True, 3, 15, hi and Happy give "true 3 15 hi
    // Happy".
    static void Record(bool b, int i, float f, std::string s, Mood m) {
        calls.push_back((b ? "true " : "false ") + std::to_string(i) + " " +
                        CommandValues::ToText(f, {engine::BoundKind::Float, "float", {}}) + " " + s + " " +
                        engine::EnumName(m));
    }
    static int Twice(int value) { return 2 * value; }
    // The panel has to catch this, log it as an exception and hand its text back as the command's
    // result.
    [[noreturn]] static void Fail() { throw std::runtime_error("the command failed"); }
    // An empty optional, which the panel is expected to show as "null".
    static std::optional<std::string> Nothing() { return std::nullopt; }
};

constexpr const char* kGroup = "Test Commands";

// Binds the test members in an order that matters: the listing test expects members of one kind to
// keep the order of these calls, while methods move ahead of properties and properties ahead of
// fields. A member added or moved here changes the lists expected there.
void MarkTestMembers() {
    // The names, in the order of the enumerators, are the texts used for a Mood in editors, in
    // fetched values and in what Record stores.
    engine::RegisterEnum<Mood>("Mood", {"Calm", "Anxious", "Happy"});
    using engine::InGameConsoleBindFieldAttribute;
    using engine::InGameConsoleBindMethodAttribute;
    using engine::InGameConsoleBindPropertyAttribute;
    // Wraps one marker in a vector because a member may carry several, as Marked.Twice does below.
    auto field = [](const char* label) {
        return std::vector{InGameConsoleBindFieldAttribute(label, kGroup)};
    };
    // Fields first, so the listing shows the group's methods coming before them.
    engine::BindField<bool>("Marked.flag", field("Flag"), []() -> bool& { return Marked::flag; });
    engine::BindField<int>("Marked.count", field("Count"), []() -> int& { return Marked::count; });
    engine::BindField<unsigned>("Marked.units", field("Units"), []() -> unsigned& { return Marked::units; });
    engine::BindField<std::int64_t>("Marked.big", field("Big"),
                                    []() -> std::int64_t& { return Marked::big; });
    engine::BindField<std::uint64_t>("Marked.huge", field("Huge"),
                                     []() -> std::uint64_t& { return Marked::huge; });
    engine::BindField<float>("Marked.ratio", field("Ratio"), []() -> float& { return Marked::ratio; });
    engine::BindField<double>("Marked.precise", field("Precise"),
                              []() -> double& { return Marked::precise; });
    engine::BindField<std::string>("Marked.name", field("Name"),
                                   []() -> std::string& { return Marked::name; });
    engine::BindField<Mood>("Marked.mood", field("Mood"), []() -> Mood& { return Marked::mood; });
    engine::BindField<Opaque>("Marked.opaque", field("Opaque"), []() -> Opaque& { return Marked::opaque; });
    // The empty last argument leaves the property without a setter, so its row must offer no "Call
    // Setter" button.
    engine::BindProperty<std::optional<std::string>>(
        "Marked.Nothing", {InGameConsoleBindPropertyAttribute("Nothing", kGroup)}, &Marked::Nothing, {});
    // Reads and writes the same static as the field Marked.count, so a test can check a setter's
    // effect directly in Marked::count.
    engine::BindProperty<int>(
        "Marked.Count", {InGameConsoleBindPropertyAttribute("Count Property", kGroup)},
        [] { return Marked::count; }, [](int value) { Marked::count = value; });
    // The list names the parameters in order, some with defaults. Here i and m have none, so their
    // editors start from what the panel picks for the type: an empty text for the int and Calm for
    // the enum.
    engine::BindMethod("Marked.Record", &Marked::Record, {InGameConsoleBindMethodAttribute("Record", kGroup)},
                       {{"b", true}, {"i"}, {"f", 0.5f}, {"s", std::string("hi")}, {"m"}});
    engine::BindMethod("Marked.Fail", &Marked::Fail, {InGameConsoleBindMethodAttribute("Fail", kGroup)});
    // One member, two markers: listed under each.
    engine::BindMethod("Marked.Twice", &Marked::Twice,
                       {InGameConsoleBindMethodAttribute("Twice", kGroup),
                        InGameConsoleBindMethodAttribute("Twice Elsewhere", "Other Group")},
                       {{"value"}});
}

// Adds the marked members to the console fixture, with helpers that build the panel and find its
// rows.
class CommandsPanelTest : public testing::ConsoleFixture {
  protected:
    // Restart calls this after the new runtime and its modules are in place and before a test
    // starts the console. The bindings have to be made again each time because a fresh runtime
    // starts with its statics reset.
    void OnRestart() override {
        Marked::Reset();
        MarkTestMembers();
    }
    // An allowed device whose commands panel has every row built.
    void BuildPanel() {
        // The order matters: the console has to be started and allowed before the scan is
        // finished, and the rows are built by the frames that follow.
        StartAllowed();
        Panel::FinishScan();
        // Rows appear over many frames, so this ticks until the panel reports it is built. The
        // limit of 400 frames turns a build that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 400 && !Panel::IsBuilt(); ++frame) Tick();
        ASSERT_TRUE(Panel::IsBuilt());
    }
    // Returns a reference, so a missing row cannot be reported as null: the check records which
    // label was not found, and the exception then ends the test before anything uses the row.
    Panel::CommandRow& Row(const char* label, const char* group = kGroup) {
        Panel::CommandRow* row = Panel::FindCommand(group, label);
        EXPECT_NE(row, nullptr) << label;
        if (!row) throw std::runtime_error("no row");
        return *row;
    }
    // Keeps the order of Panel::Rows, so comparing the result with a list checks the display order
    // as well as the contents.
    std::vector<std::string> Labels(const std::string& group) const {
        std::vector<std::string> out;
        for (const auto& row : Panel::Rows())
            if (row->data.Group == group) out.push_back(row->data.Label);
        return out;
    }
    // The texts of the stretch texts directly under an object (the parameter names).
    static std::vector<std::string> NameTexts(engine::GameObject* object) {
        std::vector<std::string> out;
        // Button captions and input field contents use inner texts too, so those are left out by
        // the name of their parent. What remains for "Set Buffered Log Count" is just
        // "maxTrackedLogCount:".
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(true))
            if (text->gameObject()->name() == "~innerText" &&
                text->transform()->parent()->gameObject()->name() != "~commandPanelButton" &&
                text->transform()->parent()->gameObject()->name() != "~commandPanelInputField")
                out.push_back(text->text());
        return out;
    }
};

TEST_F(CommandsPanelTest, TheConsolesOwnSettingsAreListedWithTheirEditors) {
    BuildPanel();
    const std::string group(InGameConsoleConfig::kGroup);
    EXPECT_EQ(Labels(group), (std::vector<std::string>{"Set Tracking Log Types", "Set Buffered Log Count",
                                                       "Stop Tracking After An Exception"}));

    Panel::CommandRow& types = Row("Set Tracking Log Types", group.c_str());
    EXPECT_EQ(types.label->text(), "Set Tracking Log Types <i><b>[METHOD]</b></i>");
    EXPECT_EQ(NameTexts(types.container.get()),
              (std::vector<std::string>{
                  "trackError:", "trackAssert:", "trackWarning:", "trackLog:", "trackException:"}));
    // One editor per bool parameter, and each starts at False, whatever types the console is
    // tracking at the moment.
    ASSERT_EQ(types.editors.size(), 5u);
    for (const auto& editor : types.editors) EXPECT_EQ(editor->Text(), "False");

    Panel::CommandRow& count = Row("Set Buffered Log Count", group.c_str());
    EXPECT_EQ(NameTexts(count.container.get()), std::vector<std::string>{"maxTrackedLogCount:"});
    ASSERT_EQ(count.editors.size(), 1u);
    // A typed number gets an input field, with validation that limits typing to integers; a bool
    // parameter is edited through a toggle instead, as the next test shows.
    EXPECT_NE(count.editors[0]->input.get(), nullptr);
    EXPECT_EQ(count.editors[0]->input->characterValidation(), engine::CharacterValidation::Integer);

    Panel::CommandRow& stop = Row("Stop Tracking After An Exception", group.c_str());
    EXPECT_EQ(stop.label->text(), "Stop Tracking After An Exception <i><b>[PROPERTY]</b></i>");
    // Building the row must not call the getter; the placeholder stays until the button is
    // pressed.
    EXPECT_EQ(stop.getResult->text(), "get result: *Not Called Yet*");
    EXPECT_NE(stop.FindButton("Call Getter"), nullptr);
    EXPECT_NE(stop.FindButton("Call Setter"), nullptr);
    EXPECT_EQ(NameTexts(stop.container.get()), std::vector<std::string>{"value:"});
}

// Goes through the console's own settings to show that a command acts on the live capture, and
// that a refused argument is reported without running the command.
TEST_F(CommandsPanelTest, TheConsoleSettingsChangeTheCaptureAndABadArgumentChangesNothing) {
    BuildPanel();
    InGameConsole* console = InGameConsole::Instance();
    const std::string group(InGameConsoleConfig::kGroup);
    Panel::CommandRow& count = Row("Set Buffered Log Count", group.c_str());
    // These cover empty text, no digits, trailing characters after a number, and a number beyond
    // the int range: 99999999999 is greater than 2147483647.
    for (const char* bad : {"", "abc", "12x", "99999999999"}) {
        SCOPED_TRACE(bad);
        // Cleared for each text so that the count of one error below belongs to this press alone.
        log().Clear();
        count.editors[0]->SetText(bad);
        EXPECT_FALSE(count.Press("Call").ok);
        EXPECT_EQ(console->MaxTrackedLogCount(), InGameConsole::kDefaultMaxTrackedLogCount);
        // The refusal has to be logged as an error and not as an exception, because stopping at an
        // exception is on at this point and the capture would end.
        EXPECT_EQ(log().Count(LogType::Error), 1u);
        EXPECT_EQ(log().Count(LogType::Exception), 0u);
        EXPECT_FALSE(console->IsStopped());  // the report does not end the capture
    }
    // Zero parses, so the command runs, but the console keeps a minimum of one entry and the count
    // becomes 1.
    count.editors[0]->SetText("0");
    ASSERT_NE(count.FindButton("Call"), nullptr);
    count.FindButton("Call")->onClick.Raise();  // the button runs the command
    EXPECT_EQ(console->MaxTrackedLogCount(), 1);

    Panel::CommandRow& stop = Row("Stop Tracking After An Exception", group.c_str());
    EXPECT_EQ(stop.Press("Call Getter").text, "True");
    EXPECT_EQ(stop.getResult->text(), "get result: True");
    stop.editors[0]->SetText("False");
    EXPECT_TRUE(stop.Press("Call Setter").ok);
    EXPECT_FALSE(console->StopAfterAnyException());

    Panel::CommandRow& types = Row("Set Tracking Log Types", group.c_str());
    // The first editor belongs to trackError. The other four stay False, so the call replaces the
    // tracked set with errors alone.
    types.editors[0]->toggle->onClick.Raise();  // a tap flips trackError
    EXPECT_EQ(types.editors[0]->Text(), "True");
    EXPECT_TRUE(types.Press("Call").ok);
    EXPECT_EQ(console->AllowedLogs(), LogTypeSet().With(LogType::Error));
}

// MarkTestMembers binds fields first and methods last, so the expected list can come only from the
// panel's own ordering by kind. Within a kind the binding order stays: Record, Fail, Twice.
TEST_F(CommandsPanelTest, WithinAGroupMethodsComeFirstThenPropertiesThenFields) {
    BuildPanel();
    EXPECT_EQ(Labels(kGroup), (std::vector<std::string>{
                                  "Record", "Fail", "Twice", "Nothing", "Count Property", "Flag", "Count",
                                  "Units", "Big", "Huge", "Ratio", "Precise", "Name", "Mood", "Opaque"}));
    EXPECT_EQ(Labels("Other Group"), std::vector<std::string>{"Twice Elsewhere"});
    // Groups keep the order in which they were first met.
    const auto* commands = Panel::Commands();
    ASSERT_NE(commands, nullptr);
    std::vector<std::string> groups;
    for (const auto& [group, list] : *commands) groups.push_back(group);
    // The console's own group comes first, then the two groups in the order their markers are met;
    // "Other Group" is met last, through the second marker of Twice.
    EXPECT_EQ(groups, (std::vector<std::string>{InGameConsoleConfig::kGroup.data(), kGroup, "Other Group"}));
}

// Each case goes through the same steps on one row: check the text shown, try the bad texts, set
// the good one, then fetch it back.
TEST_F(CommandsPanelTest, FieldsAreFetchedAndSetAndABadTextLeavesTheFieldAsItWas) {
    BuildPanel();
    struct Case {
        const char* label;
        const char* shown;  // the editor's text once built
        const char* good;
        const char* afterSet;  // the fetched text after "Set" with `good`
        std::vector<const char*> bad;
    };
    // The numeric limits are tested on both sides. For Count, 2147483648 is one above the largest
    // int; for Units, 4294967296 is one above the largest 32-bit unsigned value; 1e999 is beyond a
    // double. Big and Huge accept their extreme values and refuse the next one. Name has no bad
    // texts because any string is valid for it.
    const Case cases[] = {
        {"Flag", "False", "True", "True", {"yes"}},
        {"Count", "7", "-42", "-42", {"", "4.5", "2147483648", "seven"}},
        {"Units", "0", "4294967295", "4294967295", {"-1", "4294967296"}},
        {"Big", "0", "-9223372036854775808", "-9223372036854775808", {"9223372036854775808"}},
        {"Huge", "0", "18446744073709551615", "18446744073709551615", {"18446744073709551616", "-3"}},
        // A field editor's comma is the decimal point.
        {"Ratio", "0.25", "1,5", "1.5", {"", "1.2.3", "x"}},
        {"Precise", "0", " 2.5e3 ", "2500", {"1e999"}},
        {"Name", "Ada", "", "", {}},
        {"Mood", "Anxious", "Happy", "Happy", {"Sad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Panel::CommandRow& row = Row(c.label);
        EXPECT_EQ(row.label->text(), std::string(c.label) + " <i><b>[FIELD]</b></i>");
        ASSERT_EQ(row.editors.size(), 1u);
        EXPECT_EQ(row.editors[0]->Text(), c.shown);
        // The value before any bad text, fetched through the panel so that it can be compared with
        // later fetches in the same form.
        const std::string before = row.Press("Fetch").text;
        for (const char* bad : c.bad) {
            SCOPED_TRACE(bad);
            log().Clear();
            if (!row.editors[0]->SetText(bad)) continue;  // a toggle or list offers no such choice
            EXPECT_FALSE(row.Press("Set").ok);
            EXPECT_EQ(log().Count(LogType::Error), 1u);
            EXPECT_EQ(row.Press("Fetch").text, before);
        }
        ASSERT_TRUE(row.editors[0]->SetText(c.good));
        EXPECT_TRUE(row.Press("Set").ok);
        // Puts the old text back after the set, so the fetch has to rewrite the editor. For Ratio,
        // "1,5" is set, the editor returns to "0.25", and only a fetch that reads the field makes
        // it "1.5". Without this step the editor could pass by still holding what was typed.
        row.editors[0]->SetText(c.shown);
        EXPECT_EQ(row.Press("Fetch").text, c.afterSet);
        EXPECT_EQ(row.editors[0]->Text(), c.afterSet);
    }
    // Looks at the statics themselves, so a fetch and a set that agree with each other but never
    // reach the field would still fail.
    EXPECT_EQ(Marked::mood, Mood::Happy);
    EXPECT_FLOAT_EQ(Marked::ratio, 1.5f);
    // A field of a type without an editor gets a row with nothing in it.
    Panel::CommandRow& opaque = Row("Opaque");
    EXPECT_TRUE(opaque.editors.empty());
    EXPECT_TRUE(opaque.buttons.empty());
}

// Follows one method from its default arguments through a refused call to a successful one, then
// calls a method that returns a value.
TEST_F(CommandsPanelTest, MethodsAreCalledWithTheirArgumentsReadInOrder) {
    BuildPanel();
    Panel::CommandRow& record = Row("Record");
    ASSERT_EQ(record.editors.size(), 5u);
    // The declared defaults fill the editors; a number without one starts empty.
    std::vector<std::string> texts;
    for (const auto& editor : record.editors) texts.push_back(editor->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"True", "", "0.5", "hi", "Calm"}));

    log().Clear();
    // One unreadable argument stops the whole call, even though the other four editors hold valid
    // values.
    EXPECT_FALSE(record.Press("Call").ok);  // the int is empty: nothing is called
    EXPECT_TRUE(Marked::calls.empty());
    EXPECT_EQ(log().Count(LogType::Error), 1u);

    record.editors[1]->SetText("3");
    // In a parameter editor a comma separates digit groups: 1,5 passes 15.
    record.editors[2]->SetText("1,5");
    record.editors[4]->SetText("Happy");
    EXPECT_TRUE(record.Press("Call").ok);
    // A single entry also confirms that the refused press before it left no call behind. The 15 is
    // "1,5" with its comma dropped.
    EXPECT_EQ(Marked::calls, std::vector<std::string>{"true 3 15 hi Happy"});

    Panel::CommandRow& twice = Row("Twice");
    twice.editors[0]->SetText("21");
    EXPECT_EQ(twice.Press("Call").text, "42");
    // The second marker gives the same method a row with an editor of its own, so 4 gives 8 here
    // whatever the first row holds.
    Panel::CommandRow& elsewhere = Row("Twice Elsewhere", "Other Group");
    elsewhere.editors[0]->SetText("4");
    EXPECT_EQ(elsewhere.Press("Call").text, "8");
}

TEST_F(CommandsPanelTest, AFailingMemberIsLoggedAndTheConsoleGoesOn) {
    BuildPanel();
    log().Clear();
    // The exception must not escape Press: it comes back as a failed result with the exception's
    // text, and the commands pressed afterwards still run.
    const CommandResult result = Row("Fail").Press("Call");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.text, "the command failed");
    EXPECT_TRUE(log().Contains(LogType::Exception, "the command failed"));

    Panel::CommandRow& nothing = Row("Nothing");
    EXPECT_EQ(nothing.FindButton("Call Setter"), nullptr);  // a getter only
    EXPECT_TRUE(nothing.Press("Call Getter").ok);
    EXPECT_EQ(nothing.getResult->text(), "get result: null");

    Panel::CommandRow& count = Row("Count Property");
    count.editors[0]->SetText("x");
    // The setter is not called with an unreadable text, so the static keeps the 7 that Reset gave
    // it.
    EXPECT_FALSE(count.Press("Call Setter").ok);
    EXPECT_EQ(Marked::count, 7);
    count.editors[0]->SetText("9");
    EXPECT_TRUE(count.Press("Call Setter").ok);
    EXPECT_EQ(count.Press("Call Getter").text, "9");
}

// The text "5" is valid, so the thread is the one reason left for the refusal. Joining before the
// checks makes it sound to read the result and the static here.
TEST_F(CommandsPanelTest, CommandsRunOnTheMainThreadOnly) {
    BuildPanel();
    Panel::CommandRow& count = Row("Count Property");
    count.editors[0]->SetText("5");
    CommandResult result;
    std::thread([&] { result = count.Press("Call Setter"); }).join();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(Marked::count, 7);
}

// Opens the panel as a user would, by tapping, instead of through BuildPanel, and then watches the
// rows arrive frame by frame.
TEST_F(CommandsPanelTest, RowsAreBuiltOverSeveralFramesUnderTheSwitchingButtonsSecondTap) {
    StartAllowed();
    ASSERT_TRUE(engine::TestInput::Tap("~InGameConsole/~_switchingButton"));
    // The frames between the taps let the first one take effect, so the second is handled as a
    // separate step of the switching button.
    Tick(3);
    ASSERT_TRUE(engine::TestInput::Tap("~InGameConsole/~_switchingButton"));
    Tick(3);
    Panel* panel = Panel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    Panel::FinishScan();
    // Starts from the rows that exist already, since the ticks above may have built some of them.
    std::size_t rows = Panel::Rows().size();
    int frames = 0;
    for (; frames < 400 && !Panel::IsBuilt(); ++frames) {
        EXPECT_LE(Panel::Rows().size(), rows + 1);  // at most one new command a frame
        rows = Panel::Rows().size();
        Tick();
    }
    ASSERT_TRUE(Panel::IsBuilt());
    // There are more frames than rows, so building must also spend frames on which no new row
    // appears.
    EXPECT_GT(frames, static_cast<int>(Panel::Rows().size()));
    // Rows alternate their backgrounds, counting across groups.
    for (std::size_t i = 0; i < Panel::Rows().size(); ++i) {
        // The index runs over the whole list and does not restart at a group's first row, so
        // neighbours on either side of a group boundary differ in colour as well.
        auto* image = Panel::Rows()[i]->container->GetComponent<engine::Image>();
        EXPECT_EQ(image->color, i % 2 == 0 ? Panel::_containerEvenBGColor : Panel::_containerOddBGColor) << i;
    }
}

}  // namespace
}  // namespace game
