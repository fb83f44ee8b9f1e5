/*
 * Checks saving and loading of whole files, as text in CP932 and as raw bytes, by comparing what
 * lands on disk with what was passed in. Relative names resolve against the temporary program
 * folder, and missing folders are created on the way. Failures come back as false, and the tests
 * settle which of them also raise a message box and which stay silent.
 */
#include "FileSizeLimit.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "clsFileStream.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(clsFileStream, SaveReplacesTheWholeFileWithTheTextsBytes)
{
    TempAppFolder folder;
    // The old content is longer than the new three bytes, so a save that did not truncate would
    // leave a tail of x.
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), QByteArray(100, 'x'));
    clsFileStream stream;
    EXPECT_TRUE(stream.SaveToFile(QStringLiteral("SysData/Quilmo.ini"), QStringLiteral("A\r\n")));
    EXPECT_EQ(folder.Read(QStringLiteral("SysData/Quilmo.ini")), QByteArray("A\r\n"));
    EXPECT_TRUE(stream.SaveToFile(QStringLiteral("SysData/Quilmo.ini"), QString()));
    EXPECT_EQ(QFileInfo(folder.File(QStringLiteral("SysData/Quilmo.ini"))).size(), 0);
}

TEST(clsFileStream, TextIsCp932BothWays)
{
    TempAppFolder folder;
    clsFileStream stream;
    EXPECT_TRUE(stream.SaveToFile(QStringLiteral("a.txt"), QStringLiteral("設定～①é")));
    // The first four characters take two bytes each. CP932 has no é, so it is written as a
    // question mark and cannot be recovered on loading.
    EXPECT_EQ(folder.Read(QStringLiteral("a.txt")), QByteArray("\x90\xDD\x92\xE8\x81\x60\x87\x40?"));
    QString text;
    EXPECT_TRUE(stream.LoadFromFile(QStringLiteral("a.txt"), text));
    EXPECT_EQ(text, QStringLiteral("設定～①?"));
}

TEST(clsFileStream, SaveCreatesMissingFoldersUnderTheProgramFolder)
{
    TempAppFolder folder;
    const QString previous = QDir::currentPath();
    // Moves the current directory away from the program folder, so a save that resolved the name
    // against it would miss. It is process-wide state and is put back before the checks.
    QDir::setCurrent(QDir::rootPath());
    clsFileStream stream;
    const bool saved = stream.SaveToBinaryFile(QStringLiteral("one/two/b.bin"), QByteArray("\x00\xFF\r", 3));
    QDir::setCurrent(previous);
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.Read(QStringLiteral("one/two/b.bin")), QByteArray("\x00\xFF\r", 3));
}

TEST(clsFileStream, SaveIntoAFolderThatCannotBeMadeIsFalseAndSilent)
{
    TempAppFolder folder;
    // A plain file stands where the path needs a folder, so the folders below it cannot be made.
    folder.Write(QStringLiteral("file"), "x");
    MsgBoxResponder boxes;
    clsFileStream stream;
    EXPECT_FALSE(stream.SaveToFile(QStringLiteral("file/sub/a.txt"), QStringLiteral("a")));
    EXPECT_FALSE(stream.SaveToBinaryFile(QStringLiteral("file/sub/a.txt"), "a"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(clsFileStream, FailedWriteKeepsTheOldFileAndIsReported)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("Quilmo.ini"), "Version = 1\r\n");
    MsgBoxResponder boxes;
    clsFileStream stream;
    {
        // The limit lives only in this block and is gone before the file is read back. The 5000
        // characters go far beyond it, so the write fails partway.
        FileSizeLimit limit(8);
        EXPECT_FALSE(stream.SaveToFile(QStringLiteral("Quilmo.ini"), QString(5000, QLatin1Char('n'))));
    }
    EXPECT_EQ(folder.Read(QStringLiteral("Quilmo.ini")), QByteArray("Version = 1\r\n"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("デバイス I/O エラーです。 ( 57 )"));
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / SaveToFile"));
}

TEST(clsFileStream, WritingOverAFolderIsReported)
{
    TempAppFolder folder;
    // Here the target name itself is a folder. Unlike a parent folder that cannot be made, this
    // raises a box, and the title names the method called.
    QDir().mkpath(folder.File(QStringLiteral("dir")));
    MsgBoxResponder boxes;
    clsFileStream stream;
    EXPECT_FALSE(stream.SaveToBinaryFile(QStringLiteral("dir"), "x"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("パス名が無効です。 ( 75 )"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / SaveToBinaryFile"));
}

TEST(clsFileStream, LoadStopsBeforeTheFirstNul)
{
    TempAppFolder folder;
    // The length is given explicitly because the QByteArray constructor would otherwise stop at
    // the NUL and drop "cd".
    folder.Write(QStringLiteral("nul.txt"), QByteArray("ab\0cd", 5));
    folder.Write(QStringLiteral("empty.txt"), QByteArray());
    folder.Write(QStringLiteral("lf.txt"), QByteArray("\xEF\xBB\xBFx\ny\r\n"));
    clsFileStream stream;
    QString text;
    EXPECT_TRUE(stream.LoadFromFile(QStringLiteral("nul.txt"), text));
    EXPECT_EQ(text, QStringLiteral("ab"));
    // The variable still holds "ab" from the load before, so an empty file has to clear it.
    EXPECT_TRUE(stream.LoadFromFile(QStringLiteral("empty.txt"), text));
    EXPECT_EQ(text, QString());
    EXPECT_TRUE(stream.LoadFromFile(QStringLiteral("lf.txt"), text));
    // Only the last five characters are compared, which leaves open how the three leading bytes
    // decode.
    EXPECT_EQ(text.mid(text.size() - 5), QStringLiteral("x\ny\r\n")) << "line ends and the mark stay as they are";
}

TEST(clsFileStream, MissingFileWarnsOnlyWhileErrMessageIsOn)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsFileStream stream;
    // A failed load must leave the caller's text untouched, which the last line checks after both
    // attempts.
    QString text = QStringLiteral("kept");
    EXPECT_TRUE(stream.ErrMessage());
    EXPECT_FALSE(stream.LoadFromFile(QStringLiteral("SysData/none.ini"), text));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("ファイルが存在しません。\r\n") + folder.File(QStringLiteral("SysData/none.ini")));
    EXPECT_EQ(boxes.Last().style, 48);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / LoadFromFile"));

    stream.SetErrMessage(false);
    EXPECT_FALSE(stream.LoadFromFile(QStringLiteral("SysData/none.ini"), text));
    // Still the one box from the first attempt: with the messages off, the failure shows only in
    // the return value.
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(text, QStringLiteral("kept"));
}
