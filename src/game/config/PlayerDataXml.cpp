/*
 * Converts the player record to an XML document and back, driven by one table that pairs each
 * element name with a pointer to the record's member. ToXml walks the table in order and FromXml
 * walks the document's elements and looks each up in it; both use std::visit to pick the
 * FieldWriter or FieldReader overload for the member's type. The writer tests numbers and texts
 * before writing them, the numbers with the reader's own parsers, so that a saved file can be read
 * again. In both directions the first error is kept in a string shared by the visitors, and the
 * whole result is then refused.
 */
#include "game/config/PlayerDataXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <array>
#include <charconv>
#include <climits>
#include <memory>
#include <set>
#include <variant>

#include "engine/core/Log.h"
#include "game/config/Utf8Text.h"

namespace game {

namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using LEVEL_DIFFICIFT = TheEnumManager::LEVEL_DIFFICIFT;

using Member =
    std::variant<int32_t ThePlayerData::*, bool ThePlayerData::*, DIFFICUFT ThePlayerData::*,
                 LEVEL_DIFFICIFT ThePlayerData::*, std::vector<int32_t> ThePlayerData::*,
                 std::vector<std::string> ThePlayerData::*, std::vector<bool> ThePlayerData::*>;

// One row of the table: an element name and the member it stands for. A member of a new type needs
// another alternative in Member and an overload in both FieldWriter and FieldReader, or std::visit
// does not compile. The size of kFields must match its rows, since a larger one would leave
// entries with a null name.
struct Field {
    const char* name;
    Member member;
};

// The element name is the field's own name, so the two cannot drift apart.
#define VELMORA_FIELD(name)         \
    Field {                         \
#name, &ThePlayerData::name \
    }

// Save-file order.
const std::array<Field, 47> kFields = {
    VELMORA_FIELD(GAME_DIFFICUFT),
    VELMORA_FIELD(TESTING_MODE),
    VELMORA_FIELD(iGemFormWatchingAds),
    VELMORA_FIELD(UnlockTower_RocketLaucher),
    VELMORA_FIELD(UnlockTower_Poison),
    VELMORA_FIELD(UnlockTower_Thunder),
    VELMORA_FIELD(UnlockTower_Archer),
    VELMORA_FIELD(UnlockTower_Mage),
    VELMORA_FIELD(UnlockTower_Cannonner),
    VELMORA_FIELD(UnlockTower_Gunner),
    VELMORA_FIELD(iPlayerCoin),
    VELMORA_FIELD(iPlayerGem),
    VELMORA_FIELD(iCurrentLevel),
    VELMORA_FIELD(LIST_STAR_NORMAL),
    VELMORA_FIELD(LIST_STAR_HARD),
    VELMORA_FIELD(LIST_STAR_NIGHTMATE),
    VELMORA_FIELD(iSkillGuardian),
    VELMORA_FIELD(iSkillFreeze),
    VELMORA_FIELD(iSkillBoomFromSky),
    VELMORA_FIELD(iSkillMineOnRoad),
    VELMORA_FIELD(iSkillPoison),
    VELMORA_FIELD(LIST_ID_OF_UPGRADE_SYSTEM),
    VELMORA_FIELD(LIST_VALUE_OF_UPGRADE_SYSTEM),
    VELMORA_FIELD(iNumberOfGiftsReceived),
    VELMORA_FIELD(iCurrentYear),
    VELMORA_FIELD(iCurrentDayOfYear),
    VELMORA_FIELD(CURRENT_LEVEL_DIFFICUFT_MODE_NORMAL),
    VELMORA_FIELD(CURRENT_LEVEL_DIFFICUFT_MODE_HARD),
    VELMORA_FIELD(CURRENT_LEVEL_DIFFICUFT_MODE_NIGHTMATE),
    VELMORA_FIELD(iNumberOfTimePlayed_ModeNormal),
    VELMORA_FIELD(iNumberOfTimePlayed_ModeHard),
    VELMORA_FIELD(iNumberOfTimePlayed_ModeNightmate),
    VELMORA_FIELD(iNumberOfWinning_1star_ModeNormal),
    VELMORA_FIELD(iNumberOfWinning_2star_ModeNormal),
    VELMORA_FIELD(iNumberOfWinning_3star_ModeNormal),
    VELMORA_FIELD(iNumberOfWinning_1star_ModeHard),
    VELMORA_FIELD(iNumberOfWinning_2star_ModeHard),
    VELMORA_FIELD(iNumberOfWinning_3star_ModeHard),
    VELMORA_FIELD(iNumberOfWinning_1star_ModeNightmate),
    VELMORA_FIELD(iNumberOfWinning_2star_ModeNightmate),
    VELMORA_FIELD(iNumberOfWinning_3star_ModeNightmate),
    VELMORA_FIELD(iNumberOfDefeat_ModeNormal),
    VELMORA_FIELD(iNumberOfDefeat_ModeHard),
    VELMORA_FIELD(iNumberOfDefeat_ModeNightmate),
    VELMORA_FIELD(LIST_ID_OF_ARCHIVEMENT),
    VELMORA_FIELD(LIST_VALUE_OF_ARCHIVEMENT),
    VELMORA_FIELD(iPlayerScore),
};

#undef VELMORA_FIELD

// Written by ToXml and demanded by FromXml: changing it would make existing saves unreadable, and
// PlayerDataFile::Load would move them aside as damaged.
constexpr const char* kRoot = "ThePlayerData";

// libxml2 takes its text as unsigned characters. Only the pointer type changes and nothing is
// copied, so the string must live until the call that uses it returns.
const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string IntText(int32_t value) {
    return std::to_string(value);
}

// Lower case matters, because ParseBool compares the words exactly.
std::string BoolText(bool value) {
    return value ? "true" : "false";
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The result is a view into the caller's text and must not outlive it. Text of nothing but white
// space becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string ContentOf(const xmlNode* node) {
    // xmlNodeGetContent allocates the text it returns and leaves freeing it to the caller, so the
    // pointer owns it until the copy is made.
    std::unique_ptr<xmlChar, decltype(xmlFree)> content(xmlNodeGetContent(node), xmlFree);
    return content == nullptr ? std::string{} : reinterpret_cast<const char*>(content.get());
}

// Reads a decimal number with optional white space around it: " 42 " gives 42. Gives nothing for
// empty text, for trailing characters as in "12abc", and for a number outside 32 bits such as
// 2147483648.
std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end position has to
    // be compared too; without that "12abc" would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Every whole number of the record counts something (gems, charges, wins, a date's
// parts): a negative one is a crafted or damaged file, and sums with it would wrap.
std::optional<int32_t> ParseCount(std::string_view text) {
    const std::optional<int32_t> value = ParseInt(text);
    return value && *value >= 0 ? value : std::nullopt;
}

// A level's result: 0 to 3 stars.
std::optional<int32_t> ParseStars(std::string_view text) {
    constexpr int32_t kMostStars = 3;
    const std::optional<int32_t> value = ParseInt(text);
    return value && *value >= 0 && *value <= kMostStars ? value : std::nullopt;
}

// Writes each field as one element; an empty list becomes an empty element.
class FieldWriter {
public:
    // Keeps references to the record and the error text, so it must not outlive them. ToXml makes
    // one for each field and they all report into the same error.
    FieldWriter(xmlTextWriterPtr writer, const ThePlayerData& record, const char* name,
                std::string& error)
        : writer_(writer), record_(record), name_(name), error_(error) {}

