// The save file from its text to a record and back. The input is tried both as the
// enciphered file and as the XML inside it; a record that was read must write out and
// read back as the same record, and survive the cipher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "game/config/PlayerDataXml.h"
#include "game/config/TheEncryptionManager.h"

namespace {

using game::PlayerDataXml;
using game::TheEncryptionManager;

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void RoundTrip(std::string_view xml) {
    const PlayerDataXml::ReadResult read = PlayerDataXml::FromXml(xml);
    if (!read.record) {
        return;
    }
    const PlayerDataXml::WriteResult written = PlayerDataXml::ToXml(*read.record);
    Require(written.xml.has_value());
    const PlayerDataXml::ReadResult again = PlayerDataXml::FromXml(*written.xml);
    Require(again.record == read.record);
    const auto cipher = TheEncryptionManager::EncryptData(*written.xml);
    Require(cipher.has_value());
    const TheEncryptionManager::DecryptResult plain = TheEncryptionManager::DecryptData(*cipher);
    Require(std::get_if<std::string>(&plain) != nullptr &&
            std::get<std::string>(plain) == *written.xml);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TheEncryptionManager::DecryptResult plain = TheEncryptionManager::DecryptData(text);
    if (const auto* xml = std::get_if<std::string>(&plain)) {
        RoundTrip(*xml);
    }
    RoundTrip(text);
    return 0;
}
