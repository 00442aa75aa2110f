// The edit screen's buttons beside fields and its record picture.
#include "case/formCaseInput.h"

#include "case/libCase.h"
#include "case/libCaseFile.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libBrowser.h"
#include "ui/libControls.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libimages.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TDataSetState;
using platform::data::TField;

namespace {

constexpr qint64 ImageLimit = 204800;

bool Editing(const TDataSet& d)
{
    return d.State() == TDataSetState::dsEdit || d.State() == TDataSetState::dsInsert;
}

// The column of the record being edited (the write dataset while editing).
TField* EditColumn(TCaseForm& c, const QString& name)
{
    TCaseDataObject* data = c.DataObject();
    return data ? data->FieldByName(name) : nullptr;
}

void SetColumnText(TField& column, const QString& text)
{
    TDataSet& d = column.DataSet();
    if (!Editing(d)) d.Edit();
    if (text.isEmpty()) column.Clear();
    else column.SetAsString(text);
}

// Runs the statements in one transaction: all of them or none.
void ExecuteTogether(TCaseManager& manager, const QStringList& statements)
{
    const bool own = manager.StartTransaction();
    try {
        for (const QString& sql : statements) manager.ExecuteSQL(sql);
        if (own) manager.Commit();
    } catch (...) {
        if (own) {
            try {
                manager.Rollback();
            } catch (...) {
                // The first error is the one reported.
            }
        }
        throw;
    }
}

} // namespace

// Writes the bytes through a temporary file beside the target: a failed write leaves an existing
// file as it was.
bool CaseWriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Asks where to save a picture (offering its own kind when it is known) and writes it there.
void CaseSaveImageAs(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString type = ImageDecodeType(buffer);
    QString file;
    if (!type.isEmpty())
        DialogSave(QStringLiteral("Imagem ") + type + QStringLiteral("|*.") + type, QStringLiteral("*.") + type,
                   QString(), QString(), file);
    else
        DialogSave(QStringLiteral("Imagens|*.jpg;*.png;*.gif"), QStringLiteral("*.jpg;*.png;*.gif"), QString(),
                   QString(), file);
    if (file.isEmpty()) return;
    if (!CaseWriteFile(file, bytes))
        DialogError(QStringLiteral("Não foi possível gravar o arquivo ") + file + QStringLiteral("!"));
}

// ---------------------------------------------------------------------------------------------
// Buttons beside fields

void TfrCaseInput::FieldButtonClick(QWidget* button)
{
    platform::traced([&] {
        TCaseField* field = FieldOfButton(button);
        if (!field) return;
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevFieldButton, cepBefore, field);
        FCase->DoEvent(field->GetID(), TCaseEventCode::cevFieldButton, cepAfter, field);
    });
}

void TfrCaseInput::WhatsappButtonClick(QWidget* button)
{
    platform::traced([&] {
        TCaseField* field = FieldOfButton(button);
        if (!field || !field->GetActive() || field->IsEmpty()) return;
        TField* column = field->GetField();
        QString digits;
        for (QChar ch : column ? column->AsString() : QString())
            if (ch >= u'0' && ch <= u'9') digits += ch;
        const QString prefix = IniLoadString(QStringLiteral("internet.ini"), QStringLiteral("WHATSAPP"),
                                             QStringLiteral("ENDERECO"), QStringLiteral("https://wa.me/"));
        OpenURL(QUrl(prefix + QStringLiteral("55") + digits));
    });
}

void TfrCaseInput::LookupButtonClick(QWidget* button)
{
    platform::traced([&] {
        TCaseField* field = FieldOfButton(button);
        if (!field || !field->LookupCase) return;
        field->OpenLookupDataset();
        if (!field->LookupCase->ExecuteView()) return;
        TCaseDataObject* data = field->LookupCase->DataObject();
        TField* key = data && data->Active() ? data->ReadDataset()->FindField(field->LISTFIELDKEY) : nullptr;
        if (key && !key->IsNull())
            if (TField* column = field->GetField()) SetColumnText(*column, key->AsString());
        field->UpdateControlInput();
    });
}

void TfrCaseInput::LookupInsert(TCaseField& field)
{
    if (!field.LookupCase->ExecuteInsert()) return;
    TCaseDataObject* data = field.LookupCase->DataObject();
    TField* key = data ? data->FieldByName(field.LISTFIELDKEY) : nullptr;
    field.UpdateLookupDataset();
    if (key && !key->IsNull())
        if (TField* column = field.GetField()) SetColumnText(*column, key->AsString());
    field.UpdateControlInput();
}

