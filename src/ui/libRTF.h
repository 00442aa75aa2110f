#pragma once
// The word processor of document templates and generated documents: a modal window around a rich
// text memo with a formatting bar and an insert bar, the searchable list of merge tags beside the
// text (a double click inserts a tag at the caret), dialogs for fonts, paragraphs, numbering,
// images, text boxes and hyperlinks, table editing, RTF files and printing.
//
// The caller sets DocumentText (and PrintTitle), calls ShowEditor and reads DocumentText back:
// only "SALVAR" writes it. The merge (tag list, filling) is the TOvRTFMerge part.
//
// User-interface thread only.
#include "ui/libRTFMerge.h"

#include <QString>
#include <memory>

class QDialog;
class QLineEdit;
class QListWidget;
class QTextEdit;
class QTextTable;
class QToolButton;
class QWidget;

namespace ordavo {

class TOvRTFEditor : public TOvRTFMerge {
public:
    TOvRTFEditor();
    ~TOvRTFEditor() override;

    // The title of print jobs.
    QString PrintTitle;

    // Shows the window modally: with `newDocument` (template editing) the tag panel is shown and
    // refilled; without it (a generated document) the panel is hidden. The memo is loaded from
    // DocumentText each time.
    void ShowEditor(bool newDocument);

    // ---- the window's parts
    QDialog* Window() const;
    QTextEdit* Memo() const;
    QWidget* TagPanel() const;
    QListWidget* TagList() const;
    QLineEdit* SearchBox() const;
    // A tool-bar button by its name ("btBold", "btAddTable"...); none for an unknown name.
    QToolButton* Button(const QString& name) const;
    // The table the caret was last in; none when there is none.
    QTextTable* CurrentTable() const;

    // The width of the tag panel on a screen that wide: two fifths, at least 400 pixels.
    static int TagPanelWidth(int screenWidth);

    // ---- the commands of the buttons
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void SetAlignment(int alignment); // Qt::Alignment flags
    void TableCreate();
    void TableAddRow();
    void TableDelRow();
    void TableAddCol();
    void TableDelCol();
    void TableCellSpacing(int delta);
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void PrintDocument();
    void AddHyperlink();
    void AddImage();
    void AddTextBox();
    void FontDialog();
    void ParagraphDialog();
    void NumberingDialog();
    // Inserts the tag of a tag-list row at the caret (nothing for the hint row).
    void InsertTagOfRow(int row);
    // Enables the table and editing buttons by the memo's state.
    void UpdateToolbar();

    // Saves the memo as RTF through a temporary file; false (with the error shown) when the file
    // could not be written, the old file then left whole.
    bool SaveRtfFile(const QString& fileName);
    // Loads an RTF file into the memo; false (with the error shown) for a file that cannot be read.
    bool LoadRtfFile(const QString& fileName);

protected:
    void TagListChanged(const QStringList& entries) override;

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};

} // namespace ordavo
