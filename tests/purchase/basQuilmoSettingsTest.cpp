#include "App.h"
#include "Cp932.h"
#include "MemoryBudget.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "basQuilmoSettings.h"
#include "clsFileStream.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString File = QStringLiteral("SysData/QuilmoSettings.ini");

class QuilmoSettingsTest : public ::testing::Test {
protected:
    void WriteFile(const QString& text) { m_folder.Write(File, Cp932::Encode(text)); }
    [[nodiscard]] QString ReadFile() const { return Cp932::Decode(m_folder.Read(File)); }

    TempAppFolder m_folder;
    MsgBoxResponder m_boxes;
};

QString DefaultFile()
{
    return QStringLiteral(";Ostrivane Quilmo Settings Ini File (QuilmoSettings.ini)\r\n")
        + QStringLiteral(";") + App::LegalCopyright() + QStringLiteral("\r\n"
          "\r\n"
          "Version = 1\r\n"
          "\r\n"
          "officialTopUrl = https://www.toto-dream.com/\r\n"
          "officialLoginUrl = https://store.toto-dream.com/dcs/subos/screen/pm01/spmb000/PGSPMB00001Init.form\r\n"
          "officialMenuUrl = https://store.toto-dream.com/dcs/subos/screen/pm01/spmb000/PGSPMB00001Init.form\r\n"
          "officialBaseUrl1 = https://store.toto-dream.com/img_system/\r\n"
          "officialBaseUrl2 = https://store.toto-dream.com/img_system/common_konyu/\r\n"
          "officialFilter1 = https://www.toto-dream.com\r\n"
          "officialFilter2 = https://store.toto-dream.com\r\n");
}

TEST_F(QuilmoSettingsTest, NoSysDataFolderIsCreatedWithAFileOfDefaults)
{
    ASSERT_FALSE(QFileInfo::exists(m_folder.File(QStringLiteral("SysData"))));
    basQuilmoSettings::LoadSettings();
    EXPECT_EQ(ReadFile(), DefaultFile());
    EXPECT_EQ(basQuilmoSettings::Version(), 1);
    EXPECT_EQ(basQuilmoSettings::Current().officialFilter2, QStringLiteral("https://store.toto-dream.com"));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(QuilmoSettingsTest, AFileWithOnlyItsVersionKeepsEveryDefaultAndIsNotRewritten)
{
    WriteFile(QStringLiteral("Version = 1\r\n"));
    basQuilmoSettings::LoadSettings();
    EXPECT_EQ(ReadFile(), QStringLiteral("Version = 1\r\n"));
    EXPECT_EQ(basQuilmoSettings::Current().officialTopUrl, QStringLiteral("https://www.toto-dream.com/"));
    EXPECT_EQ(basQuilmoSettings::Current().officialBaseUrl2, QStringLiteral("https://store.toto-dream.com/img_system/common_konyu/"));
}

TEST_F(QuilmoSettingsTest, ANewerFileUsesItsValuesAndKeysIgnoreLetterCase)
{
    const QString text = QStringLiteral(";c\r\nVERSION = 2\r\nOFFICIALFILTER2 = http://127.0.0.1:8080\r\nofficialTopUrl=http://127.0.0.1:8080/\r\n");
    WriteFile(text);
    basQuilmoSettings::LoadSettings();
    EXPECT_EQ(ReadFile(), text);
    EXPECT_EQ(basQuilmoSettings::Version(), 2);
    EXPECT_EQ(basQuilmoSettings::Current().officialFilter2, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(basQuilmoSettings::Current().officialTopUrl, QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(basQuilmoSettings::Current().officialFilter1, QStringLiteral("https://www.toto-dream.com"));
}

TEST_F(QuilmoSettingsTest, AFileWithoutAVersionOfOneOrMoreIsRewrittenWithTheDefaultsLosingItsAddresses)
{
    for (const char* version : { "", "Version = 0\r\n", "Version = -1\r\n", "Version =\r\n" }) {
        WriteFile(QString::fromUtf8(version) + QStringLiteral("officialFilter2 = http://127.0.0.1:8080\r\n"));
        basQuilmoSettings::LoadSettings();
        EXPECT_EQ(ReadFile(), DefaultFile()) << version;
        EXPECT_EQ(basQuilmoSettings::Version(), 1) << version;
        EXPECT_EQ(basQuilmoSettings::Current().officialFilter2, QStringLiteral("https://store.toto-dream.com")) << version;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(QuilmoSettingsTest, AVersionOfLettersShowsTheCorruptBoxOnceAndKeepsVersionOne)
{
    WriteFile(QStringLiteral("Version = abc\r\nofficialFilter1 = http://127.0.0.1:9\r\n"));
    basQuilmoSettings::LoadSettings();
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, QStringLiteral("QuilmoSettings.iniファイルが破損しています。"));
    EXPECT_EQ(m_boxes.Last().style & 0xF0, 16);
    EXPECT_EQ(basQuilmoSettings::Version(), 1);
    EXPECT_EQ(basQuilmoSettings::Current().officialFilter1, QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(ReadFile(), QStringLiteral("Version = abc\r\nofficialFilter1 = http://127.0.0.1:9\r\n"));
}

TEST_F(QuilmoSettingsTest, AFileWithAnEmptyValueKeepsThatDefault)
{
    WriteFile(QStringLiteral("Version = 1\r\nofficialMenuUrl =\r\n"));
    basQuilmoSettings::LoadSettings();
    EXPECT_EQ(basQuilmoSettings::Current().officialMenuUrl,
              QStringLiteral("https://store.toto-dream.com/dcs/subos/screen/pm01/spmb000/PGSPMB00001Init.form"));
}

// A file larger than any settings file is one that cannot be read, however large, and stays as it is.
TEST_F(QuilmoSettingsTest, AFileLargerThanAnySettingsFileIsUnreadableAndNotRewritten)
{
    const QByteArray version("Version = 2\r\n");
    const qint64 sizes[] = {clsFileStream::MaxLoadSize + 1, qint64(1) << 31};
    for (const qint64 size : sizes) {
        SCOPED_TRACE(size);
        m_boxes.Clear();
        m_folder.Write(File, version);
        {
            QFile file(m_folder.File(File));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(size));
        }
        {
            const MemoryBudget budget(256u << 20);
            basQuilmoSettings::LoadSettings();
            EXPECT_LT(budget.PeakGrowth(), budget.Bytes());
        }
        ASSERT_GE(m_boxes.Count(), 1u);
        EXPECT_EQ(m_boxes.Boxes().front().text, QStringLiteral("メモリが不足しています。 ( 7 )"));
        EXPECT_EQ(basQuilmoSettings::Version(), 1);
        EXPECT_EQ(QFileInfo(m_folder.File(File)).size(), size);
        QFile file(m_folder.File(File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(version.size()), version) << "not rewritten";
    }
}

}
