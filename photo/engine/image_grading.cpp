// Grading a decoded scan as a photo: how its blocks join, its colours and contrast, and the
// DC values a rebuild had to guess.
#include "photo/engine/image_grading.h"
#include "photo/engine/image_check.h"
#include "common/output_file.h"

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace picturegrade {

namespace {

using scancheck::Plane;
using scancheck::QuantTables;

// Measured on the 40 camera fixtures and on their frames turned a quarter: real photos
// give a shear of at most 1.9 and shear times roughness of at most 2.7; the turned
// frames at least 1.5 and 3.1. So shear tells no turn (the score does: every turned frame
// with a shear over 2 scores 4.6 and more); its own limit only catches rows sheared far
// apart, and is wide: a phone photo of the right frame measured 2.07. Roughness alone is
// no test: a synthetic picture with sharp edges on the block grid is rough and still the
// picture. The darkest or flattest photo spans 53 levels; another camera's finer tables
// leave under 40.
constexpr double kMaxShear = 2.5;
constexpr double kMaxScore = 3.0;
constexpr double kMinContrast = 45;
constexpr double kMaxClipped = 0.5;
// A colour this far outside 0..255 is no highlight the camera clipped.
constexpr double kClipMargin = 48;
// Blocks visited per plane at most: a large photo is judged on evenly spread block rows.
constexpr int64_t kBlockBudget = 8000;

struct Basis {
    double b[8][8];  // b[x][u] = C(u)/2 cos((2x+1)u pi/16)
    Basis() {
        for (int x = 0; x < 8; ++x)
            for (int u = 0; u < 8; ++u)
                b[x][u] = (u == 0 ? std::sqrt(0.5) : 1.0) / 2 * std::cos((2 * x + 1) * u * M_PI / 16);
    }
};
const Basis kBasis;

// Pixel values of a block's two outer columns and rows on each side (0, 1, 6, 7), its DC
// left out: edge[k][j] for column/row kEdge[k], position j along it.
constexpr int kEdge[4] = {0, 1, 6, 7};
struct Edges {
    double cols[4][8];
    double rows[4][8];
};

void blockEdges(const int16_t* coef, const uint16_t* q, Edges& e) {
    double f[64];
    for (int i = 0; i < 64; ++i)
        f[i] = double(coef[i]) * q[i];
    f[0] = 0;
    for (int k = 0; k < 4; ++k) {
        const int x = kEdge[k];
        // Columns: g[v] = sum_u b[x][u] F(u, v); rows: h[u] = sum_v b[x][v] F(u, v).
        double g[8], h[8];
        for (int v = 0; v < 8; ++v) {
            g[v] = 0;
            h[v] = 0;
        }
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                const double F = f[v * 8 + u];
                g[v] += kBasis.b[x][u] * F;
                h[u] += kBasis.b[x][v] * F;
            }
        for (int j = 0; j < 8; ++j) {
            double c = 0, r = 0;
            for (int w = 0; w < 8; ++w) {
                c += kBasis.b[j][w] * g[w];
                r += kBasis.b[j][w] * h[w];
            }
            e.cols[k][j] = c;
            e.rows[k][j] = r;
        }
    }
}

// One step across a block edge: a = how much the DC values add to it per unit of the DC
// table value, b = the rest of it beyond the slope on either side, i = that slope.
struct Step {
    double a, b, i;
};

// Calls visit(Step) for the edges between neighbouring blocks of the plane, on evenly
// spread block rows.
template <typename Visit>
void forEachStep(const Plane& p, const uint16_t* q, Visit visit) {
    const int w = p.widthInBlocks, h = p.heightInBlocks;
    if (w < 2 || h < 2)
        return;
    const int64_t perRow = int64_t(w) * 2;
    const int stride = int(std::max<int64_t>(1, int64_t(h) * perRow / kBlockBudget));
    std::vector<Edges> above(static_cast<size_t>(w)), below(static_cast<size_t>(w));
    auto along = [&](const double (&near)[4][8], const double (&far)[4][8], double dc, int j) {
        // near: the block before the edge (its columns/rows 6 and 7), far: the one after (0 and 1).
        const double n7 = near[3][j], n6 = near[2][j], f0 = far[0][j], f1 = far[1][j];
        const double slope = ((n7 - n6) + (f1 - f0)) / 2;
        visit(Step{dc / 8, (f0 - n7) - slope, (std::fabs(n7 - n6) + std::fabs(f1 - f0)) / 2});
    };
    for (int y = 0; y + 1 < h; y += stride) {
        for (int x = 0; x < w; ++x) {
            blockEdges(p.block(x, y), q, above[size_t(x)]);
            blockEdges(p.block(x, y + 1), q, below[size_t(x)]);
        }
        for (int x = 0; x < w; ++x) {
            const int16_t* here = p.block(x, y);
            if (x + 1 < w) {
                const double dc = double(p.block(x + 1, y)[0]) - here[0];
                for (int j = 0; j < 8; ++j)
                    along(above[size_t(x)].cols, above[size_t(x) + 1].cols, dc, j);
            }
            const double dc = double(p.block(x, y + 1)[0]) - here[0];
            for (int j = 0; j < 8; ++j)
                along(above[size_t(x)].rows, below[size_t(x)].rows, dc, j);
        }
    }
}

double shearOf(const Plane& p) {
    const int w = p.widthInBlocks, h = p.heightInBlocks;
    double across = 0, down = 0;
    int64_t nAcross = 0, nDown = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dc = p.block(x, y)[0];
            if (x + 1 < w)
                across += std::abs(p.block(x + 1, y)[0] - dc), ++nAcross;
            if (y + 1 < h)
                down += std::abs(p.block(x, y + 1)[0] - dc), ++nDown;
        }
    if (nAcross == 0 || nDown == 0)
        return 0;
    across /= double(nAcross);
    down /= double(nDown);
    return down / std::max(across, 0.5);
}

