#include "MainWindowFixture.h"

#include <QListWidget>

void MainWindowFixture::LoadWindow()
{
    window.reset();
    window = std::make_unique<frmMain>([this] {
        SiteDrivers drivers;
        auto official = std::make_unique<FakeOfficial>();
        driver = official.get();
        drivers.official = std::move(official);
        return drivers;
    });
    window->show();
}

void MainWindowFixture::TearDown()
{
    window.reset();
}

QString MainWindowFixture::StepsEnabled() const
{
    QString text;
    for (int k = 1; k < frmMainUi::StepCount; ++k)
        text += Step(k)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QStringList MainWindowFixture::LogTexts() const
{
    QStringList texts;
    const QListWidget* list = window->Controls().lstMessage;
    for (int k = 0; k < list->count(); ++k)
        texts << list->item(k)->text().mid(9);
    return texts;
}

void MainWindowFixture::LogIn()
{
    driver->Result = true;
    Press(0);
    driver->Calls.clear();
}

QString MainWindowFixture::WriteTotoCsv(const QString& name, int entries) const
{
    QByteArray text;
    for (int k = 0; k < entries; ++k) {
        QStringList marks;
        for (int p = 0; p < 13; ++p)
            marks << QString::number((k + p) % 3);
        text += marks.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    folder.Write(name, text);
    return folder.File(name);
}

void MainWindowFixture::Open(const QString& path)
{
    dialogs.Answer(path);
    ASSERT_TRUE(window->DataFileOpen());
}
