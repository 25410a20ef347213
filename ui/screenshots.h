#pragma once
// A catalogue of named screens (a window or dialog in a given state) that a program's
// screenshot executable fills; running it writes <name>-<lang>-<scale>.png with the
// widget's grab() for every entry, language and scale, for a person to look at.
#include "platform/lang.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace ui {

struct ScreenshotEntry {
    QString name;
    // Builds the screen for the current language and scale (the DPI override is set
    // to 96 * scale before the call); the caller owns and deletes the widget.
    std::function<QWidget*()> make;
};

class ScreenshotCatalogue {
public:
    void add(const QString& name, std::function<QWidget*()> make) { entries_.push_back({name, std::move(make)}); }
    const std::vector<ScreenshotEntry>& entries() const { return entries_; }

private:
    std::vector<ScreenshotEntry> entries_;
};

struct ScreenshotRun {
    QString outDir;
    // Every language the programs offer; --lang picks fewer.
    QList<Lang> languages{Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::JA,
                          Lang::CN, Lang::KO, Lang::DU, Lang::BR, Lang::HI};
    QList<float> scales{1.0f, 1.5f};
    // The free area of the screen the pictures stand for; empty: one as large as any window.
    QSize screen;
    // Installs the program's translators and language flags for a language.
    std::function<void(Lang)> setLanguage;
};

// "1.0", "1.25", "1.5".
QString scaleLabel(float scale);
// Writes every picture; returns the files written. Entries that fail to build or to
// save are reported in *errors.
QStringList writeScreenshots(const ScreenshotCatalogue& catalogue, const ScreenshotRun& run,
                             QStringList* errors = nullptr);
// Both programs' main windows, in 96-DPI units: what a screen must hold at a scale step.
constexpr QSize kWindowDesign(850, 600);

// main() of a screenshot executable: "<out dir> [--lang EN,DE] [--scale 1.0,1.5]
// [--screen 1280x720] [--only name]". Returns the process exit code.
int screenshotMain(const QStringList& arguments, const ScreenshotCatalogue& catalogue,
                   std::function<void(Lang)> setLanguage);

}  // namespace ui
