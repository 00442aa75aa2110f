// The list screen's "more" menu and its data tools: statistics, refresh, recompute, view switch,
// clone, export and import, documentation, SQL copies, the free SQL filter, the change of one
// field on every listed record and the jump to a linked record.
#include "case/formCaseView.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "case/libCaseReports.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStackedWidget>
#include <algorithm>
#include <map>

namespace ordavo {

using platform::data::TDataSet;
using platform::data::TField;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString TimeText(const QDateTime& value)
{
    return value.isValid() ? value.time().toString(QStringLiteral("HH:mm:ss:zzz")) : QStringLiteral("00:00:00:000");
}

bool Changeable(TCaseField& f)
{
    return f.GetActive() && !f.Has(TCaseFieldOption::cfoReadOnly) && !f.Has(TCaseFieldOption::cfoCrypto) &&
           f.Has(TCaseFieldOption::cfoShowInInput) && f.FIELDTYPE != TCaseFieldType::cftFrame &&
           f.FIELDTYPE != TCaseFieldType::cftSearchOptions;
}

// A no-database type as its database twin.
TCaseFieldType DatabaseType(TCaseFieldType type)
{
    switch (type) {
    case TCaseFieldType::cftNoDBText: return TCaseFieldType::cftText;
    case TCaseFieldType::cftNoDBTime: return TCaseFieldType::cftTime;
    case TCaseFieldType::cftNoDBDate: return TCaseFieldType::cftDate;
    case TCaseFieldType::cftNoDBBoolean: return TCaseFieldType::cftBoolean;
    case TCaseFieldType::cftNoDBNumeric: return TCaseFieldType::cftNumeric;
    case TCaseFieldType::cftNoDBMemo: return TCaseFieldType::cftMemo;
    case TCaseFieldType::cftNoDBCombo: return TCaseFieldType::cftCombo;
    case TCaseFieldType::cftNoDBLookup: return TCaseFieldType::cftLookup;
    default: return type;
    }
}

} // namespace

