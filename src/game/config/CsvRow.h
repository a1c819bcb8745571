#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CsvTable;

// One row of a balance table, read column by column. An empty field keeps the
// record's default. A numeric field that is not a number is remembered as the
// row's error (the first one wins) and reads as 0, so a record reader applies
// all its columns and the table checks the row once.
class CsvRow {
public:
    CsvRow(const CsvTable& table, int lineNumber, const std::vector<std::string_view>& fields);

    // The field's characters, as they are.
    std::string Text(std::size_t column) const;
    // A signed decimal integer; white space around it is accepted.
    std::int32_t Integer(std::size_t column);
    // A single-precision number with a point, optional sign and exponent;
    // white space around it is accepted.
    float Decimal(std::size_t column);
    // A balance value (a count, a price, hit points, damage, a speed, a factor): a
    // number from 0 to kMaxAmount. Larger values are typing slips that would only
    // overflow the sums they take part in.
    static constexpr std::int32_t kMaxAmount = 1'000'000;
    std::int32_t Amount(std::size_t column);
    float Measure(std::size_t column);
    // True only for "yes" in any letter case, with nothing around it.
    bool YesFlag(std::size_t column) const;
    // The field in lower case (ASCII letters only: the rules never depend on the locale).
    std::string LowerCased(std::size_t column) const;

    const std::optional<std::string>& error() const { return error_; }

private:
    std::string_view Field(std::size_t column) const;
    void Fail(std::size_t column, const std::string& problem);
    template <class T>
    T InRange(std::size_t column, T value);

    const CsvTable& table_;
    int lineNumber_;
    const std::vector<std::string_view>& fields_;
    std::optional<std::string> error_;
};

}  // namespace game
