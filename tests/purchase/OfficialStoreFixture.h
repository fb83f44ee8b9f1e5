#pragma once

#include "Cp932.h"
#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "LotteryCodes.h"
#include "MsgBoxResponder.h"
#include "OfficialProbe.h"
#include "Runtime.h"
#include "TempAppFolder.h"
#include "basQuilmoSettings.h"
#include "clsIE.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The fake official store on 127.0.0.1, headless Chromium, and an official driver whose settings
// file points both of the store's origins at the fake, for each test.
class OfficialStoreFixture : public ::testing::Test {
protected:
    OfficialStoreFixture()
        : site(QStringLiteral(QUILMO_TEST_SITES "/official"))
    {
        const QString origin = site.Url(QString());
        folder.Write(QStringLiteral("SysData/QuilmoSettings.ini"), Cp932::Encode(
            QStringLiteral("Version = 1\r\n")
            + QStringLiteral("officialTopUrl = ") + origin + QStringLiteral("/index.html\r\n")
            + QStringLiteral("officialLoginUrl = ") + origin + QStringLiteral("/dcs/member.html\r\n")
            + QStringLiteral("officialMenuUrl = ") + origin + QStringLiteral("/dcs/member.html\r\n")
            + QStringLiteral("officialBaseUrl1 = ") + origin + QStringLiteral("/img_system/\r\n")
            + QStringLiteral("officialBaseUrl2 = ") + origin + QStringLiteral("/img_system/common_konyu/\r\n")
            + QStringLiteral("officialFilter1 = ") + origin + QStringLiteral("\r\n")
            + QStringLiteral("officialFilter2 = ") + origin + QStringLiteral("\r\n")));
        basQuilmoSettings::LoadSettings();
        driver = std::make_unique<OfficialProbe>();
        driver->Initialize(&messages, 10);
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) { codes.push_back(code); });
        QObject::connect(messages.model(), &QAbstractItemModel::rowsInserted, [this] { React(); });
    }

    ~OfficialStoreFixture() override
    {
        driver.reset();
        // Browser drivers replaced by a second login are released once events run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The text of every log line, without its time.
    [[nodiscard]] QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < messages.count(); ++i)
            lines << messages.item(i)->text().mid(9);
        return lines;
    }
    // Lines logged from the mark on.
    [[nodiscard]] QStringList LinesSince(int mark) const { return Lines().mid(mark); }
    [[nodiscard]] int Mark() const { return messages.count(); }

    // Plays the user: the next time a line ending with the text is logged, the action runs as soon
    // as events run, nested in whatever the driver is waiting for.
    void WhenLogged(const QString& text, std::function<void()> action) { m_reactions.push_back({ text, std::move(action) }); }

    // A new window, with the user logging in by hand while the driver waits.
    bool LoginAsUser()
    {
        WhenLogged(QStringLiteral("ログインの待機中..."), [this] { driver->LoginClick(); });
        return driver->Login(0, true);
    }

    // Opens an address of the fake store in the driver's window and waits until the page tracker
    // has seen it.
    bool Open(const QString& path)
    {
        driver->ClearPageChanged();
        driver->Ie().Navigate(site.Url(path));
        return driver->DocumentCompleteWait();
    }

    // A sheet of the kind with that many entries; the shift varies the marks from sheet to sheet.
    [[nodiscard]] static Lottery::CheckData Sheet(Lottery::KujiType kind, int entries, int shift = 0)
    {
        Lottery::CheckData sheet = Lottery::CheckData::ForKind(kind);
        const int marks = Lottery::MarkCount(kind);
        for (int entry = 0; entry < entries; ++entry)
            for (int position = 0; position < Lottery::PositionCount(kind); ++position)
                sheet.Set(entry, position, (entry * 7 + position * 3 + shift) % marks, true);
        return sheet;
    }

    // The box names of the sheet's marks.
    [[nodiscard]] QSet<QString> Boxes(Lottery::KujiType kind, const Lottery::CheckData& sheet) const
    {
        QSet<QString> names;
        for (int entry = 0; entry <= sheet.UBound(1); ++entry)
            for (int position = 0; position <= sheet.UBound(2); ++position)
                for (int mark = 0; mark <= sheet.UBound(3); ++mark)
                    if (sheet.Get(entry, position, mark))
                        names.insert(driver->CheckBoxName(kind, entry, position, mark));
        return names;
    }

    // The boxes a form post carried, and the boxes whose click ran the page's handler.
    [[nodiscard]] static QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
    {
        QSet<QString> names;
        for (const auto& [name, value] : post.fields)
            if (name.startsWith(QStringLiteral("chkbox_")))
                names.insert(name);
        return names;
    }
    [[nodiscard]] static QStringList ClickedBoxes(const FakeSiteServer::FormPost& post)
    {
        QStringList names;
        for (const auto& [name, value] : post.fields)
            if (name == QStringLiteral("clicked"))
                names << value;
        return names;
    }

    TempAppFolder folder;
    FakeSiteServer site;
    HeadlessChromium chromium;
    MsgBoxResponder boxes;
    QListWidget messages;
    std::unique_ptr<OfficialProbe> driver;
    std::vector<PageCode> codes;

private:
    struct Reaction {
        QString text;
        std::function<void()> action;
    };

    void React()
    {
        const QString line = messages.item(messages.count() - 1)->text();
        for (auto reaction = m_reactions.begin(); reaction != m_reactions.end(); ++reaction) {
            if (!line.endsWith(reaction->text))
                continue;
            QTimer::singleShot(0, std::move(reaction->action));
            m_reactions.erase(reaction);
            return;
        }
    }

    std::vector<Reaction> m_reactions;
};
