#pragma once

#include "KX/KXEngine.h"
#include "KX/KXString.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A line split into columns, numbered from 0. A column that is missing or not a number reads as 0 or "".
///
///     if (const TableRow row = TableParser::getSingleton()->row(id, TableId::Map))
///         row.read(0, map.id, map.name, map.extraText);
class TableRow {
public:
    explicit TableRow(std::string_view line = {}, char separator = '|');

    /// False for an empty line, which is what a missing key gives.
    explicit operator bool() const { return !m_columns.empty(); }
    int size() const { return static_cast<int>(m_columns.size()); }

    const std::string& text(int column) const;
    /// The low 32 bits of the column's decimal value.
    int number(int column) const;

    /// Fills numbers and texts from consecutive columns.
    template <class... Fields> void read(int firstColumn, Fields&... fields) const
    {
        (readColumn(firstColumn++, fields), ...);
    }

private:
    template <class Field> void readColumn(int column, Field& field) const
    {
        if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>)
            field = static_cast<Field>(number(column));
        else
            field = Field(text(column));
    }

    std::vector<std::string> m_columns;
};
