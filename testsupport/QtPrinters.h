#pragma once

#include <QString>

#include <ostream>

// Readable GoogleTest output for Qt text: prints the text instead of its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
