/*
 * Encrypts and decrypts short texts to check that they come back unchanged, that the cipher text
 * is AES-128-ECB with PKCS#7 padding in Base64, and that bad input ends in a specific error. The
 * fixture hands over the passphrase through an environment variable, so each call works under
 * whatever value was set last, and some tests switch it midway to act as another key. Log output
 * is captured into a list that the passphrase tests read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/TheEncryptionManager.h"

namespace {

using game::TheEncryptionManager;
using DecryptError = TheEncryptionManager::DecryptError;

// The bytes after the 16th are not part of the key.
constexpr const char* kTestKey = "velmorasavetests and a tail that is ignored";
constexpr const char* kOtherKey = "another-passphrase-entirely";

class EncryptionTest : public ::testing::Test {
protected:
    // The capture lambda holds a pointer to this fixture, so it must be taken out again before the
    // fixture is destroyed.
    void SetUp() override {
        engine::Debug::SetCapture(
            [this](engine::LogLevel, const std::string& text) { log_.push_back(text); });
        UseKey(kTestKey);
    }
    // Both settings belong to the process: a key left behind would reach later tests, and a
    // capture left behind would write into a dead log_.
    void TearDown() override {
        unsetenv("VELMORA_SAVE_KEY");
        engine::Debug::SetCapture(nullptr);
    }

    // The passphrase is read from the environment on each use.
    static void UseKey(const char* passphrase) { setenv("VELMORA_SAVE_KEY", passphrase, 1); }

    // A failed encryption is recorded with EXPECT because ASSERT macros cannot be used in a
    // function that returns a value; the caller then goes on with an empty string.
    static std::string Encrypt(std::string_view text) {
        std::optional<std::string> cipherText = TheEncryptionManager::EncryptData(text);
        EXPECT_TRUE(cipherText.has_value());
        return cipherText.value_or("");
    }

    // An empty result means that decryption gave text, so comparing it with an expected error also
    // fails on an unwanted success.
    static std::optional<DecryptError> ErrorOf(const TheEncryptionManager::DecryptResult& r) {
        if (const auto* error = std::get_if<DecryptError>(&r)) {
            return *error;
        }
        return std::nullopt;
    }

    std::vector<std::string> log_;
};

TEST_F(EncryptionTest, DecryptingGivesBackTheText) {
    // The explicit length 3 keeps the embedded NUL, which a plain literal would end at. The
    // 16-byte text fills one block exactly, and the last one spans many blocks.
    const std::string texts[] = {
        "",
        "x",
        "exactly 16 bytes",
        "Grüße, 勇者 — ❄🔥",
        std::string("a\0b", 3),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData>" + std::string(5000, 'z'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto result = TheEncryptionManager::DecryptData(Encrypt(text));
        // Has to stop the test here, since std::get throws when the variant holds an error.
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), text);
    }
}

// Results of `openssl enc -aes-128-ecb -base64 -A -K <hex of "velmorasavetests">`: any
// standard AES-128-ECB/PKCS#7 with the first 16 passphrase bytes gives these.
TEST_F(EncryptionTest, MatchesTheOpenSslCommandLine) {
    // Even an empty text is padded to one full block: 16 bytes, or 24 Base64 characters.
    EXPECT_EQ(Encrypt(""), "EPZAGj7vH4CnRLOLLHr8KA==");
    EXPECT_EQ(Encrypt("AAAAAAAAAAAAAAAA"), "CeSM4/An28hBr4uxi2MG8BD2QBo+7x+Ap0Sziyx6/Cg=");
    // These 16 characters are 20 UTF-8 bytes, so they pad to 32 bytes and 44 Base64 characters.
    EXPECT_EQ(Encrypt("Velmora — größer"), "6vSnHy27nUtPl2oH6+45cyagacbPlqIQm+kRCfZ1gac=");
}

TEST_F(EncryptionTest, PaddingRoundsUpToWholeBlocks) {
    struct Case {
        std::size_t plainBytes;
        std::size_t base64Chars;
    };
    // PKCS#7 adds at least one byte: 15 bytes become 16 (24 characters), while 16 become 32 (44
    // characters) and 32 become 48 (64 characters).
    for (const Case c : {Case{0, 24}, Case{15, 24}, Case{16, 44}, Case{17, 44}, Case{32, 64}}) {
        SCOPED_TRACE(c.plainBytes);
        const std::string cipherText = Encrypt(std::string(c.plainBytes, 'p'));
        EXPECT_EQ(cipherText.size(), c.base64Chars);
        EXPECT_EQ(cipherText.find_first_of("\r\n"), std::string::npos);
    }
}

TEST_F(EncryptionTest, EqualPlainBlocksGiveEqualCipherBlocks) {
    // 48 bytes (three different blocks) are 64 Base64 characters, so a repeated 48-byte
    // unit shows as a repeated 64-character run.
    const std::string unit = std::string(16, 'a') + std::string(16, 'b') + std::string(16, 'c');
    const std::string cipherText = Encrypt(unit + unit);
    // The padding block only shows after character 128, outside both compared runs.
    EXPECT_EQ(cipherText.substr(0, 64), cipherText.substr(64, 64));
}

TEST_F(EncryptionTest, DamagedTextFailsWithoutPartialText) {
    const std::string twoBlocks = Encrypt("exactly 16 bytes");
    struct Case {
        const char* name;
        std::string text;
        DecryptError error;
    };
    // The 40-character piece is well-formed Base64 but decodes to 30 bytes, which is no multiple
    // of 16. Empty input is refused too, because a real cipher text has at least one block.
    const Case cases[] = {
        {"not the alphabet", "****", DecryptError::InvalidBase64},
        {"length not a multiple of 4", "EPZAGj7vH4CnRLOLLHr8KA=", DecryptError::InvalidBase64},
        {"line break inside", "EPZAGj7vH4Cn\nRLOLLHr8KA==", DecryptError::InvalidBase64},
        {"padding in the middle", "EP=AGj7vH4CnRLOLLHr8KA==", DecryptError::InvalidBase64},
        {"empty", "", DecryptError::InvalidCipherLength},
        {"five bytes", "aGVsbG8=", DecryptError::InvalidCipherLength},
        {"truncated", twoBlocks.substr(0, 40), DecryptError::InvalidCipherLength},
        {"last block only", "EPZAGj7vH4CnRLOLLHr8KA==", DecryptError::InvalidPadding},
    };
    // The last case deciphers a padding block with the wrong key...
    UseKey(kOtherKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(TheEncryptionManager::DecryptData(c.text)), c.error);
    }
}

TEST_F(EncryptionTest, AnotherPassphraseCannotReadTheText) {
    const std::string cipherText = Encrypt("<ThePlayerData><iPlayerGem>80</iPlayerGem>");
    UseKey(kOtherKey);
    const auto error = ErrorOf(TheEncryptionManager::DecryptData(cipherText));
    ASSERT_TRUE(error.has_value());
    // A wrong key yields garbage; which error appears depends on whether its last bytes happen to
    // form valid padding.
    EXPECT_TRUE(*error == DecryptError::InvalidPadding || *error == DecryptError::InvalidUtf8);
}

// Encryption takes these bytes as they are, so the check sits on the decrypting side, after the
// padding has been accepted.
TEST_F(EncryptionTest, DecipheredBytesMustBeUtf8) {
    EXPECT_EQ(ErrorOf(TheEncryptionManager::DecryptData(Encrypt("\xff\xfe"))),
              DecryptError::InvalidUtf8);
    EXPECT_EQ(ErrorOf(TheEncryptionManager::DecryptData(Encrypt("\xc0\xaf"))),  // overlong
              DecryptError::InvalidUtf8);
    EXPECT_EQ(ErrorOf(TheEncryptionManager::DecryptData(Encrypt("\xed\xa0\x80"))),  // surrogate
              DecryptError::InvalidUtf8);
}

TEST_F(EncryptionTest, BuiltInPassphraseIs21LowerCaseLettersAndDigits) {
    const std::string_view key = TheEncryptionManager::DEFAULT_KEY_FOR_ENCRYPTION;
    EXPECT_EQ(key.size(), 21u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
              std::string_view::npos);
}

TEST_F(EncryptionTest, EnvironmentOverridesThePassphrase) {
    UseKey("a-key-from-the-environment");
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(), "a-key-from-the-environment");

    unsetenv("VELMORA_SAVE_KEY");
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(),
              TheEncryptionManager::DEFAULT_KEY_FOR_ENCRYPTION);
    EXPECT_TRUE(log_.empty());
}

TEST_F(EncryptionTest, ShortPassphraseIsRefusedInTheLog) {
    // Exactly 15 bytes, one below the minimum.
    UseKey("fifteen-bytes!!");
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION(),
              TheEncryptionManager::DEFAULT_KEY_FOR_ENCRYPTION);
    // Stops the test when nothing was logged, because log_[0] is read next.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("VELMORA_SAVE_KEY is shorter than 16 bytes"), std::string::npos);
    EXPECT_EQ(log_[0].find("fifteen-bytes"), std::string::npos) << "the key must not be logged";
    EXPECT_TRUE(TheEncryptionManager::KeyProblem().has_value());
}

}  // namespace
