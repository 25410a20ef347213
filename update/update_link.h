#pragma once
// Where a program's update files are: the per-language base link in the settings,
// the file name appended as it is, and which URLs the update may fetch at all.
#include "platform/lang.h"

#include <QString>
#include <QUrl>

class QSettings;

namespace update {

constexpr qint64 kDefaultUpdateSize = 10485760;  // 10 MiB

// "DE/UpdateLink" and so on; "EN/UpdateLink" when no language is set.
QString updateLinkKey(ui::Lang lang);
// The language's own link (a language whose link is empty does not fall back to English).
QString updateLink(const QSettings& settings, ui::Lang lang);
// "AverageUpdateSize": the smallest acceptable installer; missing, 0 or not a number
// gives kDefaultUpdateSize.
qint64 averageUpdateSize(const QSettings& settings);

enum class UrlVerdict { Ok, Invalid, Refused };
// Only https is fetched, or http to a loopback host.
UrlVerdict checkUrl(const QUrl& url);
// link + fileName with no separator added; Invalid for an empty link.
UrlVerdict updateUrl(const QString& link, const QString& fileName, QUrl* url);

}  // namespace update
