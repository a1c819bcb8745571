/*
 * Assembles the link from parts that share one encoding loop; the caller passes the test for the
 * bytes to keep, and the address passes a wider one than subject and body.
 */
#include "game/ui/MailtoLink.h"

namespace game {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string MailtoLink::PercentEncode(std::string_view text) {
    return Encoded(text, IsUnreserved);
}

std::string MailtoLink::Encoded(std::string_view text, bool (*keep)(unsigned char)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // char may be signed, and a byte such as 0xC3 would then be negative and give a wrong
        // index into the digit table.
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // High half first, then low half: a space, 0x20, becomes "%20".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string MailtoLink::Build(std::string_view address, std::string_view subject,
                              std::string_view body) {
    // The "@" between local part and domain is the address's own syntax.
    const auto keepInAddress = [](unsigned char c) { return IsUnreserved(c) || c == '@'; };
    return "mailto:" + Encoded(address, keepInAddress) + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

}  // namespace game
