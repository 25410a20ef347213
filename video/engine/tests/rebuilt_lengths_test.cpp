// A rebuilt recording plays as long as the packets it keeps span, and no worse than the
// damaged file: pictures whose blocks carry only their own times, tag times that run back
// after a recorder restart, a phone clip rebuilt with a longer sibling's header, transport
// streams with bytes that look like packet starts. Each is damaged as cards and transfers
// damage files and repaired through the driver, then read as a player reads it.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "repair_job.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace testsupport;
using realfiles::Damage;

namespace {

struct Case {
    const char* name;
    const char* recipe;
    Damage damage;
    const char* sample;  // a sibling recipe, or none
    // Frames of each kind the damage cuts in two, which the repair leaves out where a plain
    // copy keeps them to decode half (a transport stream's units, judged whole or not at all).
    int cutInTwo = 0;
};

const Case kCases[] = {
    {"j2k_mkv_cut", "lengths_j2k.mkv", Damage::Cut70, nullptr},
    {"j2k_mkv_head", "lengths_j2k.mkv", Damage::HeadZeroed, "lengths_j2k_sibling.mkv"},
    {"j2k_mkv_middle", "lengths_j2k.mkv", Damage::MiddleZeroed, nullptr},
    {"j2k_sound_mkv_cut", "lengths_j2k_sound.mkv", Damage::Cut70, nullptr},
    {"j2k_sound_mkv_head", "lengths_j2k_sound.mkv", Damage::HeadZeroed, "lengths_j2k_sound_sibling.mkv"},
    {"j2k_sound_mkv_middle", "lengths_j2k_sound.mkv", Damage::MiddleZeroed, nullptr},
    {"restart_flv_cut", "lengths_restart.flv", Damage::Cut70, nullptr},
    {"restart_flv_middle", "lengths_restart.flv", Damage::MiddleZeroed, nullptr},
    {"clock_back_flv_middle", "lengths_clock_back.flv", Damage::MiddleZeroed, nullptr},
    {"phone_mov_head", "lengths_phone.mov", Damage::HeadZeroed, "lengths_phone_sibling.mov"},
    {"phone_mov_middle", "lengths_phone.mov", Damage::MiddleZeroed, "lengths_phone_sibling.mov"},
    {"false_sync_mts_cut", "lengths_false_sync.mts", Damage::Cut70, nullptr, 1},
    {"false_sync_mts_head", "lengths_false_sync.mts", Damage::HeadZeroed, nullptr, 1},
    {"false_sync_mts_middle", "lengths_false_sync.mts", Damage::MiddleZeroed, nullptr, 1},
};

double furthestEnd(const realfiles::Timing& t) {
    double end = 0;
    for (const auto& [index, e] : t.lastEnd)
        end = std::max(end, e);
    return end;
}

class RebuiltLengths : public ::testing::TestWithParam<Case> {};

TEST_P(RebuiltLengths, PlaysAsLongAsItsPacketsAndNoWorseThanTheDamagedFile) {
    const Case& c = GetParam();
    const QString original = media(QString::fromLatin1(c.recipe));
    const QString sample = c.sample ? media(QString::fromLatin1(c.sample)) : QString();
    const QString damaged = RepairJob::damagedCopy(original, QStringLiteral("len_%1.%2")
                                                                 .arg(QLatin1String(c.name))
                                                                 .arg(QFileInfo(original).suffix()));
    const QString name = QString::fromLatin1(c.name);
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(damaged).size(), c.damage));

    const realfiles::DriverRun run = realfiles::repairThroughDriver(damaged, sample, scratchDir() + QStringLiteral("/len_") + name);
    ASSERT_TRUE(run.repaired) << c.name;

    // A player meets no more errors than in the damaged file (none where that one does not open).
    const int damagedPictures = remuxFrameCount(damaged);
    const int allowed = damagedPictures > 0 ? realfiles::lineCount(decodeErrors(damaged)) : 0;
    const QString errors = decodeErrors(run.output);
    EXPECT_LE(realfiles::lineCount(errors), allowed) << c.name << ": " << errors.left(600).toStdString();

    // It keeps what a plain copy of the damaged file keeps.
    EXPECT_GE(countFrames(run.output) + c.cutInTwo, damagedPictures) << c.name;
    if (countPackets(original, QStringLiteral("a")) > 0) {
        EXPECT_GE(countFrames(run.output, QStringLiteral("a")) + c.cutInTwo, remuxFrameCount(damaged, QStringLiteral("a")))
            << c.name;
    }

    // Its length is what its packets span, within a picture, and never more than the recording's.
    const realfiles::Timing out = realfiles::timingOf(run.output);
    const realfiles::Timing whole = realfiles::timingOf(original);
    const double frame = std::max(whole.frame, 0.001);
    // (Counted from the time line's start or from the first packet: containers do either.)
    const double end = furthestEnd(out);
    const double off = std::min(std::abs(out.format - end), std::abs(out.format - (end - out.start)));
    EXPECT_LE(off, frame + 0.0015) << c.name << ": " << out.format << " s, packets from " << out.start << " to " << end << " s";
    // Each picture kept shows for its time: none are squeezed together.
    const int video = mediaListing(run.output).firstOfKind(QStringLiteral("v"));
    ASSERT_TRUE(out.lastEnd.count(video)) << c.name;
    const double pictures = out.lastEnd.at(video) - out.streamStart.at(video);
    EXPECT_GE(pictures + 0.0015, countPackets(run.output) * whole.frame) << c.name << ": pictures span " << pictures << " s";
    EXPECT_LE(out.format, whole.format + frame) << c.name << ": the recording lasts " << whole.format << " s";
}

INSTANTIATE_TEST_SUITE_P(Damaged, RebuiltLengths, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