double clippedShare(const scancheck::Coefficients& c, const QuantTables& quant) {
    const auto& planes = c.planes;
    if (planes.empty())
        return 0;
    const Plane& luma = planes[0];
    const bool colour = planes.size() == 3;
    int64_t clipped = 0, total = 0;
    auto outside = [](double v) { return v < -kClipMargin || v > 255 + kClipMargin; };
    for (int y = 0; y < luma.heightInBlocks; ++y)
        for (int x = 0; x < luma.widthInBlocks; ++x) {
            const double Y = 128 + luma.block(x, y)[0] * double(quant[size_t(luma.quantTable & 3)][0]) / 8;
            bool out = outside(Y);
            if (colour && !out) {
                double chroma[2];
                for (int k = 0; k < 2; ++k) {
                    const Plane& p = planes[size_t(k) + 1];
                    const int cx = std::min(p.widthInBlocks - 1, x * p.h / std::max(1, luma.h));
                    const int cy = std::min(p.heightInBlocks - 1, y * p.v / std::max(1, luma.v));
                    chroma[k] = p.block(cx, cy)[0] * double(quant[size_t(p.quantTable & 3)][0]) / 8;
                }
                const double cb = chroma[0], cr = chroma[1];
                out = outside(Y + 1.402 * cr) || outside(Y - 0.344136 * cb - 0.714136 * cr) || outside(Y + 1.772 * cb);
            }
            clipped += out;
            ++total;
        }
    return total == 0 ? 0 : double(clipped) / double(total);
}

// The blocks' brightness, in levels from mid-grey.
std::vector<double> blockLevels(const Plane& luma, const QuantTables& quant) {
    std::vector<double> levels;
    levels.reserve(luma.blocks.size() / 64);
    const double dc = quant[size_t(luma.quantTable & 3)][0];
    for (size_t i = 0; i < luma.blocks.size(); i += 64)
        levels.push_back(luma.blocks[i] * dc / 8);
    return levels;
}

// The levels at the share 1/`tail` from the darkest and from the brightest; {-128, 127} for
// a picture of too few blocks to tell.
std::pair<double, double> tails(std::vector<double> levels, size_t tail) {
    if (levels.size() < tail)
        return {-128, 127};
    const size_t lo = levels.size() / tail, hi = levels.size() - 1 - levels.size() / tail;
    std::nth_element(levels.begin(), levels.begin() + long(lo), levels.end());
    const double low = levels[lo];
    std::nth_element(levels.begin(), levels.begin() + long(hi), levels.end());
    return {low, levels[hi]};
}

// Share of the blocks whose average lies outside 0..255 by more than the rounding of its
// table's first value: no 8-bit picture gives one. Coarser tables than the photo's do.
double impossibleShare(const scancheck::Coefficients& c, const QuantTables& quant) {
    int64_t outside = 0, total = 0;
    for (const Plane& p : c.planes) {
        const double dc = quant[size_t(p.quantTable & 3)][0];
        const double margin = dc / 16 + 1;
        for (size_t i = 0; i < p.blocks.size(); i += 64) {
            const double level = 128 + p.blocks[i] * dc / 8;
            outside += level < -margin || level > 255 + margin;
            ++total;
        }
    }
    return total == 0 ? 0 : double(outside) / double(total);
}

}  // namespace

bool Grade::sheared() const { return shear > kMaxShear; }

bool Grade::onePhoto(bool frameKnown) const {
    return shear <= kMaxShear && (frameKnown || score() <= kMaxScore) && clipped <= kMaxClipped &&
           contrast >= kMinContrast;
}

