#pragma once

#include <string>
#include <string_view>

namespace game {

// Pre-filled e-mail links. Subject and body are percent-encoded (only letters, digits
// and "-._~" stay as they are; every other byte of their UTF-8 text becomes %XX), so
// spaces, line breaks, "&" and "?" reach the mail program as text. The address is
// encoded the same way except for its "@", so a profile's "?" or "&" cannot add fields.
class MailtoLink {
public:
    static std::string PercentEncode(std::string_view text);
    static std::string Build(std::string_view address, std::string_view subject,
                             std::string_view body);

private:
    static std::string Encoded(std::string_view text, bool (*keep)(unsigned char));
};

}  // namespace game
