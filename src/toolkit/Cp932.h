#pragma once

#include <QByteArray>
#include <QString>

// The Windows Japanese code page of every text file the program reads or writes.
class Cp932 {
public:
    // A character the code page cannot hold becomes "?".
    [[nodiscard]] static QByteArray Encode(const QString& text);
    // A byte sequence that is not CP932 becomes U+FFFD, one per byte.
    [[nodiscard]] static QString Decode(const char* data, qsizetype size);
    [[nodiscard]] static QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }
};
