#pragma once

#include "QStringPrinter.h"
#include "RtotoProbe.h"
#include "SiteDriverFixture.h"
#include "clsIE.h"

#include <QSet>
#include <QUrl>

// The member-login service of the fake store, on an origin of its own. It is a base made before the
// fixture's browser, so that the browser goes first and the server's stop does not wait on it.
struct MemberLoginSite {
    FakeSiteServer login { QStringLiteral(QUILMO_TEST_SITES "/rtoto") };
};

// The fake Rakuten toto store and its member-login service on two origins of 127.0.0.1, headless
// Chromium, and a Rakuten toto driver pointed at both, for each test.
class RtotoStoreFixture : protected MemberLoginSite, public SiteDriverFixture<RtotoProbe> {
protected:
    RtotoStoreFixture()
        : SiteDriverFixture(QStringLiteral(QUILMO_TEST_SITES "/rtoto"))
    {
        // The store sends a visitor who is not yet its member to the login service, which sends
        // them back to the payment choice.
        site.Handle(QStringLiteral("/toto/vote/memberLogin"), [this](const FakeSiteServer::FormPost&) {
            const QString back = site.Url(QStringLiteral("/toto/vote/payment/"));
            return FakeSiteServer::Reply { {}, {}, 303,
                                           login.Url(QStringLiteral("/rms/nid/login.html?service="))
                                               + QString::fromLatin1(QUrl::toPercentEncoding(back)) };
        });
        Bind(std::make_unique<RtotoProbe>(clsRtoto::Addresses { site.Url(QString()), login.Url(QString()) }));
    }

    // The text of every line of another driver's log, without its time.
    [[nodiscard]] static QStringList LinesOf(const QListWidget& list)
    {
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines << list.item(i)->text().mid(9);
        return lines;
    }

    // The whole log, for a failure's message.
    [[nodiscard]] std::string Log() const { return "\n" + Lines().join(QLatin1Char('\n')).toStdString(); }

    // A new window on the store, walked to the single purchase page.
    bool OpenStore() { return driver->Login(0, true); }

    // Opens an address of the fake store in the driver's window and waits until the page tracker
    // has seen a page with a code.
    bool Open(const QString& path) { return OpenAddress(site.Url(path)); }
    bool OpenAddress(const QString& address)
    {
        driver->ClearPagePosition();
        driver->Ie().Navigate(address);
        return driver->DocumentCompleteWait();
    }

    // Answers the store's path with a page of that title and body instead of the fake store's own.
    void ServePage(const QString& path, const QString& title, const QString& body)
    {
        const QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + title + QStringLiteral("</title></head><body>")
            + body + QStringLiteral("</body></html>");
        site.Handle(path, [page](const FakeSiteServer::FormPost&) { return FakeSiteServer::Reply { page }; });
    }

    // Waits for the single entry form that KujiSelect left loading.
    bool SingleFormShown()
    {
        return WaitFor([this] { return driver->GetKujiType() != Lottery::KujiNone; });
    }


    // The boxes a post of the single entry form carried, each as "name=value".
    [[nodiscard]] static QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
    {
        QSet<QString> boxes;
        for (const auto& [name, value] : post.fields)
            if (name.endsWith(QStringLiteral("[]")))
                boxes.insert(name + QLatin1Char('=') + value);
        return boxes;
    }

    // The boxes the sheet's marks stand for on the form of the post, named after the game codes
    // the form posted beside them (field "1" the first match's), whatever the driver made of them.
    [[nodiscard]] static QSet<QString> SheetBoxes(Lottery::KujiType kind, const Lottery::CheckData& sheet,
                                              const FakeSiteServer::FormPost& post)
    {
        const bool goal = kind == Lottery::KujiTotoGoal3 || kind == Lottery::KujiTotoGoal2;
        QSet<QString> boxes;
        for (int entry = 0; entry <= sheet.UBound(1); ++entry)
            for (int position = 0; position <= sheet.UBound(2); ++position)
                for (int mark = 0; mark <= sheet.UBound(3); ++mark) {
                    if (!sheet.Get(entry, position, mark))
                        continue;
                    const int match = goal ? position / 2 + 1 : position + 1;
                    const QString side = !goal ? QString() : position % 2 == 0 ? QStringLiteral("home_") : QStringLiteral("away_");
                    boxes.insert(side + post.Field(QString::number(match)) + QLatin1Char('_') + QString::number(entry + 1)
                                 + QStringLiteral("[]=") + QString::number(mark));
                }
        return boxes;
    }

    // The sheet's boxes of the first position, which are clicked, in the driver's order.
    [[nodiscard]] static QStringList FirstPositionBoxes(Lottery::KujiType kind, const Lottery::CheckData& sheet,
                                                        const FakeSiteServer::FormPost& post)
    {
        const QString side = kind == Lottery::KujiTotoGoal3 || kind == Lottery::KujiTotoGoal2 ? QStringLiteral("home_") : QString();
        QStringList boxes;
        for (int entry = 0; entry <= sheet.UBound(1); ++entry)
            for (int mark = 0; mark <= sheet.UBound(3); ++mark)
                if (sheet.Get(entry, 0, mark))
                    boxes << side + post.Field(QStringLiteral("1")) + QLatin1Char('_') + QString::number(entry + 1)
                            + QStringLiteral("[]=") + QString::number(mark);
        return boxes;
    }
};
