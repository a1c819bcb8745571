/*
 * Turns the command line into a LaunchArguments record or throws a UsageError with a message for
 * the user. A private wrapper declares every option to the CLI11 parser along with a callback that
 * converts the value and stores it straight into the record. Once the parser is done,
 * ParseLaunchArguments checks the combinations that no single option can judge alone. The help
 * text comes from the same declarations, so it follows the options as they change.
 */
#include "LaunchArguments.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <vector>

#include "game/foundation/EnumNames.h"

namespace app {

namespace {

// The number must take up the whole text: "12x" stops early and is refused, as are an empty value,
// a leading space and a plus sign. A number too large for int comes back as an error, while 0 and
// negatives fail the last test.
int PositiveInteger(std::string_view option, std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw UsageError(std::string(option) + " needs a whole number of 1 or more, not '" +
                         std::string(text) + "'");
    }
    return value;
}

// from_chars also reads "inf" and "nan", hence the finite check; a NaN would slip past the
// comparison with zero, because every such comparison is false.
double Seconds(std::string_view option, std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0) {
        throw UsageError(std::string(option) + " needs a number of seconds (0 or more), not '" +
                         std::string(text) + "'");
    }
    return value;
}

// The member named by the value, exactly as the game spells it.
template <game::NamedEnum E>
E Member(std::string_view kind, std::string_view text) {
    // A failed lookup falls through to build the full list of accepted names, so the message shows
    // the user what to type instead.
    if (const std::optional<E> member = game::TryParse<E>(text)) {
        return *member;
    }
    std::string names;
    for (const std::string_view name : game::EnumNames<E>::names) {
        // The separator is empty only before the first name, giving "A, B, C" with no stray comma.
        names += names.empty() ? "" : ", ";
        names += name;
    }
    throw UsageError("there is no " + std::string(kind) + " '" + std::string(text) +
                     "' (one of: " + names + ")");
}

constexpr const char* kFooter =
    "Keys: Escape goes back one step (in a battle it pauses), F11 toggles full\n"
    "screen, F3 shows frame times. In a battle: Space calls the next wave, P pauses\n"
    "and resumes, F toggles the speed, 1 to 7 buy that card of the open buy board.\n"
    "A game controller: the left stick or the d-pad moves the pointer, A taps, B goes\n"
    "back, Start pauses.\n"
    "Exit status: 0 on a normal quit, 1 when the game cannot start, 2 for a bad\n"
    "command line.";

// The options of `velmora`, each writing into `parsed`. Values are checked as they
// are read, so the message names the option and the value.
class LaunchCommandLine {
public:
    // The callbacks keep a reference to the record passed in, so it must outlive this object.
    explicit LaunchCommandLine(LaunchArguments& parsed) {
        app_.description("Velmora, a tower-defence game.");
        app_.footer(kFooter);
        // Called without a name, this removes CLI11's built-in help flag. The --help added below
        // is then an ordinary flag that sets a field, where the built-in one would end parsing
        // with an exception.
        app_.set_help_flag();
        // A repeated option keeps its last value, as with most Unix programs.
        app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app_.get_formatter()->column_width(28);

        app_.add_flag("-h,--help", parsed.help, "show this text and exit");
        app_.add_flag("--version", parsed.version, "print the version and exit");
        Text("--data-dir", "DIR",
             "keep the save file, settings and log in DIR (default: $XDG_DATA_HOME/velmora, "
             "the log in $XDG_STATE_HOME/velmora)",
             [&](const std::string& v) { parsed.dataDir = std::filesystem::path(v); });
        Text("--scene", "NAME", "open this scene first (default: Menu)",
             [&](const std::string& v) { parsed.scene = v; });
        Text("--level", "N", "start a battle on level N",
             [&](const std::string& v) { parsed.level = PositiveInteger("--level", v); });
        Text("--showcase", "N",
             "level N's battle at wave 3, one tower of each kind (for screenshots)",
             [&](const std::string& v) { parsed.showcase = PositiveInteger("--showcase", v); });
        Text("--showcase-victory", "N", "the same battle, then won: the victory popup",
             [&](const std::string& v) {
                 // Fills the same field as --showcase, so the later checks on that field cover
                 // this option too.
                 parsed.showcase = PositiveInteger("--showcase-victory", v);
                 parsed.showcaseVictory = true;
             });
        app_.add_flag("--house-ad", parsed.houseAd,
                      "show a rewarded house advertisement over the first scene as soon as "
                      "it can be shown");
        Text("--popup", "NAME",
             "open this popup a second after the first scene (Setting, Quit, Rate...)",
             [&](const std::string& v) { parsed.popup = Member<game::PopupID>("popup", v); });
        Text("--notice", "NAME", "show this notice the same way (NotEnoughtCoin, ResetGame...)",
             [&](const std::string& v) { parsed.notice = Member<game::NoteID>("notice", v); });
        Text("--testing-level", "N", "testing mode: every battle opens level N",
             [&](const std::string& v) {
                 parsed.testingLevel = PositiveInteger("--testing-level", v);
             });
        Text("--screenshot", "FILE", "write a PNG of the window to FILE, then quit",
             [&](const std::string& v) { parsed.screenshot = std::filesystem::path(v); });
        // The option is kept because its field has a default: a typed "--after 1" leaves the same
        // value as no --after at all, and only the option's count tells them apart.
        after_ =
            Text("--after", "SECONDS", "game time before the screenshot (default: 1)",
                 [&](const std::string& v) { parsed.screenshotAfter = Seconds("--after", v); });
        Text("--record", "FILE",
             "play the battle of --level N (default: the next level to win) and write its "
             "input script to FILE",
             [&](const std::string& v) { parsed.record = std::filesystem::path(v); });
        Text("--replay", "FILE",
             "play an input script back (from a --record or from velmora-tools simulate) in "
             "a fresh data folder; the player's own save is not touched. Prints the end state",
             [&](const std::string& v) { parsed.replay = std::filesystem::path(v); });
        Text("--frames", "N", "quit after N frames",
             [&](const std::string& v) { parsed.frames = PositiveInteger("--frames", v); });
        app_.add_flag("--stats", parsed.stats,
                      "print at exit the median and 99th percentile frame time, the process's "
                      "CPU per frame, pixels shaded per frame and resident memory");
        app_.add_flag("--headless", parsed.headless,
                      "run without a window or sound (use with --frames)");
    }

