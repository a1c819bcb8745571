#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/CsvRow.h"

namespace game {

// A balance table in the game's comma-separated format. Lines end at line feeds
// only (a carriage return stays in the last field), every comma separates fields
// (there is no quoting), the first line is a header and the last line is never
// read, so a table file ends with a line feed after its last row.
class CsvTable {
public:
    // fileName only names the table in error messages.
    CsvTable(std::string fileName, std::string text);
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    // Calls readRow for every row that is read, in file order; rows whose first
    // field is empty are skipped. Stops at the first malformed row (fewer than
    // minFieldCount fields, or a field that readRow could not parse) and returns
    // its message; nothing when every row was read.
    std::optional<std::string> ForEachRow(std::size_t minFieldCount,
                                          const std::function<void(CsvRow&)>& readRow) const;

    // "file:line: column i (header)": where a field's error is reported.
    std::string Locate(int lineNumber, std::size_t column) const;
    std::string Locate(int lineNumber) const;
    const std::string& fileName() const { return fileName_; }

private:
    struct Line {
        int number;
        std::vector<std::string_view> fields;
    };

    std::string fileName_;
    // The rows and headers view this text.
    std::string text_;
    std::vector<std::string_view> headers_;
    std::vector<Line> rows_;
};

}  // namespace game
