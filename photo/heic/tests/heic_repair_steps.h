#pragma once
// The batch's and the Advance Repair's steps on one HEIC, as the window runs them, for the
// tests that repair a damaged file and then look at what was written.
#include "tests/support/heic_state.h"

#include "photo/engine/jpg_repair.h"
#include "photo/state/global_state.h"

#include <QString>

namespace heictest {

class HeicRepairSteps : public HeicWorkFolderTest {
protected:
    // The batch's steps on the file; the output's name, empty when none was made.
    QString batchRepair(const QString& input) {
        jpg_repair engine;
        if (engine.TakeWholeHeic(input))
            return QStringLiteral("taken whole");
        const QString name = engine.AnalyseHeic(input) == 1 ? engine.RebuildHeicFromTemplate(input) : QString();
        const bool made = engine.CopyHeicTiles(name);
        gState.heicSourceFile.close();
        return made ? name : QString();
    }
    // The Advance Repair's steps with a sample.
    QString sampleRepair(const QString& input, const QString& sample) {
        jpg_repair prompt;
        prompt.CountSampleTiles(input);
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, sample);
        const bool made = job.CopyHeicTiles(name);
        gState.heicSourceFile.close();
        return made ? name : QString();
    }
};

}  // namespace heictest