void TfrCaseView::ViewMenuMais()
{
    platform::traced([&] {
        PopMais->clear();
        const auto add = [&](QMenu* menu, const QString& caption, const QString& name) {
            QAction* item = menu->addAction(caption);
            item->setObjectName(name);
            SetIcon(item, 33, 16);
            QObject::connect(item, &QAction::triggered, Form, [this, item] { ExecuteClick(item); });
            return item;
        };
        const auto addMenu = [&](QMenu* menu, const QString& caption, const QString& name) {
            QMenu* sub = menu->addMenu(caption);
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            SetIcon(sub->menuAction(), 33, 16);
            return sub;
        };
        if (!FCase->IMAGEFIELD.trimmed().isEmpty()) {
            add(PopMais, QStringLiteral("Visualizar como Lista de Dados"), QStringLiteral("act_viewlista"));
            add(PopMais, QStringLiteral("Visualizar como Grid de Imagens"), QStringLiteral("act_viewfotos"));
        }
        add(PopMais, QStringLiteral("Clonar/Duplicar Registro Selecionado"), QStringLiteral("act_clonerecord"));
        if (FCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert)) {
            QMenu* sub = addMenu(PopMais, QStringLiteral("Exportar/Importar"), QStringLiteral("act_exportaimporta"));
            if (!ExportBlocked) {
                add(sub, QStringLiteral("Exportar registro selecionado para XML"), QStringLiteral("act_exportxmlitem"));
                add(sub, QStringLiteral("Exportar todos os registros na tela para XML"),
                    QStringLiteral("act_exportxmlall"));
                add(sub, QStringLiteral("Exportar todos os registros na tela para CSV"), QStringLiteral("act_exportcsv"));
                sub->addSeparator()->setObjectName(QStringLiteral("act_exportline1"));
            }
            add(sub, QStringLiteral("Importar registros de arquivo XML"), QStringLiteral("act_importxml"));
            add(sub, QStringLiteral("Importar registros de arquivo CSV"), QStringLiteral("act_importcsv"));
        }
        add(PopMais, QStringLiteral("Atualizar Consulta"), QStringLiteral("act_update"));
        if (FCase->GetKeyCount() == 1)
            add(PopMais, QStringLiteral("Recomputar cadastro"), QStringLiteral("act_recadastro"));
        add(PopMais, QStringLiteral("Estatísticas da Consulta"), QStringLiteral("act_estatisticas"));

        QList<TCaseField*> changeable;
        for (const auto& f : FCase->Fields)
            if (Changeable(*f)) changeable << f.get();
        if (FCase->VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit) && !changeable.isEmpty()) {
            QMenu* sub = addMenu(PopMais, QStringLiteral("Alterar Campo"), QStringLiteral("act_menufield"));
            if (changeable.size() <= 15) {
                for (TCaseField* f : changeable)
                    add(sub, f->DISPLAYNAME, QStringLiteral("act_editfield_") + f->GetID());
            } else {
                std::map<QString, QList<TCaseField*>> letters;
                for (TCaseField* f : changeable)
                    letters[TextTiraAcentos(TextUpper(f->DISPLAYNAME.left(1)))] << f;
                for (const auto& [letter, fields] : letters) {
                    QMenu* group = sub->addMenu(letter);
                    SetIcon(group->menuAction(), 33, 16);
                    for (TCaseField* f : fields)
                        add(group, f->DISPLAYNAME, QStringLiteral("act_editfield_") + f->GetID());
                }
            }
        }
        QList<TCaseField*> linked;
        for (const auto& f : FCase->Fields)
            if (f->LookupCase) linked << f.get();
        if (!linked.isEmpty()) {
            QMenu* sub = addMenu(PopMais, QStringLiteral("Ir Para"), QStringLiteral("act_go"));
            for (TCaseField* f : linked) {
                if (!f->LookupCase->Started) f->LookupCase->Start();
                add(sub, f->LookupCase->FORMNAME, QStringLiteral("act_go_") + f->GetID());
            }
        }
        add(PopMais, QStringLiteral("Gerar relatório com documentação dos campos..."), QStringLiteral("act_reportdoc"));
        add(PopMais, QStringLiteral("Copiar comando SQL usado para área de transferência"),
            QStringLiteral("act_copiasql"));
        add(PopMais,
            QStringLiteral("Gerar comando sql \"insert\" para o registro selecionado na área de transferência"),
            QStringLiteral("act_sqlinsert"));
        add(PopMais, QStringLiteral("Executar consulta personalizada via sql"), QStringLiteral("act_searchwhere"));
    });
}

void TfrCaseView::ExecuteTool(const QString& name)
{
    try {
        RunTool(name);
    } catch (const platform::EAbort&) {
        // refused and already told
    } catch (const platform::Exception& e) {
        DialogError(e.message());
    } catch (const std::exception& e) {
        DialogError(QString::fromLocal8Bit(e.what()));
    }
}

