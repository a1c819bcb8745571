/*
 * Cuts a table's text into a header and rows of fields, then hands the rows one by one to a reader
 * function. The fields are views into the text the table owns, so they live only as long as the
 * table. Reading stops at the first faulty row, and the returned message carries the place that
 * Locate builds.
 */
#include "game/config/CsvTable.h"

#include <utility>

namespace game {

namespace {

// Returns at least one part, even for an empty text, so front() is valid on its results. A
// separator at the end yields a last empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

CsvTable::CsvTable(std::string fileName, std::string text)
    : fileName_(std::move(fileName)), text_(std::move(text)) {
    const std::vector<std::string_view> lines = Split(text_, '\n');
    headers_ = Split(lines.front(), ',');
    // The last line is never a row: a row counts only when a line feed ends it.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        rows_.push_back({static_cast<int>(i) + 1, Split(lines[i], ',')});
    }
}

std::optional<std::string> CsvTable::ForEachRow(std::size_t minFieldCount,
                                                const std::function<void(CsvRow&)>& readRow) const {
    for (const Line& line : rows_) {
        // Skipped before the field count is checked, so an empty line is no error.
        if (line.fields.front().empty()) {
            continue;
        }
        if (line.fields.size() < minFieldCount) {
            return Locate(line.number) + ": " + std::to_string(line.fields.size()) +
                   " fields, the table needs at least " + std::to_string(minFieldCount);
        }
        CsvRow row(*this, line.number, line.fields);
        readRow(row);
        // The error shows only after readRow has run, so whatever it stored for the faulty row,
        // with 0 in the bad fields, is already in place.
        if (row.error()) {
            return row.error();
        }
    }
    return std::nullopt;
}

std::string CsvTable::Locate(int lineNumber) const {
    return fileName_ + ":" + std::to_string(lineNumber);
}

std::string CsvTable::Locate(int lineNumber, std::size_t column) const {
    std::string where = Locate(lineNumber) + ": column " + std::to_string(column);
    if (column < headers_.size()) {
        std::string_view header = headers_[column];
        // With CRLF line ends the last header keeps its carriage return, which would garble the
        // message.
        if (header.ends_with('\r')) {
            header.remove_suffix(1);
        }
        if (!header.empty()) {
            where += " (" + std::string(header) + ")";
        }
    }
    return where;
}

}  // namespace game
