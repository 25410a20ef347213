/*
 * Turns a command line into a run, narrows the catalogue to the name asked for and draws the rest
 * in nested loops: scale, then language, then entry. That order matters, because a widget is built
 * only once the DPI, screen area and language are in place. An entry that fails is noted and the
 * loops go on, so a run can leave pictures behind and still report failure.
 */
#include "ui/screenshots.h"

#include "ui/scale.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>
#include <cmath>
#include <memory>

namespace ui {

QString scaleLabel(float scale) {
    // Whole tenths take one decimal, other scales two: 1.5 gives 15, so "1.5", while 1.25 gives
    // 12.5, which is no whole number, so "1.25".
    const bool tenths = std::fabs(scale * 10.0f - std::round(scale * 10.0f)) < 1e-4f;
    return QString::number(double(scale), 'f', tenths ? 1 : 2);
}

QStringList writeScreenshots(const ScreenshotCatalogue& catalogue, const ScreenshotRun& run, QStringList* errors) {
    QStringList written;
    if (!QDir().mkpath(run.outDir)) {
        if (errors)
            errors->append(QStringLiteral("cannot create ") + run.outDir);
        return written;
    }
    for (float scale : run.scales) {
        // Lasts for one turn of the loop; its destructor also undoes the lower DPI that
        // fitDpiToScreen may set. Scale 1.25 becomes 120.
        ScopedDpiOverride dpi(int(std::lround(96.0f * scale)));
        // On a given screen the windows are drawn for the step that fits it, as the programs start.
        ScopedScreenAreaOverride screen(run.screen.isEmpty() ? QRect() : QRect(QPoint(0, 0), run.screen));
        if (!run.screen.isEmpty())
            fitDpiToScreen(kWindowDesign);
        for (Lang lang : run.languages) {
            if (run.setLanguage)
                run.setLanguage(lang);
            for (const ScreenshotEntry& entry : catalogue.entries()) {
                // Owned here, so each widget is deleted before the next entry is built.
                std::unique_ptr<QWidget> widget(entry.make ? entry.make() : nullptr);
                if (!widget) {
                    if (errors)
                        errors->append(entry.name + QStringLiteral(": no widget"));
                    continue;
                }
                widget->show();
                // Lets events still pending after show() run before the widget is grabbed.
                QApplication::processEvents();
                // The name keeps the scale asked for even where a smaller one is drawn: on
                // 1280x720 at 1.5 the 850x600 design needs 1275x900, at 1.25 still 750 in height,
                // so it is drawn at 1 and named 1.5.
                const QString file = QDir(run.outDir).filePath(
                    QStringLiteral("%1-%2-%3.png").arg(entry.name, langCode(lang), scaleLabel(scale)));
                if (widget->grab().save(file, "PNG"))
                    written.append(file);
                else if (errors)
                    errors->append(file + QStringLiteral(": not written"));
            }
        }
    }
    return written;
}

int screenshotMain(const QStringList& arguments, const ScreenshotCatalogue& catalogue,
                   std::function<void(Lang)> setLanguage) {
    QTextStream err(stderr);
    ScreenshotRun run;
    run.setLanguage = std::move(setLanguage);
    QString only;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString next = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (a == QLatin1String("--lang")) {
            run.languages.clear();
            for (const QString& code : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                Lang lang = Lang::None;
                for (int t = 0; t < kLanguageCount; ++t)
                    if (langCode(langFromType(t)) == code.toUpper())
                        lang = langFromType(t);
                if (lang == Lang::None) {
                    err << "unknown language " << code << "\n";
                    return 2;
                }
                run.languages.append(lang);
            }
            ++i;
        } else if (a == QLatin1String("--scale")) {
            run.scales.clear();
            for (const QString& s : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // A scale that is no number would shoot at the screen's own and be named 0.0.
                bool ok = false;
                const float scale = s.toFloat(&ok);
                // Written as a negation so that NaN, which toFloat() accepts, is refused along
                // with zero and negative scales.
                if (!ok || !(scale > 0.0f)) {
                    err << "unknown scale " << s << "\n";
                    return 2;
                }
                run.scales.append(scale);
            }
            ++i;
        } else if (a == QLatin1String("--screen")) {
            const QStringList wh = next.split(QLatin1Char('x'));
            // toInt() gives 0 for text that is no number, and a QSize with such a side is empty,
            // so 1280xabc is refused just like 1280.
            run.screen = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
            if (run.screen.isEmpty()) {
                err << "unknown screen " << next << "\n";
                return 2;
            }
            ++i;
        } else if (a == QLatin1String("--only")) {
            only = next;
            ++i;
        } else if (run.outDir.isEmpty()) {
            run.outDir = a;
        } else {
            err << "unexpected argument " << a << "\n";
            return 2;
        }
    }
    if (run.outDir.isEmpty()) {
        err << "usage: " << arguments.value(0) << " <out dir> [--lang EN,DE] [--scale 1.0,1.5] [--screen 1280x720] [--only name]\n";
        return 2;
    }
    ScreenshotCatalogue chosen;
    for (const ScreenshotEntry& e : catalogue.entries())
        if (only.isEmpty() || e.name == only)
            chosen.add(e.name, e.make);
    QStringList errors;
    const QStringList written = writeScreenshots(chosen, run, &errors);
    for (const QString& f : written)
        QTextStream(stdout) << f << "\n";
    for (const QString& e : errors)
        err << e << "\n";
    // Success needs at least one picture and no error, so an --only name that matches no entry
    // ends in 1; 2 is kept for bad arguments.
    return errors.isEmpty() && !written.isEmpty() ? 0 : 1;
}

}  // namespace ui
