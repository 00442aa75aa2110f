// The commands of a case around its list: the search dialog, the record picker and the list
// screen's selected rows.
#include "case/libCase.h"

#include "case/formViewSearch.h"
#include "case/formCaseSearch.h"
#include "case/formCaseView.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

namespace ordavo {

bool TCaseForm::ExecuteSearch()
{
    if (!Started) Start();
    if (DataObject()) DataObject()->UpdateFieldList();
    TCaseFormSearch* holder = GetSearchHolder();
    holder->Start();
    DoEvent(ID, TCaseEventCode::cevSearch, cepBefore, this);
    if (!DataObject()) throw platform::Exception(QStringLiteral("O dataset não foi inicializado!"));
    const bool searched = holder->Screen->Execute();
    if (searched) OpenDataset(holder->Screen->FWhere.trimmed());
    DoEvent(ID, TCaseEventCode::cevSearch, cepAfter, this);
    return searched;
}

bool TCaseForm::ExecuteViewSearch(const QString& caption, const QString& columns, const QString& extraWhere)
{
    if (!Enabled) return false;
    if (!Started) Start();
    TFormViewSearch picker(*this);
    picker.Columns = columns;
    picker.ExtraWhere = extraWhere;
    picker.ExecuteForm(caption, 950, false, false);
    return picker.Answer;
}

QList<platform::data::TBookmark> TCaseForm::GetSelectedRecords()
{
    if (!ViewHolder || !ViewHolder->Screen) return {};
    return ViewHolder->Screen->SelectedRecords();
}

} // namespace ordavo
