/*
 * Checks where App places the program's folder and what App::CreateFolders does to it on disk.
 * Each test first redirects that folder, through XDG_DATA_HOME or a TempAppFolder, and keeps the
 * redirecting object in scope while it calls App. The creation tests then inspect the real
 * folders: their kind, their exact permissions, the files already in them, and the error raised
 * when one cannot be made.
 */
#include "App.h"
#include "RuntimeError.h"
#include "ScopedEnvironment.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Both triples are needed because the tests compare for equality: Qt reports a folder of mode 0700
// with its owner bits and its user bits set together.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

// The permissions as Qt reports them: the program runs as the folders' owner, so its user bits are the owner's.
QFileDevice::Permissions ModeOf(const QString& path)
{
    return QFileInfo(path).permissions();
}

}

// The program keeps its files in the user's data folder, wherever it is installed.
TEST(App, PathIsTheUsersDataFolder)
{
    const QString home = QDir::homePath();
    const struct {
        const char* name;
        // An empty optional means the variable is absent, which is a different case from present
        // but empty; both expect the fallback under the home folder.
        std::optional<QByteArray> dataHome;
        QString path;
    } cases[] = {
        {"Set", QByteArray("/srv/data"), QStringLiteral("/srv/data/quilmo")},
        {"SetWithTrailingSlash", QByteArray("/srv/data/"), QStringLiteral("/srv/data/quilmo")},
        {"Unset", std::nullopt, home + QStringLiteral("/.local/share/quilmo")},
        {"Empty", QByteArray(""), home + QStringLiteral("/.local/share/quilmo")},
        {"RelativeIsIgnored", QByteArray("data"), home + QStringLiteral("/.local/share/quilmo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case runs with its own value of the variable.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(App::Path(), c.path);
    }
}

TEST(App, ATestsFolderStandsInUntilItIsCleared)
{
    QTemporaryDir dataHome;
    const ScopedEnvironment environment("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    {
        // The variable stays set while this folder exists, so the first check also proves that a
        // test's folder takes precedence over XDG_DATA_HOME. The inner block ends its life before
        // the second check.
        const TempAppFolder folder;
        EXPECT_EQ(App::Path(), folder.Path());
    }
    EXPECT_EQ(App::Path(), dataHome.path() + QStringLiteral("/quilmo"));
}

TEST(App, CreateFoldersMakesTheProgramFolderWithItsTwoFoldersOwnerOnly)
{
    QTemporaryDir root;
    // The data home itself need not exist yet, as on a fresh account.
    const QString dataHome = root.filePath(QStringLiteral("fresh/share"));
    const ScopedEnvironment environment("XDG_DATA_HOME", QFile::encodeName(dataHome));
    App::CreateFolders();
    for (const QString& folder : {QStringLiteral("quilmo"), QStringLiteral("quilmo/SysData"), QStringLiteral("quilmo/UserData")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString path = dataHome + QLatin1Char('/') + folder;
        EXPECT_TRUE(QFileInfo(path).isDir());
        // Equality, not a test for the owner bits alone, so a single group or other bit left by
        // the umask fails here.
        EXPECT_EQ(ModeOf(path), OwnerOnly);
    }
}

TEST(App, CreateFoldersClosesFoldersFoundOpenAndKeepsTheirFiles)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), "Version = 1\r\n");
    // The program folder is opened to 0755 and SysData to 0705, so CreateFolders has to tighten
    // folders that already exist as well as make new ones.
    QFile::setPermissions(folder.Path(), OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                             | QFileDevice::ExeOther);
    QFile::setPermissions(folder.File(QStringLiteral("SysData")), OwnerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther);
    App::CreateFolders();
    EXPECT_EQ(ModeOf(folder.Path()), OwnerOnly);
    EXPECT_EQ(ModeOf(folder.File(QStringLiteral("SysData"))), OwnerOnly);
    EXPECT_EQ(ModeOf(folder.File(QStringLiteral("UserData"))), OwnerOnly);
    EXPECT_EQ(folder.Read(QStringLiteral("SysData/Quilmo.ini")), QByteArray("Version = 1\r\n"));
}

TEST(App, CreateFoldersFailsWhenAFileTakesAFoldersPlace)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("UserData"), "not a folder");
    try {
        App::CreateFolders();
        // ADD_FAILURE records the failure without leaving the test, so the check after the catch
        // block still runs.
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeError::PathNotFound);
    }
    // SysData must exist even though UserData could not be made: the error must not cost the
    // program its other folder.
    EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("SysData"))).isDir());
}
