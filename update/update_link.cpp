/*
 * Builds the address of an update file from settings and decides whether it may be fetched.
 * updateUrl() joins link and file name and passes the result to checkUrl(), the same test the
 * transfers apply again before each download starts.
 */
#include "update/update_link.h"

#include <QHostAddress>
#include <QSettings>

namespace update {

QString updateLinkKey(ui::Lang lang) {
    const QString code = lang == ui::Lang::None ? QStringLiteral("EN") : ui::langCode(lang);
    return code + QStringLiteral("/UpdateLink");
}

QString updateLink(const QSettings& settings, ui::Lang lang) {
    return settings.value(updateLinkKey(lang)).toString();
}

qint64 averageUpdateSize(const QSettings& settings) {
    bool ok = false;
    // A negative or non-numeric entry fails the conversion and gives the default size.
    const qulonglong v = settings.value(QStringLiteral("AverageUpdateSize")).toULongLong(&ok);
    // Past the signed range is as unusable as no number at all.
    if (!ok || v == 0 || v > qulonglong(std::numeric_limits<qint64>::max()))
        return kDefaultUpdateSize;
    return qint64(v);
}

UrlVerdict checkUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return UrlVerdict::Invalid;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return UrlVerdict::Ok;
    if (scheme == QLatin1String("http")) {
        const QString host = url.host();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback())
            return UrlVerdict::Ok;
    }
    return UrlVerdict::Refused;
}

UrlVerdict updateUrl(const QString& link, const QString& fileName, QUrl* url) {
    if (link.isEmpty())
        return UrlVerdict::Invalid;
    const QUrl u(link + fileName, QUrl::TolerantMode);
    const UrlVerdict verdict = checkUrl(u);
    // The caller gets an empty QUrl unless the verdict is Ok, so a refused address cannot be used
    // by mistake.
    if (url)
        *url = verdict == UrlVerdict::Ok ? u : QUrl();
    return verdict;
}

}  // namespace update
