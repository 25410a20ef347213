#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

// The file `name` in the media folder, made by `make` (into the path it is given) when it
// is not there yet (false from `make` fails, with what it wrote to `log`). `what` names it
// in a failure.
QString cachedMedia(const QString& name, const std::string& what,
                    const std::function<bool(const QString& tmp, QString& log)>& make) {
    const QString dir = QStringLiteral(CORVESSA_MEDIA_DIR);
    QDir().mkpath(dir);
    const QString out = dir + QLatin1Char('/') + name;
    if (QFileInfo(out).size() > 0)
        return out;
    // Several test processes may want the same file at once: one makes it while the others
    // wait for it, rather than all encoding the same clip side by side.
    QLockFile lock(out + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);  // only a lock whose process died is taken over
    if (!lock.tryLock(15 * 60 * 1000)) {
        ADD_FAILURE() << what << ": another process held it too long";
        return {};
    }
    if (QFileInfo(out).size() > 0)
        return out;
    // Made under a unique name, then renamed into place, so nobody ever sees half a file.
    // It keeps the name's extension, which tells ffmpeg the container.
    const QString tmp = dir + QStringLiteral("/part-") + QUuid::createUuid().toString(QUuid::Id128) +
                        QLatin1Char('-') + name;
    QString log;
    if (!make(tmp, log) || QFileInfo(tmp).size() == 0) {
        ADD_FAILURE() << what << " failed:\n" << log.toStdString();
        QFile::remove(tmp);
        return {};
    }
    if (!QFile::rename(tmp, out))
        QFile::remove(tmp);  // another process won the race; its file is the same
    return out;
}

// Runs a program to its end: whether it exited 0; `log` holds what it printed.
bool runToEnd(const QString& program, const QStringList& args, QString& log) {
    const ToolResult r = runTool(program, args, 15 * 60 * 1000);
    log = r.out + r.err;
    return r.exitCode == 0;
}

}  // namespace

QString media(const QString& recipe) {
    // The recipe names its own extension: "h264_aac_25fps.mp4".
    return cachedMedia(recipe, "media recipe " + recipe.toStdString(), [&](const QString& tmp, QString& log) {
        return runToEnd(QStringLiteral("bash"), {QStringLiteral(CORVESSA_MEDIA_SCRIPT), recipe, tmp}, log);
    });
}

QString firstSeconds(const QString& source, int seconds, const QStringList& streams) {
    // Named after the source's whole path and the streams kept, so two recordings of one
    // name, or two cuts of one recording, never share a file.
    const QFileInfo info(source);
    const QByteArray key = QCryptographicHash::hash((info.absoluteFilePath() + streams.join(' ')).toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(12);
    const QString name = QStringLiteral("first%1s-%2-%3").arg(seconds).arg(QLatin1String(key), info.fileName());
    return cachedMedia(name, "first seconds of " + source.toStdString(), [&](const QString& tmp, QString& log) {
        return runToEnd(QStringLiteral("ffmpeg"),
                        QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                    QStringLiteral("-y"), QStringLiteral("-i"), source} +
                            streams +
                            QStringList{QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-t"),
                                        QString::number(seconds), tmp},
                        log);
    });
}

QString fixture(const QString& relativePath) {
    const QString path = QDir::cleanPath(QStringLiteral(CORVESSA_FIXTURES_DIR) + QLatin1Char('/') + relativePath);
    // A test must not go on with a path to nothing: what it did next (a division by a size
    // it read as zero, a wait on an output that never comes) would hide what was missing.
    // GoogleTest ends the test on the exception and reports its text.
    if (!QFileInfo::exists(path))
        throw std::runtime_error("missing fixture " + relativePath.toStdString() + " (" + path.toStdString() + ")");
    return path;
}

QString scratchDir() {
    static std::unique_ptr<QTemporaryDir> root;
    if (!root)
        root = std::make_unique<QTemporaryDir>();
    const QString dir = root->path() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(dir);
    return dir;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

QByteArray folderDigest(const QString& root) {
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList entries;
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        QString e = fi.filePath() + (fi.isSymLink() ? " -> " + fi.symLinkTarget() : QString());
        if (fi.isFile() && !fi.isSymLink())
            e += " " + QString::fromLatin1(fileHash(fi.filePath()));
        entries << e;
    }
    entries.sort();
    return QCryptographicHash::hash(entries.join('\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString Decoy::make() {
    const QString dir = scratchDir();
    writeAll(dir + "/victim.txt", "someone else's text");
    QDir(dir).mkdir("photos");
    writeAll(dir + "/photos/keep.jpg", "someone else's photo");
    return dir;
}

}  // namespace testsupport
