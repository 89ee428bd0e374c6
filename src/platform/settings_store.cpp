#include "platform/settings_store.h"

#include "platform/regular_file.h"
#include "platform/write_target.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace lorvane {

namespace {

// The program keeps a few numbers; a larger file is not its settings, and
// reading it would only cost time and memory.
constexpr qint64 kMaxFileBytes = 1 << 20;

// The whole text of a regular file of at most kMaxFileBytes; nothing for
// anything else. The file is read through the descriptor that was checked.
std::optional<QByteArray> readText(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() > kMaxFileBytes)
        return std::nullopt;
    // The file may have grown since its size was taken.
    QByteArray text = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || text.size() > kMaxFileBytes)
        return std::nullopt;
    return text;
}

// In the file, a line "[name]" opens a section and "key=value" gives a key
// of the section open; blank lines and lines beginning with ';' or '#' are
// comments. A section may appear more than once; the last line of a key counts.
struct KeyPlace {
    qsizetype line = -1;       // the key's line
    qsizetype sectionEnd = -1; // the last line of the section
};

KeyPlace findKey(const QList<QByteArray>& lines, const QByteArray& section, const QByteArray& key)
{
    KeyPlace place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inSection = line.mid(1, line.size() - 2) == section;
            if (inSection)
                place.sectionEnd = i;
            continue;
        }
        if (!inSection || line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        place.sectionEnd = i;
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            place.line = i;
    }
    return place;
}

// A value with blanks at an end or with a character that the file gives a
// meaning (quote, backslash, separators, comments, line breaks) is written
// in quotes, with a backslash before a quote or backslash and line breaks
// as \n and \r. Anything else is written as it is, as numbers always are.
QByteArray encodedValue(const QString& value)
{
    const QByteArray text = value.toUtf8();
    bool plain = text == text.trimmed();
    for (const char c : {'"', '\\', ';', ',', '=', '#', '\n', '\r'})
        plain = plain && !text.contains(c);
    if (plain)
        return text;
    QByteArray quoted = "\"";
    for (const char c : text) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '"' || c == '\\')
            quoted += QByteArray("\\") + c;
        else
            quoted += c;
    }
    return quoted + '"';
}

QString decodedValue(const QByteArray& text)
{
    QByteArray value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            continue;
        if (c == '\\' && i + 1 < text.size()) {
            const char escaped = text[++i];
            value += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
            continue;
        }
        value += c;
    }
    return QString::fromUtf8(value);
}

// The text with the key's line set; every other line stays byte for byte.
QByteArray withValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value)
{
    const QByteArray keyLine = key + '=' + value;
    QList<QByteArray> lines = text.split('\n');
    const KeyPlace place = findKey(lines, section, key);
    if (place.line >= 0) {
        lines[place.line] = keyLine;
        return lines.join('\n');
    }
    if (place.sectionEnd >= 0) {
        lines.insert(place.sectionEnd + 1, keyLine);
        return lines.join('\n');
    }
    QByteArray result = text;
    if (!result.isEmpty())
        result += result.endsWith('\n') ? "\n" : "\n\n";
    return result + '[' + section + "]\n" + keyLine + '\n';
}

} // namespace

QString settingsFile(const QString& app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app + u'/' + app
         + QStringLiteral(".conf");
}

QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    const std::optional<QByteArray> text = readText(settingsFile(app));
    if (!text)
        return defaultValue;
    const QList<QByteArray> lines = text->split('\n');
    const KeyPlace place = findKey(lines, section.toUtf8(), key.toUtf8());
    if (place.line < 0)
        return defaultValue;
    const QByteArray& line = lines[place.line];
    return decodedValue(line.mid(line.indexOf('=') + 1).trimmed());
}

void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value)
{
    const WriteTarget target = writeTarget(settingsFile(app));
    if (!target.ok())
        return;
    QByteArray text;
    if (QFileInfo::exists(target.path)) {
        // A file that cannot be read whole is left alone: its other lines
        // could not be kept.
        const std::optional<QByteArray> old = readText(target.path);
        if (!old)
            return;
        text = *old;
    } else if (!QDir().mkpath(QFileInfo(target.path).path())) {
        return;
    }
    text = withValue(text, section.toUtf8(), key.toUtf8(), encodedValue(value));
    // Written beside the file and renamed over it once complete, so a failed
    // write leaves the old file as it was.
    QSaveFile file(target.path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}

} // namespace lorvane
