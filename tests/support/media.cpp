#include "tests/support/media.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

QString media(const QString& recipe) {
    const QString dir = QStringLiteral(CORVESSA_MEDIA_DIR);
    QDir().mkpath(dir);
    // The recipe names its own extension: "h264_aac_25fps.mp4".
    const QString out = dir + QLatin1Char('/') + recipe;
    if (QFileInfo(out).size() > 0)
        return out;
    // Several test processes may want the same file at once: one makes it while the others
    // wait for it, rather than all encoding the same clip side by side.
    QLockFile lock(out + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);  // only a lock whose process died is taken over
    if (!lock.tryLock(15 * 60 * 1000)) {
        ADD_FAILURE() << "media recipe " << recipe.toStdString() << ": another process held it too long";
        return {};
    }
    if (QFileInfo(out).size() > 0)
        return out;
    // Made under a unique name, then renamed into place, so nobody ever sees half a file.
    const QString tmp = out + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::Id128);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral(CORVESSA_MEDIA_SCRIPT), recipe, tmp});
    p.closeWriteChannel();
    if (!p.waitForFinished(15 * 60 * 1000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        QFileInfo(tmp).size() == 0) {
        ADD_FAILURE() << "media recipe " << recipe.toStdString() << " failed:\n" << p.readAll().toStdString();
        QFile::remove(tmp);
        return {};
    }
    if (!QFile::rename(tmp, out))
        QFile::remove(tmp);  // another process won the race; its file is the same recipe
    return out;
}

QString fixture(const QString& relativePath) {
    const QString path = QDir::cleanPath(QStringLiteral(CORVESSA_FIXTURES_DIR) + QLatin1Char('/') + relativePath);
    if (!QFileInfo::exists(path))
        ADD_FAILURE() << "missing fixture " << relativePath.toStdString() << " (" << path.toStdString() << ")";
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