void TfrCaseView::RunTool(const QString& name)
{
    TCaseForm& c = *FCase;
    TCaseDataObject* object = c.DataObject();
    const bool open = object && object->Active();
    const auto is = [&](const char* tool) { return name.compare(QLatin1String(tool), Qt::CaseInsensitive) == 0; };
    const QString copied = QStringLiteral("Copiado com sucesso, utilize CTRL+V para colar onde desejar!");

    if (is("act_estatisticas")) {
        QString text = QStringLiteral("TEMPO DA CONSULTA: ") + TimeText(c.QueryTime) + kCRLF + kCRLF +
                       QStringLiteral("TEMPO DOS TOTALIZADORES: ") + TimeText(c.TotalTime) + kCRLF + kCRLF +
                       QStringLiteral("TOTAL DE REGISTROS: ") + platform::FormatFloat(QStringLiteral(",0"), c.GetRecordCount()) +
                       kCRLF;
        for (const auto& s : c.Searches)
            text += kCRLF + QStringLiteral("TEMPO DO CONTADOR \"") + s->DISPLAYTEXT + QStringLiteral("\": ") +
                    TimeText(s->CountTime);
        DialogInfo(text.trimmed());
    } else if (is("act_update")) {
        if (!open) return;
        object->Close();
        object->Open();
        UpdateTotals();
    } else if (is("act_recadastro")) {
        if (!open) return;
        if (c.GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum cadastro selecionado na tela!"));
            return;
        }
        TCaseField* key = c.GetKeyField();
        const QString literal = DBFieldToSql(key ? key->GetFieldR() : nullptr);
        c.Manager->ExecuteSQL(QStringLiteral("UPDATE ") + c.TABLENAME + QStringLiteral(" SET ") + c.KEYFIELD +
                              QStringLiteral(" = ") + literal + QStringLiteral(" WHERE ") + c.KEYFIELD +
                              QStringLiteral(" = ") + literal);
        DBReopenDataset(object->ReadDataset());
        UpdateTotals();
        DialogInfo(QStringLiteral("O cadastro foi recomputado e atualizado!"));
    } else if (is("act_viewlista") || is("act_viewfotos")) {
        const bool photos = is("act_viewfotos");
        nbDados->setCurrentWidget(photos ? npFotos : npLista);
        IniSaveInteger(ViewFile(), QStringLiteral("note"), QStringLiteral("activepage"), photos ? 0 : 1);
        if (photos) ViewNotebook();
    } else if (is("act_reportdoc")) {
        GenerateReport(c);
    } else if (is("act_copiasql")) {
        sys_copytoclipboard(object ? object->GetSql() : QString());
        DialogInfo(copied);
    } else if (is("act_sqlinsert")) {
        if (c.GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Nenhum registro aberto para extrair o comando, faça uma pesquisa antes!"));
            return;
        }
        sys_copytoclipboard(DBUpdateOrInsert(object->ReadDataset(), {}));
        DialogInfo(copied);
    } else if (is("act_searchwhere")) {
        QString text;
        if (!DialogInputMemo(QStringLiteral("Pesquisa SQL"), QStringLiteral("Comando SQL (só cláusulas WHERE e ORDER)"),
                             QString(), text))
            return;
        QString where = text, order;
        const qsizetype at = text.toUpper().indexOf(QStringLiteral(" ORDER BY "));
        if (at >= 0) {
            where = text.left(at).trimmed();
            order = text.mid(at).trimmed();
        }
        // Typed SQL reads only: whatever a clause writes (through a procedure, say) is undone
        // once the rows are read.
        TCaseTransaction readOnly(c.Manager);
        c.OpenDataset(where, order);
        readOnly.Rollback();
        RedrawPhotos();
        if (!MostraMensagem()) ViewMensagem(QString(), false);
    } else if (is("act_clonerecord")) {
        if (!DialogQuestion(QStringLiteral("Deseja duplicar este registro?") + kCRLF +
                            QStringLiteral("O novo registro será idêntico a este, após duplicar pode alterá-lo para "
                                           "modificar o que desejar")))
            return;
        c.CloneRecord();
        RedrawPhotos();
        if (!MostraMensagem()) ViewMensagem(QString(), false);
    } else if (is("act_exportxmlitem") || is("act_exportxmlall") || is("act_exportcsv")) {
        if (!open || object->ReadDataset()->IsEmpty() || object->ReadDataset()->FieldCount() == 0 ||
            object->ReadDataset()->Fields()[0].IsNull()) {
            DialogError(QStringLiteral("Nenhum registro para exportar!"));
            return;
        }
        const bool csv = is("act_exportcsv");
        QString file;
        DialogSave(csv ? QStringLiteral("Arquivo CSV|*.csv") : QStringLiteral("Arquivo XML|*.xml"),
                   csv ? QStringLiteral("*.csv") : QStringLiteral("*.xml"), QString(), QString(), file);
        if (file.isEmpty()) return;
        if (csv) c.ExportCSV(file, false);
        else c.ExportXML(file, is("act_exportxmlall"), false);
    } else if (is("act_importxml") || is("act_importcsv")) {
        if (!open) c.OpenDataset(QString(), QString(), 10);
        const bool csv = is("act_importcsv");
        QString file;
        DialogOpen(csv ? QStringLiteral("Arquivo CSV|*.csv") : QStringLiteral("Arquivo XML|*.xml"),
                   csv ? QStringLiteral("*.csv") : QStringLiteral("*.xml"), false, file);
        if (file.isEmpty() || !QFileInfo::exists(file)) return;
        if (csv) c.ImportCSV(file, false);
        else c.ImportXML(file, false);
        UpdateTotals();
        RefreshSidePanels();
        if (!MostraMensagem()) ViewMensagem(QString(), false);
    } else if (name.startsWith(QStringLiteral("act_editfield_"), Qt::CaseInsensitive)) {
        const int i = c.FindByID(name.mid(QStringLiteral("act_editfield_").size()), 2);
        if (i >= 0) EditFieldAll(*c.Fields[std::size_t(i)]);
    } else if (name.startsWith(QStringLiteral("act_go_"), Qt::CaseInsensitive)) {
        const int i = c.FindByID(name.mid(QStringLiteral("act_go_").size()), 2);
        if (i >= 0) GoToLinked(*c.Fields[std::size_t(i)]);
    }
}

