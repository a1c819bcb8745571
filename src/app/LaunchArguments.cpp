#include "LaunchArguments.h"

#include <charconv>
#include <cmath>

#include "game/foundation/EnumNames.h"

namespace app {

namespace {

class Reader {
public:
    explicit Reader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    bool done() const { return next_ >= arguments_.size(); }
    std::string_view Next() { return arguments_[next_++]; }

    std::string_view ValueOf(std::string_view option) {
        if (done() || arguments_[next_].empty() || arguments_[next_].starts_with("--")) {
            throw UsageError(std::string(option) + " needs a value");
        }
        return Next();
    }

    int PositiveIntegerOf(std::string_view option) {
        const std::string_view text = ValueOf(option);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 1) {
            throw UsageError(std::string(option) + " needs a whole number of 1 or more, not '" +
                             std::string(text) + "'");
        }
        return value;
    }

    double SecondsOf(std::string_view option) {
        const std::string_view text = ValueOf(option);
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
    E MemberOf(std::string_view option, std::string_view kind) {
        const std::string_view text = ValueOf(option);
        if (const std::optional<E> member = game::TryParse<E>(text)) {
            return *member;
        }
        std::string names;
        for (const std::string_view name : game::EnumNames<E>::names) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
        throw UsageError("there is no " + std::string(kind) + " '" + std::string(text) +
                         "' (one of: " + names + ")");
    }

private:
    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
};

}  // namespace

LaunchArguments ParseLaunchArguments(std::span<const std::string_view> arguments) {
    LaunchArguments parsed;
    bool afterGiven = false;
    Reader reader(arguments);
    while (!reader.done()) {
        const std::string_view option = reader.Next();
        if (option == "--help" || option == "-h") {
            parsed.help = true;
        } else if (option == "--headless") {
            parsed.headless = true;
        } else if (option == "--stats") {
            parsed.stats = true;
        } else if (option == "--data-dir") {
            parsed.dataDir = std::filesystem::path(reader.ValueOf(option));
        } else if (option == "--scene") {
            parsed.scene = std::string(reader.ValueOf(option));
        } else if (option == "--level") {
            parsed.level = reader.PositiveIntegerOf(option);
        } else if (option == "--showcase") {
            parsed.showcase = reader.PositiveIntegerOf(option);
        } else if (option == "--showcase-victory") {
            parsed.showcase = reader.PositiveIntegerOf(option);
            parsed.showcaseVictory = true;
        } else if (option == "--testing-level") {
            parsed.testingLevel = reader.PositiveIntegerOf(option);
        } else if (option == "--screenshot") {
            parsed.screenshot = std::filesystem::path(reader.ValueOf(option));
        } else if (option == "--after") {
            parsed.screenshotAfter = reader.SecondsOf(option);
            afterGiven = true;
        } else if (option == "--popup") {
            parsed.popup = reader.MemberOf<game::PopupID>(option, "popup");
        } else if (option == "--notice") {
            parsed.notice = reader.MemberOf<game::NoteID>(option, "notice");
        } else if (option == "--house-ad") {
            parsed.houseAd = true;
        } else if (option == "--record") {
            parsed.record = std::filesystem::path(reader.ValueOf(option));
        } else if (option == "--replay") {
            parsed.replay = std::filesystem::path(reader.ValueOf(option));
        } else if (option == "--frames") {
            parsed.frames = reader.PositiveIntegerOf(option);
        } else {
            throw UsageError("unknown option '" + std::string(option) + "'");
        }
    }
    if (afterGiven && !parsed.screenshot) {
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
    if ((parsed.record || parsed.replay) &&
        (parsed.scene || parsed.showcase || parsed.popup || parsed.notice || parsed.testingLevel)) {
        throw UsageError(std::string(parsed.record ? "--record" : "--replay") +
                         " plays one battle; it cannot go with --scene, --showcase, --popup, "
                         "--notice or --testing-level");
    }
    if (parsed.replay && parsed.level) {
        throw UsageError("--replay plays the level its script names; it cannot go with --level");
    }
    if (parsed.screenshot && parsed.headless) {
        throw UsageError("--screenshot needs the window; it cannot go with --headless");
    }
    return parsed;
}

std::string UsageText() {
    return "Usage: velmora [options]\n"
           "Velmora, a tower-defence game.\n"
           "\n"
           "  --help               show this text and exit\n"
           "  --data-dir DIR       keep the save file, settings and log in DIR\n"
           "                       (default: $XDG_DATA_HOME/velmora)\n"
           "  --scene NAME         open this scene first (default: Menu)\n"
           "  --level N            start a battle on level N\n"
           "  --showcase N         level N's battle at wave 3: one tower of each kind,\n"
           "                       the boss and the skill board (for screenshots)\n"
           "  --showcase-victory N the same battle, then won: the victory popup\n"
           "  --house-ad           show a rewarded house advertisement over the first\n"
           "                       scene as soon as it can be shown\n"
           "  --popup NAME         open this popup over the first scene a second after\n"
           "                       it loads (a PopupID name: Setting, Quit, Rate...)\n"
           "  --notice NAME        show this notice the same way (a NoteID name:\n"
           "                       NotEnoughtCoin, ResetGame...)\n"
           "  --testing-level N    testing mode: every battle opens level N\n"
           "  --screenshot FILE    write a PNG of the window to FILE, then quit\n"
           "  --after SECONDS      game time before the screenshot (default: 1)\n"
           "  --record FILE        play the battle of --level N (default: the next level\n"
           "                       to win) and write its input script to FILE\n"
           "  --replay FILE        play an input script back (from a --record or from\n"
           "                       velmora-tools simulate) in a fresh data folder; the\n"
           "                       player's own save is not touched. Prints the end state\n"
           "  --frames N           quit after N frames\n"
           "  --stats              print at exit the median and 99th percentile frame time,\n"
           "                       the process's CPU per frame, pixels shaded per frame\n"
           "                       and resident memory\n"
           "  --headless           run without a window or sound (for machines without a\n"
           "                       display; use with --frames)\n"
           "\n"
           "Keys: Escape goes back, F11 toggles full screen, F3 shows frame times.\n"
           "Exit status: 0 on a normal quit, 1 when the game cannot start, 2 for a bad\n"
           "command line.\n";
}

}  // namespace app
