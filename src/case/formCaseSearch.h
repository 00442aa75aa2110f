#pragma once
// The search dialog of a list screen: one row per searchable field, each with the search controls
// the field makes itself; "PESQUISA F2" joins the filled rows' conditions into one WHERE clause
// and their descriptions into the case's ActiveSearch.
//
// "Salvar resultado da pesquisa e reabrir ao voltar" keeps, in "autosearch.ini" (settings folder,
// one section per case ID), the key "SALVAR" and what was entered in each searchable field's
// controls, one key per control ("<field ID>_1" to "_3"); the list screen rebuilds the clause
// through the fields when it opens. No SQL is stored: a value read back only fills a control.
// User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>
#include <QString>
#include <memory>

class QCheckBox;
class QScrollArea;

namespace ordavo {

class TBCButton;
class TBCPanel;
class TCaseField;
class TCaseForm;

class TfrCaseSearch : public TOvForm {
public:
    TfrCaseSearch();
    ~TfrCaseSearch() override;

    QPointer<TBCPanel> pnTitle;
    QPointer<QWidget> pnButtons;
    QPointer<TBCButton> btCancela, btPesquisa;
    QPointer<QCheckBox> ckSalvaPesquisa;
    QPointer<QWidget> pnSearch;
    QPointer<QScrollArea> sbSearchArea;
    QPointer<QWidget> sbSearch;

    TCaseForm* FCase = nullptr;
    int FRowsHeight = 0;
    bool FShowWidened = false;
    bool FScrollWidened = false;
    // The clause of the last search: empty, or " WHERE " and the conditions joined by " AND ".
    QString FWhere;

    // Builds the rows for the case's searchable fields and sizes the dialog.
    void SearchStart(TCaseForm& aCase);
    // The row of one field (only searchable active fields get one).
    void MakePanel(TCaseField& field);
    // Shows the dialog modally; true when "PESQUISA" closed it (FWhere holds the clause).
    bool Execute();
    void FormShow();
    void btPesquisaClick();
    void btCancelaClick();
    // The clause and the case's ActiveSearch from the fields' controls as they are.
    void BuildWhere();
    // Fills the controls with the values kept in "autosearch.ini" and builds the clause; false
    // when nothing was kept.
    bool LoadSaved();
    void SaveSearch();
};

// The holder of a case's search dialog: one per case; the dialog stays between uses.
class TCaseFormSearch {
public:
    explicit TCaseFormSearch(TCaseForm& aCase) : Case(&aCase) {}
    ~TCaseFormSearch();
    TCaseForm* Case;
    std::unique_ptr<TfrCaseSearch> Screen;

    // Creates the dialog on first use and builds it.
    void Start();
    // Frees the dialog (the next use builds it again) and forgets the fields' search controls.
    void Finish();
    // The clause of the search kept for reopening, rebuilt through the fields; false when none
    // was kept.
    bool SavedWhere(QString& where);
};

} // namespace ordavo
