/*
 * Reads comma-separated text into rows of strings and puts those strings into the fields of
 * described records. Parse drives libcsv, whose callbacks build up a Reading: cells gather in
 * `row`, and each row end moves them to `rows`. ReadRecords in the header then calls FillRecord
 * once for each row after the header, collecting faults instead of stopping at the first.
 */
#include "Engine/Services/Csv.h"

// libcsv splits the text into cells and undoes the quoting; the rows and the records are ours.
#include <csv.h>

#include "Engine/Data/DataNode.h"
#include "Engine/Data/LoadContext.h"
#include "Engine/Types/TypeTable.h"

namespace Engine::Csv {
namespace {

struct Reading {
    std::vector<Row> rows;
    Row row;
};

void OnCell(void* data, size_t size, void* user) {
    static_cast<Reading*>(user)->row.emplace_back(static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* user) {
    auto& reading = *static_cast<Reading*>(user);
    // The move leaves `row` unspecified, so the clear is what makes the next row start empty.
    reading.rows.push_back(std::move(reading.row));
    reading.row.clear();
}

}  // namespace

std::vector<Row> Parse(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw CsvError("cannot start the table reader");
    Reading reading;
    const size_t used = csv_parse(&parser, text.data(), text.size(), OnCell, OnRowEnd, &reading);
    // csv_fini runs only when all the text was taken. It delivers a last row that has no line end,
    // and in strict mode fails on a quote left open.
    const bool broken = used != text.size() || csv_fini(&parser, OnCell, OnRowEnd, &reading) != 0;
    // The reason has to be read before csv_free.
    const std::string why = broken ? csv_strerror(csv_error(&parser)) : "";
    csv_free(&parser);
    if (broken) throw CsvError("the table cannot be read: " + why);
    return std::move(reading.rows);
}

namespace Detail {

void FillRecord(std::type_index type, const Row& header, const Row& row, size_t rowNumber, void* record,
                std::vector<std::string>& faults) {
    const TypeInfo* info = TypeTable::Find(type);
    if (!info) throw CsvError("the record type is not described");
    // Stops at the shorter of the two: a short row leaves its last fields at their defaults, and
    // cells beyond the header are ignored.
    for (size_t column = 0; column < header.size() && column < row.size(); ++column) {
        if (row[column].empty()) continue;
        for (const FieldInfo& field : info->fields) {
            if (field.name != header[column]) continue;
            LoadContext context(nullptr);
            field.codec->read(DataNode::Scalar(row[column], true), field.address(record), context);
            for (const std::string& error : context.Errors()) {
                // The codec's words come after the place it would give in a data file.
                const size_t cut = error.find(": ");
                // Keeps what follows the first ": ", so "place: not a number" is reported as "not
                // a number" after the row and column.
                faults.push_back("row " + std::to_string(rowNumber) + ", column '" + header[column] +
                                 "': " + (cut == std::string::npos ? error : error.substr(cut + 2)));
            }
        }
    }
}

}  // namespace Detail
}  // namespace Engine::Csv
