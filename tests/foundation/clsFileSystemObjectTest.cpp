/*
 * Tests a file system helper, from pure path handling to calls that touch the disk. The string
 * tests need no files; they compare results for fixed paths. The disk tests first fill a
 * TempAppFolder and then pass relative paths, which the helper resolves against the program folder
 * held by App. That folder is state shared by the whole process, so a test that sets it by hand
 * does so through ProgramAt, whose destructor clears it. Errors in a listing surface as message
 * boxes, which MsgBoxResponder records for the checks.
 */
#include "App.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "clsFileSystemObject.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
const char* const Program = "/opt/apps/q";

// Holds the program folder for one scope. The destructor sets an empty path instead of the earlier
// one, so an inner instance would leave an outer one without its folder; use them one after
// another, not nested.
struct ProgramAt {
    explicit ProgramAt(const char* path) { App::SetPath(QString::fromUtf8(path)); }
    ~ProgramAt() { App::SetPath({}); }
};
}

TEST(clsFileSystemObject, PathParts)
{
    const clsFileSystemObject fso;
    using Member = QString (clsFileSystemObject::*)(const QString&) const;
    const Member fileName = &clsFileSystemObject::GetFileName;
    const Member baseName = &clsFileSystemObject::GetBaseName;
    const Member extension = &clsFileSystemObject::GetExtensionName;
    const Member parent = &clsFileSystemObject::GetParentFolderName;
    const Member drive = &clsFileSystemObject::GetDriveName;
    // Only the forward slash separates, so a\b.txt is a single name. Names are cut at the last
    // dot: archive.tar.gz leaves archive.tar and .log leaves nothing, while the dot in /a.d
    // belongs to the folder and does not count. A trailing slash gives an empty file name, yet the
    // parent of /a/b/ is still /a.
    const struct { Member member; const char* path; const char* result; } cases[] = {
        {fileName, "/a/b.txt", "b.txt"}, {fileName, "b.txt", "b.txt"}, {fileName, "/a/", ""}, {fileName, "a\\b.txt", "a\\b.txt"},
        {baseName, "/a/archive.tar.gz", "archive.tar"}, {baseName, "/a/.log", ""}, {baseName, "/a.d/readme", "readme"},
        {extension, "/a/b.TXT", "TXT"}, {extension, "/a/b.", ""}, {extension, "/a.d/readme", ""},
        {parent, "/a/b.txt", "/a"}, {parent, "/a/b/", "/a"}, {parent, "/a", "/"}, {parent, "/", ""}, {parent, "b.txt", ""},
        {parent, "SysData/Quilmo.ini", "SysData"},
        {drive, "/a", ""}, {drive, "C:/a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ((fso.*c.member)(QString::fromUtf8(c.path)), QString::fromUtf8(c.result)) << c.path;
}

TEST(clsFileSystemObject, RelativePathsLieUnderTheProgramFolder)
{
    const clsFileSystemObject fso;
    {
        ProgramAt program(Program);
        // The relative path is joined to the folder without being normalised: an empty path yields
        // the folder with a slash, and ../x keeps its dots. A path that starts with a slash passes
        // through unchanged, also with two of them.
        EXPECT_EQ(fso.GetFullPath(QStringLiteral("SysData/Quilmo.ini")), QStringLiteral("/opt/apps/q/SysData/Quilmo.ini"));
        EXPECT_EQ(fso.GetFullPath(QString()), QStringLiteral("/opt/apps/q/"));
        EXPECT_EQ(fso.GetFullPath(QStringLiteral("../x")), QStringLiteral("/opt/apps/q/../x"));
        EXPECT_EQ(fso.GetFullPath(QStringLiteral("/x/y.txt")), QStringLiteral("/x/y.txt"));
        EXPECT_EQ(fso.GetFullPath(QStringLiteral("//share/y.txt")), QStringLiteral("//share/y.txt"));
    }
    // A folder that already ends in a slash gets no second one, so the result is /SysData and not
    // //SysData. BuildPath keeps the same rule below.
    ProgramAt root("/");
    EXPECT_EQ(fso.GetFullPath(QStringLiteral("SysData/Quilmo.ini")), QStringLiteral("/SysData/Quilmo.ini"));
    EXPECT_EQ(fso.BuildPath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(fso.BuildPath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
}

TEST(clsFileSystemObject, ExtensionCheck)
{
    const clsFileSystemObject fso;
    // The extension is added unless the last one already equals it in any case: a.LOG stays,
    // log.txt becomes log.txt.log. The empty extension of "a." does not match either, which gives
    // two dots.
    const struct { const char* path; const char* result; } cases[] = {
        {"log.txt", "log.txt.log"}, {"a.LOG", "a.LOG"}, {"a", "a.log"}, {"a.", "a..log"}, {"/x.log/a", "/x.log/a.log"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fso.ExtensionCheck(QString::fromUtf8(c.path), QStringLiteral("log")), QString::fromUtf8(c.result)) << c.path;
}

TEST(clsFileSystemObject, ExistenceTests)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("data/a.txt"), "a");
    folder.Write(QStringLiteral("data/.hidden"), "h");
    const clsFileSystemObject fso;
    EXPECT_TRUE(fso.FileExists(QStringLiteral("data/a.txt")));
    EXPECT_TRUE(fso.FileExists(QStringLiteral("data/.hidden")));
    // A pattern counts as existing once one file matches, so true does not prove that the given
    // path can be opened.
    EXPECT_TRUE(fso.FileExists(QStringLiteral("data/*.txt")));
    EXPECT_FALSE(fso.FileExists(QStringLiteral("data")));
    EXPECT_FALSE(fso.FileExists(QStringLiteral("data/b.txt")));
    EXPECT_TRUE(fso.FolderExists(QStringLiteral("data")));
    // A plain file also passes as a folder, so true is no proof of a directory.
    EXPECT_TRUE(fso.FolderExists(QStringLiteral("data/a.txt")));
    EXPECT_FALSE(fso.FolderExists(QStringLiteral("other")));
    EXPECT_TRUE(fso.DriveExists(QStringLiteral("/")));
    EXPECT_FALSE(fso.DriveExists(QStringLiteral("x")));
}

TEST(clsFileSystemObject, FailingListingIsReportedAndFalse)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    const clsFileSystemObject fso;
    // A NUL cannot be part of a file name, so the listing fails with error 52. Each of the three
    // methods reports that under its own name and returns false instead of letting the error out.
    const QString bad = QStringLiteral("a") + QChar(u'\0');
    EXPECT_FALSE(fso.FileExists(bad));
    EXPECT_FALSE(fso.FolderExists(bad));
    EXPECT_FALSE(fso.DriveExists(bad));
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("ファイル名または番号が不正です。 ( 52 )"));
    EXPECT_EQ(boxes.Boxes()[0].style, 16);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Quilmo / clsFileSystemObject / FileExists"));
    EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("Quilmo / clsFileSystemObject / FolderExists"));
    EXPECT_EQ(boxes.Boxes()[2].title, QStringLiteral("Quilmo / clsFileSystemObject / DriveExists"));
}

