// Within the layer: access keys for the items of one menu (or menu bar).
#pragma once

#include <QStringList>

// The texts with an '&' before one letter each, no letter used twice: the
// first letter of a word where one is free, else any free letter, else
// none. An '&' of the text itself is doubled, so that it shows as it is.
QStringList WithMnemonics(const QStringList& texts);
// The text without its access key: what the program gave.
QString WithoutMnemonic(const QString& text);
// `text` with the access key of `marked` (a text with one): the same letter,
// at a word's start where it can be; without one where `text` lacks it.
QString WithSameMnemonic(const QString& text, const QString& marked);
