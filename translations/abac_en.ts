<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AbacText"><source>AbacText</source><translation>Abac</translation></message>
    <message id="PreferencesText"><source>PreferencesText</source><translation>Preferences…</translation></message>
    <message id="InvalidSystemVersion"><source>InvalidSystemVersion</source><translation>Abac needs a newer Qt than the one installed (6.4 or later).</translation></message>
    <message id="WelcomeText"><source>WelcomeText</source><translation>Welcome to Abac, the calculator that waits in the background until you call it.

Press %1 in any application to bring it up, type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</translation></message>
    <message id="WelcomeNoHotKeyText"><source>WelcomeNoHotKeyText</source><translation>Welcome to Abac, the calculator that waits in the background until you call it.

Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the command "abac --show" in the desktop's keyboard settings. Then type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

The preferences open next: there you can choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</translation></message>
    <message id="HotKeyTakenBy"><source>HotKeyTakenBy</source><translation>%1 is taken by %2</translation></message>
    <message id="HotKeyTakenByAnotherProgram"><source>HotKeyTakenByAnotherProgram</source><translation>%1 is taken by another program</translation></message>
    <message id="HotKeyNotTaken"><source>HotKeyNotTaken</source><translation>the desktop did not take %1</translation></message>
    <message id="HotKeyKeptText"><source>HotKeyKeptText</source><translation>%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or %3.</translation></message>
    <message id="GnomeShortcutNotSet"><source>GnomeShortcutNotSet</source><translation>it is not set in GNOME's keyboard settings</translation></message>
    <message id="GnomeShortcutCheckbox"><source>GnomeShortcutCheckbox</source><translation>Set this key in GNOME's keyboard settings</translation></message>
    <message id="GnomeShortcutExplained"><source>GnomeShortcutExplained</source><translation>On GNOME the hot key is a shortcut in GNOME's keyboard settings that runs "abac --show". With the box ticked, OK sets it there, or changes it; unticked, OK takes it out.</translation></message>
    <message id="WelcomeGnomeText"><source>WelcomeGnomeText</source><translation>Welcome to Abac, the calculator that waits in the background until you call it.

On GNOME its hot key is a shortcut in GNOME's own keyboard settings, which runs the command "abac --show". The preferences open next: keep "Set this key in GNOME's keyboard settings" ticked and press OK, and %1 calls the calculator up in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the window hides again by itself.

