#pragma once
// Comparing the versions a version file lists with the installed one: four numeric
// parts compared in order, never a downgrade; a greater first part is a major release,
// any other newer version a minor update.
#include <QString>
#include <QStringList>
#include <QMetaType>
#include <QVersionNumber>

struct UpdateState;

namespace update {

enum class UpdateKind { None, Minor, Major };

// A trimmed "a.b.c.d" of four decimal parts; a null version for anything else.
QVersionNumber parseVersion(const QString& text);
// What a listed version is against the installed one; None when either is unparsable
// or the listed one is not newer.
UpdateKind classify(const QVersionNumber& listed, const QVersionNumber& installed);

// Starts a check on the state: both found flags and both texts cleared.
void beginCheck(UpdateState& state);
// Applies the first two lines of a version file: the highest newer version decides,
// and its trimmed text is stored with its kind (a major fills majorVersionText, a
// minor minorVersionText). Returns the kind found.
UpdateKind applyVersionLines(UpdateState& state, const QStringList& lines, const QString& installed);

}  // namespace update

Q_DECLARE_METATYPE(update::UpdateKind)
