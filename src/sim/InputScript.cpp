/*
 * Writes a recorded battle as lines of text and reads it back, so that the battle can be replayed.
 * A script holds what the battle started from (seed, level, tutorial state, damage factor, player
 * record), fingerprints of the data tables, and the inputs by frame. ToText and FromText mirror
 * each other and share the word tables at the top, so a change to the format has to be made in
 * both. ChangedTables then compares the recorded fingerprints with those of the present tables.
 */
#include "sim/InputScript.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/io/Resources.h"

namespace sim {

namespace {

constexpr const char* kMagic = "velmora-input";

// The one place that names the kinds: ToText writes these words and KindOf compares against them.
// The return after the switch serves only values outside the enum.
const char* KindWord(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down:
            return "down";
        case InputEvent::Kind::Up:
            return "up";
        case InputEvent::Kind::Move:
            return "move";
        case InputEvent::Kind::Key:
            return "key";
        case InputEvent::Kind::FocusLost:
            return "focus-lost";
    }
    return "down";
}

// Indexed by KeyCode.
constexpr const char* kKeyWords[engine::kKeyCodeCount] = {
    "Escape", "F3", "F11", "Space", "P", "F", "1", "2", "3", "4", "5", "6", "7",
};

// A key code beyond the table is written as the first word, Escape, rather than read past the
// array.
const char* KeyWord(engine::KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < engine::kKeyCodeCount ? kKeyWords[index] : kKeyWords[0];
}

// The comparison is exact, including case: "Space" is found, "space" is not.
std::optional<engine::KeyCode> KeyOf(const std::string& word) {
    for (std::size_t key = 0; key < engine::kKeyCodeCount; ++key) {
        if (word == kKeyWords[key]) {
            return static_cast<engine::KeyCode>(key);
        }
    }
    return std::nullopt;
}

// Tries each kind's own word, so reading cannot drift from writing. A new kind has to be added to
// this list as well as to KindWord, or its lines would be rejected on reading.
std::optional<InputEvent::Kind> KindOf(const std::string& word) {
    for (const InputEvent::Kind kind :
         {InputEvent::Kind::Down, InputEvent::Kind::Up, InputEvent::Kind::Move,
          InputEvent::Kind::Key, InputEvent::Kind::FocusLost}) {
        if (word == KindWord(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// Shortest text that reads back as the same float, so a replay taps the same pixel.
std::string Exact(float value) {
    // to_chars writes no terminating zero, so the string is built from the range up to end. For
    // 0.1f that is "0.1".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Takes the next word and accepts it only if all of it is a number of the wanted type. For a whole
// number "12" passes, while "12x", "1.5" and a value too large for the type fail, as does "-1" for
// an unsigned one.
template <class Number>
bool ReadNumber(std::istringstream& in, Number& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// FNV-1a: a stable fingerprint, not a security measure.
std::string Fingerprint(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    // Read as unsigned char: a signed one would extend its sign for bytes above 127 and change the
    // high bits of the hash, giving different results across platforms.
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, plus the terminating zero.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

}  // namespace

std::string InputScript::ToText() const {
    std::ostringstream out;
    out << kMagic << ' ' << kFormatVersion << '\n';
    out << "seed " << seed << '\n';
    out << "level " << level << '\n';
    out << "tutorial " << (tutorialDone ? "done" : "pending") << '\n';
    // A factor of 1 gets no line. The reader then keeps the field's initial value, so that value
    // has to be 1.
    if (towerDamage != 1.0f) {
        out << "tower-damage " << Exact(towerDamage) << '\n';
    }
    for (const auto& [table, hash] : tableFingerprints) {
        // The reader splits this line at white space, so a table's path must not contain any.
        out << "table " << table << ' ' << hash << '\n';
    }
    // The record spans several lines; each gets its own prefix, which the reader cuts off again.
    std::istringstream xml(playerXml);
    for (std::string line; std::getline(xml, line);) {
        out << "player " << line << '\n';
    }
    // An event reads like "120 down 640 360", "130 key Space" or "140 focus-lost": coordinates
    // only for pointer inputs, a key word only for keys.
    for (const InputEvent& e : events) {
        out << e.frame << ' ' << KindWord(e.kind);
        if (e.kind == InputEvent::Kind::Key) {
            out << ' ' << KeyWord(e.key);
        } else if (e.kind != InputEvent::Kind::FocusLost) {
            out << ' ' << Exact(e.at.x) << ' ' << Exact(e.at.y);
        }
        out << '\n';
    }
    out << "end " << endFrame << '\n';
    return out.str();
}

// Reads line by line and stops at the first error. Between the version line and the end line,
// settings are recognised by their first word, so their order is free, and one that is absent
// keeps its initial value.
std::optional<InputScript> InputScript::FromText(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Sets the error and yields nullopt, so that a failing branch can report and leave in one
    // statement.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    bool ended = false;
    while (std::getline(lines, line)) {
        ++number;
        // Empty lines are skipped but still counted, so the number in a message is the line's
        // place in the file.
        if (line.empty()) {
            continue;
        }
        if (ended) {
            return fail("nothing may follow the end line");
        }
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (number == 1) {
            int version = 0;
            if (word != kMagic || !ReadNumber(in, version)) {
                return fail("not an input script (it starts with '" + std::string(kMagic) +
                            " <version>')");
            }
            if (version != kFormatVersion) {
                return fail("format version " + std::to_string(version) + ", this game reads " +
                            std::to_string(kFormatVersion));
            }
        } else if (word == "seed") {
            if (!ReadNumber(in, script.seed)) {
                return fail("seed needs a whole number");
            }
        } else if (word == "level") {
            if (!ReadNumber(in, script.level) || script.level < 1) {
                return fail("level needs a whole number of 1 or more");
            }
        } else if (word == "tower-damage") {
            // Written as "not above 0" because this also turns away NaN, which would pass a test
            // for "0 or less".
            if (!ReadNumber(in, script.towerDamage) || !(script.towerDamage > 0.0f)) {
                return fail("tower-damage needs a number above 0");
            }
        } else if (word == "tutorial") {
            std::string state;
            in >> state;
            if (state != "done" && state != "pending") {
                return fail("tutorial is 'done' or 'pending'");
            }
            script.tutorialDone = state == "done";
        } else if (word == "table") {
            std::string path;
            std::string hash;
            if (!(in >> path >> hash)) {
                return fail("table needs a path and a fingerprint");
            }
            script.tableFingerprints[path] = hash;
        } else if (word == "player") {
            // Cuts the 7 characters of "player " from the raw line, not from the word stream, so
            // the XML's indentation survives. A bare "player" has only 6 characters; the min keeps
            // substr from throwing and gives an empty line.
            script.playerXml += line.substr(std::min(line.size(), std::size_t{7})) + '\n';
        } else if (word == "end") {
            if (!ReadNumber(in, script.endFrame) || script.endFrame < 0) {
                return fail("end needs a frame number");
            }
            ended = true;
        } else {
            // Any other line has to be an input, which starts with its frame number.
            InputEvent e;
            std::istringstream frameWord(word);
            if (!ReadNumber(frameWord, e.frame) || e.frame < 0) {
                return fail("unknown line '" + line + "'");
            }
            // Equal frames are fine: several inputs of one frame keep their order in the file.
            if (!script.events.empty() && e.frame < script.events.back().frame) {
                return fail("frames must not go back");
            }
            std::string kindWord;
            in >> kindWord;
            const std::optional<InputEvent::Kind> kind = KindOf(kindWord);
            if (!kind) {
                return fail("unknown input '" + kindWord + "' (down, up, move, key or focus-lost)");
            }
            e.kind = *kind;
            if (e.kind == InputEvent::Kind::Key) {
                std::string keyWord;
                in >> keyWord;
                const std::optional<engine::KeyCode> key = KeyOf(keyWord);
                if (!key) {
                    return fail("unknown key '" + keyWord +
                                "' (Escape, F3, F11, Space, P, F or 1 to 7)");
                }
                e.key = *key;
            } else if (e.kind != InputEvent::Kind::FocusLost &&
                       (!ReadNumber(in, e.at.x) || !ReadNumber(in, e.at.y))) {
                return fail("a pointer input needs x and y");
            }
            script.events.push_back(e);
        }
    }
    if (number == 0) {
        ++number;
        return fail("the script is empty");
    }
    if (!ended) {
        return fail("the script has no end line (was its recording cut short?)");
    }
    // The frames never go back, so checking the last event covers all of them. With "end 600", an
    // input at frame 600 passes and one at 601 fails.
    if (!script.events.empty() && script.events.back().frame > script.endFrame) {
        return fail("an input comes after the end frame");
    }
    return script;
}

// Replaces an existing file. Binary mode keeps the line ends the same on every platform.
bool InputScript::Save(const std::filesystem::path& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Closed before the check, because buffered text may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path,
                                             std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<InputScript> script = FromText(text.str(), error);
    if (!script) {
        error = path.string() + ": " + error;
    }
    return script;
}

std::map<std::string, std::string> CurrentTableFingerprints(int level) {
    std::map<std::string, std::string> prints;
    // The shared tables plus the file of this one level; for level 3 that is "Levels/LEVEL_3".
    // Changes to other levels therefore do not show.
    for (const std::string& path :
         std::vector<std::string>{"data/towers.csv", "data/enemies.csv", "data/upgrades.csv",
                                  "data/shop.csv", "Levels/LEVEL_" + std::to_string(level)}) {
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        // "missing" can never equal a fingerprint of sixteen hex digits, so a table that
        // disappears or turns up later counts as changed.
        prints[path] = text ? Fingerprint(*text) : "missing";
    }
    return prints;
}

// Goes by the tables the script lists. A recorded path that is no longer fingerprinted counts as
// changed, while a table the script does not mention is not reported. An empty result means that
// all listed tables still match.
std::vector<std::string> ChangedTables(const InputScript& script) {
    std::vector<std::string> changed;
    const auto now = CurrentTableFingerprints(script.level);
    for (const auto& [path, hash] : script.tableFingerprints) {
        const auto found = now.find(path);
        if (found == now.end() || found->second != hash) {
            changed.push_back(path);
        }
    }
    return changed;
}

}  // namespace sim