In the preferences you can also choose another hot key, where the window appears and how numbers are shown. Later you reach them with a right click on the calculator.</translation></message>
    <message id="ActionHide"><source>ActionHide</source><translation>Hide</translation></message>
    <message id="ActionClear"><source>ActionClear</source><translation>Clear</translation></message>
    <message id="ActionLock"><source>ActionLock</source><translation>Lock</translation></message>
    <message id="ActionQuit"><source>ActionQuit</source><translation>Quit</translation></message>
    <message id="ActionStoreMemory"><source>ActionStoreMemory</source><translation>Store memory</translation></message>
    <message id="ActionGetMemory"><source>ActionGetMemory</source><translation>Recall memory</translation></message>
    <message id="ActionClearMemory"><source>ActionClearMemory</source><translation>Clear memory</translation></message>
    <message id="ActionTan"><source>ActionTan</source><translation>Tangent</translation></message>
    <message id="ActionAtan"><source>ActionAtan</source><translation>Arc tangent</translation></message>
    <message id="ActionTanh"><source>ActionTanh</source><translation>Hyperbolic tangent</translation></message>
    <message id="ActionSin"><source>ActionSin</source><translation>Sine</translation></message>
    <message id="ActionAsin"><source>ActionAsin</source><translation>Arc sine</translation></message>
    <message id="ActionSinh"><source>ActionSinh</source><translation>Hyperbolic sine</translation></message>
    <message id="ActionCos"><source>ActionCos</source><translation>Cosine</translation></message>
    <message id="ActionAcos"><source>ActionAcos</source><translation>Arc cosine</translation></message>
    <message id="ActionCosh"><source>ActionCosh</source><translation>Hyperbolic cosine</translation></message>
    <message id="ActionSqrt"><source>ActionSqrt</source><translation>Square root</translation></message>
    <message id="ActionLn"><source>ActionLn</source><translation>Natural logarithm</translation></message>
    <message id="ActionLog2"><source>ActionLog2</source><translation>Base-2 logarithm</translation></message>
    <message id="ActionLog10"><source>ActionLog10</source><translation>Base-10 logarithm</translation></message>
    <message id="ActionPi"><source>ActionPi</source><translation>Pi</translation></message>
    <message id="ActionShowHideHistory"><source>ActionShowHideHistory</source><translation>Show or hide the history</translation></message>
    <message id="KeyNone"><source>KeyNone</source><translation>No key</translation></message>
    <message id="ActionNone"><source>ActionNone</source><translation>No action</translation></message>
    <message id="ActionMacro"><source>ActionMacro</source><translation>Macro</translation></message>
    <message id="ColumnKey"><source>ColumnKey</source><translation>Key</translation></message>
    <message id="ColumnCtrl"><source>ColumnCtrl</source><translation>Ctrl</translation></message>
    <message id="ColumnAction"><source>ColumnAction</source><translation>Action</translation></message>
    <message id="ColumnDescription"><source>ColumnDescription</source><translation>Description</translation></message>
    <message id="ColumnMacro"><source>ColumnMacro</source><translation>Macro</translation></message>
    <message id="AddActionButton"><source>AddActionButton</source><translation>Add</translation></message>
    <message id="RemoveActionButton"><source>RemoveActionButton</source><translation>Remove</translation></message>
    <message id="MenuShowCalculator"><source>MenuShowCalculator</source><translation>Show Calculator</translation></message>
    <message id="MenuShowHistory"><source>MenuShowHistory</source><translation>Show History</translation></message>
    <message id="MenuPreferences"><source>MenuPreferences</source><translation>Preferences…</translation></message>
    <message id="MenuCopy"><source>MenuCopy</source><translation>Copy</translation></message>
    <message id="MenuCut"><source>MenuCut</source><translation>Cut</translation></message>
    <message id="MenuPaste"><source>MenuPaste</source><translation>Paste</translation></message>
    <message id="MenuHelp"><source>MenuHelp</source><translation>Help</translation></message>
    <message id="MenuQuit"><source>MenuQuit</source><translation>Quit</translation></message>
    <message id="HistoryTitle"><source>HistoryTitle</source><translation>Abac History</translation></message>
    <message id="ScientificNotationItem"><source>ScientificNotationItem</source><translation>Unless 1E-%1 &lt; x &lt; 1E%1</translation></message>
    <message id="ScientificNotationRule"><source>ScientificNotationRule</source><translation>Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a number times a power of ten; the others in full.</translation></message>
    <message id="ScientificNotationNeverRule"><source>ScientificNotationNeverRule</source><translation>Every result is shown in full, never as a number times a power of ten.</translation></message>
    <message id="HelpNotOpened"><source>HelpNotOpened</source><translation>Abac could not open its user's guide: %1.

The guide is the PDF file %2. Open it with any PDF viewer, or install one (and xdg-utils, if it is missing) to open it from Help.</translation></message>
    <message id="HelpNoOpener"><source>HelpNoOpener</source><translation>there is no program to open it with (xdg-open, from xdg-utils, is not installed)</translation></message>
    <message id="CopiedText"><source>CopiedText</source><translation>Copied</translation></message>
    <message id="TrayToolTip"><source>TrayToolTip</source><translation>Abac: %1 shows the calculator</translation></message>
    <message id="AbacViewName"><source>AbacViewName</source><translation>Abac</translation></message>
    <message id="AbacViewMemory"><source>AbacViewMemory</source><translation>Memory: %1</translation></message>
    <message id="AbacViewLocked"><source>AbacViewLocked</source><translation>Locked: stays open</translation></message>
    <message id="AbacViewBindings"><source>AbacViewBindings</source><translation>Key bindings</translation></message>
    <message id="AbacViewStatusSeparator"><source>AbacViewStatusSeparator</source><translation>, </translation></message>
    <message id="HistoryTextName"><source>HistoryTextName</source><translation>History</translation></message>
    <message id="AbacViewMemoryCleared"><source>AbacViewMemoryCleared</source><translation>Memory cleared</translation></message>
    <message id="AbacViewUnlocked"><source>AbacViewUnlocked</source><translation>Unlocked</translation></message>
    <message id="PlaceGroupName"><source>PlaceGroupName</source><translation>Place</translation></message>
    <message id="BindingTableName"><source>BindingTableName</source><translation>Key bindings</translation></message>
    <message id="CtrlCellOn"><source>CtrlCellOn</source><translation>With Ctrl</translation></message>
    <message id="CtrlCellOff"><source>CtrlCellOff</source><translation>Without Ctrl</translation></message>
</context>
</TS>
