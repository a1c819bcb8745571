/*
 * Creates, prints and writes enciphered save files from the command line. Define registers three
 * subcommands that share one SaveFiles, and its action picks New, Decode or Encode by which of
 * them was parsed. Decode and Encode both pass the document through PlayerDataXml::FromXml, so
 * either reports a document the game could not load. Failures go through Fail, which prints the
 * reason and supplies exit status 1.
 */
#include "tools/SaveCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/io/Files.h"
#include "game/config/PlayerDataFile.h"
#include "game/config/PlayerDataXml.h"
#include "game/config/TheEncryptionManager.h"
#include "game/config/Utf8Text.h"

namespace tools {

namespace {

using game::TheEncryptionManager;

int Fail(const std::string& message) {
    std::cerr << "velmora-tools save: " << message << '\n';
    return 1;
}

// Reports its own failure before returning nullopt, so callers just return 1 without printing a
// second message. A missing file and an unreadable one get different messages.
std::optional<std::string> ReadInput(const std::string& path) {
    if (!engine::Files::Exists(path)) {
        Fail("no such file: " + path);
        return std::nullopt;
    }
    std::optional<std::string> text = engine::Files::ReadFile(path);
    if (!text) {
        Fail("cannot read " + path);
    }
    return text;
}

// The new record is a default-constructed ThePlayerData, so its starting values are the ones that
// type gives itself.
int New(const std::string& file) {
    if (!game::PlayerDataFile::Save(game::ThePlayerData{}, file)) {
        return Fail("cannot write " + file);
    }
    std::cout << "wrote a new player record to " << file << '\n';
    return 0;
}

int Decode(const std::string& file) {
    const std::optional<std::string> text = ReadInput(file);
    if (!text) {
        return 1;
    }
    // A view into text, trimmed without copying; text must outlive it. An ending of "\r\n" goes in
    // two passes, first the '\n' and then the '\r'.
    std::string_view cipherText = *text;
    // The game accepts a file that an editor ended with a line break; so does the tool.
    while (cipherText.ends_with('\n') || cipherText.ends_with('\r')) {
        cipherText.remove_suffix(1);
    }
    const TheEncryptionManager::DecryptResult xml = TheEncryptionManager::DecryptData(cipherText);
    if (const auto* error = std::get_if<TheEncryptionManager::DecryptError>(&xml)) {
        return Fail("cannot decipher " + file + ": " +
                    std::string(TheEncryptionManager::Describe(*error)));
    }
    const std::string& document = std::get<std::string>(xml);
    // Printed before it is checked as a player record, so a document that deciphers but does not
    // parse can still be inspected. The exit status is then 1 although the XML was printed.
    std::cout << document;
    if (!document.ends_with('\n')) {
        std::cout << '\n';
    }
    const game::PlayerDataXml::ReadResult read = game::PlayerDataXml::FromXml(document);
    if (!read.record) {
        return Fail(file +
                    " deciphers, but the game cannot read it as a player record: " + read.error);
    }
    return 0;
}

// The document is enciphered as written (comments, unknown elements and all), once it
// has been read as a player record the way the game will read it.
int Encode(const std::string& xmlFile, const std::string& file) {
    // The checks run from the bytes inward: readable file, valid UTF-8, then a player record. FILE
    // is written last, so a document that fails a check leaves an existing save untouched.
    const std::optional<std::string> xml = ReadInput(xmlFile);
    if (!xml) {
        return 1;
    }
    if (!game::Utf8Text::IsValid(*xml)) {
        return Fail(xmlFile + " is not UTF-8 text");
    }
    const game::PlayerDataXml::ReadResult read = game::PlayerDataXml::FromXml(*xml);
    if (!read.record) {
        return Fail(xmlFile + " is not a player record: " + read.error);
    }
    // The parsed record is used only as a check; what gets enciphered is the original text. A
    // failure to encipher and a failure to write share one message.
    const std::optional<std::string> cipherText = TheEncryptionManager::EncryptData(*xml);
    if (!cipherText || !engine::Files::WriteFileAtomic(file, *cipherText)) {
        return Fail("cannot write " + file);
    }
    std::cout << "enciphered " << xmlFile << " into " << file << '\n';
    return 0;
}

struct SaveFiles {
    std::string file;
    std::string xmlFile;
};

// Exactly one subcommand is required, so the three can share the file field, and the action can
// take encode for granted once new and decode are ruled out.
Action Define(CLI::App& app) {
    app.require_subcommand(1);
    app.footer("The passphrase is $VELMORA_SAVE_KEY (16 bytes or more) or the built-in one.");
    auto files = std::make_shared<SaveFiles>();
    CLI::App* made = app.add_subcommand("new", "write a new player's record to FILE");
    made->add_option("FILE", files->file, "the save file to write")->required();
    CLI::App* decoded =
        app.add_subcommand("decode", "print the XML document inside the save file FILE");
    decoded->add_option("FILE", files->file, "the save file to read")->required();
    CLI::App* encoded = app.add_subcommand(
        "encode", "encipher the player record XMLFILE and write it to the save file FILE");
    encoded->add_option("XMLFILE", files->xmlFile, "the XML document to read")->required();
    encoded->add_option("FILE", files->file, "the save file to write")->required();
    return [=] {
        if (made->parsed()) {
            return New(files->file);
        }
        if (decoded->parsed()) {
            return Decode(files->file);
        }
        return Encode(files->xmlFile, files->file);
    };
}

}  // namespace

Command SaveCommand() {
    return {"save", "make, read and write save files", Define};
}

}  // namespace tools
