#pragma once
// The documents installed beside a program: its user guide (<appDir>/Help/<program>/
// index.html, built from docs/guide) and its licence; what Help, Learn More and the
// licence button open, and what they say when the document is not there.
#include <QString>
#include <QUrl>

namespace ui {

// The folder the documents are installed in: the program's own folder unless a test
// pointed it elsewhere (an empty folder restores it).
QString documentFolder();
void setDocumentFolder(const QString& folder);

// <folder>/Help/<program>/index.html; program is "brimlow" or "quorrin".
QString guidePath(const QString& folder, const QString& program);
// The installed guide as a file URL, at section when one is given; empty when the
// guide is not installed.
QUrl guideUrl(const QString& folder, const QString& program, const QString& section = QString());
// A local file as a file URL; empty when it is not a readable regular file.
QUrl installedFileUrl(const QString& path);

// The messages for a missing document, in the "InstalledDocuments" context.
QString missingGuideText();
QString missingLicenseText();
// The message for a help page the desktop found no web browser to show.
QString noBrowserText();

}  // namespace ui