void TfrCaseInput::LookupEdit(TCaseField& field)
{
    if (auto* binder = DBBinderOf(field.ControlInput)) binder->Commit();
    if (!field.OpenLookupDataset()) return;
    if (!field.LookupCase->ExecuteEdit()) return;
    field.UpdateLookupDataset();
    field.UpdateControlInput();
}

void TfrCaseInput::AutoLookupButtonClick(QWidget* button)
{
    platform::traced([&] {
        TCaseField* field = FieldOfButton(button);
        if (!field || !field->GetActive() || field->Has(TCaseFieldOption::cfoAccessDenied)) return;
        TCaseManager* manager = FCase->Manager;
        TField* column = field->GetFieldW() ? field->GetFieldW() : field->GetField();
        if (!manager || !column) return;
        const QString id = field->GetID();
        const QString name = button->objectName();
        const QString dn = field->DISPLAYNAME;
        auto normalise = [&](QString text) {
            if (field->Has(TCaseFieldOption::cfoUpperCase)) text = text.toUpper();
            const int size = DBFieldSize(column);
            if (size > 0 && text.size() > size) text.truncate(size);
            return text;
        };
        auto current = [&] {
            if (auto* combo = qobject_cast<QComboBox*>(field->ControlInput.data())) {
                if (auto* binder = DBBinderOf(combo)) binder->Commit();
            }
            return column->IsNull() ? QString() : column->AsString();
        };
        const QString listTable = field->LISTTABLENAME;
        const QString listColumn = field->LISTFIELDVIEW;
        if (name == QStringLiteral("btAdd_") + id) {
            QString text;
            if (!DialogInputString(QStringLiteral("Incluir Valor"), dn, QString(), text)) return;
            if (text.trimmed().isEmpty()) {
                DialogError(QStringLiteral("É necessário digitar um(a) ") + dn + QStringLiteral(" para adicionar!"));
                return;
            }
            text = normalise(text);
            if (field->ItemInCombo(text)) {
                DialogError(QStringLiteral("Este item já está na lista, impossível adicionar!"));
                return;
            }
            manager->ExecuteSQL(QStringLiteral("UPDATE OR INSERT INTO ") + listTable + QStringLiteral(" ( ") + listColumn +
                                QStringLiteral(" ) VALUES ( ") + DBQuotedStr(text) + QStringLiteral(" )"));
            field->UpdateControlInput();
            SetColumnText(*column, text);
            field->GetNoDBValue();
            DialogInfo(QStringLiteral("Valor de ") + dn + QStringLiteral(" inserido(a) com sucesso!"));
        } else if (name == QStringLiteral("btEdit_") + id) {
            const QString old = current();
            if (old.trimmed().isEmpty()) {
                DialogError(QStringLiteral("Nenhum valor selecionado!"));
                return;
            }
            QString text;
            if (!DialogInputString(QStringLiteral("Alterar Valor"), dn, old, text)) return;
            if (text.trimmed().isEmpty()) {
                DialogError(QStringLiteral("É necessário digitar um(a) ") + dn + QStringLiteral(" para adicionar!"));
                return;
            }
            text = normalise(text);
            const QString moveRecords = QStringLiteral("UPDATE ") + field->TABLENAME + QStringLiteral(" SET ") +
                                        field->FIELDNAME + QStringLiteral(" = ") + DBQuotedStr(text) +
                                        QStringLiteral(" WHERE ") + field->FIELDNAME + QStringLiteral(" = ") +
                                        DBQuotedStr(old);
            if (field->ItemInCombo(text)) {
                const QString upper = dn.toUpper();
                if (!DialogQuestionWarn(QStringLiteral("Já existe um(a) ") + upper + u' ' + text +
                                        QStringLiteral(" no sistema. Se você prosseguir todos os lançamentos do(a) ") +
                                        upper + u' ' + old +
                                        QStringLiteral(" serão alterados e ficarão misturados com os já existentes, e "
                                                       "este procedimento não poderá ser desfeito. Tem certeza que "
                                                       "deseja prosseguir?")))
                    return;
                ExecuteTogether(*manager, {QStringLiteral("DELETE FROM ") + listTable + QStringLiteral(" WHERE ") +
                                               listColumn + QStringLiteral(" = ") + DBQuotedStr(old),
                                           moveRecords});
            } else {
                ExecuteTogether(*manager, {QStringLiteral("UPDATE ") + listTable + QStringLiteral(" SET ") + listColumn +
                                               QStringLiteral(" = ") + DBQuotedStr(text) + QStringLiteral(" WHERE ") +
                                               listColumn + QStringLiteral(" = ") + DBQuotedStr(old),
                                           moveRecords});
                if (field->ItemInCombo(old)) field->UpdateControlInput();
            }
            SetColumnText(*column, text);
            field->GetNoDBValue();
            DialogInfo(QStringLiteral("Valor de ") + dn + QStringLiteral(" alterado(a) com sucesso!"));
        } else if (name == QStringLiteral("btDel_") + id) {
            const QString value = current();
            if (value.trimmed().isEmpty()) {
                DialogError(QStringLiteral("Nenhum valor selecionado!"));
                return;
            }
            QString sql = QStringLiteral("SELECT COUNT(") + field->FIELDNAME + QStringLiteral(") AS TOTAL FROM ") +
                          field->TABLENAME + QStringLiteral(" WHERE ") + field->FIELDNAME + QStringLiteral(" = ") +
                          DBQuotedStr(value);
            // The record being edited does not count; a new one has no key yet and excludes nothing.
            if (FCase->GetKeyCount() == 1)
                if (TCaseField* key = FCase->GetKeyField())
                    if (TField* keyColumn = key->GetField(); keyColumn && !keyColumn->IsNull())
                        sql += QStringLiteral(" AND ") + key->FIELDNAME + QStringLiteral(" <> ") + DBFieldToSql(keyColumn);
            if (manager->GetValueNumber(sql) > 0) {
                DialogError(QStringLiteral("Este(a) ") + dn.toUpper() + QStringLiteral(" já está em uso, impossível remover!"));
                return;
            }
            if (!DialogQuestionWarn(QStringLiteral("Deseja remover este(a) ") + dn.toUpper() + QStringLiteral("?"))) return;
            manager->ExecuteSQL(QStringLiteral("DELETE FROM ") + listTable + QStringLiteral(" WHERE ") + listColumn +
                                QStringLiteral(" = ") + DBQuotedStr(value));
            SetColumnText(*column, QString());
            field->UpdateControlInput();
            field->GetNoDBValue();
            DialogInfo(QStringLiteral("Valor de ") + dn + QStringLiteral(" removido(a) com sucesso!"));
        }
    });
}

