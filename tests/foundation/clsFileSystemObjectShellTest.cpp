/*
 * Runs copy, move, delete and rename on real files in a temporary program folder and checks the
 * files left behind as well as the message boxes. The shared fixture sets up files by relative
 * name, and the same relative names go to the object under test. The last argument of each
 * operation is the "all yes" flag: it suppresses the question before replacing or deleting, but
 * not the boxes that report failures. A question counts as refused unless a test has set Yes as
 * the answer.
 */
#include "MsgBoxResponder.h"
#include "QStringPrinter.h"
#include "TempAppFolder.h"
#include "clsFileSystemObject.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

class ShellOperations : public ::testing::Test {
protected:
    // These helpers and the operations resolve relative names against the same folder, so "a.txt"
    // means one file to both.
    [[nodiscard]] bool Exists(const char* relative) const { return QFileInfo::exists(folder.File(QString::fromUtf8(relative))); }
    [[nodiscard]] QByteArray Read(const char* relative) const { return folder.Read(QString::fromUtf8(relative)); }
    void Write(const char* relative, const QByteArray& bytes) const { folder.Write(QString::fromUtf8(relative), bytes); }

    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsFileSystemObject fso;
};

}

TEST_F(ShellOperations, CopyAsksBeforeReplacingUnlessAllYes)
{
    Write("a.txt", "new");
    Write("b.txt", "old");
    // No answer has been set, so the question is not confirmed: the copy returns false and the
    // target keeps its content.
    EXPECT_FALSE(fso.ShellCopy(QStringLiteral("a.txt"), QStringLiteral("b.txt"), false));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, 0x24);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("ファイルのコピー"));
    EXPECT_EQ(Read("b.txt"), QByteArray("old"));

    boxes.Answer(MsgBox::Yes);
    EXPECT_TRUE(fso.ShellCopy(QStringLiteral("a.txt"), QStringLiteral("b.txt"), false));
    EXPECT_EQ(Read("b.txt"), QByteArray("new"));

    Write("a.txt", "newer");
    // Drops the boxes recorded so far, so that the count below covers only the copy with "all
    // yes".
    boxes.Clear();
    EXPECT_TRUE(fso.ShellCopy(QStringLiteral("a.txt"), QStringLiteral("b.txt"), true));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(Read("b.txt"), QByteArray("newer"));
    EXPECT_EQ(Read("a.txt"), QByteArray("newer"));
}

TEST_F(ShellOperations, CopyOfAPatternGoesIntoANewFolderAndFoldersMerge)
{
    Write("src/a.log", "a");
    Write("src/b.log", "b");
    Write("src/c.txt", "c");
    Write("tree/sub/x", "x");
    Write("dest/tree/sub/y", "y");
    // The folder logs does not exist yet. It is made to hold the matches, and nothing is asked
    // because nothing is replaced.
    EXPECT_TRUE(fso.ShellCopy(QStringLiteral("src/*.log"), QStringLiteral("logs"), false));
    EXPECT_TRUE(Exists("logs/a.log") && Exists("logs/b.log"));
    EXPECT_FALSE(Exists("logs/c.txt"));
    // dest exists, so the tree goes inside it, where a dest/tree already stands. The two are
    // merged: x is added, y stays, and no question is needed.
    EXPECT_TRUE(fso.ShellCopy(QStringLiteral("tree"), QStringLiteral("dest"), false));
    EXPECT_EQ(Read("dest/tree/sub/x"), QByteArray("x"));
    EXPECT_EQ(Read("dest/tree/sub/y"), QByteArray("y"));
    EXPECT_EQ(boxes.Count(), 0u);
}

