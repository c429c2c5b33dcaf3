// Pictures of the editors for the documentation: each dialog shown with a
// small sample log and rendered to a PNG file.
#pragma once

#include <QString>

// The car the pictures show: a US car (miles, gallons, dollars) or a
// European one (kilometres, litres, L/100 km, euros), whose fill-ups are
// the same trips in its own units.
enum class PictureCar { us, euro };

// Writes fuel-dialog.png, maintenance-page1.png, maintenance-page2.png and
// expense-report.png into `folder` (which must exist), of a `car`. The
// dialogs are answered by a driver of its own, installed while it runs (any
// earlier one is put back). REQUIRES: a QApplication exists. Returns whether
// every picture was written.
bool RenderEditorPictures(const QString& folder, PictureCar car = PictureCar::us);
