/*
 * Splits a line once, at construction, into owned copies, which the column readers then look up by
 * number.
 */
#include "Data/TableRow.h"

#include <cstdlib>

TableRow::TableRow(std::string_view line, char separator)
{
    if (line.empty())
        return;
    for (std::size_t end; (end = line.find(separator)) != std::string_view::npos; line.remove_prefix(end + 1))
        m_columns.emplace_back(line.substr(0, end));
    // What follows the last separator is a column too, so "5|" gives "5" and "".
    m_columns.emplace_back(line);
}

const std::string& TableRow::text(int column) const
{
    static const std::string missing;
    return column >= 0 && column < size() ? m_columns[column] : missing;
}

int TableRow::number(int column) const
{
    return static_cast<int>(std::strtoll(text(column).c_str(), nullptr, 10));
}
