/*
 * Starts the helper program that lies beside the test binary and takes the first line it prints as
 * its folder.
 */
#include "tests/support/other_instance.h"

#include <QCoreApplication>

namespace testsupport {

OtherInstance::OtherInstance(const QString& base) {
    process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/other_instance"), {base});
    if (!process_.waitForStarted(10000))
        return;
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    folder_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
}

OtherInstance::~OtherInstance() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // The helper reads its input until it closes, so this lets it return from main by itself;
    // killing is the fallback.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000))
        crash();
}

void OtherInstance::crash() {
    process_.kill();
    // Reaped, or the gone process would still count as running.
    process_.waitForFinished(10000);
}

}  // namespace testsupport
