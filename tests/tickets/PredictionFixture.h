#pragma once

#include "Lottery.h"
#include "MsgBoxResponder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// Prediction files as the other software writes them, and the boxes a load is expected to show.
namespace PredictionFixture {

// The lines in CP932, each followed by the line end.
[[nodiscard]] QByteArray Cp932Lines(const QStringList& lines, const char* lineEnd = "\r\n");

struct Box {
    QString text;
    int32_t style;
    QString title;
};

// A reader's warning: exclamation icon, the application title.
[[nodiscard]] Box Warning(const QString& text);
// An error caught by a member's trap: critical icon, the error's description and number.
[[nodiscard]] Box Error(const QString& classText, const QString& procName, int32_t number);

void ExpectBoxes(const MsgBoxResponder& responder, const std::vector<Box>& expected, const std::string& label);

// The files this process holds open, so a test can tell that a load closed every one it opened.
[[nodiscard]] int OpenFileCount();

// The program-wide mouse pointer at each box the call shows.
[[nodiscard]] std::vector<int16_t> PointersAtBoxes(const std::function<void()>& call);

// The mark of each position of one entry, read back through the sheet marks of its sheet.
template <typename Reader>
std::vector<int> MarksOf(const Reader& reader, int32_t entry)
{
    Lottery::CheckData data;
    reader.GetCheckDataPage(data, entry / Lottery::SheetSize + 1, entry % Lottery::SheetSize + 1);
    std::vector<int> marks;
    const int32_t row = entry % Lottery::SheetSize;
    for (int32_t p = 0; p <= data.UBound(2); ++p) {
        int found = -1;
        for (int32_t m = 0; m <= data.UBound(3); ++m)
            if (data.Get(row, p, m))
                found = found < 0 ? m : -2;
        marks.push_back(found);
    }
    return marks;
}

}
