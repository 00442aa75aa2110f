#pragma once
// INI files as the Pascal run time's INI classes read and write them: sections in square
// brackets, "key=value" lines, section and key names compared ignoring case, the value taken as
// written after the first "=" (key and value trimmed, no quoting or escaping). Rewriting keeps the
// file's order, the spelling of names, comment lines (";" or "#") and blank lines. A new key goes to
// the end of its section, a new section to the end of the file.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

namespace platform {

class TCustomIniFile {
public:
    virtual ~TCustomIniFile() = default;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal, or hexadecimal with "0x" or "$"; the default for anything else.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // The stored text as an integer, non-zero being true; the default when it is not a number.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"
    // In the regional format of DefaultFormatSettings(); the default when it does not convert.
    double ReadFloat(const QString& section, const QString& key, double def) const;
    void WriteFloat(const QString& section, const QString& key, double value);
    QDate ReadDate(const QString& section, const QString& key, const QDate& def) const;
    void WriteDate(const QString& section, const QString& key, const QDate& value);
    QTime ReadTime(const QString& section, const QString& key, const QTime& def) const;
    void WriteTime(const QString& section, const QString& key, const QTime& value);
    QDateTime ReadDateTime(const QString& section, const QString& key, const QDateTime& def) const;
    void WriteDateTime(const QString& section, const QString& key, const QDateTime& value);

    QStringList ReadSection(const QString& section) const;       // key names in file order
    QStringList ReadSections() const;                            // section names in file order
    QStringList ReadSectionValues(const QString& section) const; // "key=value" lines
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const; // true for an empty value too
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    void Clear();

    // The whole content as lines, as it would be written.
    QStringList GetStrings() const;
    void SetStrings(const QStringList& lines);

protected:
    TCustomIniFile() = default;
    // Replaces the content by the given text (any line ends).
    void LoadText(const QString& text);
    // Called after every change of the content.
    virtual void Changed() {}

private:
    struct Line {
        QString text;     // the line as written
        QString key;      // empty for comments, blank and other lines
        QString value;
    };
    struct Section {
        QString name;
        bool hasHeader = false; // false only for the lines before the first section
        QString header;
        std::vector<Line> lines;
    };

    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    static const Line* FindKey(const Section& s, const QString& key);
    bool ReadValue(const QString& section, const QString& key, QString& value) const;
    void ParseLines(const QStringList& lines);

    std::vector<Section> FSections;
};

// INI content held in memory, with no file behind it.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const QString& text = {});
};

// INI content over a file: the constructor loads the whole file (a missing file is empty; the
// bytes are read as UTF-8 or Windows-1252), and every change saves the whole file at once, as
// UTF-8 with CR LF line ends, through a temporary file that replaces the old one only when it was
// written completely. A failed save raises platform::Exception and leaves the old file as it was.
class TIniFile : public TCustomIniFile {
public:
    // ownerOnly: the saved file is readable and writable by its owner only (files holding
    // enciphered secrets).
    explicit TIniFile(const QString& fileName, bool ownerOnly = false);

    QString FileName() const { return FFileName; }
    void SetOwnerOnly(bool value) { FOwnerOnly = value; }
    bool OwnerOnly() const { return FOwnerOnly; }
    // Saves the content now.
    void UpdateFile();

protected:
    void Changed() override;

private:
    QString FFileName;
    bool FOwnerOnly = false;
};

} // namespace platform
