// The RAW preview extractors are built with their own formats;
// until then a file of these kinds produces no output and is reported as not repaired.
#include "photo/engine/jpg_repair.h"

void jpg_repair::ExtractCr2Preview(QString) {}
void jpg_repair::ExtractCr3Preview(QString) {}
void jpg_repair::ExtractNrwPreview(QString) {}
void jpg_repair::ExtractArwPreview(QString) {}
void jpg_repair::ExtractNefPreview(QString) {}
void jpg_repair::ExtractSr2Preview(QString) {}
void jpg_repair::ExtractSrfPreview(QString) {}
void jpg_repair::ExtractTiffPreview(QString) {}
void jpg_repair::ExtractCrwPreview(QString) {}
void jpg_repair::ExtractPefPreview(QString) {}
void jpg_repair::ExtractOrfPreview(QString) {}
void jpg_repair::ExtractRafPreview(QString) {}
void jpg_repair::ExtractRw2Preview(QString) {}
void jpg_repair::ExtractDngPreview(QString) {}
void jpg_repair::ExtractErfPreview(QString) {}
void jpg_repair::ExtractMrwPreview(QString) {}
void jpg_repair::ExtractSrwPreview(QString) {}
void jpg_repair::ExtractRawPreview(QString) {}
void jpg_repair::ExtractBayPreview(QString) {}
