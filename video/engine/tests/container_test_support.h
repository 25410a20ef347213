#pragma once
// Calls the container rebuilders the way the per-file driver does: damaged file open,
// work folder and empty scan log made, names and sizes set.
#include "tests/support/media.h"
#include "video/engine/tests/repair_job.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>

namespace containertest {

inline std::unique_ptr<QVideoRepairThread> preparedThread(const QString& damagedPath) {
    repairResult = false;
    asfHeaderComplete = false;
    testsupport::RepairJob job(damagedPath);
    return std::move(job.thread);
}

inline QString outputOf(const QVideoRepairThread& t) { return t.workFolder + QLatin1Char('/') + t.fileName; }

// A private copy of a medium to damage, under the name the repair will give its output.
inline QString damagedCopy(const QString& source, const QString& name) {
    return testsupport::RepairJob::damagedCopy(source, name);
}

// One random damage of a healthy file: flipped bytes, a zeroed run, a cut or a copied run.
inline QByteArray mutate(QByteArray data, QRandomGenerator& rng) {
    const int n = data.size();
    switch (rng.bounded(4)) {
    case 0:
        for (int k = 0, flips = 1 + int(rng.bounded(16)); k < flips; ++k)
            data[int(rng.bounded(n))] = char(rng.bounded(256));
        break;
    case 1: {
        const int at = int(rng.bounded(n)), len = int(rng.bounded(4096));
        for (int k = at; k < std::min(n, at + len); ++k)
            data[k] = 0;
        break;
    }
    case 2:
        data.truncate(int(rng.bounded(n)));
        break;
    default: {
        const int from = int(rng.bounded(n)), to = int(rng.bounded(n)), len = int(rng.bounded(64));
        data.insert(to, data.mid(from, len));
        break;
    }
    }
    // Size fields are favourite victims: hit one of the first bytes as well.
    if (!data.isEmpty())
        data[int(rng.bounded(std::min(data.size(), 2048)))] = char(rng.bounded(256));
    return data;
}

// Runs repair over random damages of healthy (2000 unless told): none may crash or hang,
// and an output written stays within maxOutput(input size).
template <typename Repair, typename Limit>
void runMutationRounds(const QByteArray& healthy, const QString& name, uint32_t seed, Repair repair,
                       Limit maxOutput, int rounds = 2000) {
    const QString damaged = testsupport::scratchDir() + QLatin1Char('/') + name;
    auto t = preparedThread(damaged);
    QRandomGenerator rng(seed);
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        const QByteArray bytes = mutate(healthy, rng);
        ASSERT_TRUE(testsupport::writeAll(damaged, bytes));
        t->damagedFile.open(damaged);
        t->damagedFileSize = uint64_t(bytes.size());
        t->logHandle.create(t->logFilePath);
        asfHeaderComplete = false;
        if (repair(*t)) {
            EXPECT_LE(QFileInfo(outputOf(*t)).size(), maxOutput(int64_t(bytes.size())));
        }
    }
    EXPECT_LT(clock.elapsed(), 60000);
}

}  // namespace containertest
