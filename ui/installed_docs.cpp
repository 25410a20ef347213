/*
 * Locates installed documents and supplies the texts for when they cannot be shown. guideUrl
 * builds a path with guidePath and lets installedFileUrl check it on disk, so an empty URL means
 * there is nothing to open. The folder override is one string shared by the whole program.
 */
#include "ui/installed_docs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

namespace {
QString& documentFolderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString documentFolder() {
    return documentFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : documentFolderOverride();
}

void setDocumentFolder(const QString& folder) { documentFolderOverride() = folder; }

QString guidePath(const QString& folder, const QString& program) {
    return folder + QStringLiteral("/Help/") + program + QStringLiteral("/index.html");
}

QUrl installedFileUrl(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return QUrl();
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

QUrl guideUrl(const QString& folder, const QString& program, const QString& section) {
    QUrl url = installedFileUrl(guidePath(folder, program));
    // An empty URL must stay empty: a fragment would make it non-empty, and callers could no
    // longer tell that the guide is missing.
    if (!url.isEmpty() && !section.isEmpty())
        url.setFragment(section);
    return url;
}

QString missingGuideText() {
    return QCoreApplication::translate("InstalledDocuments", "The user guide is not installed.");
}

QString noBrowserText() {
    return QCoreApplication::translate("InstalledDocuments", "The help cannot be shown: no web browser was found.");
}

QString missingLicenseText() {
    return QCoreApplication::translate("InstalledDocuments", "The user license is not installed.");
}

}  // namespace ui
