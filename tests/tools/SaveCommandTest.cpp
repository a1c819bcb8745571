/*
 * Drives the save-file command through its three verbs: making a default record, deciphering a
 * file to standard output and enciphering an XML document. Each test writes its inputs into the
 * harness's data folder, runs the command in process with both output streams captured, then
 * checks the status, the text and the resulting files. Good output is read back through the game's
 * own loader as well as through the command, so the two have to agree on the format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/PlayerDataXml.h"
#include "game/config/TheEncryptionManager.h"
#include "support/Harness.h"
#include "tools/SaveCommand.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerDataFile;
using game::ThePlayerData;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class SaveCommandTest : public ::testing::Test {
protected:
    // Both captures are ended before returning, because GoogleTest allows one capture per stream
    // at a time and several tests call this more than once.
    Outcome Run(std::vector<std::string> args) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = tools::SaveCommand().run(args);
        std::string out = ::testing::internal::GetCapturedStdout();
        return {status, out, ::testing::internal::GetCapturedStderr()};
    }

    std::string Path(const std::string& name) const {
        return (harness_.dataFolder() / name).string();
    }

    // A failed assertion here ends this helper alone; the test that called it carries on and is
    // reported as failed.
    void Write(const std::string& name, const std::string& contents) {
        ASSERT_TRUE(engine::Files::WriteFileAtomic(Path(name), contents));
    }

    // Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::Harness harness_{false};
};

TEST_F(SaveCommandTest, NewWritesADefaultRecordThatDecodes) {
    const Outcome made = Run({"new", Path("PlayerData.xml")});
    ASSERT_EQ(made.status, 0) << made.err;
    const PlayerDataFile::LoadResult loaded = PlayerDataFile::Load(Path("PlayerData.xml"));
    ASSERT_EQ(loaded.status, PlayerDataFile::Status::Loaded);
    EXPECT_EQ(loaded.record, ThePlayerData{});

    const Outcome decoded = Run({"decode", Path("PlayerData.xml")});
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    // An exact comparison: the document has to reach standard output with nothing added, not even
    // a final newline.
    EXPECT_EQ(decoded.out, *game::PlayerDataXml::ToXml(ThePlayerData{}).xml);
}

TEST_F(SaveCommandTest, EncodeEnciphersTheDocumentAsWritten) {
    // The comment and the unknown element have no place in the record, so a command that parsed
    // the document and wrote it out again from the record would lose both.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "  <!-- edited by hand -->\n"
        "  <iPlayerGem>9999</iPlayerGem>\n"
        "  <LIST_STAR_NORMAL><int>3</int><int>2</int></LIST_STAR_NORMAL>\n"
        "  <NotAField>kept</NotAField>\n"
        "</ThePlayerData>\n";
    Write("edited.xml", xml);
    const Outcome encoded = Run({"encode", Path("edited.xml"), Path("PlayerData.xml")});
    ASSERT_EQ(encoded.status, 0) << encoded.err;

    ThePlayerData expected;
    expected.iPlayerGem = 9999;
    expected.LIST_STAR_NORMAL = {3, 2};
    // The loader skips what it does not know: only the two known fields differ from the defaults.
    EXPECT_EQ(PlayerDataFile::Load(Path("PlayerData.xml")).record, expected);
    EXPECT_EQ(Run({"decode", Path("PlayerData.xml")}).out, xml);
}

TEST_F(SaveCommandTest, BadInputGivesAClearErrorAndNonZeroStatus) {
    // Each input fails at a different stage: not deciphering, the wrong root element, XML that
    // stops inside an open element, a word where a number belongs, and a lone 0xE9 byte that is
    // not valid UTF-8.
    Write("garbage", "not a save file");
    Write("notrecord.xml", "<?xml version=\"1.0\"?><Settings/>");
    Write("malformed.xml", "<?xml version=\"1.0\"?><ThePlayerData><iPlayerGem>");
    Write("badvalue.xml", "<ThePlayerData><iPlayerGem>lots</iPlayerGem></ThePlayerData>");
    Write("latin1.xml",
          "<ThePlayerData><LIST_ID_OF_ARCHIVEMENT><string>\xe9</string>"
          "</LIST_ID_OF_ARCHIVEMENT></ThePlayerData>");
    // Properly enciphered, so decode gets past the cipher and fails on the content instead.
    Write("otherrecord.xml", game::TheEncryptionManager::EncryptData("<Settings/>").value());
    // The target of every encode case that names an output, so that an overwrite by a refused run
    // would show.
    Write("PlayerData.xml", "the old contents");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errMentions;
    };
    // Status 2 means the arguments are incomplete or unknown, 1 that a file could not be used. An
    // encode with a single path gives 2 although that file exists, because the second path is
    // missing.
    const Case cases[] = {
        {{}, 2, "Try 'velmora-tools save --help'"},
        {{"new"}, 2, "velmora-tools save new: FILE is required"},
        {{"rename", "a", "b"}, 2, "Try 'velmora-tools save --help'"},
        {{"encode", Path("notrecord.xml")}, 2, "velmora-tools save encode: FILE is required"},
        {{"decode", Path("absent")}, 1, "no such file: " + Path("absent")},
        {{"decode", Path("garbage")}, 1, "cannot decipher " + Path("garbage") + ": "},
        {{"decode", Path("otherrecord.xml")}, 1, "cannot read it as a player record"},
        {{"encode", Path("absent.xml"), Path("PlayerData.xml")}, 1, "no such file"},
        {{"encode", Path("notrecord.xml"), Path("PlayerData.xml")},
         1,
         "is not a player record: the root element is not ThePlayerData"},
        {{"encode", Path("malformed.xml"), Path("PlayerData.xml")}, 1, "line 1"},
        {{"encode", Path("badvalue.xml"), Path("PlayerData.xml")}, 1, "iPlayerGem"},
        {{"encode", Path("latin1.xml"), Path("PlayerData.xml")}, 1, "not UTF-8"},
        {{"new", Path("no/such/folder/PlayerData.xml")}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        // Adds the arguments to any failure message, since all cases share the same assertions.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.errMentions), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(Read("PlayerData.xml"), "the old contents") << "a refused encode writes nothing";
}

}  // namespace
