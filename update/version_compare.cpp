/*
 * Parses four-part versions and turns the lines of a version file into flags and text in
 * UpdateState. A null version stands for unparsable text throughout, and classify() treats it as
 * no update.
 */
#include "update/version_compare.h"

#include "update/update_state.h"

namespace update {

QVersionNumber parseVersion(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    QVector<int> numbers;
    for (const QString& p : parts) {
        // Nine digits at most keeps every part inside an int.
        if (p.isEmpty() || p.size() > 9)
            return {};
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        numbers.append(p.toInt());
    }
    return QVersionNumber(numbers);
}

UpdateKind classify(const QVersionNumber& listed, const QVersionNumber& installed) {
    if (listed.isNull() || installed.isNull() || QVersionNumber::compare(listed, installed) <= 0)
        return UpdateKind::None;
    return listed.majorVersion() > installed.majorVersion() ? UpdateKind::Major : UpdateKind::Minor;
}

void beginCheck(UpdateState& state) {
    state.majorUpdateFound = false;
    state.minorUpdateFound = false;
    state.minorVersionText.clear();
    state.majorVersionText.clear();
}

UpdateKind applyVersionLines(UpdateState& state, const QStringList& lines, const QString& installed) {
    const QVersionNumber current = parseVersion(installed);
    QVersionNumber best;
    QString bestText;
    for (int i = 0; i < lines.size() && i < 2; ++i) {
        const QVersionNumber v = parseVersion(lines[i]);
        if (classify(v, current) != UpdateKind::None && (best.isNull() || v > best)) {
            best = v;
            bestText = lines[i].trimmed();
        }
    }
    // If no line was newer, best is still null and this gives None.
    const UpdateKind kind = classify(best, current);
    if (kind == UpdateKind::Major) {
        state.majorUpdateFound = true;
        state.majorVersionText = bestText;
    } else if (kind == UpdateKind::Minor) {
        state.minorUpdateFound = true;
        state.minorVersionText = bestText;
    }
    return kind;
}

}  // namespace update
