#pragma once
// Small readers shared by the printing and file operations of the sale: whether a case has a
// current row, and a column of that row whether or not the case defines it as a field (the
// joined columns of the views, such as PES_NOME or FOR_NOME, are dataset columns only).
#include "case/libCaseData.h"
#include "case/libCaseForm.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QString>

namespace ordavo::venda_impressao {

inline bool TemLinha(TCaseForm& caso)
{
    TCaseDataObject* d = caso.DataObject();
    return d && d->Active() && !d->ReadDataset()->IsEmpty();
}

inline bool TemVenda(TCaseForm& venda)
{
    return TemLinha(venda) && !venda.GetKeyValue().isEmpty();
}

// The column of the current row as text (`exibido`: as the screen shows it); empty without a row,
// for NULL or for an unknown column.
inline QString Coluna(TCaseForm& caso, const QString& nome, bool exibido = false)
{
    if (!TemLinha(caso)) return QString();
    if (caso.FieldByName(nome)) return exibido ? caso.GetValueDisplay(nome) : caso.GetValueStr(nome);
    platform::data::TField* f = caso.DataObject()->ReadDataset()->FindField(nome);
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace ordavo::venda_impressao