    void operator()(int32_t ThePlayerData::*member) {
        // The number goes through the reader's own parser in its written form, so the writer and
        // the reader cannot disagree on what is allowed.
        if (!ParseCount(IntText(record_.*member))) {
            Refuse("holds " + IntText(record_.*member) + ", below 0");
            return;
        }
        Scalar(IntText(record_.*member));
    }
    void operator()(bool ThePlayerData::*member) { Scalar(BoolText(record_.*member)); }
    void operator()(DIFFICUFT ThePlayerData::*member) { Scalar(ToString(record_.*member)); }
    void operator()(LEVEL_DIFFICIFT ThePlayerData::*member) { Scalar(ToString(record_.*member)); }
    void operator()(std::vector<int32_t> ThePlayerData::*member) {
        // All entries are tested before the list's element is opened, so a refused list leaves no
        // half-written element. An empty list passes.
        for (const int32_t stars : record_.*member) {
            if (!ParseStars(IntText(stars))) {
                Refuse("holds " + IntText(stars) + ", not 0 to 3 stars");
                return;
            }
        }
        List("int", record_.*member, IntText);
    }
    void operator()(std::vector<std::string> ThePlayerData::*member) {
        const std::vector<std::string>& texts = record_.*member;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Escaping takes care of characters such as < and &, but a control character like
            // U+0001 has no valid form in XML 1.0 and would make the parser reject the whole file.
            if (!Utf8Text::IsXmlText(texts[i])) {
                Refuse("item " + std::to_string(i) +
                       " is not UTF-8 or holds a character XML cannot carry");
                return;
            }
        }
        List("string", texts, [](const std::string& text) { return text; });
    }
    // Needs no test first: both texts BoolText can give are ones ParseBool accepts.
    void operator()(std::vector<bool> ThePlayerData::*member) {
        List("boolean", record_.*member, BoolText);
    }

private:
    // A value the reader would refuse: saving it would turn the save into a damaged one.
    void Refuse(const std::string& problem) {
        // Only the first problem is kept. The remaining fields are still visited, but ToXml
        // discards the text once the error is set.
        if (error_.empty()) {
            error_ = std::string(name_) + " " + problem;
        }
    }

