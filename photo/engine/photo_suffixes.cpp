/*
 * Answers questions about file suffixes from one fixed table, which pairs each suffix with its
 * kind and, for RAW kinds, the jpg_repair member to call. The listing functions walk that table
 * through all(), while is() goes through find(), which alone folds case.
 */
#include "photo/engine/photo_suffixes.h"

#include "photo/engine/jpg_repair.h"

#include <algorithm>

namespace photosuffix {

const std::vector<Entry>& all() {
    // Built on the first call and const from then on, so the pointers find() hands out stay valid
    // while the program runs.
    static const std::vector<Entry> table = {
        {"JPG", Kind::Jpeg, nullptr},
        {"JPEG", Kind::Jpeg, nullptr},
        {"CR2", Kind::Raw, &jpg_repair::ExtractCr2Preview},
        {"CR3", Kind::Raw, &jpg_repair::ExtractCr3Preview},
        {"NRW", Kind::Raw, &jpg_repair::ExtractNrwPreview},
        {"ARW", Kind::Raw, &jpg_repair::ExtractArwPreview},
        {"NEF", Kind::Raw, &jpg_repair::ExtractNefPreview},
        {"SR2", Kind::Raw, &jpg_repair::ExtractSr2Preview},
        {"SRF", Kind::Raw, &jpg_repair::ExtractSrfPreview},
        {"TIFF", Kind::Raw, &jpg_repair::ExtractTiffPreview},
        {"TIF", Kind::Raw, &jpg_repair::ExtractTiffPreview},
        {"CRW", Kind::Raw, &jpg_repair::ExtractCrwPreview},
        {"PEF", Kind::Raw, &jpg_repair::ExtractPefPreview},
        {"ORF", Kind::Raw, &jpg_repair::ExtractOrfPreview},
        {"RAF", Kind::Raw, &jpg_repair::ExtractRafPreview},
        {"RW2", Kind::Raw, &jpg_repair::ExtractRw2Preview},
        {"DNG", Kind::Raw, &jpg_repair::ExtractDngPreview},
        {"ERF", Kind::Raw, &jpg_repair::ExtractErfPreview},
        {"MRW", Kind::Raw, &jpg_repair::ExtractMrwPreview},
        {"HEIC", Kind::Heif, nullptr},
        {"HEIF", Kind::Heif, nullptr},
        {"HIF", Kind::Heif, nullptr},
        {"SRW", Kind::Raw, &jpg_repair::ExtractSrwPreview},
        {"RAW", Kind::Raw, &jpg_repair::ExtractRawPreview},
        {"BAY", Kind::Raw, &jpg_repair::ExtractBayPreview},
    };
    return table;
}

const Entry* find(const QString& suffix) {
    const QString upper = suffix.toUpper();
    const auto& table = all();
    // The first match wins, so a suffix entered twice would only ever reach its earlier row. "cr2"
    // matches as "CR2"; ".cr2" matches nothing, since the dot is compared too.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&upper](const Entry& e) { return upper == QLatin1String(e.upper); });
    return it == table.end() ? nullptr : &*it;
}

bool is(const QString& suffix, Kind kind) {
    const Entry* e = find(suffix);
    // An unknown suffix has no entry and so is of no kind.
    return e && e->kind == kind;
}

QStringList suffixes(Kind kind) {
    QStringList list;
    for (const Entry& e : all())
        if (e.kind == kind)
            list << QLatin1String(e.upper);
    return list;
}

QString filterPatterns(std::initializer_list<Kind> kinds) {
    QStringList patterns;
    for (const Entry& e : all()) {
        // Order follows the table, not `kinds`, and a kind passed twice adds nothing.
        if (std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end())
            continue;
        const QString upper = QLatin1String(e.upper);
        patterns << QLatin1String("*.") + upper.toLower() << QLatin1String("*.") + upper;
    }
    // Kind::Heif alone gives " (*.heic *.HEIC *.heif *.HEIF *.hif *.HIF)"; an empty list gives "
    // ()".
    return QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace photosuffix
