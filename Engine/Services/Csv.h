#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// A table text that cannot be read, or a cell that does not fit its field; the message names the
/// row (counted from 1, the header being row 1) and the column.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Csv {

using Row = std::vector<std::string>;

/// Comma-separated rows. A cell in double quotes may hold commas, line breaks and doubled quotes
/// (""), which read as one. Line ends may be LF or CRLF; empty lines are skipped.
std::vector<Row> Parse(std::string_view text);

namespace Detail {
/// Fills one described record from a row whose columns the header names; columns that name no
/// field are passed over, and a cell left empty keeps the field's default. Faults are added to
/// `faults`, one line each.
void FillRecord(std::type_index type, const Row& header, const Row& row, size_t rowNumber, void* record,
                std::vector<std::string>& faults);
}  // namespace Detail

/// Reads the rows after the header into records of a described type (Engine/Types), each column
/// going to the field of its header's name. Every faulty cell is reported at once in one CsvError.
template <class T>
std::vector<T> ReadRecords(std::string_view text) {
    const std::vector<Row> rows = Parse(text);
    std::vector<T> records;
    std::vector<std::string> faults;
    for (size_t i = 1; i < rows.size(); ++i)
        Detail::FillRecord(typeid(T), rows[0], rows[i], i + 1, &records.emplace_back(), faults);
    if (!faults.empty()) {
        std::string all;
        for (const std::string& fault : faults)
            all += (all.empty() ? "" : "\n") + fault;
        throw CsvError(all);
    }
    return records;
}

}  // namespace Csv
}  // namespace Engine