    void Scalar(const std::string& value) {
        xmlTextWriterWriteElement(writer_, Xml(name_), Xml(value.c_str()));
    }

    // Wraps the items in one element named after the field. A star list of 3 and 1 becomes
    // LIST_STAR_NORMAL holding an int element of 3 and then one of 1, and the reader relies on
    // that order.
    template <class Items, class ToText>
    void List(const char* itemName, const Items& items, ToText toText) {
        xmlTextWriterStartElement(writer_, Xml(name_));
        for (const auto& item : items) {
            // The local string keeps the characters alive while the writer copies them.
            const std::string text = toText(item);
            xmlTextWriterWriteElement(writer_, Xml(itemName), Xml(text.c_str()));
        }
        xmlTextWriterEndElement(writer_);
    }

    xmlTextWriterPtr writer_;
    const ThePlayerData& record_;
    const char* name_;
    std::string& error_;
};

// The lexical forms of an XML-schema boolean.
std::optional<bool> ParseBool(std::string_view text) {
    // The comparison is exact after trimming: "True" and an empty element are both refused.
    text = Trimmed(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    // Trimming first lets a hand-edited value stand on its own line within its element; a name
    // TryParse does not know gives no value.
    return TryParse<E>(Trimmed(text));
}

bool IsElement(const xmlNode* node, std::string_view name) {
    // The type is tested first because text nodes carry a name of their own in libxml2, which says
    // nothing about an element.
    return node->type == XML_ELEMENT_NODE &&
           std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

// Reads one field's element into the record; the first value it cannot read becomes the
// error and stops the document from being taken.
class FieldReader {
public:
    // Writes straight into the caller's record, so after an error the record may be partly filled;
    // FromXml then returns the error without it.
    FieldReader(ThePlayerData& record, const xmlNode* element, std::string& error)
        : record_(record), element_(element), error_(error) {}

    void operator()(int32_t ThePlayerData::*member) { Scalar(record_.*member, ParseCount); }
    void operator()(bool ThePlayerData::*member) { Scalar(record_.*member, ParseBool); }
    void operator()(DIFFICUFT ThePlayerData::*member) {
        Scalar(record_.*member, ParseEnum<DIFFICUFT>);
    }
    void operator()(LEVEL_DIFFICIFT ThePlayerData::*member) {
        Scalar(record_.*member, ParseEnum<LEVEL_DIFFICIFT>);
    }
    void operator()(std::vector<int32_t> ThePlayerData::*member) {
        // The only whole-number lists are the star lists.
        List(record_.*member, "int", ParseStars);
    }
    void operator()(std::vector<std::string> ThePlayerData::*member) {
        // Text items keep their spaces: they are ids, compared exactly.
        List(record_.*member, "string",
             [](std::string_view text) { return std::optional<std::string>(text); });
    }
    void operator()(std::vector<bool> ThePlayerData::*member) {
        List(record_.*member, "boolean", ParseBool);
    }

private:
    // Assigns only when the parser gives a value. An empty element gives empty text, which the
    // parsers for numbers and booleans refuse, so it counts as an error and not as 0 or false.
    template <class T, class Parse>
    void Scalar(T& field, Parse parse) {
        const std::string text = ContentOf(element_);
        if (const auto value = parse(text)) {
            field = *value;
        } else {
            Fail(text);
        }
    }

    // Appends to the list the record already holds, so reading one field twice would join the two
    // lists; FromXml refuses a repeated element before it gets here.
    template <class Items, class Parse>
    void List(Items& items, std::string_view itemName, Parse parse) {
        for (const xmlNode* item = element_->children; item != nullptr; item = item->next) {
            // Children with another name are passed over without an error. That covers the white
            // space between the items, which ToXml's indentation produces and the parser keeps as
            // text nodes.
            if (!IsElement(item, itemName)) {
                continue;
            }
            const std::string text = ContentOf(item);
            if (const auto value = parse(text)) {
                items.push_back(*value);
            } else {
                Fail(text);
                return;
            }
        }
    }

    void Fail(const std::string& text) {
        constexpr std::size_t kExcerptLength = 40;
        // The line reported is that of the field's element, also when the bad value is an item
        // further down in its list. Longer values are cut to their first 40 bytes.
        if (error_.empty()) {
            error_ =
                "element " + std::string(reinterpret_cast<const char*>(element_->name)) +
                " (line " + std::to_string(xmlGetLineNo(element_)) + ") holds \"" +
                (text.size() <= kExcerptLength ? text : text.substr(0, kExcerptLength) + "...") +
                "\"";
        }
    }

    ThePlayerData& record_;
    const xmlNode* element_;
    std::string& error_;
};

// Gives null for a name outside the table, which FromXml takes as an element to ignore. The
// pointer leads into kFields and stays valid, so it can also serve as the field's identity.
const Field* FindField(std::string_view name) {
    for (const Field& field : kFields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

// A hand-edited file may give a parallel list more entries than its partner; the pairs
// past the shorter list have no meaning, and keeping them would let a later Set be lost.
template <class Values>
void KeepWholePairs(std::vector<std::string>& ids, Values& values, std::string_view what) {
    if (ids.size() == values.size()) {
        return;
    }
    engine::Debug::LogWarning("The save file lists " + std::to_string(ids.size()) + " " +
                              std::string(what) + " ids but " + std::to_string(values.size()) +
                              " values; the unmatched entries are dropped");
    // With 5 ids and 3 values both lists end with 3 entries. The smaller count is used for both,
    // so resize only cuts and never invents an entry.
    const std::size_t pairs = std::min(ids.size(), values.size());
    ids.resize(pairs);
    values.resize(pairs);
}

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using ParserContext = std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)>;

std::string ParserMessage(xmlParserCtxtPtr context) {
    const xmlError* error = xmlCtxtGetLastError(context);
    if (error == nullptr || error->message == nullptr) {
        return "the text is not an XML document";
    }
    // libxml2 ends its messages with a line break, which trimming removes so that the reason fits
    // on one log line.
    return "line " + std::to_string(error->line) + ": " + std::string(Trimmed(error->message));
}

}  // namespace

// Gives either the whole document or the first field's problem, never a document with fields left
// out because of their values.
PlayerDataXml::WriteResult PlayerDataXml::ToXml(const ThePlayerData& record) {
    // The buffer belongs to this function and the writer only appends to it, so it has to outlive
    // the writer.
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), &xmlBufferFree);
    // The default scheme grows the buffer by a few bytes at a time: quadratic in the size.
    xmlBufferSetAllocationScheme(buffer.get(), XML_BUFFER_ALLOC_DOUBLEIT);
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer.get(), 0);
    xmlTextWriterSetIndent(writer, 1);
    xmlTextWriterSetIndentString(writer, Xml("  "));
    xmlTextWriterStartDocument(writer, "1.0", "utf-8", nullptr);
    xmlTextWriterStartElement(writer, Xml(kRoot));
    std::string error;
    for (const Field& field : kFields) {
        // The alternative held by the member picks the overload, and so both the check and the
        // form of the element.
        std::visit(FieldWriter(writer, record, field.name, error), field.member);
    }
    // Also closes the root element, which is still open at this point.
    xmlTextWriterEndDocument(writer);
    xmlFreeTextWriter(writer);  // flushes into the buffer
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    // The text is copied out with its length before the buffer is freed on return.
    return {std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                        static_cast<std::size_t>(xmlBufferLength(buffer.get()))),
            {}};
}

