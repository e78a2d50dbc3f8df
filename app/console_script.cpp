/*
 * Runs a JSON list of console commands once the in-game console is ready. Read turns the file into
 * steps; AfterFrame then polls the console frame by frame and hands over to RunAll a single time,
 * when the commands panel has its rows. The _done flag marks that moment, and NotRun reads it to
 * explain a run that ended too early. In UseDeveloperDevice, AfterFrame, NotRun and RunAll a
 * returned text is a failure and an empty optional means there is nothing to report.
 */
#include "app/console_script.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/player/strategy.h"
#include "console/command_values.h"
#include "console/commands_panel.h"
#include "console/in_game_console.h"
#include "console/in_game_console_view_manager.h"
#include "engine/assets/content_root.h"
#include "sdk/attribution.h"
#include "sdk/script_reader.h"

namespace therapist {

namespace {

// The console decides once the identifier has come; the rows follow one step a frame. Ten minutes of
// game time without them means the console will not open.
constexpr int kFramesToOpen = 60 * 60 * 10;

// A text of the script as a message quotes it, cut to a readable length when it is long.
std::string Quoted(const std::string& text) {
    return game::CommandValues::Echo(text);
}

// What was typed into an editor as the transcript shows it: as typed, or cut as a quote is when long.
std::string Typed(const std::string& text) {
    // The limit counts bytes, not characters, and a text of exactly kEchoedBytes is still shown
    // whole.
    return text.size() <= game::CommandValues::kEchoedBytes ? text : game::CommandValues::Echo(text);
}

}  // namespace

std::optional<std::string> ConsoleScript::UseDeveloperDevice(const std::filesystem::path& content) {
    const auto file = content / "data" / "console_device.json";
    std::string error;
    auto json = engine::ReadJsonFile(file, error, engine::JsonPathStyle::Dotted);
    if (!json) return "--console: " + error;
    // The order matters: contains is false for a missing key, which keeps operator[] from
    // inserting a null, and is_object keeps it from throwing on another JSON type.
    if (!json->is_object() || !json->contains("advertisingId") || !(*json)["advertisingId"].is_string())
        return "--console: " + file.string() + ": $.advertisingId: expected a string";
    // Works on a copy of the current script and replaces only the identifier, so its other
    // settings carry over.
    sdk::AdvertisingIdScript script = sdk::AdvertisingId::Current().script();
    script.id = (*json)["advertisingId"].get<std::string>();
    sdk::AdvertisingId::Current().SetScript(std::move(script));
    return std::nullopt;
}

std::optional<ConsoleScript> ConsoleScript::Read(const std::string& path, std::string& error) {
    ConsoleScript script;
    // An empty path is a valid script with no steps: AfterFrame still waits for the console, and
    // RunAll then only opens and closes the panel.
    if (path.empty()) return script;
    auto json = engine::ReadJsonFile(path, error, engine::JsonPathStyle::Dotted);
    if (!json) return std::nullopt;
    std::string why;
    sdk::ScriptReader top(*json, "$", why);
    const nlohmann::json* commands = top.Array("commands");
    // Must come before the loop, which relies on top.ok() being tested first so that a null
    // `commands` is never dereferenced.
    if (top.ok() && !commands) top.Fail("$.commands", "expected an array");
    for (std::size_t i = 0; top.ok() && i < commands->size(); ++i) {
        // The index in a JSON path starts at 0, so the first command is "$.commands[0]" here but
        // "command 1" in the messages of RunAll.
        sdk::ScriptReader read(top, (*commands)[i], "$.commands[" + std::to_string(i) + "]");
        Step step;
        read.RequiredText("group", step.group);
        read.RequiredText("label", step.label);
        read.RequiredText("press", step.press);
        // Without an editors array the step keeps an empty list and types nothing; unlike
        // `commands`, its absence is not turned into a failure here.
        if (const nlohmann::json* editors = read.Array("editors"))
            for (std::size_t e = 0; read.ok() && e < editors->size(); ++e) {
                if (!(*editors)[e].is_string())
                    read.Fail(read.At("editors") + "[" + std::to_string(e) + "]", "expected a string");
                else
                    step.editors.push_back((*editors)[e].get<std::string>());
            }
        if (read.Finish()) script._steps.push_back(std::move(step));
    }
    if (top.Finish()) return script;
    error = path + ": " + why;
    return std::nullopt;
}

std::optional<std::string> ConsoleScript::AfterFrame() {
    if (_done) return std::nullopt;
    using game::InGameConsole;
    using Panel = game::InGameConsoleCommandsPanel;
    InGameConsole* console = InGameConsole::Instance();
    // Tested ahead of the wait below, so a refused device is reported at once and not after the
    // frame limit.
    if (console && console->gateState() == InGameConsole::GateState::Refused)
        return "--console: the device is not on the console's allow list (content "
               "Resources/InGameConsole/Config)";
    // Runs before the IsBuilt test, so rows finished by this call are used in the same frame.
    if (Panel::Instance()) Panel::FinishScan();
    if (!Panel::IsBuilt()) {
        // The limit is 60 * 60 * 10 = 36000 frames, ten minutes at 60 a second. That many waiting
        // calls pass quietly, and the next one fails.
        if (++_framesWaited > kFramesToOpen) return "--console: the console did not open";
        return std::nullopt;
    }
    // Set before the commands run, so a script that fails halfway is not started again next frame
    // and NotRun does not claim that no command ran.
    _done = true;
    return RunAll();
}

std::optional<std::string> ConsoleScript::NotRun() const {
    if (_done) return std::nullopt;
    using game::InGameConsole;
    const InGameConsole* console = InGameConsole::Instance();
    // The null test comes first because the later cases read the console's gate state; whatever is
    // not Undecided is put down to the commands still being built.
    const char* why = !console ? "the console never started"
                      : console->gateState() == InGameConsole::GateState::Undecided
                          ? "no advertising identifier came"
                          : "its commands were still being built";
    return std::string("--console-script: the console did not open before the levels ended (") + why +
           "), so no command ran";
}

std::optional<std::string> ConsoleScript::RunAll() {
    using Panel = game::InGameConsoleCommandsPanel;
    using View = game::InGameConsoleViewManager;
    Transcript transcript;
    transcript.Line("console: open, %zu commands", Panel::Rows().size());
    // The commands panel is shown while the commands run, then the console is closed again (the
    // corner button cycles no panel, logs, commands), so the player's taps reach the game.
    View::InGameConsoleView* view = View::Instance();
    // Each click moves to the next panel, so the count limits the search to one round: a panel
    // that never comes up cannot hang the loop. Without a view nothing is clicked.
    auto cycleTo = [view](View::ActivePanelTypes panel) {
        for (int i = 0; view && i < View::kActivePanelTypeCount && view->ActivePanel != panel; ++i)
            view->OnSwitchingButtonClicked();
    };
    cycleTo(View::ActivePanelTypes::Commands);
    std::optional<std::string> failure;
    for (std::size_t i = 0; i < _steps.size() && !failure; ++i) {
        const Step& step = _steps[i];
        const std::string name = step.group + " / " + step.label;
        Panel::CommandRow* row = Panel::FindCommand(step.group, step.label);
        if (!row) {
            failure = "--console-script: command " + std::to_string(i + 1) + ": the console lists no " +
                      Quoted(step.label) + " in " + Quoted(step.group);
            break;
        }
        std::string typed;
        for (std::size_t e = 0; e < step.editors.size(); ++e) {
            // A step may name fewer editors than the row has, and the rest keep their contents.
            // One too many, or a text the editor does not accept, fails the step before its button
            // is pressed.
            if (e >= row->editors.size() || !row->editors[e]->SetText(step.editors[e])) {
                failure = "--console-script: command " + std::to_string(i + 1) + " (" + name + "): editor " +
                          std::to_string(e + 1) + " cannot take " + Quoted(step.editors[e]);
                break;
            }
            // Joins the texts for the transcript: editors "50" and "True" become "50, True".
            typed += (e ? ", " : "") + Typed(step.editors[e]);
        }
        // The break inside the editor loop leaves only that loop; this one leaves the command
        // loop.
        if (failure) break;
        // A missing button is a mistake in the script and ends it, whereas a command that answers
        // with ok false is only printed as refused and the next one still runs.
        if (!row->FindButton(step.press)) {
            failure = "--console-script: command " + std::to_string(i + 1) + " (" + name +
                      ") has no button " + Quoted(step.press);
            break;
        }
        const game::CommandResult result = row->Press(step.press);
        transcript.Line("console: %s: %s(%s) -> %s%s", name.c_str(), step.press.c_str(), typed.c_str(),
                        result.ok ? "" : "refused: ", result.text.c_str());
    }
    // Failures break out of the loop instead of returning, so the console is closed on this path
    // too.
    cycleTo(View::ActivePanelTypes::None);
    return failure;
}

}  // namespace therapist