// One file or folder copied or moved to a name in folders that do not exist yet: the folders are made.
TEST_F(ShellOperations, OneEntryGoesIntoMissingFoldersWhichAreMade)
{
    // In the last case the destination does not exist, so tree2 is the new name of the folder
    // itself, and its file ends up at tree2/x rather than tree2/tree/x.
    const struct {
        const char* name;
        bool copy;
        const char* source;
        const char* destination;
        const char* file;
    } cases[] = {
        {"CopyAFile", true, "a.txt", "new/deeper/b.txt", "new/deeper/b.txt"},
        {"MoveAFile", false, "a.txt", "moved/b.txt", "moved/b.txt"},
        {"MoveAFolder", false, "tree", "far/away/tree2", "far/away/tree2/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each case, because a move takes its source away.
        Write("a.txt", "a");
        Write("tree/x", "a");
        boxes.Clear();
        const QString source = QString::fromUtf8(c.source);
        const QString destination = QString::fromUtf8(c.destination);
        EXPECT_TRUE(c.copy ? fso.ShellCopy(source, destination, false) : fso.ShellMove(source, destination, false));
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(Read(c.file), QByteArray("a"));
        // The source must remain after a copy and be gone after a move.
        EXPECT_EQ(Exists(c.source), c.copy);
    }
}

// A folder that cannot be made names itself and why.
TEST_F(ShellOperations, AMissingFolderThatCannotBeMadeFailsWithItsName)
{
    Write("a.txt", "a");
    Write("blocked", "a file where the folder would go");
    EXPECT_FALSE(fso.ShellCopy(QStringLiteral("a.txt"), QStringLiteral("blocked/sub/b.txt"), true));
    ASSERT_EQ(boxes.Count(), 1u);
    // The box names the folder that could not be made, blocked/sub, and not the file that was to
    // be copied into it.
    EXPECT_EQ(boxes.Last().text, QStringLiteral("コピーできません: ") + folder.File(QStringLiteral("blocked/sub"))
                                     + QStringLiteral("\r\nアクセスできません。"));
    EXPECT_TRUE(Exists("a.txt"));
}

TEST_F(ShellOperations, CopyIntoItselfFailsWithABox)
{
    Write("tree/x", "x");
    // The target lies inside the source, so a plain recursive copy would keep meeting its own
    // output. It must be refused before tree/inner is made.
    EXPECT_FALSE(fso.ShellCopy(QStringLiteral("tree"), QStringLiteral("tree/inner"), true));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_FALSE(Exists("tree/inner"));
}

// Reading a pipe waits for a writer that never comes, so a copy must refuse it instead of hanging.
TEST_F(ShellOperations, CopyRefusesAPipeAlsoInsideAFolder)
{
    Write("tree/x", "x");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.File(QStringLiteral("tree/pipe"))).constData(), 0600), 0);
    // The first case names the pipe directly, and in the second it turns up while the folder is
    // being copied. Both boxes must name the pipe.
    const struct { const char* source; const char* destination; } cases[] = {
        {"tree/pipe", "copied-pipe"},
        {"tree", "copied-tree"},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        EXPECT_FALSE(fso.ShellCopy(QString::fromUtf8(c.source), QString::fromUtf8(c.destination), true)) << c.source;
        ASSERT_EQ(boxes.Count(), 1u) << c.source;
        EXPECT_EQ(boxes.Last().style, 16);
        EXPECT_TRUE(boxes.Last().text.contains(folder.File(QStringLiteral("tree/pipe")))) << qPrintable(boxes.Last().text);
    }
}

TEST_F(ShellOperations, MissingSourceFailsWithABox)
{
    EXPECT_FALSE(fso.ShellMove(QStringLiteral("none.txt"), QStringLiteral("b.txt"), true));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, 16);
    // The title follows the operation, so it differs from the one shown for a copy.
    EXPECT_EQ(boxes.Last().title, QStringLiteral("ファイルの移動"));
    EXPECT_TRUE(boxes.Last().text.contains(folder.File(QStringLiteral("none.txt"))));
}