namespace {

double roughnessOf(const scancheck::Coefficients& c, const QuantTables& quant) {
    double across = 0, inside = 0;
    for (const Plane& p : c.planes) {
        const auto& q = quant[size_t(p.quantTable & 3)];
        const double dc = q[0];
        forEachStep(p, q.data(), [&](const Step& s) {
            across += std::fabs(s.a * dc + s.b);
            inside += s.i;
        });
    }
    return across / std::max(inside, 1.0);
}

// Real photos clip almost nothing by this margin (the most measured: 0.2 %); a sample's
// coarser tables push a fifth of a photo and more past it.
constexpr double kMaxClippedTaken = 0.01;
// With its own tables no camera photo measured has a single block beyond 0..255; a
// coarser quality's tables put a tenth of them there.
constexpr double kMaxImpossible = 0.001;
// With its own tables every camera photo measured has its darkest or brightest
// two-hundredth of blocks 78 levels or more from mid-grey; a finer quality's tables leave
// 25 to 67, and 71 at nine settings finer on a photo at 78 whose blocks join best with both.
constexpr double kMinReachBlind = 64;
constexpr double kMinReachOwn = 78;
// With their own tables the photos' spread of brightness and of each colour difference
// is 0.62 to 1.29 times their thumbnail's; a finer or coarser quality's tables give 0.19
// to 0.5 or 1.6 and more.
constexpr double kMinSpreadRatio = 0.55;
constexpr double kMaxSpreadRatio = 1.5;
// Spreads closer than this (levels) agree whatever their ratio: the colour of a nearly
// grey picture and its thumbnail.
constexpr double kMinSpread = 2;

}  // namespace

Grade grade(const scancheck::Coefficients& c, const QuantTables& quant) {
    Grade g;
    if (c.planes.empty())
        return g;
    g.shear = shearOf(c.planes[0]);
    g.roughness = roughnessOf(c, quant);
    g.clipped = clippedShare(c, quant);
    const std::vector<double> levels = blockLevels(c.planes[0], quant);
    const auto [darkest50th, brightest50th] = tails(levels, 50);
    g.contrast = brightest50th - darkest50th;
    const auto [darkest200th, brightest200th] = tails(levels, 200);
    g.reach = std::max(-darkest200th, brightest200th);
    return g;
}

double roughness(const scancheck::Coefficients& c, const QuantTables& quant) { return roughnessOf(c, quant); }

bool takenTablesFit(const scancheck::Coefficients& c, const QuantTables& quant, const Grade& g, bool dcKnown) {
    if (c.planes.empty() || g.clipped > kMaxClippedTaken || impossibleShare(c, quant) > kMaxImpossible)
        return false;
    if (dcKnown)
        return true;
    // Another quality's tables scale the blocks' brightness against what they add inside,
    // and the first value they join up best with moves away from the table's own. With its
    // own tables the estimate hits the luminance's value exactly and the chrominance's
    // within two (of 7) on every camera measured; a near quality moves it by one.
    const int luma = c.planes[0].quantTable & 3;
    std::set<int> tables;
    for (const Plane& p : c.planes)
        tables.insert(p.quantTable & 3);
    for (int t : tables) {
        const int own = quant[size_t(t)][0];
        const int joining = joiningDcValue(c, quant, t);
        const int allowed = t == luma ? own / 4 : own / 3;
        if (joining != 0 && std::abs(joining - own) > allowed)
            return false;
    }
    return true;
}

bool blindTablesFit(const Grade& g) { return g.reach >= kMinReachBlind; }

bool reachesAsOwnTables(const Grade& g) { return g.reach >= kMinReachOwn; }

namespace {

// Spread (standard deviation, levels) of brightness and of the two colour differences.
std::array<double, 3> spreads(const QImage& image) {
    double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const double r = line[3 * x], g = line[3 * x + 1], b = line[3 * x + 2];
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            const double v[3] = {luma, b - luma, r - luma};
            for (int k = 0; k < 3; ++k) {
                sum[k] += v[k];
                squares[k] += v[k] * v[k];
            }
        }
    }
    std::array<double, 3> out{};
    const double n = std::max(1.0, double(w) * h);
    for (int k = 0; k < 3; ++k)
        out[size_t(k)] = std::sqrt(std::max(0.0, squares[k] / n - (sum[k] / n) * (sum[k] / n)));
    return out;
}

}  // namespace

