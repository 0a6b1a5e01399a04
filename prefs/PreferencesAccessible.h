// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;
class HotKeyEntryView;

// What a screen reader finds of the preferences' own kinds of control, where Qt's
// answer would mislead: buttons that act as one choice of several, a container that
// makes them a group, and the hot key field, which holds a key instead of text. Qt's
// own controls are left to Qt.
namespace prefsaccessible {

// Makes Qt use these readings; called by the controls that need them.
void install();

// Read as a radio button (one place of several, say), whatever kind of button it is.
void showAsRadioButton(QAbstractButton* button);
// Read as a group of the controls inside it, under this name.
void showAsGroup(QWidget* container, const QString& name);
// Says the list's current item (and its tooltip) as its description, and names its
// open list by the list's caption. Qt 6.4's lists
// offer screen readers no selection to read the current item from, so Orca reads a
// list as its caption and role alone, and says nothing as the choice changes.
void describeCurrentItem(QComboBox* list);
// The hot key field changed what it holds, from that text: tells a screen reader.
void hotKeyChanged(HotKeyEntryView* field, const QString& before);

} // namespace prefsaccessible