TEST_F(ShellOperations, MoveReplacesOnYesAndMergesFolders)
{
    Write("a.txt", "new");
    Write("b.txt", "old");
    boxes.Answer(MsgBox::Yes);
    EXPECT_TRUE(fso.ShellMove(QStringLiteral("a.txt"), QStringLiteral("b.txt"), false));
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(Read("b.txt"), QByteArray("new"));

    Write("from/sub/x", "x");
    Write("to/sub/y", "y");
    // to/sub already exists, so the folder cannot simply be renamed into place. Its entries are
    // merged in, and the source folder must still be gone afterwards.
    EXPECT_TRUE(fso.ShellMove(QStringLiteral("from/sub"), QStringLiteral("to"), false));
    EXPECT_FALSE(Exists("from/sub"));
    EXPECT_EQ(Read("to/sub/x"), QByteArray("x"));
    EXPECT_EQ(Read("to/sub/y"), QByteArray("y"));
}

// /dev/shm is a file system of its own on most machines, so a rename cannot carry the entries there.
TEST_F(ShellOperations, MoveToAnotherFileSystemCopiesThenRemoves)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/quilmo-XXXXXX"));
    // Different st_dev values prove that the two folders are on different file systems. Without
    // that the test would only exercise a plain move, so it is skipped.
    struct stat here {}, there {};
    if (!other.isValid() || stat(QFile::encodeName(folder.Path()).constData(), &here) != 0
        || stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    Write("tree/sub/x", "x");
    Write("a.txt", "new");
    // An existing target makes the second move replace a file across the file systems, not just
    // create one.
    QFile old(other.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // The destination is an existing folder, so the tree arrives inside it as tree/sub/x.
    EXPECT_TRUE(fso.ShellMove(QStringLiteral("tree"), other.path(), true));
    EXPECT_TRUE(fso.ShellMove(QStringLiteral("a.txt"), other.filePath(QStringLiteral("a.txt")), true));
    EXPECT_FALSE(Exists("tree"));
    EXPECT_FALSE(Exists("a.txt"));
    // The fixture's Read looks only in the program folder. A file that cannot be opened gives
    // empty bytes, which fails the comparisons below.
    const auto read = [&](const QString& name) {
        QFile file(other.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(read(QStringLiteral("tree/sub/x")), QByteArray("x"));
    EXPECT_EQ(read(QStringLiteral("a.txt")), QByteArray("new"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(ShellOperations, DeleteAsksAndIsPermanent)
{
    Write("tree/x", "x");
    // A name with a leading dot is hidden. A delete that listed only visible entries would leave
    // it behind, and the folder with it.
    Write("tree/.y", "y");
    EXPECT_FALSE(fso.ShellDelete(QStringLiteral("tree"), false));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, 0x24);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("ファイルの削除"));
    EXPECT_TRUE(Exists("tree/x"));
    EXPECT_TRUE(fso.ShellDelete(QStringLiteral("tree"), true));
    EXPECT_FALSE(Exists("tree"));
}

TEST_F(ShellOperations, RenameRefusesCharactersOfTheList)
{
    Write("a.txt", "a");
    // The question mark is in the refused list, and "all yes" does not override that.
    EXPECT_FALSE(fso.ShellRename(QStringLiteral("a.txt"), QStringLiteral("b?.txt"), true));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("ファイル名には次の文字は使えません。\r\n\t \\ / : , ; * ? \" < > |"));
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("名前の変更"));
    EXPECT_TRUE(Exists("a.txt"));
}

TEST_F(ShellOperations, RenameNeverReplaces)
{
    Write("a.txt", "a");
    Write("c.txt", "c");
    EXPECT_TRUE(fso.ShellRename(QStringLiteral("a.txt"), QStringLiteral("b.two.txt"), false));
    EXPECT_EQ(Read("b.two.txt"), QByteArray("a"));
    // The target exists, so the rename fails with a box even with "all yes", unlike a copy or
    // move. Both files must keep their names and contents.
    EXPECT_FALSE(fso.ShellRename(QStringLiteral("b.two.txt"), QStringLiteral("c.txt"), true));
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(Read("c.txt"), QByteArray("c"));
    EXPECT_EQ(Read("b.two.txt"), QByteArray("a"));
}
