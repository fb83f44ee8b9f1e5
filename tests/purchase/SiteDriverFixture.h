#pragma once

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "HtmlDocument.h"
#include "HungPage.h"
#include "LotteryCodes.h"
#include "MsgBoxResponder.h"
#include "SiteDriver.h"
#include "TempAppFolder.h"
#include "clsIE.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A site's fake pages on 127.0.0.1, headless Chromium and a driver of that site for each test,
// with the driver's log and the page codes it raised. The site's fixture makes the driver and
// hands it to Bind.
template <typename Driver>
class SiteDriverFixture : public ::testing::Test {
protected:
    explicit SiteDriverFixture(const QString& pages)
        : site(pages)
    {
        QObject::connect(messages.model(), &QAbstractItemModel::rowsInserted, [this] { React(); });
    }

    ~SiteDriverFixture() override
    {
        driver.reset();
        // Browser drivers replaced by a second login are released once events run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes the driver, initialised with the log and a time-out of ten seconds.
    void Bind(std::unique_ptr<Driver> made)
    {
        driver = std::move(made);
        driver->Initialize(&messages, 10);
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) { codes.push_back(code); });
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

    // Plays the user who acts on the login page during the login wait: the action given back runs
    // the action once the driver has logged its wait line from now on, at once when it already has.
    // A login page may be seen before the wait begins, and a step started then would not end it.
    [[nodiscard]] std::function<void()> InLoginWait(std::function<void()> action)
    {
        return [this, mark = Mark(), action = std::move(action)] {
            if (LinesSince(mark).contains(LoginWaitLine()))
                action();
            else
                WhenLogged(LoginWaitLine(), action);
        };
    }

    // Runs the action and returns once the browser has reported the document at the address
    // complete, so that every event up to it has reached the driver. For pages that raise no code,
    // or more than one.
    bool ReportedAfter(const std::function<void()>& action, const QString& address)
    {
        bool seen = false;
        const QMetaObject::Connection watch = QObject::connect(&driver->Ie(), &clsIE::DocumentComplete,
                                                               [&](const BrowserFrame&, QString& URL) { seen = seen || URL == address; });
        action();
        const bool reached = WaitFor([&] { return seen; });
        QObject::disconnect(watch);
        return reached;
    }
    bool Visit(const QString& address)
    {
        return ReportedAfter([&] { driver->Ie().Navigate(address); }, address);
    }
    // The shown page's own script loops for ever from now on (HangPage).
    bool HangPage() { return ::HangPage(driver->Ie().document(), site); }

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

    // The names of a form post's fields that start with the prefix, as a site's box names do.
    [[nodiscard]] static QSet<QString> PostedNames(const FakeSiteServer::FormPost& post, const QString& prefix)
    {
        QSet<QString> names;
        for (const auto& [name, value] : post.fields)
            if (name.startsWith(prefix))
                names.insert(name);
        return names;
    }

    // The boxes whose click ran the page's handler, in click order, as the fake page posts them.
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
    std::unique_ptr<Driver> driver;
    std::vector<PageCode> codes;

private:
    [[nodiscard]] static QString LoginWaitLine() { return QStringLiteral("ログインの待機中..."); }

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
