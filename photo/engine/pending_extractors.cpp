// The HEIC analysis is built with its own format; until then a HEIC file produces no output
// and is reported as not repaired.
#include "photo/engine/jpg_repair.h"

int jpg_repair::AnalyseHeic(QString) { return 0; }
