#pragma once
#include "ui/screenshots.h"

// Each family of Quorrin's windows adds its screens here.
void addDialogScreens(ui::ScreenshotCatalogue& catalogue);
void addUpdateScreens(ui::ScreenshotCatalogue& catalogue);
void addMainWindowScreens(ui::ScreenshotCatalogue& catalogue);
void addRunScreens(ui::ScreenshotCatalogue& catalogue);
