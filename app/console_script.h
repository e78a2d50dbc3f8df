#pragma once
// --console: the developer console on the content's developer device, and the commands of
// --console-script run on its commands panel once it has built its rows, each result printed:
//
//     {"commands": [{"group": "In Game Console", "label": "Set Buffered Log Count",
//                    "editors": ["50"], "press": "Call"}, ...]}
//
// `editors` are typed into the command's editors in order (a toggle takes "True"/"False", a list the
// name of an option); `press` names the button ("Fetch", "Set", "Call", "Call Getter", "Call Setter").
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace therapist {

class ConsoleScript {
  public:
    // The device file of the content (data/console_device.json: {"advertisingId": text}) makes the
    // attribution stand-in answer with its identifier. A failure says why.
    static std::optional<std::string> UseDeveloperDevice(const std::filesystem::path& content);
    // The script's commands; none for an empty path. Null, with `error` naming the JSON path, when the
    // file is not of the form above.
    static std::optional<ConsoleScript> Read(const std::string& path, std::string& error);

    // After each frame: once the console's commands are built, runs them all and prints the results.
    // A failure (the device refused, a command the panel does not list) ends the run with its reason.
    std::optional<std::string> AfterFrame();
    // At the end of the run: why the script's commands never ran (the console did not open in time),
    // or nothing when they ran.
    std::optional<std::string> NotRun() const;

  private:
    struct Step {
        std::string group;
        std::string label;
        std::vector<std::string> editors;
        std::string press;
    };
    std::optional<std::string> RunAll();

    std::vector<Step> _steps;
    bool _done = false;
    int _framesWaited = 0;
};

}  // namespace therapist
