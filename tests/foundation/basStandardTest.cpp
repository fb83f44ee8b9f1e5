#include "Runtime.h"
#include "basStandard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

TEST(basStandard, VersionText)
{
    const struct { int16_t major, minor, revision; const char* text; } cases[] = {
        {2, 0, 0, "2.00"}, {2, 1, 0, "2.01"}, {2, 5, 0, "2.05"}, {2, 10, 3, "2.10.3"}, {2, 123, 0, "2.123"}, {3, 0, 1, "3.00.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(basStandard::FormatVersion(c.major, c.minor, c.revision), QLatin1String(c.text));
}

TEST(basStandard, StopwatchStartsAtZeroAndCountsMilliseconds)
{
    basStandard::StopwatchStart();
    EXPECT_EQ(basStandard::StopwatchSeconds().ToString(), QStringLiteral("0.0000"));
    Runtime::Sleep(30);
    const Currency elapsed = basStandard::StopwatchSeconds();
    EXPECT_GE(elapsed.TenThousandths(), 300);
    EXPECT_EQ(elapsed.TenThousandths() % 10, 0) << "readings are whole milliseconds";
}

// The density is measured once a run, so each density is a run of this program of its own on an offscreen screen
// of that density, which finds its expected figures in the environment: 100 pixels at 96 dots per inch in screen
// pixels, 1500 twips in pixels, and 100 pixels in twips. Where Qt scales the windows itself, lengths stay in
// its device-independent pixels and must not be scaled a second time.
TEST(basStandard, ScalingFollowsTheScreensDensity)
{
    const QByteArray expected = qgetenv("QUILMO_EXPECTED_SCALING");
    if (!expected.isEmpty()) {
        const QList<QByteArray> figures = expected.split(' ');
        ASSERT_EQ(figures.size(), 3);
        EXPECT_FLOAT_EQ(basStandard::DpiScaleX(100), figures[0].toFloat());
        EXPECT_FLOAT_EQ(basStandard::DpiScaleY(100), figures[0].toFloat());
        EXPECT_FLOAT_EQ(basStandard::TwipToPixelX(1500), figures[1].toFloat());
        EXPECT_FLOAT_EQ(basStandard::TwipToPixelY(1500), figures[1].toFloat());
        EXPECT_FLOAT_EQ(basStandard::PixelToTwipX(100), figures[2].toFloat());
        EXPECT_FLOAT_EQ(basStandard::PixelToTwipY(100), figures[2].toFloat());
        return;
    }
    const struct { int dpi; bool qtScales; const char* figures; } cases[] = {
        {96, false, "100 100 1500"}, {120, false, "125 125 1200"}, {144, false, "150 150 1000"}, {144, true, "100 100 1500"},
    };
    for (const auto& c : cases) {
        QTemporaryFile screen;
        ASSERT_TRUE(screen.open());
        screen.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":1920,"height":1080,)"
                                    R"("logicalDpi":%1,"logicalBaseDpi":96,"dpr":1}]})").arg(c.dpi).toUtf8());
        screen.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUILMO_EXPECTED_SCALING"), QString::fromLatin1(c.figures));
        environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), c.qtScales ? QStringLiteral("1") : QStringLiteral("0"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + screen.fileName(),
                   QStringLiteral("--gtest_filter=basStandard.ScalingFollowsTheScreensDensity")});
        ASSERT_TRUE(run.waitForFinished(60000)) << c.dpi;
        EXPECT_EQ(run.exitCode(), 0) << c.dpi << (c.qtScales ? " scaled by Qt\n" : "\n") << run.readAll().toStdString();
    }
}
