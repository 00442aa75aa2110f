// The commands of a case around its list: the search dialog, the record picker and the list
// screen's selected rows.
#include "case/libCase.h"

#include "case/formViewSearch.h"
#include "case/formCaseSearch.h"
#include "case/formCaseView.h"
#include "core/libInternet.h"
#include "core/libfiles.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libimages.h"

#include <QFile>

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

// ---------------------------------------------------------------------------------------------
// Record pictures

namespace {

const char* const kImageExtensions[] = {"jpg", "jpeg", "gif", "png", "bmp"};

// The key as part of a file name: characters that could lead out of the folder become "_".
QString KeyForFile(const QString& key)
{
    QString result = key;
    for (QChar& c : result)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_' && c != u';') c = u'_';
    return result;
}

} // namespace

QString TCaseForm::MiniatureImageFile(int size, const QString& suffix, const QString& folder, double ratio)
{
    return platform::traced(QString(), [&]() -> QString {
        if (IMAGEFIELD.isEmpty() || !DataObject() || !DataObject()->Active()) return QString();
        TCaseField* image = FieldByName(IMAGEFIELD);
        platform::data::TField* column = image ? image->GetField() : nullptr;
        if (!column || column->IsNull()) return QString();
        const QString base = (folder.isEmpty() ? FileDirTemp() : folder) + ID + u'_' + KeyForFile(GetKeyValue());
        for (const char* ext : kImageExtensions) {
            const QString existing = base + u'_' + suffix + u'.' + QLatin1String(ext);
            if (QFile::exists(existing)) return existing;
        }
        const QString type = ImageBlobType(*column);
        if (type.isEmpty()) return QString();
        ImageBlobToFile(*column, base + u'.' + type);
        ImageResize(base + u'.' + type, u'_' + suffix, size > 0 ? size : 200, ratio);
        return base + u'_' + suffix + u'.' + type;
    });
}

void TCaseForm::DeleteMiniatureImageFile(const QString& suffix)
{
    platform::traced([&] {
        if (IMAGEFIELD.isEmpty() || !DataObject() || !DataObject()->Active()) return;
        const QString base = FileDirTemp() + ID + u'_' + KeyForFile(GetKeyValue());
        for (const char* ext : kImageExtensions) {
            QFile::remove(base + u'_' + suffix + u'.' + QLatin1String(ext));
            QFile::remove(base + u'.' + QLatin1String(ext));
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Prompts of entity screens

void CalcDescAcre(TCaseForm& aCase, const QString& baseField, const QString& targetField)
{
    platform::traced([&] {
        TCaseField* target = aCase.FieldByName(targetField);
        const QString name = target ? target->DISPLAYNAME.toLower() : QString();
        QString label = QStringLiteral("VALOR");
        if (name.contains(QStringLiteral("desconto"))) label = QStringLiteral("DESCONTO");
        if (name.contains(QStringLiteral("acréscimo"))) label = QStringLiteral("ACRÉSCIMO");
        double result = 0;
        if (DialogInputPercentOrValue(label, QStringLiteral("Informe o ") + label + QStringLiteral(": "), result,
                                      aCase.GetValueFloat(baseField), aCase.GetValueFloat(targetField), false))
            aCase.SetValueFloat(targetField, result);
    });
}

void ConsultarCep(TCaseForm& aCase, const QString& streetField, const QString& complementField,
                  const QString& districtField, const QString& cityField, const QString& stateField,
                  const QString& cepField)
{
    platform::traced([&] {
        int number = 0;
        if (!DialogInputInteger(QStringLiteral("Consultar CEP"), QStringLiteral("Informe o CEP:"), 0, number)) return;
        const QString cep = QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0'));
        const TEnderecoCep address = InternetFindCep(cep);
        if (address.Cidade.isEmpty()) return;
        const auto addItem = [&](const QString& field, const QString& text) {
            if (field.isEmpty()) return;
            if (TCaseField* f = aCase.FieldByName(field))
                if (!f->LISTITEMS.contains(text)) f->LISTITEMS << text;
        };
        addItem(districtField, address.Bairro);
        addItem(cityField, address.Cidade);
        addItem(stateField, address.UF);
        const auto set = [&](const QString& field, const QString& text) {
            if (!field.isEmpty()) aCase.SetValueStr(field, text);
        };
        set(streetField, QString(address.TipoLogradouro + u' ' + address.Logradouro).toUpper());
        set(complementField, address.Complemento.toUpper());
        set(districtField, address.Bairro.toUpper());
        set(cityField, address.Cidade.toUpper());
        set(stateField, address.UF.toUpper());
        set(cepField, cep);
    });
}

} // namespace ordavo
