// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <QMap>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <utility>

namespace settingsfile {

namespace {

// Line breaks count as space here, so nextLine() passes blank lines and indentation in one go
// before an entry.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Gives 0 to 15, or -1 for anything that is not a hex digit, so callers test the sign before using
// the value. It takes a char: a UTF-16 unit has to be checked to be below 128 before it is
// narrowed, or a character outside ASCII could pass for a digit.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// QString::fromUtf8() drops a byte order mark at the start of what it decodes; in
// a key or a value, which is decoded in pieces, that is a character of the text.
QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// One logical line as offsets into the whole data, with end excluded. It may span several physical
// lines when a quote or an escaped break carries it on. equals is also counted from the start of
// the data, not from start.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1; // the first '=' outside quotes, or -1
    // A quote or an escape left open at the end of the data.
    bool unterminated = false;
};

// Finds the line that starts at or after pos. A quoted part or an escaped line
// break continues a line; ';' at its start makes a comment line, which is
// skipped, and ';' after it ends the line.
bool nextLine(QByteArrayView data, qsizetype& pos, Line& line)
{
    const qsizetype n = data.size();
    qsizetype i = pos;
    while (i < n && isSpace(data[i]))
        ++i;
    line = Line{i, i, -1, false};
    bool inQuotes = false;
    while (i < n) {
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            if (!inQuotes)
                break;
            ++i;
        } else if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i;
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            ++i;
        } else if (c == '\\') {
            if (++i == n) {
                line.unterminated = true;
                break;
            }
            // The escaped byte is stepped over unseen, so \" does not toggle the quotes and an
            // escaped '=' or ';' has no effect. A CR LF pair, in either order, counts as one
            // escaped break; otherwise its second half would end the line.
            const char escaped = data[i++];
            if (i < n &&
                ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                ++i;
        } else if (c == ';' && i == line.start) {
            while (i < n && data[i] != '\n' && data[i] != '\r')
                ++i;
            while (i < n && isSpace(data[i]))
                ++i;
            line.start = i;
        } else if (c == ';' && !inQuotes) {
            // pos is left on the ';' itself. The next call then starts there and skips the rest of
            // the physical line as a comment.
            break;
        } else {
            ++i;
        }
    }
    line.unterminated = line.unterminated || inQuotes;
    line.end = i;
    pos = i;
    // Blank lines and comments have been skipped by now, so an empty range means that the data is
    // used up, and false can end the caller's loop.
    return line.end > line.start;
}

// Keys and section names: UTF-8 with %XX and %UXXXX escapes; '\' stands for '/'.
QString unescapeKey(QByteArrayView bytes)
{
    // UTF-8 is decoded before the escapes, so an escape names a UTF-16 unit and not a byte: %E4 is
    // U+00E4. A character beyond U+FFFF comes as two %U escapes, whose halves join again in key.
    const QString text = decodeUtf8(bytes);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            key += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < text.size() && text.at(i + 1) == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            char16_t value = 0;
            // The length is checked first so that at() stays in range. "%20" gives 2 * 16 + 0 =
            // 32, a space. With too few digits or a wrong one, as in "50%", ok is false and the
            // '%' is kept as an ordinary character.
            bool ok = first + digits <= text.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const QChar digit = text.at(first + d);
                const int v = digit.unicode() < 128 ? hexDigit(char(digit.unicode())) : -1;
                ok = v >= 0;
                value = char16_t(value * 16 + v);
            }
            if (ok) {
                key += QChar(value);
                // Stops on the last digit, as the loop's ++i moves past it.
                i = first + digits - 1;
                continue;
            }
        }
        key += c;
    }
    return key;
}

// The inverse of unescapeKey(). Letters, digits, '_', '-' and '.' stand as they are; U+00E4
// becomes %E4 and U+20AC becomes %U20AC. As '=', ';', quotes, brackets and spaces are all escaped,
// a key cannot break the line structure that nextLine() and parse() look for.
void appendEscapedKey(const QString& key, QByteArray& out)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            // '/' too: written as '\' it could escape the '=' or ']' after it.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 15];
        }
    }
}

// Removes trailing blanks but leaves the first limit characters alone. Those came from quotes or
// escapes and belong to the value, while blanks after them are only layout.
void chopSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == u' ' || text.at(n - 1) == u'\t'))
        --n;
    text.truncate(n);
}

