// Pictures of the editors for the documentation: each dialog shown with a
// small sample log and rendered to a PNG file.
#pragma once

#include <QString>

// Writes fuel-dialog.png, maintenance-page1.png, maintenance-page2.png and
// expense-report.png into `folder` (which must exist). REQUIRES: a
// QApplication exists; no other test driver is answering dialogs. Returns
// whether every picture was written.
bool RenderEditorPictures(const QString& folder);
