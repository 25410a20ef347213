// The HEIC analysis and the RAW preview extractors are built with their own formats;
// until then a file of these kinds produces no output and is reported as not repaired.
#include "photo/engine/jpg_repair.h"

int jpg_repair::AnalyseHeic(QString) { return 0; }
void jpg_repair::ExtractPefPreview(QString) {}
void jpg_repair::ExtractOrfPreview(QString) {}
void jpg_repair::ExtractRw2Preview(QString) {}
void jpg_repair::ExtractRawPreview(QString) {}
void jpg_repair::ExtractBayPreview(QString) {}
