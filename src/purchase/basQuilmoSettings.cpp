/*
 * Keeps the official site's and store's addresses, with a format version, in memory and in an ini
 * file. LoadSettings sets the defaults first and then lays the file over them, so a key the file
 * lacks still has a value. Reading and writing both walk the Keys table, so they agree on names
 * and order. Until LoadSettings or SetDefaults has run, Current() gives empty addresses.
 */
#include "basQuilmoSettings.h"

#include "App.h"
#include "MsgBox.h"
#include "clsFileStream.h"
#include "clsFileSystemObject.h"
#include "clsIniFile.h"

namespace basQuilmoSettings {

namespace {

const QString FileName = QStringLiteral("QuilmoSettings.ini");
const QString RelativePath = QStringLiteral("SysData/") + FileName;

// The official site and the store are two hosts of the lottery operator.
const QString SiteOrigin = QStringLiteral("https://www.toto-dream.com");
const QString StoreOrigin = QStringLiteral("https://store.toto-dream.com");

int32_t g_Version = 1;
Addresses g_Addresses;

// The keys in file order, each with its value.
struct Key {
    const char16_t* name;
    // A pointer to the field, so one loop can read or write whichever address the key names.
    QString Addresses::*value;
};
constexpr Key Keys[] = {
    { u"officialTopUrl", &Addresses::officialTopUrl },
    { u"officialLoginUrl", &Addresses::officialLoginUrl },
    { u"officialMenuUrl", &Addresses::officialMenuUrl },
    { u"officialBaseUrl1", &Addresses::officialBaseUrl1 },
    { u"officialBaseUrl2", &Addresses::officialBaseUrl2 },
    { u"officialFilter1", &Addresses::officialFilter1 },
    { u"officialFilter2", &Addresses::officialFilter2 },
};

// The values are matched to the fields of Addresses by position, so a field added or moved there
// needs the same change here. The login and menu addresses start out equal.
Addresses Defaults()
{
    const QString login = StoreOrigin + QStringLiteral("/dcs/subos/screen/pm01/spmb000/PGSPMB00001Init.form");
    return {
        SiteOrigin + QStringLiteral("/"),
        login,
        login,
        StoreOrigin + QStringLiteral("/img_system/"),
        StoreOrigin + QStringLiteral("/img_system/common_konyu/"),
        SiteOrigin,
        StoreOrigin,
    };
}

}

QString DefaultStoreOrigin()
{
    return StoreOrigin;
}

int32_t Version()
{
    return g_Version;
}

const Addresses& Current()
{
    return g_Addresses;
}

void SetDefaults()
{
    g_Version = 1;
    g_Addresses = Defaults();
}

void LoadSettings()
{
    SetDefaults();
    const clsFileSystemObject fileSystem;
    if (!fileSystem.FileExists(fileSystem.GetFullPath(RelativePath))) {
        WriteSettingsFile();
        return;
    }
    ReadSettingsFile();
    // A file without a Version line reads as 0, so the addresses just read from it are dropped and
    // the file is replaced with defaults.
    if (g_Version < 1) {
        SetDefaults();
        WriteSettingsFile();
    }
}

void ReadSettingsFile()
{
    clsIniFile reader;
    reader.Initialize(App::Path() + QStringLiteral("/") + RelativePath);
    bool ok = false;
    const int32_t version = reader.GetItem(QStringLiteral("Version"), QStringLiteral("0")).trimmed().toInt(&ok);
    // Text that is no number leaves g_Version as it was. After SetDefaults that is 1, so
    // LoadSettings keeps the file.
    if (ok)
        g_Version = version;
    else
        MsgBox::Show(FileName + QStringLiteral("ファイルが破損しています。"), MsgBox::Critical);
    const Addresses defaults = Defaults();
    for (const Key& key : Keys)
        g_Addresses.*key.value = reader.GetItem(QString::fromUtf16(key.name), defaults.*key.value);
}

// Writes what is in memory, so the state must be filled before the call.
void WriteSettingsFile()
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral(";Ostrivane Quilmo Settings Ini File (") + FileName + QStringLiteral(")") + crlf;
    text += QStringLiteral(";") + App::LegalCopyright() + crlf;
    text += crlf;
    text += QStringLiteral("Version = ") + QString::number(g_Version) + crlf;
    text += crlf;
    for (const Key& key : Keys)
        text += QString::fromUtf16(key.name) + QStringLiteral(" = ") + g_Addresses.*key.value + crlf;
    clsFileStream stream;
    stream.SaveToFile(RelativePath, text);
}

}
