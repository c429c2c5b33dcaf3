// Within the layer: places the controls of a dialog template in Qt layouts.
// The template's rectangles give only the order and the neighbours: rows
// from the top down, a label left of its field in a form row, a check box
// beside the field it stands beside, a group box as a section with its own
// rows, choices side by side as columns, and the push buttons in a button
// box in the platform's order. The sizes come from the texts, so that every
// label of every language keeps to one line.
#pragma once

#include <vector>

#include "CResources.h"

class QLayout;
class QWidget;

// Lays out `widgets` (made for the items of `tmpl`, in the same order; null
// where an item has none) on `container` and returns the layout set on it.
// `tabOrder` receives the controls in the order Tab visits them: row by
// row, left to right, the buttons last; Qt's focus chain is set so.
QLayout* LayOutDialogControls(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets,
                              QWidget* container, std::vector<QWidget*>& tabOrder);
