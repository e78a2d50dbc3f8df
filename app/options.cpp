/*
 * Describes the command line to CLI11 and returns the values as Options. Validators reject bad
 * values while the line is parsed, so what follows the parse can rely on them. The two numbers are
 * held as text, checked by ParseWholeNumber through a validator and converted afterwards by the
 * same function, which keeps check and conversion in agreement. Paths that were not given stay
 * empty: the defaults named in the help texts are not worked out here.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <limits>
#include <memory>

namespace therapist {

namespace {

namespace fs = std::filesystem;

// Used for both the check and the conversion of --levels; it must stay within an int, to which the
// number is cast.
constexpr std::uint64_t kMaxLevels = 1000;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    // The lambda captures by value because the validator is used after this function has returned.
    // An empty result accepts the text, anything else is the error message: "12x" gives "\"12x\"
    // is not a whole number from 1 to 1000".
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            if (ParseWholeNumber(text, min, max)) return {};
            return Quoted(text) + " is not a whole number from " + range;
        },
        "INT " + range);
}

// An option naming a file (or a directory) that must exist and be of that kind.
CLI::Validator ExistingOfKind(bool directory) {
    return CLI::Validator(
        [directory](std::string& text) -> std::string {
            // With an error code the query does not throw; a path whose status cannot be read
            // counts as one that does not exist.
            std::error_code error;
            const auto status = fs::status(text, error);
            if (!fs::exists(status)) return Quoted(text) + " does not exist";
            if (directory && !fs::is_directory(status)) return Quoted(text) + " is not a directory";
            if (!directory && fs::is_directory(status)) return Quoted(text) + " is a directory, not a file";
            // Reached only for things that exist and are not directories, so it turns away pipes,
            // sockets and devices. A symbolic link is judged by its target.
            if (!directory && !fs::is_regular_file(status)) return Quoted(text) + " is not a regular file";
            return {};
        },
        directory ? "DIR" : "FILE");
}

// An output file: anything but a directory; it is created when missing.
CLI::Validator NotADirectory() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::error_code error;
            if (text.empty()) return "the file name is empty";
            // A missing path is not a directory and passes. Whether the file can be created is not
            // tested, so opening it can still fail later.
            if (fs::is_directory(text, error)) return Quoted(text) + " is a directory, not a file";
            return {};
        },
        "FILE");
}

CLI::Validator DirectoryOrMissing() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::error_code error;
            if (text.empty()) return "the directory name is empty";
            // The status is taken once for both tests: a missing path passes, an existing one must
            // be a directory.
            const auto status = fs::status(text, error);
            if (fs::exists(status) && !fs::is_directory(status)) return Quoted(text) + " is not a directory";
            return {};
        },
        "DIR");
}

// CLI11 writes an option's "Needs:" and "Excludes:" after its name and type, running them into the
// column of names; the description says them instead.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_option_opts(const CLI::Option* option) const override {
        std::string opts = CLI::Formatter::make_option_opts(option);
        // Erasing from the label to the end drops whatever follows it, so when both labels are
        // present the cut at the earlier one removes the later one too.
        for (const char* label : {" Needs:", " Excludes:"})
            if (const auto at = opts.find(label); at != std::string::npos) opts.erase(at);
        return opts;
    }
    std::string make_option_desc(const CLI::Option* option) const override {
        std::string description = option->get_description();
        // Gives --console-script the ending "(needs --console)", built from the declared
        // relations, so the help cannot drift from the rule that is enforced.
        for (const CLI::Option* other : option->get_needs())
            description += " (needs " + other->get_name() + ")";
        for (const CLI::Option* other : option->get_excludes())
            description += " (not with " + other->get_name() + ")";
        return description;
    }
};

constexpr const char* kFooter =
    "The player's data (prefs.db) and the recorded SDK calls (events.jsonl) live in the data directory;\n"
    "one program at a time may use it. The formats of the --remote-config and --sdk files and of the\n"
    "outputs are described in docs/program.md, the content's in docs/assets.md.";

}  // namespace

std::optional<std::uint64_t> ParseWholeNumber(const std::string& text, std::uint64_t min, std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // The empty test has to come first, since front() on an empty string is undefined.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Each part stops a different input: the error code a number beyond 64 bits, `stop` trailing
    // text as in "12x" or "1.5", and the last two a number out of range. Leading zeros are
    // accepted, so "007" is 7.
    if (error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, int& exitCode) {
    CLI::App app{"therapist: the therapist game, headless, played by a scripted player"};
    app.footer(kFooter);
    app.formatter(std::make_shared<HelpFormatter>());
    Options options;
    // The defaults become text too, so an omitted option goes through the same conversion as a
    // typed one (5 to "5" and back to 5) and the help can show it.
    std::string levels = std::to_string(options.levels);
    std::string seed = std::to_string(options.seed);
    const auto maxSeed = std::numeric_limits<std::uint64_t>::max();
    app.add_option("--levels", levels, "Levels to play, then end")
        ->check(WholeNumber(1, kMaxLevels))
        ->capture_default_str();
    app.add_option("--seed", seed, "Seed of the game's and the player's random numbers")
        ->check(WholeNumber(0, maxSeed))
        ->capture_default_str();
    // CLI11 keeps a reference to the bound variable and writes to it during parse, so `options`
    // and the locals bound below must outlive that call.
    app.add_option("--data-dir", options.dataDir,
                   "Directory of the player's data and the outputs, created when missing (default: "
                   "$THERAPIST_DATA_DIR, else $XDG_DATA_HOME/therapist, else ~/.local/share/therapist)")
        ->check(DirectoryOrMissing());
    app.add_option("--events", options.events,
                   "File for the recorded SDK calls, as JSON lines, rewritten by each run (default: "
                   "<data-dir>/events.jsonl)")
        ->check(NotADirectory());
    app.add_option("--content", options.content,
                   "Content directory (default: $THERAPIST_CONTENT, else ./content, else the source tree's)")
        ->check(ExistingOfKind(true));
    app.add_option("--remote-config", options.remoteConfig,
                   "Server values of remote configuration, their delay and failures, JSON (default: "
                   "<content>/data/levels_remote_config.json)")
        ->check(ExistingOfKind(false));
    app.add_option("--sdk", options.sdk,
                   "SDK simulation script, JSON: ads, app backend, advertising identifier, consent, social "
                   "sign-in (default: every SDK answers at once and well)")
        ->check(ExistingOfKind(false));
    auto* consoleFlag = app.add_flag("--console", options.console,
                                     "Open the developer console on the content's developer device "
                                     "(<content>/data/console_device.json)");
    app.add_option("--console-script", options.consoleScript,
                   "Commands to run on the console's commands panel once it is open, JSON; each result is "
                   "printed (docs/program.md)")
        ->check(ExistingOfKind(false))
        ->needs(consoleFlag);
    app.add_flag(
        "--country-lookup", options.countryLookup,
        "Ask public IP-geolocation services over HTTPS for the device's country (default: no network "
        "call; the country stays \"-\")");
    bool quiet = false;
    bool verbose = false;
    auto* quietFlag = app.add_flag("--quiet,-q", quiet, "Show only errors of the game's log on stderr");
    auto* verboseFlag =
        app.add_flag("--verbose,-v", verbose,
                     "Show every line of the game's log on stderr (default: warnings and errors)");
    // CLI11 records an exclusion on both options, so this one call also puts the note in the help
    // of --verbose.
    quietFlag->excludes(verboseFlag);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help by throwing as well, so it leaves here like an error; exit prints
        // the text and returns the matching code.
        exitCode = app.exit(error);
        return std::nullopt;
    }
    // Dereferenced without a test because the text is either a default within range or has passed
    // the validator. The bounds here must therefore match those given to WholeNumber above.
    options.levels = static_cast<int>(*ParseWholeNumber(levels, 1, kMaxLevels));
    options.seed = *ParseWholeNumber(seed, 0, maxSeed);
    // The parser has ruled out both flags together, so the order of these two lines does not
    // matter; with neither, the level stays Normal.
    if (quiet) options.verbosity = Verbosity::Quiet;
    if (verbose) options.verbosity = Verbosity::Verbose;
    return options;
}

}  // namespace therapist
