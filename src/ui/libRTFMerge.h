#pragma once
// The merge half of the text editor: the merge tags of a record (tag, caption, current value), the
// replacement list that the scan fills for the merge, and the filling of an RTF template with them:
// plain tags, tags padded to a width, blocks kept or dropped by whether a tag has a value, and
// blocks repeated once per sub-record.
//
// The scan of a case that fills the lists lives with the case engine (case/libCaseRTF.h), which
// works on this state through its public members and operations.
//
// User-interface thread only.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ordavo {

// One merge tag: the tag with its "#" marks, the caption of the tag list and the current value
// (empty for the structure tags that mark where a detail block starts or ends).
struct TOvRTFFlag {
    QString Tag;
    QString Caption;
    QString Value;
};

class TOvRTFMerge {
public:
    TOvRTFMerge();
    virtual ~TOvRTFMerge();
    TOvRTFMerge(const TOvRTFMerge&) = delete;
    TOvRTFMerge& operator=(const TOvRTFMerge&) = delete;

    // The value that marks a tag without value.
    static inline const QString NoValue = QStringLiteral("#NADA#");
    // The first entry of the tag list.
    static inline const QString HintEntry = QStringLiteral("DICA|Duplo clique insere o marcador no documento");

    // ---- the merge state (cleared by the caller before each scan)
    std::vector<std::unique_ptr<TOvRTFFlag>> Flags;
    QStringList ReplaceList;
    // The scan's path: the dotted IDs and the display names joined by " - ".
    QString FlagPath;
    QString FlagPathName;
    // True between an opened and a closed detail block while scanning.
    bool DetailFlag = false;
    // The RTF text that the editor loads and that the merge fills.
    QString DocumentText;

    // Adds the tag or updates its value ("#NADA#": none) and records the value for the merge.
    void AddFlag(const QString& caption, const QString& tag, const QString& value);
    // Index of the tag (letter case ignored; the later one of two), -1 when absent.
    int FindFlag(const QString& tag) const;
    // 0: a value entry "name=value" (CR LF written "@1310@", a lone CR "@13@"); 1: "RECORD"; 2: opens
    // or closes a detail block by the detail flag; 3: the name as it is.
    void AddReplaceArg(int kind, const QString& name, const QString& value);
    // The entries of the tag list ("tag|caption"), the hint first, those holding the filter (letter
    // case ignored) after it. Refills the editor's visible list through TagListChanged.
    QStringList UpdateTagList(const QString& filter);
    // Fills DocumentText from the replacement list.
    void ReplaceFlags();

    // The text with the RTF codes and line breaks that formatting left inside tags removed.
    QString GenerateClearFlags(const QString& text);
    // The text with its "#=SE-NULO[tag]#" ... "#=FIM-SE-NULO[tag]#" blocks resolved; a malformed
    // block stops this step with an error message.
    QString GenerateSeNulo(const QString& text);
    // Replaces the tag and its width forms (tag + D/E/C + "001".."100") by the value, written as RTF
    // text (escaped, line breaks as " \par "). True when the text changed.
    bool GenerateReplaceWord(QString& text, const QString& tag, const QString& value);
    // Hide the pictures of the text behind "@@IMG01@@", "@@IMG02@@"... and put them back, so that
    // nothing in a picture's data is taken for a tag.
    void StoreImages(QString& text);
    void RestoreImages(QString& text);

protected:
    // The editor refreshes its list widget with the entries.
    virtual void TagListChanged(const QStringList& entries) {}

private:
    static bool ReplaceTag(QString& text, const QString& tag, const QString& value);
    QStringList FImages;
};

} // namespace ordavo
