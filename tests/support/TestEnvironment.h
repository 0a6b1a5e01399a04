// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <cctype>
#include <ostream>
#include <string>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Every test process runs on its own settings file in a temporary XDG_CONFIG_HOME,
// with a runtime folder of its own unless its runner gave one, in the en_US number
// locale unless a test picks another one.
namespace testenv {

// How long a test waits for what is bound to come: a window on the screen, the
// effect of a key, an answer from another process. Only a failure waits it out; a
// loaded machine can take seconds.
constexpr int kPatienceMs = 30000;

// The settings file the store of this process uses.
QString settingsFilePath();
// Writes the raw text of the settings file and reopens the store on it.
void writeSettingsFile(const QByteArray& contents);
// Removes every stored value and reopens the store: the registered defaults answer.
void resetSettings();
// Stores a value and announces the change, as the preferences window's OK would:
// calculators that follow the settings rebuild their context.
void setSetting(const QString& key, const QVariant& value);
// Writes the store to its file and announces the change, as OK does.
void announceSettings();
// Switches the number locale (LC_ALL) for the formatters made from then on.
void useNumberLocale(const char* localeName);

// A row name as a test name: letters and digits, everything else an underscore.
inline std::string testName(std::string name)
{
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c))))
            c = '_';
    return name;
}

// Sets up the environment and runs every test; the caller's main makes the Qt
// application object first.
int runAllTests(int argc, char** argv);

} // namespace testenv
