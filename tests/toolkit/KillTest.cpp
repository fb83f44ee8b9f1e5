/*
 * Checks that Runtime::Kill deletes the plain files matching a pattern in the program folder,
 * spares hidden files and folders, and raises an error when nothing matches.
 */
#include "Kill.h"
#include "RaisedError.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Kill, DeletesEveryMatchingPlainFileOnly)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("a.log"), "1");
    folder.Write(QStringLiteral("b.log"), "2");
    folder.Write(QStringLiteral(".c.log"), "3");
    folder.Write(QStringLiteral("d.txt"), "4");
    QDir().mkpath(folder.File(QStringLiteral("e.log")));
    Runtime::Kill(QStringLiteral("*.log"));
    // Hidden entries and folders are listed as well, since .c.log and e.log both fit the pattern
    // and must be seen to survive. Sorting by name fixes the order for the comparison.
    QStringList left = QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral(".c.log"), QStringLiteral("d.txt"), QStringLiteral("e.log")}));
}

TEST(Kill, NothingMatchingIsFileNotFound)
{
    TempAppFolder folder;
    EXPECT_EQ(NumberRaisedBy([] { Runtime::Kill(QStringLiteral("missing.txt")); }), RuntimeError::FileNotFound);
}
