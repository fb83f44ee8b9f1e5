/*
 * Checks that BinaryFile replaces a file as a whole or leaves it as it was, and that failures
 * raise the expected error numbers. Each test works in a TempAppFolder, under which the relative
 * names resolve, and inspects the folder afterwards for contents and leftovers.
 */
#include "BinaryFile.h"
#include "FileSizeLimit.h"
#include "QStringPrinter.h"
#include "RaisedError.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(BinaryFile, ReplaceLeavesExactlyTheNewBytes)
{
    TempAppFolder folder;
    // The old content is longer than the new: writing 3 bytes over 100 without truncating would
    // leave 97 old ones behind.
    folder.Write(QStringLiteral("f.bin"), QByteArray(100, 'x'));
    BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray("A\r\n"));
    EXPECT_EQ(folder.Read(QStringLiteral("f.bin")), QByteArray("A\r\n"));
    EXPECT_EQ(BinaryFile::ReadAll(folder.File(QStringLiteral("f.bin"))), QByteArray("A\r\n"));
    BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray());
    EXPECT_EQ(QFileInfo(folder.File(QStringLiteral("f.bin"))).size(), 0);
    // Hidden entries are listed too, so a temporary file with a leading dot would show. This also
    // proves that the emptied file exists, since QFileInfo gives size 0 for a missing one.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.bin")}) << "no temporary file left";
}

TEST(BinaryFile, FailedWriteKeepsTheOldFile)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("f.bin"), "old content");
    // A buffered write and one too large for the buffer fail at different places.
    for (const qsizetype size : {4096, 1 << 20}) {
        {
            // Both sizes exceed 16 bytes, so neither write can complete. The limit has its own
            // block so that it is lifted before the checks.
            FileSizeLimit limit(16);
            EXPECT_EQ(NumberRaisedBy([&] { BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray(size, 'n')); }), RuntimeError::DeviceIO) << size;
        }
        EXPECT_EQ(folder.Read(QStringLiteral("f.bin")), QByteArray("old content"));
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.bin")});
    }
}

TEST(BinaryFile, ErrorNumbers)
{
    TempAppFolder folder;
    QDir().mkpath(folder.File(QStringLiteral("dir")));
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("missing.bin")); }), RuntimeError::FileNotFound);
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("dir")); }), RuntimeError::PathFileAccess);
    // Mode 0600 lets the owner read the pipe, so the error must come from its kind, not its
    // permissions. A plain blocking open would wait here for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.File(QStringLiteral("pipe"))).constData(), 0600), 0);
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("pipe")); }), RuntimeError::PathFileAccess) << "never blocks on a pipe";
    EXPECT_EQ(NumberRaisedBy([] { BinaryFile::Replace(QStringLiteral("dir"), "x"); }), RuntimeError::PathFileAccess);
    // Replace does not create missing parent folders.
    EXPECT_EQ(NumberRaisedBy([] { BinaryFile::Replace(QStringLiteral("no/such/f.bin"), "x"); }), RuntimeError::PathNotFound);
}
