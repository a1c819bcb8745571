/*
 * Encrypts text by running it through the cipher and then Base64, and decrypts by undoing those
 * two stages in reverse order. Both directions share RunCipher, which asks MakeCipher for a fresh
 * context, and that in turn fetches the passphrase, so no state survives from one call to the
 * next. Decryption checks the outcome of each stage and stops at the first that fails, naming it
 * with a DecryptError, while encryption only says that it failed.
 */
#include "game/config/TheEncryptionManager.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "game/config/Utf8Text.h"

namespace game {

namespace {

constexpr const char* kKeyVariable = "VELMORA_SAVE_KEY";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

std::optional<std::string> TheEncryptionManager::KeyProblem() {
    const char* fromEnvironment = std::getenv(kKeyVariable);
    // Unset and empty count as the same thing here, so neither is a problem. The length is in
    // bytes, not characters: a setting of 15 bytes is reported, one of 16 passes.
    if (fromEnvironment == nullptr || *fromEnvironment == '\0' ||
        std::string_view(fromEnvironment).size() >= kKeyBytes) {
        return std::nullopt;
    }
    // The passphrase itself is never shown.
    return std::string(kKeyVariable) +
           " is shorter than 16 bytes; set a longer passphrase "
           "or unset it for the built-in one";
}

namespace {

// A configured cipher object for one call: AES-128-ECB, PKCS#7 padding, no IV.
CipherContext MakeCipher(bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::array<unsigned char, TheEncryptionManager::kKeyBytes> key{};
    const std::string passphrase = TheEncryptionManager::KEY_FOR_ENCRYPTION();
    // Copies 16 bytes without looking at the passphrase's length. That holds because
    // KEY_FOR_ENCRYPTION returns either a setting that KeyProblem accepted or the built-in
    // default, which has 21 characters.
    std::copy_n(passphrase.begin(), key.size(), key.begin());
    if (context == nullptr || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr,
                                                key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        // The deleter is a plain function pointer, so it has to be given even for a null result.
        // The context built above is freed on this path by its own unique_ptr.
        return {nullptr, &EVP_CIPHER_CTX_free};
    }
    return context;
}

std::optional<std::string> RunCipher(std::string_view input, bool encrypt) {
    // OpenSSL takes and reports lengths as int. Leaving room for one more block keeps both the
    // cast of the input size and the sum of the two written counts within range.
    if (input.size() > static_cast<std::size_t>(INT_MAX - EVP_MAX_BLOCK_LENGTH)) {
        return std::nullopt;
    }
    CipherContext context = MakeCipher(encrypt);
    if (context == nullptr) {
        return std::nullopt;
    }
    // Encrypting makes the text longer, because PKCS#7 adds 1 to 16 bytes: 16 bytes of text become
    // 32 of ciphertext. The buffer therefore starts one maximum block larger than the input and is
    // cut to size at the end.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    // The final call must continue where the update stopped, hence the offset. Encrypting 20 bytes
    // writes 16 in the update and the last 16, with the padding, in the final call. When
    // decrypting, the final call is the one that checks the padding, so damaged data or another
    // passphrase usually fails there.
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

bool IsBase64Alphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Standard alphabet, padded, no whitespace. EVP_DecodeBlock alone is too lenient (it skips
// whitespace) and reports padding as zero bytes, so the shape is checked here first.
std::optional<std::string> DecodeBase64(std::string_view text) {
    // Empty text passes this check and decodes to an empty string; DecryptData then turns it down
    // by its length.
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    // The two-character ending is tested first because such text also ends with a single '='. An
    // '=' anywhere else is caught by the alphabet check below.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Alphabet(text[i])) {
            return std::nullopt;
        }
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // The decoder counts three bytes for every four characters, padding included. "QQ==" gives 3,
    // and taking off its padding of 2 leaves the one real byte.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    // The extra byte holds the terminating zero that EVP_EncodeBlock writes. For 16 bytes the
    // buffer is 18 / 3 * 4 + 1 = 25 long, and the resize below keeps the 24 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int encoded = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(encoded));
    return text;
}

}  // namespace

// The game and the tools refuse a bad setting before any file is touched; a caller that
// did not ask still gets the built-in key, and the log says why.
std::string TheEncryptionManager::KEY_FOR_ENCRYPTION() {
    if (const std::optional<std::string> problem = KeyProblem()) {
        engine::Debug::LogError(*problem + "; the built-in save passphrase is used");
        return std::string(DEFAULT_KEY_FOR_ENCRYPTION);
    }
    // KeyProblem also has nothing to say about an unset or empty variable, so that case still has
    // to be told apart from a usable setting.
    const char* fromEnvironment = std::getenv(kKeyVariable);
    if (fromEnvironment == nullptr || *fromEnvironment == '\0') {
        return std::string(DEFAULT_KEY_FOR_ENCRYPTION);
    }
    return fromEnvironment;
}

std::optional<std::string> TheEncryptionManager::EncryptData(std::string_view toEncrypt) {
    const std::optional<std::string> cipherText = RunCipher(toEncrypt, true);
    if (!cipherText) {
        return std::nullopt;
    }
    return EncodeBase64(*cipherText);
}

TheEncryptionManager::DecryptResult TheEncryptionManager::DecryptData(std::string_view toDecrypt) {
    const std::optional<std::string> cipherText = DecodeBase64(toDecrypt);
    if (!cipherText) {
        return DecryptError::InvalidBase64;
    }
    // Padding makes even an empty text encrypt to one full block, so ciphertext of zero length
    // never comes from EncryptData.
    if (cipherText->empty() || cipherText->size() % 16 != 0) {
        return DecryptError::InvalidCipherLength;
    }
    std::optional<std::string> plainText = RunCipher(*cipherText, false);
    if (!plainText) {
        return DecryptError::InvalidPadding;
    }
    // Bytes deciphered with another passphrase can end in valid padding by chance. This check
    // catches most such results before they pass for text.
    if (!Utf8Text::IsValid(*plainText)) {
        return DecryptError::InvalidUtf8;
    }
    return std::move(*plainText);
}

std::string_view TheEncryptionManager::Describe(DecryptError error) {
    switch (error) {
        case DecryptError::InvalidBase64:
            return "the text is not valid Base64";
        case DecryptError::InvalidCipherLength:
            return "the ciphertext is empty or not a whole number of 16-byte blocks";
        case DecryptError::InvalidPadding:
            return "the padding does not check out (damaged data or another passphrase)";
        case DecryptError::InvalidUtf8:
            return "the deciphered bytes are not UTF-8 (damaged data or another passphrase)";
    }
    // Reached only by a value outside the enumeration, since the switch handles the four named
    // errors.
    return "unknown error";
}

}  // namespace game
