#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// Turns the save file's XML text into printable ciphertext and back: AES-128-ECB with
// PKCS#7 padding, keyed by the first 16 bytes of the passphrase, in standard Base64
// without line breaks. The format is fixed by existing save files, so ECB stays.
class TheEncryptionManager {
public:
    enum class DecryptError { InvalidBase64, InvalidCipherLength, InvalidPadding, InvalidUtf8 };
    // The deciphered text, or why there is none. Never partial text.
    using DecryptResult = std::variant<std::string, DecryptError>;

    // The passphrase, read from the environment on each use, so nothing about it is kept:
    // VELMORA_SAVE_KEY when it is set and at least 16 bytes long, else the built-in
    // default (a shorter setting is refused in the log).
    static std::string KEY_FOR_ENCRYPTION();
    // Why VELMORA_SAVE_KEY cannot be used (set, but shorter than 16 bytes); nothing when
    // it is fine or unset. The game and the tools stop on it rather than write save files
    // that the intended passphrase could not read.
    static std::optional<std::string> KeyProblem();

    // The text is taken as UTF-8 bytes. Empty only when the cipher library itself fails
    // (no memory, a text beyond 2 GiB).
    static std::optional<std::string> EncryptData(std::string_view toEncrypt);
    static DecryptResult DecryptData(std::string_view toDecrypt);

    static std::string_view Describe(DecryptError error);

    // The built-in passphrase: the one place where its value lives. Files written with
    // another passphrase (VELMORA_SAVE_KEY) can only be read back with that one.
    static constexpr std::string_view DEFAULT_KEY_FOR_ENCRYPTION = "q7mvk2tz9wrx4hd1pnc8e";
    static constexpr std::size_t kKeyBytes = 16;
};

}  // namespace game