// The text of a value: quotes, C-style escapes (named, \x hex, octal), escaped
// line breaks, and unquoted commas that make it a list. Returns whether it is one.
bool unescapeValue(QByteArrayView raw, QString& text)
{
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false; // the current element had a quote
    // The length of text that chopSpaces() must not touch. For the raw value a\t followed by two
    // spaces, the escape sets it to 2, so the tab stays and the two spaces go.
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    const auto skipSpaces = [&] {
        while (i < n && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    skipSpaces();
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == n)
                break;
            const char e = raw[i++];
            static const char named[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                            {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& pair : named) {
                if (e == pair[0]) {
                    text += QLatin1Char(pair[1]);
                    done = true;
                    break;
                }
            }
            // Takes as many hex digits as follow, not just two: \x41 is 4 * 16 + 1 = 65, 'A', but
            // \x41b would read on through the b. This is why appendEscapedText() also escapes a
            // hex digit that follows such an escape. The octal branch below is just as greedy.
            if (!done && e == 'x' && i < n && hexDigit(raw[i]) >= 0) {
                char16_t value = 0;
                while (i < n && hexDigit(raw[i]) >= 0)
                    value = char16_t(value * 16 + hexDigit(raw[i++]));
                text += QChar(value);
            } else if (!done && e >= '0' && e <= '7') {
                char16_t value = char16_t(e - '0');
                while (i < n && raw[i] >= '0' && raw[i] <= '7')
                    value = char16_t(value * 8 + (raw[i++] - '0'));
                text += QChar(value);
            } else if (!done && (e == '\n' || e == '\r')) {
                // An escaped line break adds nothing to the text; the second half of a CR LF pair
                // goes with it.
                if (i < n && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            // Any other escaped character is dropped with its backslash.
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            ++i;
            isList = true;
            quoted = false;
            skipSpaces();
            // Only whether it is a list matters to the caller.
            text.clear();
            chopLimit = 0;
        } else {
            // Takes a run of plain text up to the next byte with a meaning. At least one byte is
            // consumed, which lets a comma inside quotes through as text. The stops are ASCII, so
            // a run does not end in the middle of a UTF-8 character.
            qsizetype j = i + 1;
            while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            text += decodeUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopSpaces(text, chopLimit);
    return isList;
}

// The raw text as it will be written back. On a line cut short by the end of the
// file, a quote left open or a trailing backslash would carry on into the line
// written after it; they are closed here.
QVariant foreign(QByteArrayView raw)
{
    QByteArray kept = raw.toByteArray();
    bool inQuotes = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.at(i) == '\\' && i + 1 == kept.size())
            kept.chop(1);
        else if (kept.at(i) == '\\')
            ++i;
        else if (kept.at(i) == '"')
            inQuotes = !inQuotes;
    }
    if (inQuotes)
        kept += '"';
    return QVariant::fromValue(ForeignValue{kept});
}

// Gives a QByteArray for @ByteArray(...), a ForeignValue for lists and the typed forms not decoded
// here, and a QString for everything else, numbers and booleans included. A ForeignValue is built
// from raw and not from the unescaped text, so that appendValue() can write the user's own
// spelling back.
QVariant decodeValue(QByteArrayView raw)
{
    QString text;
    if (unescapeValue(raw, text))
        return foreign(raw);
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            // The prefix is 11 characters long and the last one is the ')'. Each character up to
            // U+00FF becomes one byte, the reverse of the fromLatin1() in appendValue().
            if (text.startsWith(u"@ByteArray("))
                return QVariant(QStringView(text).sliced(11).chopped(1).toLatin1());
            if (text.startsWith(u"@String("))
                return QVariant(text.sliced(8).chopped(1));
            for (const char16_t* kind :
                 {u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("})
                if (text.startsWith(kind))
                    return foreign(raw);
            if (text == u"@Invalid()")
                return foreign(raw);
        }
        // A doubled '@' stands for a text that really begins with one: "@@home" is "@home". An '@'
        // text that matches none of the forms is returned unchanged.
        if (text.startsWith(u"@@"))
            return QVariant(text.sliced(1));
    }
    return QVariant(text);
}

// Appends text so that unescapeValue() gives it back. With bytes set, characters from 0x7F up are
// written as \x escapes, since they stand for single bytes; otherwise they are written as UTF-8.
void appendEscapedText(const QString& text, bool bytes, QByteArray& out)
{
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After \0 or \x.. a hex digit would join the escape, so it is escaped too.
    bool escapeHexDigit = false;
    const auto appendHex = [&out](char16_t c) { out += "\\x" + QByteArray::number(uint(c), 16); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // U+0001 followed by "a" is written \x1\x61, because \x1a would read back as one
        // character. The flag stays set after this branch, as the digit was itself written as a \x
        // escape and the next one could join that.
        if (escapeHexDigit && c < 128 && hexDigit(char(c)) >= 0) {
            appendHex(c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case 0:
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && bytes)) {
                appendHex(c);
                escapeHexDigit = true;
            } else if (c < 0x80) {
                out += char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                       text.at(i + 1).isLowSurrogate()) {
                // Both halves have to be converted together to make one UTF-8 sequence, so the low
                // one is skipped afterwards.
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c)) {
                // UTF-8 cannot carry half a pair.
                appendHex(c);
                escapeHexDigit = true;
            } else {
                out += QString(QChar(c)).toUtf8();
            }
        }
    }
    // Without quotes ';' would end the line, ',' would make the value a list, and blanks at either
    // end would be trimmed on reading. The quotes go in at start, as out already holds the key and
    // earlier lines.
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The counterpart of decodeValue(). Values without a case of their own are written as their
// toString() text, so a number comes back as a QString.
void appendValue(const QVariant& value, QByteArray& out)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        out += "@Invalid()";
        return;
    case QMetaType::QByteArray:
        appendEscapedText(QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) +
                              u')',
                          true, out);
        return;
    default:
        break;
    }
    // Already in file syntax; escaping it again would change its meaning.
    if (value.metaType() == QMetaType::fromType<ForeignValue>()) {
        out += value.value<ForeignValue>().raw;
        return;
    }
    // A text that contains a NUL is wrapped in @String(...), and one that begins with '@' gets a
    // second '@', so that decodeValue() does not take it for one of the typed forms.
    QString text = value.toString();
    if (text.contains(QChar(0)))
        text = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');
    appendEscapedText(text, false, out);
}

} // namespace

