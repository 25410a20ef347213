#pragma once
// Every kind of file Brimlow takes, by suffix, in one table: the file choosers' filters,
// the batch list, the engine's routing and the tests all read it, so a suffix added here
// is offered, listed and repaired alike.
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class jpg_repair;

namespace photosuffix {

enum class Kind { Jpeg, Raw, Heif };

struct Entry {
    const char* upper;                      // the suffix in capitals, without its dot
    Kind kind;
    void (jpg_repair::*extract)(QString);   // the preview extractor of a RAW kind; null otherwise
};

// In the order the engine routes a file to its extractor.
const std::vector<Entry>& all();

// The entry of a suffix in any case (without its dot); null when Brimlow does not take it.
const Entry* find(const QString& suffix);
bool is(const QString& suffix, Kind kind);
// The suffixes of a kind, in capitals, in the table's order.
QStringList suffixes(Kind kind);

// A file chooser's patterns for the kinds, each suffix in lower and upper case, for
// appending to the filter's translated name: " (*.jpg *.JPG ...)". Every kind by default.
QString filterPatterns(std::initializer_list<Kind> kinds = {Kind::Jpeg, Kind::Raw, Kind::Heif});

}  // namespace photosuffix
