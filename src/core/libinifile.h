#pragma once
// The program's local settings files: INI files in the installation's "Configura" folder, named by
// the caller without a folder ("log.ini", "pdv.ini", ...). Every call opens the file, does one read
// or write and closes it again; a write saves the whole file before the call returns. A missing
// file or key reads as the default; the first write creates the file.
//
// Stored forms: integers in decimal; booleans "1" and "0" (a value is true only when its first
// character is "1"; an empty value gives the default); floats, dates and times in the regional
// format (platform::DefaultFormatSettings()); in texts a line feed is stored as "#10" and a carriage
// return as "#13", so that a multi-line text occupies one line, and a "#" of the text that would
// read as one of those codes is stored as "#035".
//
// Errors (a locked or read-only file, a full disk) are reported to the trace facility; reads then
// answer the default and a failed write leaves the file as it was.
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace ordavo {

QString IniLoadString(const QString& file, const QString& section, const QString& key, const QString& def);
void IniSaveString(const QString& file, const QString& section, const QString& key, const QString& text);
// As IniSaveString, and the file is readable and writable by its owner only: for settings that
// hold enciphered passwords.
void IniSaveSecret(const QString& file, const QString& section, const QString& key, const QString& text);

int IniLoadInteger(const QString& file, const QString& section, const QString& key, int def);
void IniSaveInteger(const QString& file, const QString& section, const QString& key, int value);
bool IniLoadBool(const QString& file, const QString& section, const QString& key, bool def);
void IniSaveBool(const QString& file, const QString& section, const QString& key, bool value);
double IniLoadFloat(const QString& file, const QString& section, const QString& key, double def);
void IniSaveFloat(const QString& file, const QString& section, const QString& key, double value);
QDate IniLoadDate(const QString& file, const QString& section, const QString& key, const QDate& def);
void IniSaveDate(const QString& file, const QString& section, const QString& key, const QDate& value);
QTime IniLoadTime(const QString& file, const QString& section, const QString& key, const QTime& def);
void IniSaveTime(const QString& file, const QString& section, const QString& key, const QTime& value);

// True when the key is present in the section, even with an empty value.
bool IniValueExists(const QString& file, const QString& section, const QString& key);
// Deletes the key; a missing key leaves the file untouched.
void IniDropValue(const QString& file, const QString& section, const QString& key);
// The section names in file order, each line ended by CR LF; empty for a missing file.
QString IniSectionList(const QString& file);
// The section's entries as "key=value" lines in file order, each ended by CR LF.
QString IniValueList(const QString& file, const QString& section);
// True when the file exists in the "Configura" folder (switch files).
bool IniFileExists(const QString& file);
// The "Configura" folder followed by the file name.
QString IniFilePath(const QString& file);

// Reads a key out of INI text held in memory (no "#10"/"#13" translation).
QString IniMemoryLoadString(const QString& iniText, const QString& section, const QString& key, const QString& def);
// Reads a key out of INI text held in memory, typed by the kind of the default: 8-, 16- and 32-bit
// signed integers, 8- and 16-bit unsigned integers and 64-bit integers read as a 32-bit integer;
// float and double as a float; QDate and QDateTime as a date; bool as a boolean; QString and
// QByteArray as a text. The answer has the default's type. A default of any other kind (invalid,
// null, unsigned 32-bit, ...) and a missing key give the default unread.
QVariant IniMemoryLoad(const QString& iniText, const QString& section, const QString& key, const QVariant& def);

} // namespace ordavo
