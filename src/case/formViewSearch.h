#pragma once
// The record picker of a case: a search edit over a grid of the case's list; Enter in the edit
// runs the quick search, Enter on a row chooses it. The chosen record stays the case's current
// record. User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>
#include <QString>
#include <memory>

class QLineEdit;
class QObject;

namespace ordavo {

class TCaseForm;
class TDBGrid;
class TOvPopGrid;

class TFormViewSearch : public TFormPadrao {
public:
    explicit TFormViewSearch(TCaseForm& aCase);
    ~TFormViewSearch() override;

    TCaseForm& Case;
    QPointer<QLineEdit> edBusca;
    QPointer<TDBGrid> grGrid;
    std::unique_ptr<TOvPopGrid> PopGrid;
    // The grid's columns: field names separated by ";".
    QString Columns;
    // Added to every quick search.
    QString ExtraWhere;
    // A record was chosen.
    bool Answer = false;

    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    void Canceled() override { Answer = false; }
    // Enter in the search edit.
    void Search();

private:
    std::unique_ptr<QObject> FKeys;
    friend class TFormViewSearchKeys;
};

} // namespace ordavo
