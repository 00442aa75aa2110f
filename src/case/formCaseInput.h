#pragma once
// The edit screen of every case: the fields' own controls laid out on pages by their GROUP, one
// page per sub-detail (a sub-record list or a picture grid), the record's picture panel, buttons
// beside fields, a hint line and the "MAIS..." menu. Opened through the case's input holder
// (TCaseForm::ExecuteInput); built once per case and shown again for every insert or edit.
//
// Modal results: 1 saved, 6 saved and include another, 2 cancelled. Keys: Esc cancels, F2 saves,
// F9 saves and includes, F7/F8 copy and paste the record, F12 finds a field, Insert, numeric "+"
// and F3 act on lookup fields, F4 to F7 click the buttons of the page's frame.
//
// User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ordavo {

class TCaseField;
class TCaseForm;
class TCaseSubdetail;
class TDBGrid;
class TOvPanelGrid;
class TOvPopGrid;
class TfrCaseInput;

// Page kinds, kept in the page's "Tag" property.
constexpr int cipFields = 1;
constexpr int cipSubRecords = 2;
constexpr int cipImages = 3;

// The holder of a case's edit screen.
class TCaseFormInput {
public:
    explicit TCaseFormInput(TCaseForm& aCase);
    ~TCaseFormInput();
    TCaseFormInput(const TCaseFormInput&) = delete;
    TCaseFormInput& operator=(const TCaseFormInput&) = delete;

    TCaseForm& Case;
    QString FocusField;
    bool NoSaveAndNew = false;

    // Builds the screen on first use; later uses refresh the fields' controls.
    void Start();
    // Frees the screen (the next use builds it again) and the fields' references to its controls.
    void Finish();
    void DisableCancel(bool disable);
    // Shows the screen modally; its modal result.
    int Show();
    TfrCaseInput* Screen() const { return FScreen.get(); }

private:
    std::unique_ptr<TfrCaseInput> FScreen;
};

// The sub-record frame: the sub-case's rows of the record being edited.
class TfrCaseInputSub {
public:
    QPointer<QWidget> Frame;
    QPointer<QWidget> pnSubLista, pnButtons;
    QPointer<TDBGrid> grView;
    QPointer<QWidget> pnTotais;
    QPointer<QPushButton> btExclui, btAdiciona, btAltera, btNavega;
    TCaseForm* Master = nullptr;
    QString LinkField;
    TCaseForm* SubCase = nullptr;
    TCaseSubdetail* Item = nullptr;
    std::unique_ptr<TOvPopGrid> PopGrid;
    TfrCaseInput* Screen = nullptr;

    TfrCaseInputSub();
    ~TfrCaseInputSub();
    // Builds the frame on the page.
    void Create(QWidget* page);
    void InputSubStart(TCaseSubdetail& item, TfrCaseInput& screen);
    void UpdateCounterPanel();
    void btAdicionaClick();
    void btAlteraClick();
    void btExcluiClick();
    void btNavegaClick();
};

// The picture frame: one picture per sub-record of an image sub-case.
class TfrCaseInputImg {
public:
    QPointer<QWidget> Frame;
    QPointer<QWidget> pnButtons, pnGrid;
    QPointer<QPushButton> btExclui, btAdiciona, btSalva, btInternet;
    TCaseForm* SubCase = nullptr;
    QPointer<TOvPanelGrid> PanelGrid;
    TCaseSubdetail* Item = nullptr;
    TfrCaseInput* Screen = nullptr;

    void Create(QWidget* page);
    void InputSubStart(TCaseSubdetail& item, TfrCaseInput& screen);
    // Columns of 250 and rows of 150 pixels in the grid's area.
    void FrameResize();
    void OpenImage(const QString& file);
    void btAdicionaClick();
    void btInternetClick();
    void btSalvaClick();
    void btExcluiClick();
};

// "Localizar Campo": the edit screen's fields found by caption, hint, column name or value.
class TfrCaseInputFind : public TOvForm {
public:
    TCaseForm* FCase = nullptr;
    QString FChosenField;
    QStringList FieldNames; // parallel to the list's rows

