/*
 * Checks which entries a Dir listing yields for a pattern and attribute bits, and against which
 * folder it resolves names. The fixture builds one folder holding an entry of each kind, and the
 * tests drain listings over it through Next, where an empty name marks the end.
 */
#include "Dir.h"
#include "RaisedError.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Collects into a set because the order of a listing is not part of what is checked.
QSet<QString> All(Dir listing)
{
    QSet<QString> names;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next())
        names.insert(name);
    return names;
}

class DirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(QStringLiteral("data/a.txt"), "a");
        folder.Write(QStringLiteral("data/b.TXT"), "b");
        // The brackets make sure they are matched literally: as a character class, c[1].txt would
        // match only c1.txt.
        folder.Write(QStringLiteral("data/c[1].txt"), "c");
        folder.Write(QStringLiteral("data/.hidden.txt"), "h");
        QDir().mkpath(folder.File(QStringLiteral("data/sub.txt")));
        QDir().mkpath(folder.File(QStringLiteral("data/.cache")));
        // The pipe is the entry that is neither file nor folder; the table below expects it only
        // with the System bit.
        ASSERT_EQ(mkfifo(QFile::encodeName(folder.File(QStringLiteral("data/pipe.txt"))).constData(), 0600), 0);
    }
    TempAppFolder folder;
};

}

TEST_F(DirTest, AttributeBitsAdmitKindsOnTopOfPlainFiles)
{
    using S = QSet<QString>;
    // Plain files are listed whatever the bits, and each bit adds a kind. Kinds combine: .cache
    // needs Directory and Hidden together, so Directory alone finds nothing even when the pattern
    // names it. Case counts, so *.txt leaves out b.TXT, and ?.* takes only names with one
    // character before the dot. A missing folder, or a file in a folder's place, gives an empty
    // listing, not an error.
    const struct { const char* pattern; int32_t attributes; S names; } cases[] = {
        {"data/*", Dir::Normal, S{"a.txt", "b.TXT", "c[1].txt"}},
        {"data/*", Dir::Hidden, S{"a.txt", "b.TXT", "c[1].txt", ".hidden.txt"}},
        {"data/*", Dir::System, S{"a.txt", "b.TXT", "c[1].txt", "pipe.txt"}},
        {"data/*", Dir::Directory, S{"a.txt", "b.TXT", "c[1].txt", "sub.txt"}},
        {"data/*", Dir::Directory | Dir::Hidden, S{"a.txt", "b.TXT", "c[1].txt", "sub.txt", ".hidden.txt", ".cache"}},
        {"data/*.txt", Dir::Normal, S{"a.txt", "c[1].txt"}},
        {"data/?.*", Dir::Normal, S{"a.txt", "b.TXT"}},
        {"data/c[1].txt", Dir::Normal, S{"c[1].txt"}},
        {"data/", Dir::Normal, S{"a.txt", "b.TXT", "c[1].txt"}},
        {"data/sub.txt", Dir::Normal, S{}},
        {"data/sub.txt", Dir::Directory, S{"sub.txt"}},
        {"data/.cache", Dir::Directory, S{}},
        {"data/A.TXT", Dir::Normal, S{}},
        {"nowhere/*", Dir::Directory, S{}},
        {"data/a.txt/x", Dir::Directory, S{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(All(Dir(QString::fromUtf8(c.pattern), c.attributes)), c.names) << c.pattern << " " << c.attributes;
}

TEST_F(DirTest, RelativeNamesLieUnderTheProgramFolderNotTheCurrentOne)
{
    const QString previous = QDir::currentPath();
    // The listing is created while the current folder is the root, so resolving against the
    // current folder would look for /data/a.txt. The old folder is restored before the checks so
    // that later tests are not affected.
    QDir::setCurrent(QDir::rootPath());
    Dir relative(QStringLiteral("data/a.txt"));
    QDir::setCurrent(previous);
    EXPECT_EQ(relative.Next(), QStringLiteral("a.txt"));
    EXPECT_EQ(relative.Folder(), folder.File(QStringLiteral("data")));
    EXPECT_EQ(relative.Next(), QString());
    EXPECT_EQ(Dir(folder.File(QStringLiteral("data/a.txt"))).Next(), QStringLiteral("a.txt"));
}

TEST_F(DirTest, RootFolderIsListed)
{
    // Here the only slash is also the folder itself; cutting the name before its last slash would
    // leave an empty folder.
    EXPECT_EQ(Dir(QStringLiteral("/"), Dir::Directory).Folder(), QStringLiteral("/"));
    EXPECT_FALSE(Dir(QStringLiteral("/"), Dir::Directory).Next().isEmpty());
}

TEST_F(DirTest, NameWithNulIsABadFileName)
{
    // Cut at the NUL, the name would be data/a.txt, which exists, so a listing that passed it on
    // to a C call would wrongly succeed.
    const QString name = QStringLiteral("data/a.txt") + QChar(u'\0') + QStringLiteral("x");
    EXPECT_EQ(NumberRaisedBy([&] { Dir listing(name); }), RuntimeError::BadFileName);
}
