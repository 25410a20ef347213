#pragma once
// Real media for the tests, made by real encoders through tests/support/make_media.sh.
// Each named recipe is made once per build tree and cached in <build>/test-media.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Path of the named recipe's file, making it first if needed. Fails the calling test
// (and returns empty) when the recipe fails.
QString media(const QString& recipe);
// The first `seconds` of a recording, cut without re-encoding as a user cuts a sample from
// another recording, keeping the streams ffmpeg's `streams` options map (all its own
// choice when empty); made once per build tree like the recipes. Fails the calling test
// (and returns empty) when ffmpeg cannot cut it.
QString firstSeconds(const QString& source, int seconds = 2, const QStringList& streams = {});
// A real camera or phone file from the shared fixtures ("video/sample.3gp"). Ends the
// calling test at once, naming the file, when it is missing (it throws).
QString fixture(const QString& relativePath);
// A private scratch folder for one test, removed when the process exits.
QString scratchDir();
QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);
// SHA-256 of a file, to prove inputs are unchanged.
QByteArray fileHash(const QString& path);

// SHA-256 over a folder tree: names, kinds, link targets and file contents, to prove
// that nothing in it changed. Links are listed, never followed.
QByteArray folderDigest(const QString& root);

// A folder of someone else's files for planted links to point at.
struct Decoy {
    QString dir = make();
    QString victim() const { return dir + "/victim.txt"; }
    QByteArray digest() const { return folderDigest(dir); }

private:
    static QString make();
};

}  // namespace testsupport
