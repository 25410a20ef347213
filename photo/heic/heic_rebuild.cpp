// Rebuilding a damaged HEIC's header around its surviving tiles, from the built-in
// templates or from a healthy sample of the same camera, and appending the tiles.
//
// The rebuilt file must open in libheif, so the written header differs from the
// template bytes in a few places: pitm names the grid item; the copied iinf and iref keep
// only the items the new item locations describe (tiles 1..n and the grid); the meta,
// iloc and mdat sizes are the bytes actually written; the tiles sit in an mdat box.
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"

#include "common/copy_range.h"
#include "photo/engine/jpg_repair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <set>
#include <vector>

namespace heic {

namespace {

constexpr int kMdatHeaderSize = 8;
constexpr int64_t kMetaSizePos = 24;  // right after the fixed ftyp box

bool stopped() { return gState.stopRequested.load(std::memory_order_relaxed) != 0; }

void put16(QByteArray& b, uint32_t v) {
    b.append(char(v >> 8));
    b.append(char(v));
}
void put32(QByteArray& b, uint32_t v) {
    put16(b, v >> 16);
    put16(b, v & 0xFFFF);
}

uint32_t be32(const std::vector<uint8_t>& b, int64_t at) {
    return uint32_t(b[size_t(at)]) << 24 | uint32_t(b[size_t(at) + 1]) << 16 | uint32_t(b[size_t(at) + 2]) << 8 |
           b[size_t(at) + 3];
}

// A box built in memory gets its size field last, once all of it is there.
void setBoxSize(QByteArray& box) {
    const uint32_t total = uint32_t(box.size());
    for (int i = 0; i < 4; ++i)
        box[i] = char(total >> (24 - 8 * i));
}

QByteArray ftypBox() {
    QByteArray b;
    put32(b, 24);
    b.append("ftypheic", 8);
    put32(b, 0);
    b.append("mif1heic", 8);
    return b;
}

// The handler box: 34 bytes with a two-byte empty name, or 33 with a one-byte one.
QByteArray hdlrBox(int size) {
    QByteArray b;
    put32(b, uint32_t(size));
    b.append("hdlr", 4);
    put32(b, 0);
    put32(b, 0);
    b.append("pict", 4);
    b.append(QByteArray(12 + size - 32, '\0'));
    return b;
}

QByteArray pitmBox(int primaryItem) {
    QByteArray b;
    put32(b, 14);
    b.append("pitm", 4);
    put32(b, 0);
    put16(b, uint32_t(primaryItem));
    return b;
}

// "meta" and everything of the meta box before its iinf box. Order A keeps the source's
// handler length (the iinf offset 99 or 100 tells it); empty when that offset is neither.
QByteArray metaPrefix(BoxOrder order, int iinfOffset, int primaryItem) {
    QByteArray b("meta\0\0\0\0", 8);
    if (order == BoxOrder::B)
        return b + hdlrBox(34) + pitmBox(primaryItem);
    if (iinfOffset != 99 && iinfOffset != 100)
        return {};
    b.append(hdlrBox(iinfOffset == 100 ? 34 : 33));
    QByteArray dinf;
    put32(dinf, 36);
    dinf.append("dinf", 4);
    put32(dinf, 28);
    dinf.append("dref", 4);
    put32(dinf, 0);
    put32(dinf, 1);
    put32(dinf, 12);
    dinf.append("url ", 4);
    put32(dinf, 1);  // flags 1: the data is in this file
    return b + dinf + pitmBox(primaryItem);
}

int64_t findType(ByteReader& src, int64_t from, const char* type) {
    const int64_t size = src.size();
    for (int64_t p = from; p < size; ++p) {
        if (stopped())
            return -1;
        if (src.fourccAt(p, type))
            return p;
    }
    return -1;
}

// The box whose type field is at `type`, when its size fits in the file: start and size.
bool boxAt(ByteReader& src, int64_t type, int64_t& start, int64_t& size) {
    start = type - 4;
    size = src.u32be(start);
    return start >= 0 && size >= 8 && size <= src.remaining(start);
}

// The iinf box with only the items in `keep`; false when the box cannot be read or the
// grid item is not among what is left.
bool rewriteIinf(ByteReader& src, int64_t start, int64_t size, const std::set<int>& keep, int gridItem,
                 QByteArray& out) {
    if (size > kMaxRewrittenBoxBytes || size < 14)
        return false;
    const std::vector<uint8_t> box = src.bytesAt(start, size_t(size));
    const int version = box[8];
    int64_t p = version == 0 ? 14 : 16;
    QByteArray entries;
    int kept = 0;
    bool gridFound = false;
    while (p + 16 <= size) {
        const uint32_t entrySize = be32(box, p);
        if (entrySize < 16 || entrySize > uint64_t(size - p) || std::memcmp(&box[p + 4], "infe", 4) != 0)
            break;
        const int infeVersion = box[p + 8];
        const int id = infeVersion == 3 ? int(be32(box, p + 12)) : int(box[p + 12] << 8 | box[p + 13]);
        if (keep.count(id)) {
            entries.append(reinterpret_cast<const char*>(&box[p]), int(entrySize));
            ++kept;
            const int64_t typePos = p + (infeVersion == 3 ? 18 : 16);
            if (id == gridItem && infeVersion >= 2 && typePos + 4 <= p + entrySize &&
                std::memcmp(&box[typePos], "grid", 4) == 0)
                gridFound = true;
        }
        p += entrySize;
    }
    if (!gridFound)
        return false;
    QByteArray head;
    put32(head, 0);
    head.append("iinf", 4);
    head.append(char(version));
    head.append(reinterpret_cast<const char*>(&box[9]), 3);
    if (version == 0)
        put16(head, uint32_t(kept));
    else
        put32(head, uint32_t(kept));
    out = head + entries;
    setBoxSize(out);
    return true;
}

// The iref box without references from or to items that are not kept; `gridTiles` tells
// whether the grid item still names its tiles.
QByteArray rewriteIref(ByteReader& src, int64_t start, int64_t size, const std::set<int>& keep, int gridItem,
                       bool& gridTiles) {
    gridTiles = false;
    if (size > kMaxRewrittenBoxBytes || size < 12)
        return {};
    const std::vector<uint8_t> box = src.bytesAt(start, size_t(size));
    const int idBytes = box[8] == 0 ? 2 : 4;
    auto readId = [&](int64_t at) {
        return idBytes == 2 ? int(box[at] << 8 | box[at + 1]) : int(be32(box, at));
    };
    auto putId = [&](QByteArray& b, int id) {
        if (idBytes == 2)
            put16(b, uint32_t(id));
        else
            put32(b, uint32_t(id));
    };
    QByteArray out;
    out.append(reinterpret_cast<const char*>(&box[0]), 12);
    int64_t p = 12;
    while (p + 8 + idBytes + 2 <= size) {
        const uint32_t refSize = be32(box, p);
        if (refSize < uint32_t(8 + idBytes + 2) || refSize > uint64_t(size - p))
            break;
        const int from = readId(p + 8);
        const int count = box[p + 8 + idBytes] << 8 | box[p + 9 + idBytes];
        std::vector<int> targets;
        for (int i = 0; i < count; ++i) {
            const int64_t at = p + 10 + idBytes + int64_t(i) * idBytes;
            if (at + idBytes > p + refSize)
                break;
            const int to = readId(at);
            if (keep.count(to))
                targets.push_back(to);
        }
        if (keep.count(from) && !targets.empty()) {
            if (from == gridItem && std::memcmp(&box[p + 4], "dimg", 4) == 0)
                gridTiles = true;
            QByteArray ref;
            put32(ref, uint32_t(8 + idBytes + 2 + targets.size() * size_t(idBytes)));
            ref.append(reinterpret_cast<const char*>(&box[p + 4]), 4);
            putId(ref, from);
            put16(ref, uint32_t(targets.size()));
            for (int to : targets)
                putId(ref, to);
            out.append(ref);
        }
        p += refSize;
    }
    setBoxSize(out);
    return out;
}

// Writes the header from `src` into gState.heicOutputFile; false when nothing usable
// could be written. `iinfOffset` is the recorded offset that picks the order-A prefix; it
// is used up here.
bool writeHeader(jpg_repair& engine, ByteReader& src, int& iinfOffset) {
    GlobalState& s = gState;
    OutputFile& out = s.heicOutputFile;
    const int recordedOffset = iinfOffset;
    iinfOffset = 0;
    BoxOrder order;
    if (!chosenOrder(order))
        return false;
    const HeaderPlan plan = planHeader(engine, src, order);
    if (plan.itemCount == 0)
        return false;
    const int n = plan.tileEntries;
    const int gridItem = plan.itemCount;
    const QByteArray prefix = metaPrefix(order, recordedOffset, gridItem);
    if (prefix.isEmpty())
        return false;

    out.write(ftypBox());
    out.put32be(0);  // the meta size, patched below
    out.write(prefix);

    std::set<int> keep;
    for (int k = 1; k <= n; ++k)
        keep.insert(k);
    keep.insert(gridItem);
    const int64_t from = order == BoxOrder::A ? 0 : plan.metaType;
    for (const char* type : {"iinf", "iref", "iprp", "idat"}) {
        const int64_t at = findType(src, from, type);
        if (stopped())
            return false;
        int64_t start = 0, size = 0;
        // Without any one of them libheif cannot show the picture: items, the grid's
        // tiles, their decoder set-up, the grid description.
        if (at < 0 || !boxAt(src, at, start, size))
            return false;
        if (std::strcmp(type, "iinf") == 0) {
            QByteArray iinf;
            if (!rewriteIinf(src, start, size, keep, gridItem, iinf))
                return false;
            out.write(iinf);
        } else if (std::strcmp(type, "iref") == 0) {
            bool gridTiles = false;
            out.write(rewriteIref(src, start, size, keep, gridItem, gridTiles));
            if (!gridTiles)
                return false;
        } else if (!appendRange(src, start, uint64_t(size), out)) {
            return false;
        }
    }

    // Item locations: tiles 1..n back to back in the mdat box that follows, then the grid.
    const int64_t ilocStart = out.tell();
    const int64_t ilocSize = 16 + 16 * int64_t(n + 1);
    out.put32be(0);
    out.write("iloc", 4);
    out.put32be(0x01000000);
    out.put8(0x44);
    out.put8(0x00);
    out.put16be(uint16_t(n + 1));
    int64_t offset = ilocStart + ilocSize + kMdatHeaderSize;
    for (int k = 1; k <= n; ++k) {
        if (stopped())
            return false;
        const int64_t length = engine.tileOffsets[size_t(k - 1)];
        if (length <= 4 || offset + length > int64_t(UINT32_MAX))
            return false;
        out.put16be(uint16_t(k));
        out.put16be(0);
        out.put16be(0);
        out.put16be(1);
        out.put32be(uint32_t(offset));
        out.put32be(uint32_t(length));
        offset += length;
    }
    out.put16be(uint16_t(gridItem));
    out.put16be(1);  // construction method 1: in idat
    out.put16be(0);
    out.put16be(1);
    out.put32be(0);
    out.put32be(8);
    const int64_t end = out.tell();
    if (end - ilocStart != ilocSize || end - kMetaSizePos > int64_t(UINT32_MAX))
        return false;
    out.patch32be(ilocStart, uint32_t(ilocSize));
    out.patch32be(kMetaSizePos, uint32_t(end - kMetaSizePos));
    engine.heicTileEntries = n;
    return out.ok();
}

// Opens gState.heicOutputFile as <work>/HEIC_Repaired/<name>; false when it cannot be made
// or would be one of the inputs.
bool openOutput(const QString& name, std::initializer_list<QString> inputs) {
    const QString work = gState.workFolderPath;
    if (work.isEmpty() || name.isEmpty())
        return false;
    QDir dir(work);
    QString folder = dir.mkpath(QStringLiteral("HEIC_Repaired")) ? dir.absoluteFilePath(QStringLiteral("HEIC_Repaired"))
                                                                  : dir.absolutePath();
    const QString path = folder + QLatin1Char('/') + name;
    for (const QString& in : inputs) {
        const QString canon = QFileInfo(in).canonicalFilePath();
        if (!canon.isEmpty() && canon == QFileInfo(path).canonicalFilePath())
            return false;
    }
    return gState.heicOutputFile.open(path);
}

// A rebuild that wrote nothing usable leaves no file behind.
QString finishHeader(bool ok, const QString& name) {
    OutputFile& out = gState.heicOutputFile;
    if (ok)
        return name;
    if (out.isOpen()) {
        const QString path = out.path();
        out.close();
        QFile::remove(path);
    }
    return QString();
}

}  // namespace

bool chosenOrder(BoxOrder& order) {
    if (gState.heicBoxOrderA == 1)
        order = BoxOrder::A;
    else if (gState.heicBoxOrderB == 1)
        order = BoxOrder::B;
    else
        return false;
    return true;
}

HeaderPlan planHeader(const jpg_repair& engine, ByteReader& src, BoxOrder order) {
    HeaderPlan plan;
    const int64_t size = src.size();
    for (int64_t p = 0; p < size; ++p) {
        if (stopped())
            return {};
        if (src.fourccAt(p, "meta"))
            plan.metaType = p;
        if (src.fourccAt(p, "iinf")) {
            plan.iinfType = p;
            break;
        }
    }
    if (plan.iinfType < 0 || (order == BoxOrder::B && plan.metaType < 0))
        return {};
    plan.entryCount = jpg_repair::ReadUInt16(src.window(plan.iinfType + 8, 2), engine.byteSwap);
    const int tiles = std::min(gState.heicTileCount, kMaxRecordedTiles);
    const TemplateChoice choice = chooseTemplate(order, gState.heicLayoutFlags, plan.entryCount, gState.heicTileCount);
    // Tiles are items 1..n below the grid item, each with a recorded length.
    if (choice.itemCount == 0 || choice.tileEntries < 1 || choice.tileEntries > tiles ||
        choice.tileEntries >= choice.itemCount)
        return plan;
    plan.itemCount = choice.itemCount;
    plan.tileEntries = choice.tileEntries;
    return plan;
}

}  // namespace heic

