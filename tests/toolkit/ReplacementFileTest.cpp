/*
 * Checks how a file's content is replaced on disk, both by BinaryFile::Replace and by a
 * ReplacementFile that is written but not committed. Each test fills a TempAppFolder of its own,
 * which must exist before Replace is called, since the relative paths are found in it. Afterwards
 * the content is compared along with a listing of the folder, so that a leftover file fails the
 * test as surely as a wrong byte.
 */
#include "BinaryFile.h"
#include "QStringPrinter.h"
#include "ReplacementFile.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// An empty path lists the root of the folder. Hidden entries count too, so a leftover can't escape
// the comparison by its name.
QStringList Entries(const TempAppFolder& folder, const QString& relative)
{
    QStringList names = QDir(folder.File(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

}

// A kill between writing a settings file's new content and renaming it over the old file leaves the new
// content beside it under our name. The next write of that file removes it, and nothing else beside it.
TEST(ReplacementFile, TheNextWriteRemovesAStaleFileOfOursAndNothingElse)
{
    const TempAppFolder folder;
    // Only the target's full name, then ".quilmo-" and exactly six letters or digits, marks a file
    // to remove: Ab3dE is too short, Ab3dE9x too long, and Ab3d_9 has an underscore.
    const struct {
        const char* name;
        bool stays;
    } neighbours[] = {
        {"Quilmo.ini.quilmo-Ab3dE9", false},
        {"Quilmo.ini.quilmo-000000", false},
        {"Quilmo.ini.backup", true},
        {"Quilmo.ini.AbCdEf", true},
        {"Quilmo.ini.quilmo-Ab3dE", true},
        {"Quilmo.ini.quilmo-Ab3dE9x", true},
        {"Quilmo.ini.quilmo-Ab3d_9", true},
        {"QuilmoSettings.ini.quilmo-Ab3dE9", true},
        {"xQuilmo.ini.quilmo-Ab3dE9", true},
    };
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), "Version = 1\r\n");
    QStringList expected{QStringLiteral("Quilmo.ini"), QStringLiteral("sub.quilmo-Ab3dE9")};
    for (const auto& neighbour : neighbours) {
        folder.Write(QStringLiteral("SysData/") + QLatin1String(neighbour.name), "Version = 2\r\n");
        if (neighbour.stays)
            expected << QLatin1String(neighbour.name);
    }
    // A folder of that name is not a file of ours.
    QDir().mkpath(folder.File(QStringLiteral("SysData/sub.quilmo-Ab3dE9")));
    // Lists compare position by position, so this one needs the same order as Entries gives.
    expected.sort();

    BinaryFile::Replace(QStringLiteral("SysData/Quilmo.ini"), "Version = 3\r\n");
    EXPECT_EQ(folder.Read(QStringLiteral("SysData/Quilmo.ini")), QByteArray("Version = 3\r\n"));
    EXPECT_EQ(Entries(folder, QStringLiteral("SysData")), expected);
}

TEST(ReplacementFile, TheNewContentKeepsTheOldPermissionsAndGoesThroughALink)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("real.ini"), "old");
    QFile::setPermissions(folder.File(QStringLiteral("real.ini")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::link(folder.File(QStringLiteral("real.ini")), folder.File(QStringLiteral("link.ini"))));
    BinaryFile::Replace(QStringLiteral("link.ini"), "new");
    // Renaming over the link itself would make link.ini a plain file and leave "old" in real.ini.
    EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("link.ini"))).isSymLink());
    EXPECT_EQ(folder.Read(QStringLiteral("real.ini")), QByteArray("new"));
    // The owner's bits are the user's too: the test is the file's owner.
    EXPECT_EQ(QFileInfo(folder.File(QStringLiteral("real.ini"))).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Entries(folder, QString()), (QStringList{QStringLiteral("link.ini"), QStringLiteral("real.ini")}));
}

TEST(ReplacementFile, NothingIsLeftOfContentThatWasNeverCommitted)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("a.ini"), "old");
    {
        // The inner block ends this object's life before the folder is listed again.
        ReplacementFile file(folder.File(QStringLiteral("a.ini")));
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half"));
        // While the object lives, the half-written content sits in a second file beside a.ini.
        EXPECT_EQ(Entries(folder, QString()).size(), 2);
    }
    EXPECT_EQ(Entries(folder, QString()), QStringList{QStringLiteral("a.ini")});
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), QByteArray("old"));
}