TEST(clsFileSystemObject, FolderCheckCreatesEveryMissingLevel)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("file"), "x");
    clsFileSystemObject fso;
    EXPECT_TRUE(fso.FolderCheck(QStringLiteral("one/two")));
    EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("one/two"))).isDir());
    EXPECT_TRUE(fso.FolderCheck(QStringLiteral("file"))) << "a file of that name counts as the folder";
    EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("file"))).isFile());
    // The first level is a plain file, so nothing can be created below it.
    EXPECT_FALSE(fso.FolderCheck(QStringLiteral("file/sub")));
}

TEST(clsFileSystemObject, GetFileListNamesPlainFilesFromIndexOne)
{
    TempAppFolder folder;
    for (const char* name : {"b.ini", "a.ini", "C.ini", ".h.ini", "x.txt"})
        folder.Write(QStringLiteral("d/") + QString::fromUtf8(name), "x");
    QDir().mkpath(folder.File(QStringLiteral("d/dir.ini")));
    // A pipe stands for a system file: neither it nor a hidden file nor a folder is listed.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.File(QStringLiteral("d/pipe.ini"))).constData(), 0600), 0);
    clsFileSystemObject fso;
    // The array starts at index 0 with an old entry, to show that the call replaces both the
    // contents and the lower bound.
    BoundedArray<QString> names = BoundedArray<QString>::From(0, {QStringLiteral("old")});
    EXPECT_EQ(fso.GetFileList(QStringLiteral("d/*.ini"), names, true), 3);
    // Order goes by character code, so the capital C (67) stands before a (97).
    EXPECT_EQ(names, BoundedArray<QString>::From(1, {QStringLiteral("C.ini"), QStringLiteral("a.ini"), QStringLiteral("b.ini")}));
    // Without a match the array is emptied; the three names from the call before do not stay.
    EXPECT_EQ(fso.GetFileList(QStringLiteral("d/*.none"), names, true), 0);
    EXPECT_TRUE(names.IsEmpty());
}
