/*
 * Builds the file bytes and the expected message boxes that the prediction tests share, and
 * compares those boxes with what a responder recorded. It also observes two process-wide states
 * around a load: the open file descriptors and the mouse pointer.
 */
#include "PredictionFixture.h"

#include "Cp932.h"
#include "MsgBox.h"
#include "RuntimeError.h"
#include "Screen.h"

#include <QDir>
#include <gtest/gtest.h>

namespace PredictionFixture {

QByteArray Cp932Lines(const QStringList& lines, const char* lineEnd)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Cp932::Encode(line) + lineEnd;
    return bytes;
}

Box Warning(const QString& text)
{
    return {text, 48, QStringLiteral("Quilmo")};
}

Box Error(const QString& classText, const QString& procName, int32_t number)
{
    return {RuntimeError::DescriptionOf(number) + QStringLiteral(" ( ") + QString::number(number) + QStringLiteral(" )"), 16,
            QStringLiteral("Quilmo / ") + classText + QStringLiteral(" / ") + procName};
}

void ExpectBoxes(const MsgBoxResponder& responder, const std::vector<Box>& expected, const std::string& label)
{
    // The count is asserted first because the loop indexes both lists by the expected size. The
    // assertion leaves just this function, so the calling test goes on.
    ASSERT_EQ(responder.Count(), expected.size()) << label << (responder.Count() ? ": " + responder.Last().text.toStdString() : "");
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(responder.Boxes()[i].text.toStdString(), expected[i].text.toStdString()) << label;
        EXPECT_EQ(responder.Boxes()[i].style, expected[i].style) << label;
        EXPECT_EQ(responder.Boxes()[i].title.toStdString(), expected[i].title.toStdString()) << label;
    }
}

int OpenFileCount()
{
    // The number means something only against another one taken in the same process.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

std::vector<int16_t> PointersAtBoxes(const std::function<void()>& call)
{
    std::vector<int16_t> pointers;
    const MsgBox::Handler previous = MsgBox::SetHandler([&](const QString&, int32_t, const QString&) {
        pointers.push_back(Screen::MousePointer());
        return int32_t(MsgBox::Ok);
    });
    call();
    // The handler refers to the local vector, so it has to be taken out before that vector goes.
    MsgBox::SetHandler(previous);
    return pointers;
}

}