void TfrCaseInput::FileButtonClick(QWidget* button)
{
    platform::traced([&] {
        TCaseField* field = FieldOfButton(button);
        if (!field || !field->GetActive() || field->Has(TCaseFieldOption::cfoAccessDenied)) return;
        TField* column = field->GetField();
        if (!column) return;
        const QString id = field->GetID();
        const QString name = button->objectName();
        const QString filter = QStringLiteral("Todos os arquivos (*.*)|*.*");
        if (name == QStringLiteral("btOpen_") + id) {
            QString file;
            DialogOpen(filter, QStringLiteral("*.*"), false, file);
            if (file.isEmpty() || !QFileInfo(file).isFile()) return;
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly)) return;
            const QByteArray bytes = in.readAll();
            if (!Editing(column->DataSet())) column->DataSet().Edit();
            column->SetAsBytes(field->Has(TCaseFieldOption::cfoCrypto) ? CaseFileStored(bytes) : bytes);
            field->UpdateControlInput();
        } else if (name == QStringLiteral("btSave_") + id) {
            std::optional<QByteArray> bytes = column->AsBytes();
            if (field->Has(TCaseFieldOption::cfoCrypto)) bytes = CaseFileBytes(*bytes);
            if (!bytes) {
                DialogError(CaseFileUndecipherable(field->DISPLAYNAME));
                return;
            }
            QString file;
            DialogSave(filter, QStringLiteral("*.*"), QString(), QString(), file);
            if (file.trimmed().isEmpty()) return;
            if (QFile::exists(file) &&
                !DialogQuestionWarn(QStringLiteral("O arquivo ") + file + QStringLiteral(" já existe, deseja substituir?")))
                return;
            if (!CaseWriteFile(file, *bytes))
                DialogError(QStringLiteral("Não foi possível gravar o arquivo ") + file + QStringLiteral("!"));
        } else if (name == QStringLiteral("btErase_") + id) {
            if (!Editing(column->DataSet())) column->DataSet().Edit();
            column->Clear();
            field->UpdateControlInput();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Record picture

void TfrCaseInput::ShowImage()
{
    platform::traced([&] {
        if (!imFoto || FCase->IMAGEFIELD.isEmpty()) return;
        TField* column = EditColumn(*FCase, FCase->IMAGEFIELD);
        if (!column) return;
        LoadImageFromField(imFoto, *column, QString());
        if (const QPixmap p = imFoto->pixmap(); !p.isNull() && imFoto->width() > 20)
            imFoto->setPixmap(p.scaled(imFoto->size() - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

void TfrCaseInput::OpenImage(const QString& file)
{
    platform::traced([&] {
        if (!QFileInfo(file).isFile()) return;
        QString source = file;
        if (QFileInfo(file).size() > ImageLimit) {
            if (!DialogQuestion(QStringLiteral("Para garantir o bom desempenho do sistema o limite de tamanho para "
                                               "imagens no sistema é de 200 KB, deseja que o sistema tente "
                                               "redimensionar a imagem?")))
                return;
            // The user's own file stays as it is: a copy is reduced.
            source = FileDirTemp() + QStringLiteral("reduzida.") + QFileInfo(file).suffix();
            QFile::remove(source);
            if (!QFile::copy(file, source)) return;
            for (int pass = 0; pass < 21 && QFileInfo(source).size() > ImageLimit; ++pass) {
                ImageReduzir(source, 20);
                QFileInfo refreshed(source);
                refreshed.refresh();
            }
            QFileInfo result(source);
            result.refresh();
            if (result.size() > ImageLimit) {
                QFile::remove(source);
                DialogError(QStringLiteral("O sistema tentou reduzir o tamanho da imagem, mas não conseguiu. Você pode "
                                           "tentar editá-la manualmente até conseguir o tamanho necessário!"));
                return;
            }
        }
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = in.readAll();
        in.close();
        if (source != file) QFile::remove(source);
        TField* column = EditColumn(*FCase, FCase->IMAGEFIELD);
        if (!column) return;
        if (!Editing(column->DataSet())) column->DataSet().Edit();
        column->SetAsBytes(bytes);
        ShowImage();
    });
}

QString TfrCaseInput::SearchImage()
{
    return platform::traced(QString(), [&]() -> QString {
        QString term;
        if (!FCase->IMAGEDISPLAYFIELD.isEmpty()) term = FCase->GetValueDisplay(FCase->IMAGEDISPLAYFIELD);
        if (term.trimmed().isEmpty()) {
            if (!DialogInputString(QStringLiteral("Pesquisa"), QStringLiteral("Pesquisar por"), QString(), term))
                return QString();
            if (term.trimmed().isEmpty()) {
                DialogError(QStringLiteral("Nenhum termpo para pesquisar!"));
                return QString();
            }
        }
        return CaseSearchImage(term.trimmed());
    });
}

void TfrCaseInput::btImgAbreClick()
{
    QString file;
    DialogOpen(QStringLiteral("Imagens|*.jpg;*.jpeg;*.png;*.gif"), QStringLiteral("*.jpg;*.jpeg;*.png;*.gif"), false,
               file);
    if (!file.isEmpty()) OpenImage(file);
}

void TfrCaseInput::btImgApagaClick()
{
    platform::traced([&] {
        TField* column = EditColumn(*FCase, FCase->IMAGEFIELD);
        if (!column || column->IsNull()) {
            DialogError(QStringLiteral("Nenhuma imagem aberta!"));
            return;
        }
        if (!Editing(column->DataSet())) column->DataSet().Edit();
        column->Clear();
        ShowImage();
    });
}

void TfrCaseInput::btImgSalvaClick()
{
    platform::traced([&] {
        TField* column = EditColumn(*FCase, FCase->IMAGEFIELD);
        if (!column || column->IsNull()) {
            DialogError(QStringLiteral("Nenhuma imagem aberta!"));
            return;
        }
        QByteArray bytes = column->AsBytes();
        CaseSaveImageAs(bytes);
    });
}

void TfrCaseInput::btImgNetClick()
{
    const QString file = SearchImage();
    if (!file.isEmpty()) OpenImage(file);
}

} // namespace ordavo