QString jpg_repair::RebuildHeicFromTemplate(QString path) {
    GlobalState& s = gState;
    heicTileEntries = 0;
    const QString name = QFileInfo(path).completeBaseName() + QStringLiteral(".heic");
    if (!s.heicSourceFile.isOpen() || !heic::openOutput(name, {path}))
        return heic::finishHeader(false, name);
    return heic::finishHeader(heic::writeHeader(*this, s.heicSourceFile, s.heicIinfOffset), name);
}

QString jpg_repair::RebuildHeicFromSample(QString damagedPath, QString samplePath) {
    GlobalState& s = gState;
    heicTileEntries = 0;
    // The header comes from the sample, so its order is the one to use, not one left by
    // an earlier file.
    s.heicBoxOrderA = 0;
    s.heicBoxOrderB = 0;
    ByteReader sample;  // opened once: its box walk and the header copy both read it
    const bool sampleOpen = sample.open(samplePath) && sample.size() > 0;
    if (sampleOpen)
        heic::walkBoxes(*this, sample, sample.size(), s.heicSampleIinfOffset);
    const QString name = QFileInfo(damagedPath).fileName();
    const bool outputOpen = heic::openOutput(name, {damagedPath, samplePath});
    CountHeicTiles(damagedPath);
    if (!sampleOpen || !outputOpen || !s.heicSourceFile.isOpen())
        return heic::finishHeader(false, name);
    return heic::finishHeader(heic::writeHeader(*this, sample, s.heicSampleIinfOffset), name);
}