void TfrCaseView::GoToLinked(TCaseField& field)
{
    TCaseForm& c = *FCase;
    TCaseDataObject* object = c.DataObject();
    if (!object || !object->Active()) {
        DialogError(QStringLiteral("Nenhum registro para localizar!"));
        return;
    }
    TCaseForm* target = field.LookupCase;
    if (!target) return;
    if (!target->Started) target->Start();
    TField* column = field.GetFieldR();
    if (!column || column->IsNull()) {
        DialogError(QStringLiteral("Este registro não está vinculado a nenhum cadastro do módulo ") + target->FORMNAME +
                    QStringLiteral("!"));
        return;
    }
    if (field.LISTFIELDKEY.trimmed().isEmpty()) {
        DialogError(QStringLiteral("Este registro não é um lookup, impossível localizar!"));
        return;
    }
    const QString value = column->AsString();
    // Numbers as they stand; anything else as a quoted literal.
    bool number = false;
    value.toDouble(&number);
    const QString literal = DBFieldAsQuoted(column) || !number ? DBQuotedStr(value) : value;
    target->OpenDataset(QStringLiteral("WHERE ") + field.LISTFIELDKEY + QStringLiteral(" = ") + literal);
    target->ExecuteView();
}

void TfrCaseView::EditFieldAll(TCaseField& field)
{
    TCaseForm& c = *FCase;
    if (c.GetKeyValue().isEmpty()) {
        DialogError(QStringLiteral("Nenhum registro para alterar!"));
        return;
    }
    c.DoEvent(field.GetID(), TCaseEventCode::cevEditFieldAll, cepBefore, &field);
    const QString upperName = field.DISPLAYNAME.toUpper();
    if (!DialogQuestionWarn(QStringLiteral("Este procedimento altera o valor do campo ") + upperName +
                            QStringLiteral(" em todos os registros que aparecem na tela e o procedimento é") +
                            QStringLiteral("irreversível, sendo impossível recuperar as informações anteriores.") +
                            u'\r' + QStringLiteral("Tem certeza que deseja continuar?") + u'\r' +
                            QStringLiteral("Aviso! Caso existam muitos registros o processo pode demorar!")))
        return;

    const QString caption = QStringLiteral("Alterar campo ") + field.DISPLAYNAME;
    const QString prompt = QStringLiteral("Informe o valor do campo ") + field.DISPLAYNAME + QStringLiteral(":");
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    TCaseDataObject* object = c.DataObject();
    QString value;
    bool ok = true;
    switch (DatabaseType(field.FIELDTYPE)) {
    case TCaseFieldType::cftBoolean: {
        bool ticked = false;
        ok = DialogInputBool(caption, prompt, false, ticked);
        value = field.GetBoolFormatItem(ticked ? 1 : 0);
        break;
    }
    case TCaseFieldType::cftDate: {
        QDateTime date;
        ok = DialogInputDate(caption, prompt, date, QDateTime::currentDateTime());
        value = date.isValid() ? platform::FormatDateTime(QStringLiteral("ddddd"), date, fs) : QStringLiteral("NULL");
        break;
    }
    case TCaseFieldType::cftTime: {
        QDateTime time;
        ok = DialogInputTime(caption, prompt, time, QDateTime::currentDateTime());
        value = time.isValid() && time.time() != QTime(0, 0) ? platform::FormatDateTime(QStringLiteral("tt"), time, fs)
                                                              : QStringLiteral("NULL");
        break;
    }
    case TCaseFieldType::cftCombo:
        ok = DialogInputCombo(caption, prompt, QString(), field.GetComboInputListItens().join(u';'), value,
                              field.Has(TCaseFieldOption::cfoListEditable));
        break;
    case TCaseFieldType::cftLookup:
        if (!field.LISTSQL.trimmed().isEmpty() && !field.LISTFIELDKEY.trimmed().isEmpty() &&
            !field.LISTFIELDVIEW.trimmed().isEmpty()) {
            QVariant key;
            ok = DialogInputDBLookup(caption, prompt, field.LISTSQL, field.LISTFIELDKEY, field.LISTFIELDVIEW,
                                     c.Manager ? c.Manager->DBManager() : nullptr, QVariant(), key);
            value = key.isNull() ? QString() : key.toString();
        } else {
            ok = DialogInputComboLookup(caption, prompt, QString(), field.LISTITEMS.join(u';'),
                                        field.LISTVALUES.join(u';'), value);
        }
        break;
    case TCaseFieldType::cftMemo: ok = DialogInputMemo(caption, prompt, QString(), value); break;
    case TCaseFieldType::cftNumeric: {
        const int kind = DBFieldAsType(field.GetFieldR());
        if (kind == DBKindInteger) {
            int number = 0;
            ok = DialogInputInteger(caption, prompt, 0, number);
            value = QString::number(number);
        } else if (kind == DBKindFloat || kind == DBKindCurrency || kind == DBKindPercent) {
            double number = 0;
            ok = DialogInputFloat(caption, prompt, number, 0, 2);
            value = platform::FormatFloat(QStringLiteral("0.##"), number, fs);
        }
        break;
    }
    case TCaseFieldType::cftText:
        if (field.Has(TCaseFieldOption::cfoPassword)) {
            TInputStringOptions options = DefaultInputStringDefs();
            options.Password = true;
            ok = DialogInputString(caption, prompt, QString(), options, value);
        } else {
            ok = DialogInputString(caption, prompt, QString(), value);
        }
        break;
    default: break;
    }
    if (!ok) return;
    if (value.isEmpty()) value = QStringLiteral("NULL");
    if (field.Has(TCaseFieldOption::cfoUpperCase)) value = value.toUpper();
    QString shown = value;
    shown.replace(QStringLiteral("NULL"), QStringLiteral("VAZIO"), Qt::CaseInsensitive);
    if (!DialogQuestionWarn(QStringLiteral("O valor do campo ") + upperName + QStringLiteral(" será alterado para ") +
                            shown +
                            QStringLiteral(" em todos os registros que aparecem na tela e o procedimento é irreversível!") +
                            u'\r' + QStringLiteral("Tem certeza que deseja continuar?")))
        return;
    if (!DialogQuestionWarn(QStringLiteral("O processo não poderá ser revertido, realmente deseja continuar?"))) return;

    TOvFormProgress progress;
    TDataSet* read = object->ReadDataset();
    {
        struct Restore {
            TCaseForm& c;
            TCaseDataObject* object;
            bool batch;
            ~Restore()
            {
                c.EditingFieldAll = false;
                object->SetBatch(batch);
                if (object->Editing()) object->Cancel();
                object->ReadDataset()->EnableControls();
                try {
                    DBReopenDataset(object->ReadDataset());
                } catch (...) {
                }
            }
        } restore{c, object, false};
        c.EditingFieldAll = true;
        read->DisableControls();
        restore.batch = object->SetBatch(true);
        read->Last();
        read->First();
        const int count = read->RecordCount();
        progress.StartProgress(QStringLiteral("Alterando"), true, count, false);
        const bool null = value.toUpper() == QStringLiteral("NULL");
        while (!read->Eof()) {
            progress.StatusProgress(QStringLiteral("registro ") + QString::number(read->RecNo()) +
                                        QStringLiteral(" de ") + QString::number(count),
                                    read->RecNo());
            if (!object->Edit()) break;
            if (TField* column = object->FieldByName(field.ViewName())) {
                if (null) column->Clear();
                else column->SetAsString(value);
            }
            object->Post();
            read->Next();
        }
    }
    progress.FinishProgress();
    c.DoEvent(field.GetID(), TCaseEventCode::cevEditFieldAll, cepAfter, &field);
    UpdateTotals();
    DialogInfo(QStringLiteral("Processo concluído!"));
}

} // namespace ordavo