// Fields without an element keep the values of a default record, and elements the table does not
// know are ignored, so a file with fewer or more fields than the table still loads. A known field
// with a bad value or a second copy refuses the whole document.
PlayerDataXml::ReadResult PlayerDataXml::FromXml(std::string_view xml) {
    // xmlCtxtReadMemory takes the size as an int; a larger size would be changed by the cast
    // below.
    if (xml.size() > static_cast<std::size_t>(INT_MAX)) {
        return {std::nullopt, "the document is too large"};
    }
    ParserContext context(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (context == nullptr) {
        return {std::nullopt, "the XML parser could not start"};
    }
    // The text is UTF-8 whatever its declaration says; no network, no messages on stderr.
    const Document document(
        xmlCtxtReadMemory(context.get(), xml.data(), static_cast<int>(xml.size()), "PlayerData.xml",
                          "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    // Recovery is not among the options, so malformed text gives no document at all rather than a
    // partial one. The cause is then read from the context, which must still be alive.
    if (document == nullptr) {
        return {std::nullopt, ParserMessage(context.get())};
    }
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (root == nullptr || !IsElement(root, kRoot)) {
        return {std::nullopt, std::string("the root element is not ") + kRoot};
    }
    ThePlayerData record;
    std::string error;
    std::set<const Field*> seen;
    // Stops after the first field that cannot be read, since the record will not be returned
    // anyway.
    for (const xmlNode* node = root->children; node != nullptr && error.empty();
         node = node->next) {
        // The line breaks and indentation between the fields arrive as text nodes, and comments as
        // nodes of their own.
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }
        if (const Field* field =
                FindField(std::string_view(reinterpret_cast<const char*>(node->name)))) {
            // Two copies of a field cannot both be the record's; which one the game
            // wrote last cannot be told.
            if (!seen.insert(field).second) {
                return {std::nullopt, "element " + std::string(field->name) + " (line " +
                                          std::to_string(xmlGetLineNo(node)) +
                                          ") appears a second time"};
            }
            std::visit(FieldReader(record, node, error), field->member);
        }
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    // Has to wait until all elements are read: the ids and the values are separate elements, and
    // either may come first in the file.
    KeepWholePairs(record.LIST_ID_OF_UPGRADE_SYSTEM, record.LIST_VALUE_OF_UPGRADE_SYSTEM,
                   "upgrade");
    KeepWholePairs(record.LIST_ID_OF_ARCHIVEMENT, record.LIST_VALUE_OF_ARCHIVEMENT, "achievement");
    return {std::move(record), {}};
}

}  // namespace game
