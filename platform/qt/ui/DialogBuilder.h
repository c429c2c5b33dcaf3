// Within the layer: builds the controls of a dialog template as widgets.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QSize>

#include "CResources.h"

class QWidget;
class CWnd;

// Set on a label or check box whose text carries an access key that the
// program's own text does not have.
inline constexpr const char* kAccessKeyProperty = "motlogAccessKey";

struct BuiltControls {
  std::vector<std::unique_ptr<CWnd>> wrappers;  // in template order
  std::map<int, CWnd*> byId;                    // controls that have an id
  std::vector<QWidget*> tabOrder;               // the controls in the order Tab visits them
};

// The size in pixels of `cx` x `cy` dialog units for the font of `widget`:
// a horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
QSize DialogUnitsToPixels(const QWidget* widget, int cx, int cy);

// Creates every control of `tmpl` as a child of `container`, each wrapped
// in the CWnd class of its kind, connects their notifications to `pOwner`
// (the dialog or page; none: not connected) and lays them out on
// `container`, whose minimum size the layout then keeps.
void BuildDialogControls(const CDialogTemplate& tmpl, QWidget* container, CWnd* pOwner,
                         BuiltControls& out);

// The size the controls of `tmpl` take, laid out in the font of `like`,
// without making them for good: a page not yet shown keeps its room.
QSize MeasureDialogControls(const CDialogTemplate& tmpl, const QWidget* like);
