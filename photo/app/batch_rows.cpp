#include "photo/app/batch_rows.h"

#include "common/byte_reader.h"
#include "photo/engine/image_check.h"
#include "photo/engine/photo_suffixes.h"
#include "photo/heic/heic_layouts.h"
#include "ui/pictures.h"
#include "ui/scale.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstring>

namespace brimlow {

namespace {

bool isJpeg(const QString& upperSuffix) { return photosuffix::is(upperSuffix, photosuffix::Kind::Jpeg); }

bool anyThumbnailTag(const QString& name) {
    return isThumbnailName(name) || name.contains(QLatin1String("_[T4]"));
}

// The starts of the camera formats the engine reads: TIFF either way round and the RAW
// variants of it, Fujifilm, Minolta, and the ISO box files (CR3).
bool hasKnownHead(const uint8_t* p) {
    static const struct {
        int at;
        const char* bytes;
        int len;
    } heads[] = {{0, "II*\0", 4}, {0, "MM\0*", 4}, {0, "IIRO", 4}, {0, "IIRS", 4}, {0, "IIU\0", 4},
                 {0, "FUJIFILM", 8}, {0, "\0MRM", 4}, {4, "ftyp", 4}, {6, "HEAPCCDR", 8}};
    for (const auto& h : heads)
        if (memcmp(p + h.at, h.bytes, size_t(h.len)) == 0)
            return true;
    return false;
}

// Anything left of a photo: for HEIC one of its top-level boxes; for the rest a known head
// or a JPEG marker or stuffed 0xFF, which every entropy-coded scan is full of. A text or
// zero-filled file has none of them, and no sample can make a picture out of it.
bool holdsPhotoData(ByteReader& file, bool heic) {
    const int64_t size = file.size();
    if (!heic && hasKnownHead(file.window(0, 16)))
        return true;
    const size_t chunk = ByteReader::kDefaultWindow - 8;
    for (int64_t pos = 0; pos < size; pos += int64_t(chunk)) {
        const size_t len = size_t(std::min<int64_t>(int64_t(chunk) + 4, size - pos));
        const uint8_t* p = file.window(pos, len);
        for (size_t i = 0; i + 1 < len; ++i) {
            if (heic) {
                if (i + 4 <= len && (memcmp(p + i, "ftyp", 4) == 0 || memcmp(p + i, "meta", 4) == 0 ||
                                     memcmp(p + i, "mdat", 4) == 0))
                    return true;
                // With every box head gone the tiles may still be there, and a sample's
                // header can make a picture of them again.
                if (i + 4 <= len)
                    for (const auto& tile : heic::kTileSignatures)
                        if (memcmp(p + i, tile, 4) == 0)
                            return true;
            } else if (p[i] == 0xFF && (p[i + 1] == 0x00 || p[i + 1] >= 0xC0) && p[i + 1] != 0xFF) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool isEngineSuffix(const QString& upperSuffix) {
    const photosuffix::Entry* e = photosuffix::find(upperSuffix);
    return e && e->kind != photosuffix::Kind::Heif;
}

bool isHeifSuffix(const QString& upperSuffix) { return photosuffix::is(upperSuffix, photosuffix::Kind::Heif); }

bool isListableSuffix(const QString& upperSuffix) { return photosuffix::find(upperSuffix) != nullptr; }

QString unrepairableReason(const QString& path, const QString& upperSuffix) {
    ByteReader file;
    if (!file.open(path))
        return QCoreApplication::translate("BrowseRepairDlg", "The file cannot be read.");
    if (file.size() == 0)
        return QCoreApplication::translate("BrowseRepairDlg", "The file is empty.");
    if (!holdsPhotoData(file, isHeifSuffix(upperSuffix)))
        return QCoreApplication::translate("BrowseRepairDlg", "The file does not contain a photo.");
    return QString();
}

QString noOutputReason() {
    return QCoreApplication::translate("BrowseRepairDlg", "No photo could be recovered from the file.");
}

QString noScanReason() {
    return QCoreApplication::translate("BrowseRepairDlg",
                                       "The file ends before the photo's picture data: nothing of the photo is left "
                                       "to repair, with or without a sample.");
}

QString formatSizeKB(int64_t size) {
    // Whole KB, rounded down, at every size: a file of a few MB is not rounded to whole MB.
    return QString::number(std::max<int64_t>(0, size) / 1024);
}

QString resolutionText(int width, int height) {
    return QString::number(width) + QLatin1Char('x') + QString::number(height);
}

bool isThumbnailName(const QString& name, Qt::CaseSensitivity cs) {
    return name.contains(QLatin1String("_[T1]"), cs) || name.contains(QLatin1String("_[T2]"), cs) ||
           name.contains(QLatin1String("_[T3]"), cs);
}

QStringList listingOrder(const QStringList& repairedFiles) {
    if (repairedFiles.isEmpty() || !repairedFiles.first().contains(QLatin1String("_[T1]")))
        return repairedFiles;
    QStringList reversed;
    for (int k = repairedFiles.size() - 1; k >= 0; --k)
        reversed << repairedFiles[k];
    return reversed;
}

QString outputImagePath(const QString& workFolder, const QString& rowSuffix, const QString& name) {
    if (isJpeg(rowSuffix) && anyThumbnailTag(name))
        return workFolder + QStringLiteral("/Thumbnail Repaired/") + name;
    return workFolder + QLatin1Char('/') + name;
}

QString heicOutputPath(const QString& workFolder, const QString& name) {
    return workFolder + QStringLiteral("/HEIC_Repaired/") + QString(name).remove(QLatin1Char('/'));
}

namespace {

// A JPEG's picture: the file without the metadata segments (APPn, COM) of its header. The
// photo keeps its Exif and colour profile; an engine's copy of it may have come without.
QByteArray pictureOf(const QByteArray& jpeg) {
    QByteArray out = jpeg.left(2);
    int p = 2;
    while (p + 4 <= jpeg.size() && uint8_t(jpeg[p]) == 0xFF) {
        const uint8_t code = uint8_t(jpeg[p + 1]);
        const int next = p + 2 + (uint8_t(jpeg[p + 2]) << 8 | uint8_t(jpeg[p + 3]));
        if (code == 0xDA || next > jpeg.size())
            break;
        if (!((code >= 0xE0 && code <= 0xEF) || code == 0xFE))
            out += jpeg.mid(p, next - p);
        p = next;
    }
    return out + jpeg.mid(p);
}

}  // namespace

QStringList withoutCopiesOfMain(const QString& workFolder, const QString& rowSuffix, const QStringList& names) {
    if (!isJpeg(rowSuffix))
        return names;
    // The photo itself is the output without an "_[T" tag; every tagged one is an
    // embedded image, wherever the engine put it.
    auto tagged = [](const QString& name) { return name.contains(QLatin1String("_[T")); };
    auto pathOf = [&](const QString& name) {
        const QString path = outputImagePath(workFolder, rowSuffix, name);
        return QFileInfo::exists(path) ? path : workFolder + QStringLiteral("/Thumbnail Repaired/") + name;
    };
    QString mainPath;
    for (const QString& name : names)
        if (!tagged(name) && mainPath.isEmpty())
            mainPath = pathOf(name);
    const QFileInfo main(mainPath);
    if (mainPath.isEmpty() || !main.isFile())
        return names;
    QStringList kept;
    QByteArray mainPicture;
    {
        QFile f(mainPath);
        if (f.open(QIODevice::ReadOnly))
            mainPicture = pictureOf(f.readAll());
    }
    for (const QString& name : names) {
        const QString path = pathOf(name);
        const qint64 size = QFileInfo(path).size();
        if (tagged(name) && size >= mainPicture.size() && size <= main.size()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && pictureOf(f.readAll()) == mainPicture) {
                f.close();
                QFile::remove(path);
                continue;
            }
        }
        kept << name;
    }
    return kept;
}

namespace {

bool claimsTooMuch(const QString& path, const QSize& claimed) {
    if (!claimed.isValid())
        return true;
    const int64_t pixels = int64_t(claimed.width()) * claimed.height();
    return pixels > imagecheck::pixelBudget(path);
}

// Decoded at most at bound: a preview is shown small, and a frame decoded whole only to
// be shrunk costs its full size in memory.
QImage readWithin(QImageReader& reader, const QSize& claimed, const QSize& bound) {
    if (claimed.width() > bound.width() || claimed.height() > bound.height())
        reader.setScaledSize(claimed.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

}  // namespace

QImage loadOutputImage(const QString& path, const QSize& bound) {
    QImageReader reader(path);
    const QSize claimed = reader.size();
    if (claimsTooMuch(path, claimed))
        return QImage();
    // Turned as its Exif says, as a viewer shows the saved file; the bound is for the
    // picture as shown, and the decode's size is the stored one's.
    reader.setAutoTransform(true);
    const bool quarter = reader.transformation() & QImageIOHandler::TransformationRotate90;
    return readWithin(reader, claimed, quarter ? bound.transposed() : bound);
}

QSize outputImageSize(const QString& path) {
    QImageReader reader(path);
    const QSize claimed = reader.size();
    if (claimsTooMuch(path, claimed))
        return QSize();
    // An eighth of the frame still reads every coded byte, so a picture that fails to
    // decode is still caught.
    const QSize small((claimed.width() + 7) / 8, (claimed.height() + 7) / 8);
    return readWithin(reader, claimed, small).isNull() ? QSize() : claimed;
}

QSize outputHeaderSize(const QString& path) {
    QImageReader reader(path);
    const QSize claimed = reader.size();
    return claimsTooMuch(path, claimed) ? QSize() : claimed;
}

QString lostRowsNote(int lost) {
    return QCoreApplication::translate("BrowseRepairDlg", "%1 rows of the photo could not be recovered.").arg(lost);
}

QString lostColumnsNote(int lost) {
    return QCoreApplication::translate("BrowseRepairDlg", "%1 columns of the photo could not be recovered.").arg(lost);
}

QString lostPicturesNote(int lost) {
    return QCoreApplication::translate(
               "BrowseRepairDlg", "%1 of the photo's other pictures (a second view, a depth or gain map) could not be recovered.")
        .arg(lost);
}

QString notCheckedNote() {
    return QCoreApplication::translate("BrowseRepairDlg",
                                       "The photo could not be checked for damage: it was kept as it was.");
}

QIcon lostRowsMark(float scale) {
    QString path = ui::imagePath(scale, ui::kBrimlowFolders, QStringLiteral("Warning.png"));
    if (path.isEmpty())  // a scale between the picture steps still gets its mark
        path = QStringLiteral(":/images/") + ui::kBrimlowFolders.at100 + QStringLiteral("/Warning.png");
    return QIcon(ui::picture(path));
}

RowListing labelOutputs(const QString& rowSuffix, const QList<OutputImage>& outputs) {
    RowListing r;
    QList<OutputChild>& ch = r.children;
    const bool heic = isHeifSuffix(rowSuffix);
    QList<int64_t> areas;  // of the listed previews
    for (const OutputImage& out : outputs) {
        OutputChild c;
        c.name = out.name;
        c.name.remove(QLatin1Char('/'));
        const QString w = resolutionText(out.width, out.height);
        if (isJpeg(rowSuffix)) {
            if (anyThumbnailTag(out.name)) {
                // The fourth embedded image is the engine's own working copy, never offered.
                if (out.name.contains(QLatin1String("_[T4]")))
                    continue;
                c.kind = QCoreApplication::translate("BrowseRepairDlg", "Thumbnail");
                c.thumbnail = true;
                c.status = RowStatus::Output;
            } else {
                r.repaired = true;
                c.status = RowStatus::Output;
            }
            // A picture with rows lost is never labelled like a whole one.
            if (out.lostRows > 0)
                c.lostNote = lostRowsNote(out.lostRows);
            if (c.kind.isEmpty()) {
                c.kind = out.lostRows > 0 ? QCoreApplication::translate("BrowseRepairDlg", "Partly repaired")
                                          : QCoreApplication::translate("BrowseRepairDlg", "Repaired");
                c.output = out.lostRows > 0 ? OutputKind::MainPartly : OutputKind::MainWhole;
            }
            c.resolution = w;
            ch.append(c);
        } else if (heic) {
            if (out.width > 0 && out.height > 0)
                c.resolution = w;
            ch.append(c);
            if (ch.size() == 1) {
                r.repaired = true;
                // A cut file's picture keeps only its top rows, as a cut JPEG's does; a file
                // that lost the other eye of its pair or a map is no whole photo either.
                const bool partly = out.lostRows > 0 || out.lostPictures > 0;
                ch[0].kind = out.undamaged ? QCoreApplication::translate("BrowseRepairDlg", "No damage found")
                             : partly      ? QCoreApplication::translate("BrowseRepairDlg", "Partly repaired")
                                           : QCoreApplication::translate("BrowseRepairDlg", "Repaired");
                ch[0].output = out.undamaged ? OutputKind::MainUndamaged
                               : partly      ? OutputKind::MainPartly
                                             : OutputKind::MainWhole;
                // The stored top rows of a picture shown turned are its right or left side.
                QStringList notes;
                if (out.lostRows > 0)
                    notes << (out.turned ? lostColumnsNote(out.lostRows) : lostRowsNote(out.lostRows));
                if (out.lostPictures > 0)
                    notes << lostPicturesNote(out.lostPictures);
                if (out.notChecked && !out.undamaged)
                    notes << notCheckedNote();
                ch[0].lostNote = notes.join(QLatin1Char(' '));
                ch[0].status = RowStatus::Output;
            }
        } else if (out.width > 0 && out.height > 0) {
            // A preview that does not decode is no picture: it is not listed.
            c.resolution = w;
            c.status = RowStatus::Output;
            ch.append(c);
            areas.append(int64_t(out.width) * out.height);
            r.repaired = true;
        }
    }
    if (!heic && !isJpeg(rowSuffix)) {
        r.undecodable = !outputs.isEmpty() && ch.isEmpty();
        // Each preview is labelled by its own decoded size: the largest picture is the one
        // extracted, the smaller ones its thumbnails (pictures of equal size are each the
        // extracted one, never a thumbnail of the other).
        const int64_t largest = areas.isEmpty() ? 0 : *std::max_element(areas.begin(), areas.end());
        for (int k = 0; k < ch.size(); ++k) {
            ch[k].kind = areas[k] == largest ? QCoreApplication::translate("BrowseRepairDlg", "Extracted")
                                             : QCoreApplication::translate("BrowseRepairDlg", "Thumbnail");
            if (areas[k] == largest)
                ch[k].output = OutputKind::MainWhole;
            else
                ch[k].thumbnail = true;
        }
    }
    return r;
}

QString placeholderPath(Placeholder family, float scale, ui::Lang lang) {
    const QString folder = ui::imageScaleFolder(scale, ui::kBrimlowFolders);
    if (folder.isEmpty() || lang == ui::Lang::None)
        return QString();
    const QString code = ui::langCode(lang).toLower();
    QString prefix = QStringLiteral(":/images/");
    if (lang == ui::Lang::KO)
        prefix += QStringLiteral("Korean/");
    prefix += folder + QLatin1Char('/');
    switch (family) {
    case Placeholder::NoPreview:
        return prefix + QStringLiteral("preview") + code + QStringLiteral(".png");
    case Placeholder::ClickToPreview:
        return prefix + QStringLiteral("preview1") + code + QStringLiteral(".png");
    case Placeholder::NotSupported: {
        QString size = QStringLiteral("100");
        const bool asian = lang == ui::Lang::CN || lang == ui::Lang::JA || lang == ui::Lang::KO;
        if (!asian && folder == ui::kBrimlowFolders.at125)
            size = QStringLiteral("125");
        else if (!asian && folder == ui::kBrimlowFolders.at150)
            size = QStringLiteral("150");
        return prefix + QStringLiteral("notSupported") + code + size + QStringLiteral(".png");
    }
    }
    return QString();
}

RowStatus rowStatus(const QTreeWidgetItem* item) {
    return RowStatus(item->text(kResStatus).toUInt());
}

void setRowStatus(QTreeWidgetItem* item, RowStatus status) {
    item->setText(kResStatus, statusText(status));
}

QString statusText(RowStatus status) {
    return status == RowStatus::None ? QString() : QString::number(unsigned(status));
}

namespace {
constexpr int kOutputKindRole = Qt::UserRole + 21;  // clear of the list fit's roles
}

void setOutputKind(QTreeWidgetItem* child, OutputKind kind) {
    child->setData(0, kOutputKindRole, int(kind));
}

bool onlyPartlyRepaired(const QTreeWidgetItem* row) {
    bool partly = false;
    for (int i = 0; i < row->childCount(); ++i) {
        const auto kind = OutputKind(row->child(i)->data(0, kOutputKindRole).toInt());
        if (kind == OutputKind::MainWhole || kind == OutputKind::MainUndamaged)
            return false;
        partly = partly || kind == OutputKind::MainPartly;
    }
    return partly;
}

bool foundUndamaged(const QTreeWidgetItem* row) {
    bool undamaged = false;
    for (int i = 0; i < row->childCount(); ++i) {
        const auto kind = OutputKind(row->child(i)->data(0, kOutputKindRole).toInt());
        if (kind == OutputKind::MainWhole || kind == OutputKind::MainPartly)
            return false;
        undamaged = undamaged || kind == OutputKind::MainUndamaged;
    }
    return undamaged;
}

bool awaitsSample(RowStatus status) {
    return status == RowStatus::Failed || status == RowStatus::AwaitingSample || status == RowStatus::SampleTried;
}

void setButtonTextColour(QPushButton* button, const QColor& colour) {
    QPalette p = button->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(group, QPalette::ButtonText, QBrush(colour, Qt::SolidPattern));
    button->setPalette(p);
}

}  // namespace brimlow
