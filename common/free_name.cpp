/*
 * Asks taken() about the wanted name, then about numbered spellings in rising order, and returns
 * the first one reported free; nothing is created to reserve it.
 */
#include "common/free_name.h"

#include <QFile>
#include <sys/stat.h>

namespace freename {

bool PathTaken(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString FreeName(const QString& wanted, const std::function<QString(int n)>& spell, int first, int limit,
                 const std::function<bool(const QString&)>& taken, int* used) {
    if (!taken(wanted)) {
        if (used)
            *used = first - 1;
        return wanted;
    }
    // With first = 2 and limit = 5, spell() gets 2, 3 and 4.
    for (int n = first; n < limit; ++n) {
        const QString candidate = spell(n);
        if (!taken(candidate)) {
            if (used)
                *used = n;
            return candidate;
        }
    }
    return QString();
}

}  // namespace freename