    // Throws UsageError for what the parser refuses; the options' own checks throw it too.
    void Parse(std::span<const std::string_view> arguments) {
        // The parser takes the words last first.
        std::vector<std::string> words(arguments.rbegin(), arguments.rend());
        // Only the parser's own errors are translated here. A UsageError thrown by a value
        // callback is not a CLI::ParseError, so it passes through with its message intact.
        try {
            app_.parse(words);
        } catch (const CLI::ParseError& error) {
            throw UsageError(error.what());
        }
    }

    bool afterGiven() const { return after_->count() > 0; }
    std::string Help() const { return app_.help(); }

private:
    // Declares an option that takes one value as raw text and leaves the conversion to its
    // callback. The value name is the placeholder shown in the help, and the returned option still
    // belongs to the parser.
    CLI::Option* Text(const std::string& name, const std::string& valueName,
                      const std::string& description,
                      std::function<void(const std::string&)> store) {
        return app_.add_option_function<std::string>(name, std::move(store), description)
            ->type_name(valueName);
    }

    CLI::App app_{"", "velmora"};
    // Points into app_, which owns the option, so it is valid only as long as this object.
    CLI::Option* after_ = nullptr;
};

}  // namespace

LaunchArguments ParseLaunchArguments(std::span<const std::string_view> arguments) {
    LaunchArguments parsed;
    LaunchCommandLine commandLine(parsed);
    commandLine.Parse(arguments);
    // Leaving before the checks lets a request for help succeed even beside options that would
    // otherwise clash. Malformed values have already been refused by then.
    if (parsed.help || parsed.version) {
        return parsed;
    }
    if (commandLine.afterGiven() && !parsed.screenshot) {
        throw UsageError("--after goes with --screenshot");
    }
    if (parsed.showcase && (parsed.level || parsed.scene)) {
        throw UsageError("--showcase opens its own battle; it cannot go with --level or --scene");
    }
    if (parsed.popup && parsed.notice) {
        throw UsageError("--popup and --notice each open a popup; give only one");
    }
    if (parsed.record && parsed.replay) {
        throw UsageError("--record and --replay cannot go together");
    }
    // --level is missing from this list because --record uses it to choose the battle; --replay
    // rules it out separately below.
    if ((parsed.record || parsed.replay) &&
        (parsed.scene || parsed.showcase || parsed.popup || parsed.notice || parsed.testingLevel)) {
        // The two cannot both be set at this point, so testing one is enough to name the right
        // option.
        throw UsageError(std::string(parsed.record ? "--record" : "--replay") +
                         " plays one battle; it cannot go with --scene, --showcase, --popup, "
                         "--notice or --testing-level");
    }
    if (parsed.replay && parsed.level) {
        throw UsageError("--replay plays the level its script names; it cannot go with --level");
    }
    // GameLoop takes the picture through its window, and the headless platform has none.
    if (parsed.screenshot && parsed.headless) {
        throw UsageError("--screenshot needs the window; it cannot go with --headless");
    }
    return parsed;
}

std::string UsageText() {
    // The options need a record to write into, but nothing is parsed, so it stays at its defaults.
    LaunchArguments ignored;
    return LaunchCommandLine(ignored).Help();
}

}  // namespace app