// Reads as much as it can: a malformed line is noted in firstBadLine and reading goes on. Keys
// come out as "section/key", those under [General] without a prefix.
Contents parse(QByteArrayView data)
{
    Contents contents;
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    const auto markBad = [&](qsizetype at) {
        // Only the first bad line is kept, counted from 1; 0 means that none was found. The count
        // is of the physical line where the logical line starts, which can lie well above the
        // place where an open quote is noticed.
        if (contents.firstBadLine == 0)
            contents.firstBadLine = 1 + int(data.first(at).count('\n'));
    };
    QString section;
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (line.unterminated)
            markBad(line.start);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0) {
                markBad(line.start);
                // Without a ']' the rest of the line is taken as the name, so the keys below still
                // get a section of their own and do not fall into the previous one.
                close = text.size();
            }
            const QByteArrayView name = text.sliced(1, close - 1).trimmed();
            // [General] holds the keys that have no section. A section really called "general" is
            // written as [%general] to tell them apart, and loses its '%' here while keeping its
            // case.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapeKey(name) + u'/';
            continue;
        }
        if (line.equals < 0) {
            markBad(line.start);
            continue;
        }
        const qsizetype equals = line.equals - line.start;
        const QString key = section + unescapeKey(text.first(equals).trimmed());
        contents.values.insert(key, decodeValue(text.sliced(equals + 1)));
    }
    return contents;
}

// The inverse of parse(). An empty map gives empty data, without even a [General] line.
QByteArray serialize(const QSettings::SettingsMap& values)
{
    // Keys go to the section named before their first '/'; the rest stay in
    // [General], as QSettings arranges them.
    QMap<QString, QList<std::pair<QString, QVariant>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        // "a/b/c" goes to section a as b%2Fc. A key that starts with '/' has no section name
        // before it, so it stays whole in [General]. The empty name sorts first in the QMap, which
        // puts [General] at the top.
        if (slash > 0)
            sections[it.key().first(slash)].append({it.key().sliced(slash + 1), it.value()});
        else
            sections[QString()].append({it.key(), it.value()});
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        if (it.key().isEmpty()) {
            out += "[General]\n";
        } else {
            out += '[';
            if (it.key().compare(u"general", Qt::CaseInsensitive) == 0)
                out += '%' + it.key().toLatin1();
            else
                appendEscapedKey(it.key(), out);
            out += "]\n";
        }
        for (const auto& [key, value] : it.value()) {
            appendEscapedKey(key, out);
            out += '=';
            appendValue(value, out);
            out += '\n';
        }
    }
    return out;
}

} // namespace settingsfile
