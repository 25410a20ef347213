// What the image decoders say about damaged photos goes to the run log, never to the
// terminal; everything else still reaches the handler that was there before.
#include "photo/engine/decoder_log.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/scan_check.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList gSeen;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { gSeen << message; }

TEST(DecoderLog, DecoderWarningsGoToTheRunLogAndNothingElseDoes) {
    const QString dir = testsupport::scratchDir();
    const QString log = dir + "/run.log";
    decoderlog::setPath(log);
    const QByteArray clean = testsupport::readAll(testsupport::media("baseline.jpg"));
    ASSERT_FALSE(clean.isEmpty());
    const QString cut = dir + "/cut.jpg";
    ASSERT_TRUE(testsupport::writeAll(cut, clean.left(clean.size() * 8 / 10)));

    gSeen.clear();
    const QtMessageHandler before = qInstallMessageHandler(capture);
    decoderlog::install();
    const bool loaded = !QImage(cut).isNull();       // Qt's reader warns
    const auto checked = scancheck::decode(cut, 1 << 24);  // and so does the engine's own check
    qWarning("an ordinary diagnostic");
    qInstallMessageHandler(before);

    EXPECT_TRUE(loaded);
    EXPECT_FALSE(checked.clean());
    EXPECT_GT(checked.warnings, 0);
    EXPECT_EQ(gSeen, QStringList{"an ordinary diagnostic"});
    const QString written = QString::fromUtf8(testsupport::readAll(log));
    EXPECT_EQ(written.count("Corrupt JPEG data: premature end of data segment"), 2) << written.toStdString();
    EXPECT_TRUE(written.contains("cut.jpg: Corrupt JPEG data")) << written.toStdString();

    // The log never grows past its bound, however much is said.
    for (int i = 0; i < 20000; ++i)
        decoderlog::write(QString(100, QLatin1Char('x')));
    EXPECT_LE(testsupport::readAll(log).size(), PhotoLimits::kLogBytes);
    decoderlog::setPath(QString());
}

}  // namespace