bool agreesWithThumbnail(const QString& path, const QImage& thumbnail) {
    QImageReader reader(path);
    const QSize full = reader.size();
    if (thumbnail.isNull() || full.isEmpty() || thumbnail.width() < 8 || thumbnail.height() < 8)
        return true;
    // The thumbnail's picture area: a 4:3 thumbnail of a 3:2 photo carries bars, and a
    // portrait photo may keep a landscape thumbnail (the spreads do not mind the turn).
    double photoAspect = double(full.width()) / full.height();
    const double thumbAspect = double(thumbnail.width()) / thumbnail.height();
    if ((photoAspect < 1) != (thumbAspect < 1))
        photoAspect = 1 / photoAspect;
    QRect area = thumbnail.rect();
    if (photoAspect > thumbAspect * 1.02) {
        const int h = int(std::lround(thumbnail.width() / photoAspect));
        area = QRect(0, (thumbnail.height() - h) / 2, thumbnail.width(), h);
    } else if (photoAspect < thumbAspect / 1.02) {
        const int w = int(std::lround(thumbnail.height() * photoAspect));
        area = QRect((thumbnail.width() - w) / 2, 0, w, thumbnail.height());
    }
    const bool turned = (double(full.width()) / full.height() < 1) != (thumbAspect < 1);
    reader.setScaledSize(turned ? area.size().transposed() : area.size());
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB888);
    if (picture.isNull())
        return true;
    const std::array<double, 3> rebuilt = spreads(picture),
                                own = spreads(thumbnail.copy(area).convertToFormat(QImage::Format_RGB888));
    for (size_t k = 0; k < 3; ++k) {
        if (std::fabs(rebuilt[k] - own[k]) < kMinSpread)
            continue;
        const double ratio = rebuilt[k] / std::max(own[k], 0.5);
        if (ratio < kMinSpreadRatio || ratio > kMaxSpreadRatio)
            return false;
    }
    return true;
}

namespace {

// Each step across a block edge is a * dc + b; the dc that zeroes it is -b / a, and
// counts by |a|.
std::vector<std::pair<double, double>> joiningZeros(const scancheck::Coefficients& c, const QuantTables& quant,
                                                    int table) {
    std::vector<std::pair<double, double>> zeros;
    for (const Plane& p : c.planes) {
        if ((p.quantTable & 3) != table)
            continue;
        forEachStep(p, quant[size_t(table)].data(), [&](const Step& s) {
            if (s.a != 0)
                zeros.emplace_back(-s.b / s.a, std::fabs(s.a));
        });
    }
    return zeros;
}

// The value that makes the sum of the steps' sizes least: the weighted median.
int weightedMedian(std::vector<std::pair<double, double>> zeros) {
    if (zeros.empty())
        return 0;
    std::sort(zeros.begin(), zeros.end());
    double total = 0;
    for (const auto& z : zeros)
        total += z.second;
    double run = 0;
    for (const auto& z : zeros) {
        run += z.second;
        if (run >= total / 2)
            return int(std::clamp(std::lround(z.first), 1L, 255L));
    }
    return 0;
}

// The sum of the steps' sizes with that dc.
double joiningCost(const std::vector<std::pair<double, double>>& zeros, int dc) {
    double sum = 0;
    for (const auto& z : zeros)
        sum += z.second * std::fabs(dc - z.first);
    return sum;
}

// Fewer steps than this (a picture of a few dozen blocks) say too little to overrule a
// built-in table; a camera's thumbnail gives thousands.
constexpr size_t kMinSteps = 2000;
// A built-in table's value is overruled only where the blocks join clearly better without it.
constexpr double kClearlyBetter = 1.05;

}  // namespace

int joiningDcValue(const scancheck::Coefficients& c, const QuantTables& quant, int table) {
    return weightedMedian(joiningZeros(c, quant, table));
}

bool settleGuessedDc(const QString& path, const std::vector<DcGuess>& guesses) {
    if (guesses.empty())
        return true;
    const auto c = scancheck::readCoefficients(path, imagecheck::pixelBudget(path));
    if (!c)
        return false;
    OutputFile out(path, OutputFile::Mode::ReadWrite);
    if (!out.isOpen())
        return false;
    for (const DcGuess& g : guesses) {
        const int t = g.table & 3;
        const int now = c->quant[size_t(t)][0];
        const auto zeros = joiningZeros(*c, c->quant, t);
        const int joining = weightedMedian(zeros);
        // The estimate is exact for the luminance of every camera measured, and within
        // one for the smoother chrominance.
        if (joining == 0 || joining == now)
            continue;
        if (g.fromTemplate &&
            (zeros.size() < kMinSteps || joiningCost(zeros, now) <= kClearlyBetter * joiningCost(zeros, joining)))
            continue;
        const uint8_t value = uint8_t(joining);
        out.writeAt(g.offset, &value, 1);
    }
    return out.close();
}

}  // namespace picturegrade