    // Builds and shows the dialog; true when a field was chosen (FChosenField).
    bool Execute(TCaseForm& aCase);
    void Busca();
    void btOkClick();
    void btCancelaClick();

private:
    void KeyUp(int key);
};

class TfrCaseInput : public TOvForm {
public:
    TfrCaseInput();
    ~TfrCaseInput() override;

    QPointer<QWidget> pnTitle, pnButtons, pnData, pnImage, pnDica;
    QPointer<QLabel> lbDica, imFoto;
    QPointer<QPushButton> btCancela, btSalvaInclui, btSalva;
    QPointer<QPushButton> btImgApaga, btImgAbre, btImgSalva, btImgNet, btMais;
    QPointer<QMenu> PopMais;
    QPointer<QAction> itCopiar, itColar, itLocalizar, itReportDoc;

    bool FCancelled = false;
    bool FBusy = false;
    TCaseForm* FCase = nullptr;
    QPointer<QTabWidget> FPageControl;
    int FRowTop = 0;
    int FMaxBottom = 0;
    bool FScrollWidened = false;
    QString FFocusField;
    bool FNoSaveInclude = false;
    int FWidth = 720;
    std::vector<std::unique_ptr<TfrCaseInputSub>> SubFrames;
    std::vector<std::unique_ptr<TfrCaseInputImg>> ImageFrames;

    void InputStart(TCaseForm& aCase);
    void MakeField(TCaseField& field);
    QWidget* AddPage(const QString& caption, int kind);
    QWidget* FindPage(const QString& caption) const;
    void MakeSubDetail(TCaseSubdetail& item);
    void MakeSubImage(TCaseSubdetail& item);
    TCaseField* GetFieldByControl(QWidget* control) const;
    // The steps of every showing, then the modal loop; the modal result.
    int Execute();
    void Cancelar();
    // The steps of a close: false when the screen may not close now.
    bool FormClose(int result);
    void RefreshScrollBoxBars(QWidget* page);

    // Buttons and keys
    void btSalvaClick(int modalResult);
    void btCancelaClick();
    void KeyUp(int key);
    void ControlEnter(QWidget* control);
    void ControlExit(QWidget* control);
    void PageControlChange(int index);
    void itLocalizarClick();
    // The store of the master record on behalf of a frame: false when the user declined or the
    // input check failed (reported).
    bool StoreMaster(bool ask);

    // Buttons beside fields
    void FieldButtonClick(QWidget* button);
    void WhatsappButtonClick(QWidget* button);
    void LookupButtonClick(QWidget* button);
    void AutoLookupButtonClick(QWidget* button);
    void FileButtonClick(QWidget* button);

    // Record picture
    void ShowImage();
    void OpenImage(const QString& file);
    QString SearchImage();
    void btImgAbreClick();
    void btImgApagaClick();
    void btImgSalvaClick();
    void btImgNetClick();

private:
    void CreateForm();
    QPushButton* SideButton(QWidget* parent, const QString& name, TCaseField& field, int icon, int left, int top);
    TCaseField* FieldOfButton(QWidget* button) const;
    void LookupInsert(TCaseField& field);
    void LookupEdit(TCaseField& field);
    class TFilter;
    std::unique_ptr<TFilter> FFilter;
};

// The picture search: the companion program named by the setting, started with the term as its
// one argument; the picture it leaves in the Temp folder ("captured_image.<ext>"), or empty.
QString CaseSearchImage(const QString& term);
// Writes a file through a temporary file beside it: a failed write leaves the old file whole.
bool CaseWriteFile(const QString& fileName, const QByteArray& bytes);
// Asks where to save a picture (its own kind offered when known) and writes it through CaseWriteFile.
void CaseSaveImageAs(QByteArray bytes);
// The case's record being edited was never stored (its key may be filled already).
bool CaseRecordIsNew(TCaseForm& aCase);

} // namespace ordavo
