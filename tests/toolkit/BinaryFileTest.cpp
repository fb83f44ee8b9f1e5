/*
 * Checks how BinaryFile replaces and reads whole files: the bytes left behind, the error number
 * raised for each kind of failure, and the size limit given to ReadAll. Each test works in its own
 * TempAppFolder, where the relative names are resolved.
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
    // The old content is longer than the new, so a tail left over from it would show.
    folder.Write(QStringLiteral("f.bin"), QByteArray(100, 'x'));
    BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray("A\r\n"));
    EXPECT_EQ(folder.Read(QStringLiteral("f.bin")), QByteArray("A\r\n"));
    // The limit is inclusive: three bytes are read with a limit of 3.
    EXPECT_EQ(BinaryFile::ReadAll(folder.File(QStringLiteral("f.bin")), 3), QByteArray("A\r\n"));
    BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray());
    EXPECT_EQ(QFileInfo(folder.File(QStringLiteral("f.bin"))).size(), 0);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.bin")}) << "no temporary file left";
}

TEST(BinaryFile, FailedWriteKeepsTheOldFile)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("f.bin"), "old content");
    // A buffered write and one too large for the buffer fail at different places.
    for (const qsizetype size : {4096, 1 << 20}) {
        {
            // Sixteen bytes are fewer than either size, so both writes must fail. The block ends
            // the limit before the folder is checked.
            FileSizeLimit limit(16);
            EXPECT_EQ(NumberRaisedBy([&] { BinaryFile::Replace(QStringLiteral("f.bin"), QByteArray(size, 'n')); }), RuntimeError::DeviceIO) << size;
        }
        EXPECT_EQ(folder.Read(QStringLiteral("f.bin")), QByteArray("old content"));
        // Hidden files are listed too, so a temporary file with a leading dot would be found.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.bin")});
    }
}

TEST(BinaryFile, ErrorNumbers)
{
    TempAppFolder folder;
    QDir().mkpath(folder.File(QStringLiteral("dir")));
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("missing.bin"), 1); }), RuntimeError::FileNotFound);
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("dir"), 1); }), RuntimeError::PathFileAccess);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.File(QStringLiteral("pipe"))).constData(), 0600), 0);
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("pipe"), 1); }), RuntimeError::PathFileAccess) << "never blocks on a pipe";
    EXPECT_EQ(NumberRaisedBy([] { BinaryFile::Replace(QStringLiteral("dir"), "x"); }), RuntimeError::PathFileAccess);
    EXPECT_EQ(NumberRaisedBy([] { BinaryFile::Replace(QStringLiteral("no/such/f.bin"), "x"); }), RuntimeError::PathNotFound);
}

// A file larger than the caller takes is refused before a byte of it is read, however large it is.
TEST(BinaryFile, AFileLargerThanTheCallerTakesIsNotRead)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("f.bin"), "four");
    EXPECT_EQ(BinaryFile::ReadAll(QStringLiteral("f.bin"), 4), QByteArray("four"));
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("f.bin"), 3); }), RuntimeError::OutOfMemory);
    QFile sparse(folder.File(QStringLiteral("sparse.bin")));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 40)) << "a terabyte of holes";
    // The limit is 1 MiB against a size of 1 TiB, so the refusal has to come from the size alone.
    EXPECT_EQ(NumberRaisedBy([] { (void)BinaryFile::ReadAll(QStringLiteral("sparse.bin"), 1 << 20); }), RuntimeError::OutOfMemory);
}
